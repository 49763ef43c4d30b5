/*
 * Binds the shared variables of either answer line by reference, so a write through an AnswerLine
 * changes the shared state itself, and supplies the small text and code tests.
 */
#include "entry/answer_line.h"

#include "core/shared_state.h"

namespace vovevez::entry {

double AnswerLine::baseY() const { return numerator ? 0.0 : DENbaseY; }

double AnswerLine::logY() const { return numerator ? NUMlogY : DENlogY; }

// The values follow the member order of AnswerLine; swapping two strings would still compile.
AnswerLine numeratorLine() { return AnswerLine{true, STU, v1, WHAT, Nlevel, Nradical, NUMlastx, Nlastf}; }

AnswerLine denominatorLine() { return AnswerLine{false, stuDEN, v2, WHATden, Dlevel, Dradical, DENlastx, Dlastf}; }

bool isSymbolFontChar(char c)
{
    // Where char is signed, code 163 reads as -93 and would match no case without the cast.
    switch (static_cast<unsigned char>(c)) {
    case 163:
    case 179:
    case 213:
    case 200:
    case 165:
    case 177: return true;
    default: return false;
    }
}

// On false `level` keeps the caller's value.
bool levelOfCode(char code, std::int16_t& level)
{
    switch (code) {
    case '0':
    case '5': level = 0; return true;
    case '1':
    case '6': level = 1; return true;
    case '9': level = -1; return true;
    default: return false;
    }
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size test comes first because the unsigned subtraction would wrap for a shorter text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string chr(int code) { return std::string(1, static_cast<char>(code)); }

}  // namespace vovevez::entry
