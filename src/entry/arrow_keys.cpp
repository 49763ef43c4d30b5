// The up and down arrows, on release: they open and close exponents and logarithm bases and move
// the pen between the numerator and the denominator line of a two-line fraction. They write the
// group marks "^{" and "}" into the line's answer text and set the line's level, size and pen;
// the characters typed inside a group get their codes from character entry.
#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "entry/answer_line.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "platform/keys.h"

namespace vovevez {

using entry::AnswerLine;
using entry::contains;
using entry::endsWith;

namespace {

// Opens a group, or goes on in the group just closed.
void openGroup(std::string& text)
{
    if (endsWith(text, "}"))
        text.pop_back();
    else if (!endsWith(text, "{"))
        text += "^{";
}

// Closes a group; an empty group leaves no trace.
void closeGroup(std::string& text)
{
    if (endsWith(text, "{"))
        text.resize(text.size() - 2);
    else
        text += "}";
}

void setSize(LessonForm& lf, const AnswerLine& line, int size)
{
    lf.SBOX.FontSize = size;
    line.lastf = size;
}

void moveToDenominator(LessonForm& lf)
{
    auto& box = lf.SBOX;
    TOPP = 0;
    box.FontSize = 14;
    // The top of the denominator line, as measured when the answer began.
    const double h = DENbaseY;
    if (Dlevel == 1)
        box.FontSize = 8;
    else
        Dlevel = 0;
    Dlastf = platform::CLng(box.FontSize);
    box.CurrentX = DENlastx;
    box.CurrentY = h;
}

void moveToNumerator(LessonForm& lf)
{
    auto& box = lf.SBOX;
    TOPP = 1;
    setSize(lf, entry::numeratorLine(), Nlevel == 1 ? 8 : 14);
    box.CurrentX = NUMlastx;
    box.CurrentY = 0;
    DRAWcursor();
}

bool endsInSign(const std::string& text) { return endsWith(text, "+") || endsWith(text, "-"); }

void numeratorKey(LessonForm& lf, std::int16_t key)
{
    const AnswerLine line = entry::numeratorLine();
    auto& box = lf.SBOX;
    if (key == platform::keyUp) {
        if (Nlevel == 0) {
            ERASEcursor();
            if (v1.empty() || endsInSign(STU)) return;
            openGroup(STU);
            setSize(lf, line, 8);
            Nlevel = 1;
            DRAWcursor();
        } else if (Nlevel == -1) {
            ERASEcursor();
            Nlevel = 0;
            setSize(lf, line, 14);
            closeGroup(STU);
            box.CurrentY = 0;
        }
        return;
    }
    if (Nlevel == 1) {
        ERASEcursor();
        closeGroup(STU);
        Nlevel = 0;
        setSize(lf, line, 14);
        DRAWcursor();
    } else if (Nlevel == 0 && !STU.empty()) {
        ERASEcursor();
        if ((endsWith(v1, "log") && contains(CPT, "log")) || (endsWith(v1, "ln") && contains(CPT, "ln"))) {
            Nlevel = -1;
            box.CurrentY = NUMlogY;
            setSize(lf, line, 8);
            openGroup(STU);
        } else if (contains(CPT, "\\/\\")) {
            moveToDenominator(lf);
        } else if (contains(CPT, "\\")) {
            lf.showTypingHint("Use a slash: / \r\nfor a fraction.");
        }
    }
}

void denominatorKey(LessonForm& lf, std::int16_t key)
{
    const AnswerLine line = entry::denominatorLine();
    auto& box = lf.SBOX;
    if (key == platform::keyUp) {
        if (Dlevel == -1) {
            ERASEcursor();
            closeGroup(stuDEN);
            Dlevel = 0;
            setSize(lf, line, 14);
            box.CurrentY = DENbaseY;
        } else if (Dlevel == 0) {
            ERASEcursor();
            if (v2.empty()) {
                moveToNumerator(lf);
            } else if (!endsInSign(stuDEN)) {
                openGroup(stuDEN);
                box.FontSize = 8;
                Dlevel = 1;
                Dlastf = 8;
                DRAWcursor();
            }
        } else if (Dlevel == 1) {
            ERASEcursor();
            moveToNumerator(lf);
        }
        return;
    }
    if (Dlevel == 1) {
        ERASEcursor();
        closeGroup(stuDEN);
        Dlevel = 0;
        setSize(lf, line, 14);
        DRAWcursor();
    } else if (Dlevel == 0 && !stuDEN.empty() && (endsWith(v2, "log") || endsWith(v2, "ln"))) {
        ERASEcursor();
        Dlevel = -1;
        box.CurrentY = DENlogY;
        setSize(lf, line, 8);
        openGroup(stuDEN);
    }
}

}  // namespace

void LessonForm::Form_KeyUp(std::int16_t& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != platform::keyUp && KeyCode != platform::keyDown) return;
    if (TOPP == 1)
        numeratorKey(*this, KeyCode);
    else if (TOPP == 0)
        denominatorKey(*this, KeyCode);
    keepPenInView();
}

}  // namespace vovevez
