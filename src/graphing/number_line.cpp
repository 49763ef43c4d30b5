/*
 * Draws the number line picture and shades solution sets on it, and turns brackets into answer
 * code characters and back. drawnumberline clears the picture, places it and sets its scale, and
 * the shading relies on that scale, so it has to run before NLmoreTHAN or NLlessTHAN. The shading
 * starts at the shared Y0 and takes its side of the line from Color. The work variables v, H0 and
 * X0 are overwritten along the way, so a caller can't keep values in them.
 */
#include "graphing/number_line.h"

#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/shown_text.h"

namespace vovevez {

using namespace graphing;

namespace {

platform::PictureBox& line() { return LFface->numberline; }


// Five dots to a unit over the numbers from Y0 towards `last`, `direction` +1 or -1.
void shadeTowards(int last, int direction)
{
    auto& nl = line();
    const bool blueDots = Color == "vbBlue";
    // X0 is the shared variable, so it ends one past `last`. A start already beyond `last` draws
    // nothing.
    for (X0 = Y0; direction > 0 ? X0 <= last : X0 >= last; X0 += direction) {
        // Step 5 lands on the next whole number, so neighbouring units share a dot and the final
        // unit is closed. From Y0 = 3 to the right, the first unit gives x = 24, 25.6, 27.2, 28.8,
        // 30.4 and 32.
        for (int step = 0; step <= 5; ++step) {
            k9 = direction * step * 0.2;
            const double x = 8 * (X0 + k9);
            if (blueDots) {
                nl.FillColor = blue;
                nl.Circle(x, -2, 1.5, blue);
            } else {
                nl.FillColor = red;
                nl.Circle(x, 2, 1.5, red);
            }
        }
    }
}

}  // namespace

void restNumberLineKeys()
{
    for (platform::CommandButton* key : {&LFface->LeftBrak, &LFface->RightBrak, &LFface->LeftParen, &LFface->RightParen})
        key->setBackColor(numberLineKeyColor);
}

// The 0 for an unknown bracket is the null character, not the digit '0', so it can be tested as
// false.
char numberLineCode(const std::string& bracket)
{
    if (bracket == "(") return '1';
    if (bracket == ")") return '2';
    if (bracket == "[") return '3';
    if (bracket == "]") return '4';
    return 0;
}

// Undoes numberLineCode. Both 'x' and the null character give the empty text.
const char* numberLineBracket(char code)
{
    switch (code) {
    case '1': return "(";
    case '2': return ")";
    case '3': return "[";
    case '4': return "]";
    default: return "";
    }
}

void drawnumberline()
{
    static const std::string picture = "numberline";
    const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
    auto& lf = *LFface;
    auto& nl = line();
    if (TOTALstuPOINTS > 0) {
        for (platform::CommandButton* key : {&lf.LeftBrak, &lf.RightBrak, &lf.LeftParen, &lf.RightParen})
            key->setVisible(true);
        lf.CheckMYgraph.setEnabled(true);
        restNumberLineKeys();
    }
    // Shading leaves the fill colour red or blue, so it is set back before anything new is drawn.
    nl.FillColor = black;
    nl.Cls();
    // The 42-point brackets are printed in the same picture; the labels are not.
    nl.setFont(numberLineFont());
    nl.setVisible(true);
    // The height has to be set before the top, which is worked out from it: a box at top 100 with
    // height 5000 puts the line at 100 + 5000 - 1000 = 4100.
    nl.setHeight(1000);
    nl.setLeft(lf.pbox.left());
    nl.setTop(lf.pbox.top() + lf.pbox.height() - nl.height());
    nl.setWidth(lf.pbox.width());
    MESSAGE = std::string("LEFT Click a point until you see the correct symbol.") + '\r' +
              "1 click= ) 2 clicks= ] 3 clicks = ( 4 clicks = [" + '\r' + "5 LEFT clicks will ERASE the point." +
              '\r' + "Or, 1 RIGHT click will ERASE a point.";
    if (TOTALstuPOINTS == 0) {
        nl.setEnabled(false);
    } else {
        lf.SBOX.setEnabled(false);
        lf.ReDo.setEnabled(false);
    }
    // All positions below are in these units, so the scale must be set before the first tick. The
    // y values grow upwards.
    nl.Scale(-160, 10, 172, -20);
    nl.ForeColor = black;

    // Ticks, the one at 0 thicker.
    for (H0 = -18; H0 <= 18; ++H0) {
        if (H0 == 0)
            nl.Line(-0.5, 2, 0.5, -2, platform::LineStyle::FilledBox);
        else
            nl.Line(8.0 * H0, 2, 8.0 * H0, -2, platform::LineStyle::FilledBox);
    }
    // Labels under the odd numbers only, signed: "-3", "+3".
    for (H0 = -10; H0 <= 10; ++H0) {
        // The remainder of a negative odd number is -1 in C++, so the test is against 0; a test
        // for 1 would lose the labels left of zero.
        if (H0 % 2 == 0) continue;
        nl.CurrentY = -4;
        nl.CurrentX = 8.0 * H0 - 3;
        v = platform::Str(H0);
        blank2PLUS();
        nl.Print(v, platform::PrintEnd::Stay);
    }
    // The font is kept in v and X0 while the arrows and infinity signs print.
    v = nl.FontName;
    X0 = static_cast<std::int32_t>(nl.FontSize);
    nl.Line(-152, 0, 152, 0, platform::LineStyle::FilledBox);

    prevFONTname = nl.FontName;
    nl.FontName = "Wingdings";
    nl.CurrentX = -158;
    nl.CurrentY = 5;
    nl.Print("\xE7", platform::PrintEnd::Stay);
    nl.CurrentX = 152;
    nl.CurrentY = 5;
    nl.Print("\xE8", platform::PrintEnd::Stay);
    nl.FontName = prevFONTname;

    prevFONTname = nl.FontName;
    prevFONTsize = platform::CInt(nl.FontSize);
    // prevFONTsize holds a rounded size, so the exact one is kept here for putting the font back.
    const double fontSize = nl.FontSize;
    nl.FontName = "symbol";
    nl.FontSize = 14;
    nl.CurrentX = -160;
    nl.CurrentY = 0;
    nl.Print("-\xA5", platform::PrintEnd::Stay);
    nl.CurrentX = 152;
    nl.CurrentY = 0;
    nl.Print("\xA5", platform::PrintEnd::Stay);
    nl.FontName = prevFONTname;
    nl.FontSize = fontSize;
}

// The last whole number is 12, but its fifth step reaches 8 * (12 + 1) = 104, the place of 13. The
// left side ends at -104 in the same way.
void NLmoreTHAN() { shadeTowards(12, 1); }
void NLlessTHAN() { shadeTowards(-12, -1); }

}  // namespace vovevez
