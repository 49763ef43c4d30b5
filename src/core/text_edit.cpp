#include "core/text_edit.h"

#include "platform/runtime.h"

namespace vovevez {

using platform::Len;
using platform::Mid;
using platform::Str;

namespace {

// Rebuilds `v` character by character into TEMPO, leaving out every character equal to `drop`.
void dropCharacter(char drop)
{
    // Most calls find nothing to drop (the clean-up closes up blanks after every rule).
    if (v.find(drop) == std::string::npos) {
        TEMPO = v;
        return;
    }
    TEMPO.clear();
    for (char ch : v)
        if (ch != drop) TEMPO += ch;
    v = TEMPO;
}

// Replaces every occurrence of `find` in `v` by `replacement`. The scan resumes right after the
// inserted text, so a replacement that contains the search text is never searched again. An
// empty search text would match everywhere without end; it changes nothing.
void replaceScan(const std::string& find, const std::string& replacement)
{
    where = 0;
    if (find.empty()) return;
    std::int32_t scan = 1;
    for (;;) {
        where = platform::InStr(scan, v, find);
        if (where == 0) break;
        v = v.substr(0, static_cast<std::size_t>(where - 1)) + replacement +
            v.substr(static_cast<std::size_t>(where - 1) + find.size());
        scan = where + Len(replacement);
        if (scan > Len(v)) {
            where = 0;
            break;
        }
    }
}

}  // namespace

void delBLANKS() { dropCharacter(' '); }

void delKHR()
{
    if (w.size() != 1) {
        TEMPO = v;
        return;
    }
    dropCharacter(w[0]);
}

void delSLASHES() { dropCharacter('\\'); }

void changeCHR() { replaceScan(w, khr); }

void REPLACE(const std::string& argu1, const std::string& argu2)
{
    // The arguments may be shared variables that the scan itself does not touch; copy them so
    // that aliasing `v` cannot change the search midway.
    const std::string find = argu1;
    const std::string replacement = argu2;
    k1 = Len(find);
    k2 = Len(replacement);
    replaceScan(find, replacement);
}

void replaceCHR()
{
    TEMPO.clear();
    const std::string number = "(" + Str(k1) + ")";
    for (std::int32_t pos = 1; pos <= Len(v); ++pos) {
        const std::string ch = Mid(v, pos, 1);
        TEMPO += (ch == w) ? number : ch;
    }
    v = TEMPO;
    blank2PLUS();
}

void blank2PLUS()
{
    if (v == " 0") return;
    TEMPO = v;
    for (std::size_t pos = 0; pos + 1 < TEMPO.size(); ++pos) {
        const char next = TEMPO[pos + 1];
        if (TEMPO[pos] == ' ' && ((next >= '0' && next <= '9') || next == '.')) TEMPO[pos] = '+';
    }
    v = TEMPO;
}

void PLUS()
{
    if (v.empty() || (v[0] != '+' && v[0] != '-')) v = "+" + v;
}

void firstPLUS()
{
    if (v.empty() || v[0] != '-') v = "+" + v;
}

void SWAPS(std::string& argu1, std::string& argu2)
{
    TEMPO = argu1;
    argu1 = argu2;
    argu2 = TEMPO;
}

}  // namespace vovevez
