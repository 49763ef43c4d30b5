// Moving the problem box's print position between PBOXprint calls, and the colour markers "R"
// and "D" around part of the work string.
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

void NEXTO()
{
    pbX = pbX0;
    pbY = pbY0;
    CENTER = "";
}

void prevLINE() { pbY = pbY0; }

void skipHALFline() { pbY = platform::CLng(pbY + PBOXTH / 2.0); }

void skip1line() { pbY = pbY + PBOXTH; }

void skip2lines() { pbY = pbY + 2 * PBOXTH; }

void SKIP3lines() { pbY = pbY + 3 * PBOXTH; }

void BACK1line() { pbY = pbY - PBOXTH; }

void BACK2lines() { pbY = pbY - 2 * PBOXTH; }

void BACKSKIP(double AMT1) { pbY = platform::CLng(pbY + AMT1 * PBOXTH); }

void insertRD()
{
    const auto first = static_cast<std::size_t>(i1 - 1);
    const auto second = static_cast<std::size_t>(i2 - 1);
    v = v.substr(0, first) + "R" + v.substr(first, second - first) + "D" + v.substr(second);
}

void removeRD()
{
    // Each pass blanks the first "R" and the first "D", wherever they stand, then drops every
    // blank of the text. A text with an "R" and no "D" loses its "R"s only, so the loop ends.
    while (v.find('R') != std::string::npos) {
        v[v.find('R')] = ' ';
        const auto marker = v.find('D');
        where = marker == std::string::npos ? 0 : static_cast<std::int32_t>(marker + 1);
        if (marker != std::string::npos) v[marker] = ' ';
        delBLANKS();
    }
}

}  // namespace vovevez
