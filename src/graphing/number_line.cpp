#include "graphing/number_line.h"

#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"

namespace vovevez {

using namespace graphing;

namespace {

constexpr platform::Color keyColor = 8454143;     // a bracket key at rest
constexpr platform::Color pickedColor = 16777088;  // the bracket key picked

platform::PictureBox& line() { return LF->numberline; }

void restAllKeys()
{
    for (platform::CommandButton* key : {&LF->LeftBrak, &LF->RightBrak, &LF->LeftParen, &LF->RightParen})
        key->setBackColor(keyColor);
}

// A bracket key: its bracket becomes the pick and only it stands out.
void pick(platform::CommandButton& key, const char* bracket)
{
    B = bracket;
    restAllKeys();
    key.setBackColor(pickedColor);
}

// The code character of a bracket, and the key that picks it.
char codeOf(const std::string& bracket)
{
    if (bracket == "(") return '1';
    if (bracket == ")") return '2';
    if (bracket == "[") return '3';
    if (bracket == "]") return '4';
    return 0;
}

const char* bracketOf(char code)
{
    switch (code) {
    case '1': return "(";
    case '2': return ")";
    case '3': return "[";
    case '4': return "]";
    default: return "";
    }
}

// Five dots to a unit over the numbers from Y0 towards `last`, `direction` +1 or -1.
void shadeTowards(int last, int direction)
{
    auto& nl = line();
    const bool blueDots = Color == "vbBlue";
    for (X0 = Y0; direction > 0 ? X0 <= last : X0 >= last; X0 += direction) {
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

void drawnumberline()
{
    auto& lf = *LF;
    auto& nl = line();
    if (TOTALstuPOINTS > 0) {
        for (platform::CommandButton* key : {&lf.LeftBrak, &lf.RightBrak, &lf.LeftParen, &lf.RightParen})
            key->setVisible(true);
        lf.CheckMYgraph.setEnabled(true);
        restAllKeys();
    }
    nl.FillColor = black;
    nl.Cls();
    nl.setVisible(true);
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

void NLmoreTHAN() { shadeTowards(12, 1); }
void NLlessTHAN() { shadeTowards(-12, -1); }

void LessonForm::LeftParen_Click() { pick(LeftParen, "("); }
void LessonForm::RightParen_Click() { pick(RightParen, ")"); }
void LessonForm::LeftBrak_Click() { pick(LeftBrak, "["); }
void LessonForm::RightBrak_Click() { pick(RightBrak, "]"); }

void LessonForm::numberline_MouseDown(int Button, int, double, double) { mouseBUTTON = static_cast<std::int16_t>(Button); }

void LessonForm::numberline_MouseMove(int, int, double X, double)
{
    if (X > 108) X = 108;
    if (X < -108) X = -108;
    tempX0 = platform::roundHalfEven(X / 8);
    tempY0 = 0;
}

void LessonForm::numberline_Click()
{
    TypesFrame.setVisible(false);
    CheckMYgraph.setVisible(true);
    if (STU.empty() && STUans == "xinequality") STU = emptyNumberLine;
    for (int n = 1; n <= 25; ++n) PicTYPE(n).setVisible(false);
    vovevez::Button = mouseBUTTON == 1 ? 0 : 1;
    const auto k = static_cast<std::size_t>(tempX0 + 15);
    // Only a whole answer code takes an end: typed text that is not one is left as it is.
    const bool isCode = STU.size() == emptyNumberLine.size() && k >= 1 && k <= STU.size();
    if (vovevez::Button == 1) {
        if (isCode) STU[k - 1] = 'x';
    } else if (const char code = codeOf(B); code != 0) {
        if (isCode) STU[k - 1] = code;
        restAllKeys();
    }
    B = "";
    numberline.Cls();
    drawnumberline();

    auto& nl = numberline;
    prevFONTsize = platform::CInt(nl.FontSize);
    const double fontSize = nl.FontSize;
    nl.FontSize = 42;
    for (std::size_t n = 1; n <= STU.size(); ++n) {
        nl.FillColor = white;
        nl.CurrentX = 8.0 * (static_cast<double>(n) - 15) - 4;
        nl.CurrentY = 12;
        const char* bracket = bracketOf(STU[n - 1]);
        if (*bracket) nl.Print(bracket, platform::PrintEnd::Stay);
    }
    nl.FontSize = fontSize;
}

void LessonForm::bindNumberLineHandlers()
{
    LeftParen.onClick("LeftParen_Click", [this] { LeftParen_Click(); });
    RightParen.onClick("RightParen_Click", [this] { RightParen_Click(); });
    LeftBrak.onClick("LeftBrak_Click", [this] { LeftBrak_Click(); });
    RightBrak.onClick("RightBrak_Click", [this] { RightBrak_Click(); });
    numberline.onMouseDown("numberline_MouseDown", [this](int button, int shift, double x, double y) {
        numberline_MouseDown(button, shift, x, y);
    });
    numberline.onMouseMove("numberline_MouseMove", [this](int button, int shift, double x, double y) {
        numberline_MouseMove(button, shift, x, y);
    });
    numberline.onClick("numberline_Click", [this] { numberline_Click(); });
}

}  // namespace vovevez
