// The radical key: it opens a square root on the active line of the answer editor and, pressed
// again, closes it (or takes it back when nothing was typed under it). The key's colour and the
// prompt beside it show what the next press does; while a radical is open the answer's ink is
// blue and character entry draws an overline over each character.
#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "entry/answer_line.h"
#include "lesson/lesson_form.h"
#include "lesson/shown_pictures.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

namespace vovevez {

using entry::AnswerLine;
using entry::contains;

namespace {

constexpr platform::Color green = 65280;
constexpr platform::Color lightGrey = 14737632;
constexpr platform::Color blue = 16711680;

const std::string radicalSign = entry::chr(214);

// Every new problem turns the radical off, so the prompt nearly always shows its words already;
// then it is not drawn again.
void showPrompt(platform::PictureBox& picture, const std::string& words)
{
    redrawUnlessShown(picture, words, [&picture, &words] {
        picture.Cls();
        picture.CurrentX = 0;
        picture.CurrentY = 0;
        picture.Print(words, platform::PrintEnd::Stay);
        const std::string font = picture.FontName;
        picture.FontName = "symbol";
        picture.Print(radicalSign, platform::PrintEnd::Stay);
        picture.FontName = font;
    });
}

// The sign in the symbol font at the pen, the pen moving past it; the box's font comes back. The
// sign makes room for itself as a typed character does.
void printSign(platform::PictureBox& box, bool numerator)
{
    prevFONTname = box.FontName;
    prevFONTsize = platform::CLng(box.FontSize);
    box.FontName = "symbol";
    makeRoomAtPen(box.TextWidth(radicalSign), numerator);
    box.Print(radicalSign, platform::PrintEnd::Stay);
    box.FontName = prevFONTname;
    box.FontSize = prevFONTsize;
}

void openRadical(LessonForm& lf, const AnswerLine& line)
{
    auto& box = lf.SBOX;
    line.radical = 1;
    box.ForeColor = blue;
    if (line.numerator) {
        tempX0 = box.CurrentX;
        tempY0 = box.CurrentY;
    }
    printSign(box, line.numerator);
    if (line.numerator && contains(CPT, "[#")) {
        // A cube root's small index, for the eye only.
        tempX1 = box.CurrentX;
        tempY1 = box.CurrentY;
        box.CurrentX = tempX0 + 0.3 * box.TextWidth("a");
        box.CurrentY = tempY0 - 0.1 * box.TextHeight("a");
        box.FontSize = 0.6 * prevFONTsize;
        cubeX = box.CurrentX;
        cubeY = box.CurrentY;
        box.Print("3", platform::PrintEnd::Stay);
        box.FontSize = prevFONTsize;
        box.CurrentX = tempX1;
        box.CurrentY = tempY1;
    }
    line.mirror += "[";
    line.text += "sqr[";
    line.modes += "[";
    if (!line.numerator) DRAWcursor();
}

void closeRadical(LessonForm& lf, const AnswerLine& line)
{
    auto& box = lf.SBOX;
    if (line.numerator) lf.SquareRootOff();
    line.radical = 0;
    if (line.modes.empty() || line.modes.back() != '[') {
        line.mirror += "]";
        line.text += "]";
        line.modes += "]";
        return;
    }
    // Nothing typed under it: the sign is wiped and the radical taken back.
    if (!line.numerator) lf.SquareRootOff();
    ERASEcursor();
    prevFONTname = box.FontName;
    box.FontName = "symbol";
    box.CurrentX = box.CurrentX - box.TextWidth(radicalSign);
    box.ForeColor = box.BackColor;
    const double x = box.CurrentX;
    const double y = box.CurrentY;
    if (line.numerator) {
        tempX0 = x;
        tempY0 = y;
    }
    box.Print(radicalSign, platform::PrintEnd::Stay);
    box.FontName = prevFONTname;
    box.CurrentX = x;
    box.CurrentY = y;
    if (line.numerator && contains(CPT, "[#")) {
        const double size = box.FontSize;
        box.CurrentX = cubeX;
        box.CurrentY = tempY0 - 0.1 * box.TextHeight("a");
        box.FontSize = 0.6 * size;
        box.Print("3", platform::PrintEnd::Stay);
        box.FontSize = size;
        box.CurrentX = x;
        box.CurrentY = y;
    }
    box.ForeColor = SboxForeColor;
    DRAWcursor();
    line.mirror.pop_back();
    line.text.resize(line.text.size() >= 4 ? line.text.size() - 4 : 0);
    line.modes.pop_back();
}

}  // namespace

void LessonForm::SquareRootOn()
{
    SquareRoot.setBackColor(green);
    SBOX.ForeColor = blue;
    SboxForeColor = blue;
    showPrompt(RadicalOnOff, "Click to END ");
}

void LessonForm::SquareRootOff()
{
    if (SquareRoot.backColor() != lightGrey) SquareRoot.setBackColor(lightGrey);
    SBOX.ForeColor = 0;
    SboxForeColor = 0;
    showPrompt(RadicalOnOff, "Click for ");
}

void LessonForm::squareROOT_Click()
{
    if (!SBOX.isEnabled()) return;
    SBOX.setFocus();
    if (STU.empty()) beginNewAnswer();
    if (Nlevel == 1 || Dlevel == 1) {
        v = "Radicals cannot appear in the exponent. ";
        v += "Click the down arrow, then try the Radical again.";
        platform::MsgBox(v);
        return;
    }
    if (Nlevel == -1 || Dlevel == -1) {
        v = "Radicals cannot appear in the subscript. ";
        v += "Click the up arrow, then try the Radical again.";
        platform::MsgBox(v);
        return;
    }
    ERASEcursor();
    prevFONTname = SBOX.FontName;
    prevFONTsize = platform::CLng(SBOX.FontSize);
    if (TOPP == 1 || TOPP == 0) {
        const AnswerLine line = TOPP == 1 ? entry::numeratorLine() : entry::denominatorLine();
        if (SquareRoot.backColor() != green) {
            if (!contains(line.text, "[")) SquareRootOn();
        } else {
            SquareRootOff();
        }
        if (line.radical == 0)
            openRadical(*this, line);
        else
            closeRadical(*this, line);
        line.lastx = static_cast<float>(SBOX.CurrentX);
        line.lastf = platform::CLng(SBOX.FontSize);
    }
    keepPenInView();
    HiddenBox.setFocus();
}

void LessonForm::RadicalOnOff_Click() { squareROOT_Click(); }

}  // namespace vovevez
