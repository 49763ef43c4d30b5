// The solution button's three stages, the step pause, the timed wait and its timer.
#include "lesson/stepping.h"

#include "boxes/solution_grid.h"
#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "render/statement_area.h"

namespace vovevez {

namespace {

constexpr platform::Color green = 65280;
constexpr platform::Color yellow = 65535;

int runningSolutions = 0;

class SolutionRunning {
public:
    SolutionRunning() { ++runningSolutions; }
    ~SolutionRunning() { --runningSolutions; }
    SolutionRunning(const SolutionRunning&) = delete;
    SolutionRunning& operator=(const SolutionRunning&) = delete;
};

bool expired() { return !(TimeExpired.isNumber() && TimeExpired.num() == 0); }

// Hides a control unless it is hidden already, as most of what a worked solution puts away is.
void hide(platform::Control& control)
{
    if (control.isVisible()) control.setVisible(false);
}

}  // namespace

void PAWS()
{
    // What the step drew stays in sight while the student reads it, the bar under a statement
    // drawn again as the step's last line among it.
    render::drawHeldStatementBar();
    keepGridClearOfTheWorking();
    paused = 0;
    platform::waitUntil([] { return paused != 0; });
    paused = 0;
}

void Delay(std::int32_t milliseconds)
{
    if (milliseconds < 1 || milliseconds > 32766) return;
    TimeExpired = platform::Variant(0);
    LF->TIMER.setInterval(milliseconds);
    LF->TIMER.setEnabled(true);
    platform::waitUntil(expired);
}

void LessonForm::Timer_Timer()
{
    TimeExpired = platform::Variant(-1);
    TIMER.setEnabled(false);
}

bool workedSolutionRunning() { return runningSolutions > 0; }

void abandonWorkedSolution()
{
    if (workedSolutionRunning()) platform::cancelWaits();
}

void LessonForm::SEEsolution_Click()
{
    HELP.setEnabled(false);
    ShowBigPbox.setVisible(false);
    ShowBigPbox.setCaption("Big");
    if (graph.isVisible()) {
        graph.setEnabled(false);
        CheckMYgraph.setVisible(false);
    }
    if (TRIGgraph.isVisible()) {
        TRIGgraph.setEnabled(false);
        CheckMYgraph.setVisible(false);
    }
    SBOX.setEnabled(false);
    ReDo.setEnabled(false);
    hide(ShowAreaTable);
    hide(ShiftFrame);
    ClearAllSpecialKeys();

    const std::string stage = SeeSOLUTION.caption();
    if (stage == "&See Next Step") {
        paused = 2;
        return;
    }
    if (stage != "&See All Steps") {
        correctanswer();
        SeeSOLUTION.setCaption("&See All Steps");
        SeeSOLUTION.setBackColor(green);
        return;
    }

    // Fresh coordinate paper for a problem graphed on it; the solution of a number-line or a
    // trigonometric problem draws on its own picture, which the paper would cover.
    if (!CPTgraph.empty() && onCoordinatePaper(CPTgraph)) {
        graph.Cls();
        showgraph();
    }
    paused = 0;
    STUans = "";
    buttonsINVISIBLE();
    hide(DEBUGBOX);
    PicTYPE.forEach([](platform::PictureBox& picture) { hide(picture); });
    SboxFrame.setVisible(false);
    ReDo.setVisible(false);
    SquareRootOff();
    MESSAGE = "";
    HELP.setZOrder(1);
    graph.setEnabled(false);
    TRIGgraph.setEnabled(false);
    mbX = 0;
    mbY = 0;
    SeeSOLUTION.setCaption("&See Next Step");
    SeeSOLUTION.setBackColor(yellow);
    Mbox.setVisible(true);
    Mbox.Cls();
    ANSBOXFrame.setVisible(false);

    const SolutionRunning running;
    runLessonSolution();
    render::drawHeldStatementBar();
    keepGridClearOfTheWorking();
    platform::waitUntil([] { return paused != 0; });
    if (paused == 2) paused = 0;
    Mbox.setVisible(true);
}

}  // namespace vovevez
