// The entry hint of a new problem: which keys and buttons its answer needs, read off the
// comparison answer CPT and the entry mode, and the key frames that those answers use.
#include <algorithm>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"

namespace vovevez {

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One row of the hint table: a test that reads the shared CPT, the text to add when it holds, and
// the LessonForm frame to show with it, null where no frame is shown.
struct Hint {
    bool (*applies)();
    const char* text;
    platform::Frame LessonForm::*frame;
};

constexpr platform::Color kHintColor = 16711680;  // blue

const char* const kLogHint = "This answer involves a log. Press the DOWN arrow, type the base then press the UP arrow. ";
const char* const kInequalityHint = "This answer has an inequality symbol. Use one of the INEQUALITY buttons. ";

// The rows are tried from top to bottom and do not exclude one another, so their order is the
// order of the sentences: a CPT of "x^{2}/3" gets the fraction text, then the exponent text. In
// the fraction row the search for "/" comes first, so front() is not reached on an empty CPT.
const Hint kHints[] = {
    {[] { return has(CPT, "\\/\\"); },
     "Use the UP/DOWN arrows to switch between the NUMERATOR and the DENOMINATOR. ", nullptr},
    {[] { return has(CPT, "/") && CPT.front() != '\\'; },
     "This answer is a fraction. Use the forward slash / for the fraction bar. ", nullptr},
    {[] { return has(CPT, "^{"); },
     "This answer has an exponent. Press the UP arrow, type the exponent then press the DOWN arrow. ", nullptr},
    {[] { return has(CPT, "log"); }, kLogHint, nullptr},
    {[] { return has(CPT, "ln"); }, kLogHint, nullptr},
    {[] { return has(CPT, "["); },
     "This answer has a radical. Press the radical button. Type under the radical. Then press the radical button "
     "again to END writing under the radical. ",
     &LessonForm::RadicalFrame},
    {[] { return has(CPT, "\xB7"); }, "This answer has the DOT for multiplication. Use the  DOT button.",
     &LessonForm::specialkeysframe},
    {[] { return has(CPT, "\xBA"); }, "This answer has degrees. Use the  DEGREES button. ", &LessonForm::specialkeysframe},
    {[] { return has(CPT, "'"); }, "This answer has minutes. Use the single quote (') on the keyboard. ",
     &LessonForm::specialkeysframe},
    {[] { return has(CPT, "\xA5"); }, "This answer has infinity. Use the INFINITY button. ", &LessonForm::specialkeysframe},
    {[] { return has(CPT, "\xB1"); }, "This answer has a plus/minus. Use the  PLUS/MINUS button. ",
     &LessonForm::specialkeysframe},
    {[] { return has(CPT, "\xD5"); }, "This answer needs the symbol for pi. Use the PI button. ",
     &LessonForm::specialkeysframe},
    {[] { return has(CPT, "\xB3") || has(CPT, "\xA3"); }, kInequalityHint, &LessonForm::InequalityFrame},
    {[] { return has(CPT, ">") || has(CPT, "<"); }, kInequalityHint, &LessonForm::InequalityFrame},
};

}  // namespace

void setMESSAGE()
{
    auto& lf = *LF;
    // This assigns, dropping whatever MESSAGE held, while the later steps append to it.
    if (STUans == "shift") MESSAGE = "Use the shift up/down/left/right buttons. When done click on CHECK MY GRAPH";
    if (STUplot != 0) {
        MESSAGE += "Use the MOUSE to graph. LEFT click to graph a point. To erase a RED point click on it. "
                   "Click on the CHECK MY GRAPH Button when done.";
    }
    for (const Hint& hint : kHints) {
        if (!hint.applies()) continue;
        MESSAGE += hint.text;
        // Frames are only switched on here; one that is already visible stays so when no row names
        // it.
        if (hint.frame) (lf.*hint.frame).setVisible(true);
    }
    // The plotting text contains "point", which keeps this keyboard advice out of it. The test
    // looks at the whole MESSAGE, so a hint reworded to contain "point" would drop the advice too.
    if (!has(MESSAGE, "point")) MESSAGE += "Use the BACKSPACE to make corrections. Press ENTER when done to check your answer.";
    lf.HELP.setZOrder(0);
}

// The drawing record of Mbox serves both to tell whether the hint is already there and to find the
// lowest text to print under.
void LessonForm::showTypingHint(const std::string& hint)
{
    // Under the instructions, once per problem, in blue; the pen is left as it was.
    double below = 0;
    for (const platform::DrawOp& op : Mbox.drawRecord()) {
        if (op.kind != platform::DrawKind::Text) continue;
        // A blue piece that begins the hint counts as the hint, so a recorded "Use the" matches
        // "Use the PI button." Empty pieces are passed over because they would match every hint.
        if (op.color == kHintColor && !op.text.empty() && hint.compare(0, op.text.size(), op.text) == 0) return;
        below = std::max(below, op.y + op.height);
    }
    const double x = Mbox.CurrentX, y = Mbox.CurrentY, size = Mbox.FontSize;
    const platform::Color color = Mbox.ForeColor;
    Mbox.setVisible(true);
    Mbox.FontSize = 10;
    Mbox.ForeColor = kHintColor;
    Mbox.CurrentX = 0;
    Mbox.CurrentY = below;
    Mbox.Print(hint, platform::PrintEnd::Stay);
    // The position goes back last, since printing moves the pen; Mbox itself stays visible.
    Mbox.FontSize = size;
    Mbox.ForeColor = color;
    Mbox.CurrentX = x;
    Mbox.CurrentY = y;
}

}  // namespace vovevez
