// The lesson window's side features: help, the lesson search, the grade report, the task-bar
// switch, the debug box's click, the clicks on the boxes that bring the lesson buttons back, and
// the binding of the side windows' and side features' handlers.
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "roster/grade_summaries.h"
#include "roster/grades_form.h"

namespace vovevez {

void LessonForm::bindSideHandlers()
{
    PrtScr.onClick("PRTSCR_Click", [this] { PRTSCR_Click(); });
    ShowAreaTable.onClick("ShowAreaTable_Click", [this] { ShowAreaTable_Click(); });
    CALC.onClick("Calc_Click", [this] { Calc_Click(); });
    // The calculator opens when the button takes the focus from inside the window, not when the
    // window merely gets its focus back from the calculator.
    CALC.onGotFocus("CALC_GotFocus", [this] {
        if (!CALC.focusReturnedWithWindow()) CALC_GotFocus();
    });
    HELP.onClick("HELP_Click", [this] { HELP_Click(); });
    cmdGRADES.onClick("cmdGRADES_Click", [this] { cmdGRADES_Click(); });
    CumulativeGRADE.onClick("CumulativeGrade_Click", [this] { CumulativeGrade_Click(); });
    LFSearch.onClick("LFSearch_Click", [this] { LFSearch_Click(); });
    ShowTaskBar.onClick("ShowTaskBar_Click", [this] { ShowTaskBar_Click(); });
    DEBUGBOX.onClick("DEBUGBOX_Click", [this] { DEBUGBOX_Click(); });
    ANSBOX.onClick("ansbox_Click", [this] { ansbox_Click(); });
    SBOX.onClick("sbox_Click", [this] { sbox_Click(); });
    TopicBOX.onClick("topicbox_Click", [this] { topicbox_Click(); });
}

// The entry hint of the problem, in a box with the program's title; the answer box gets the
// focus back only while it takes answers. Once the answer is taken the hint is gone, and an
// empty box would tell the student nothing, so none is shown.
void LessonForm::HELP_Click()
{
    if (!MESSAGE.empty()) platform::MsgBox(MESSAGE);
    if (SBOX.isEnabled()) SBOX.setFocus();
}

// The grade sheet opened from the lesson closes first: the search's list would stand over it,
// and the lesson chosen there replaces the one whose chapter it shows.
void LessonForm::LFSearch_Click()
{
    closeGradeSheetOverLesson();
    MENUFORM->cmdSearch_Click();
    keysBackToTheAnswer();
}

void LessonForm::keysBackToTheAnswer()
{
    if (isActive() && SBOX.isEnabled() && SBOX.isVisible()) HiddenBox.setFocus();
}

void LessonForm::cmdGRADES_Click()
{
    const std::int16_t shownChapter = CHapLIST;
    CHapLIST = static_cast<std::int16_t>(CHAPter);
    // Grades that cannot be read open no sheet and leave the chapter shown as it was.
    if (!showGRADES()) CHapLIST = shownChapter;
    gradeSheetOverLesson_ = grades.isLoaded() && grades->isVisible();
}

void LessonForm::closeGradeSheetOverLesson()
{
    if (gradeSheetOverLesson_ && grades.isLoaded() && grades->isVisible()) grades->GradesDone_Click();
    gradeSheetOverLesson_ = false;
}

void LessonForm::CumulativeGrade_Click() {}

void LessonForm::ShowTaskBar_Click() { switchTaskBarCaption(ShowTaskBar); }

void LessonForm::DEBUGBOX_Click() { DEBUGBOX.setVisible(false); }

void LessonForm::ansbox_Click() { makeVISIBLE(); }

void LessonForm::sbox_Click() { makeVISIBLE(); }

void LessonForm::topicbox_Click() { makeVISIBLE(); }

}  // namespace vovevez
