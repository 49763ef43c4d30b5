// The lesson window's side windows: the big-problem window, the area table and the calculator,
// and the routine that keeps a window on top.
#include "lesson/side_windows.h"

#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "platform/window_placement.h"
#include "render/pbox_print.h"
#include "tools/calculator.h"

namespace vovevez {

// The window system's stacking hint never fails; where it is not followed, nothing changes.
void Ontop(platform::Form& frm, bool style) { frm.setStayOnTop(style); }

// Shows the problem statement and, one line below it, the instructions in the big window. The
// instructions' slashes are handed over as backslashes so that they print as slashes, never as
// fractions, and their colour codes stay off so that a capital "R" or "D" stays a letter.
void LessonForm::ShowBigPbox_Click()
{
    ShowBigPbox.setCaption("");
    BIGpbox->Show();
    BIGpbox->Cls();
    BIGpbx = 0;
    BIGpby = 0;
    v = PROBLEM;
    BIGpboxprint();
    BIGpbox->Print();
    BIGpbx = BIGpbox->CurrentX;
    BIGpby = BIGpbox->CurrentY;
    v = INSTRUCTIONS;
    w = "/";
    khr = "\\";
    changeCHR();
    BIGpboxprintPlain();
}

// Opened by its button, the area table takes the lesson window's input until it closes; the
// window stays as it looks. A worked solution's step opens it to show where a z is looked up, and
// the steps go on while the student reads it: the lesson window stays usable then.
void LessonForm::ShowAreaTable_Click()
{
    ShowAreaTable.setVisible(false);
    if (!workedSolutionRunning()) setEnabled(false);
    showNormalAreaTable();
}

// The calculator opens when its button takes the focus (a click or the tab key); the click
// itself, and Ctrl+C, do nothing.
void LessonForm::CALC_GotFocus() { SHOWtheCALC(); }

void LessonForm::Calc_Click() {}

// The calculator closes as its OFF closes it, giving the window its input back; the big-problem
// window showed the problem given up. The area table and the figure window close when the next
// problem is set up.
void LessonForm::closeSideWindows()
{
    if (Calculator.isLoaded() && Calculator->isVisible()) Calculator->OFF_Click();
    if (BIGpbox.isLoaded() && BIGpbox->isVisible()) BIGpbox->Hide();
    closeGradeSheetOverLesson();
}

std::vector<platform::ScreenRect> lessonPartsInUse()
{
    return {platform::screenRectOf(LF->pbox), platform::screenRectOf(LF->Mbox), platform::screenRectOf(LF->BUTTONSFrame)};
}

void placeClearOfTheProblem(platform::Form& side)
{
    platform::moveClearOf(side, {platform::screenRectOf(LF->pbox), platform::screenRectOf(LF->Mbox),
                                 platform::screenRectOf(*LF)});
}

}  // namespace vovevez
