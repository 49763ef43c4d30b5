// The lesson window's number-line answer: the bracket keys and the clicks on the line that build
// the answer code in STU (see graphing/number_line.h for the code and the line's scale).
#include <cstdint>

#include "core/shared_state.h"
#include "graphing/number_line.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"

namespace vovevez {

using namespace graphing;

namespace {

constexpr platform::Color pickedColor = 16777088;  // the bracket key picked

// A bracket key: its bracket becomes the pick and only it stands out.
void pick(platform::CommandButton& key, const char* bracket)
{
    B = bracket;
    restNumberLineKeys();
    key.setBackColor(pickedColor);
}

}  // namespace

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
    } else if (const char code = numberLineCode(B); code != 0) {
        if (isCode) STU[k - 1] = code;
        restNumberLineKeys();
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
        const char* bracket = numberLineBracket(STU[n - 1]);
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
