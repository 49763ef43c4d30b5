// Leaving the lesson: back to the menu's section list or table of contents, or the quick exit.
// The lesson window stays loaded behind the menu.
#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "lesson/close_database.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "menu/menu_form.h"
#include "platform/program_end.h"

namespace vovevez {

namespace {

void unselectSectionButtons()
{
    auto& menu = *MENUFORM;
    for (int section = 1; section <= 15; ++section) {
        auto& buttons = menu.sectButtons(section);
        for (int part = 0; part <= 2; ++part) buttons(part).setValue(false);
    }
}

}  // namespace

void LessonForm::GoToMenu_Click()
{
    unselectSectionButtons();
    CLEAR();
    clearLFform();
    MENUFORM->showLessonChapter();
    MENUFORM->Show();
}

void LessonForm::ChangeChapter_Click()
{
    unselectSectionButtons();
    CLEAR();
    clearLFform();
    // The table of contents in front, with no chapter's heading left above it.
    auto& menu = *MENUFORM;
    menu.TOC_Click();
    menu.refreshLevelBars();
    menu.Show();
}

// A lesson chosen in the menu or in the search list. The search may be opened from a running
// lesson, whose window then still shows its problem, its paper or its worked solution: that
// lesson is left as Change Section leaves it (a waiting worked solution ends, the old problem's
// papers, keys and frames go), the side windows it opened close (none is left behind the chosen
// lesson, nor holds its input), and no side window's marker may keep its problem, so the window's
// activation builds the chosen lesson's first problem, ready to answer.
void LessonForm::startLesson()
{
    closeSideWindows();
    if (isVisible()) {
        CLEAR();
        clearLFform();
    }
    ShowBigPbox.setCaption("Big");
    ShowBigPbox.setVisible(true);
    calcOFF = "";
    areasOFF = "";
    // Shown again, the window becomes active and builds the problem; one that is active already
    // builds it at once.
    if (isActive()) runFormHandler("Form_Activate", [this] { Form_Activate(); });
    else Show();
}

void LessonForm::QUICKexit_Click()
{
    closeFigureBox();
    // A worked solution waiting for its next step unwinds instead of waiting on.
    abandonWorkedSolution();
    CLOSEdbVovevez();
    platform::End();
}

}  // namespace vovevez
