#include "sweep/solution_apart.h"

#include "lesson/lesson_form.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "platform/waits.h"
#include "sweep/answer_typing.h"
#include "sweep/shared_state_copy.h"

namespace vovevez::sweep {

namespace {

// Which window is in front and whether the lesson window is shown. A lesson window that comes
// back to the front sets up a new problem (unless it shows a worked solution), so a problem built
// while the menu was in front (a lesson ended by its last level's right answer brings it there)
// is built twice over.
struct WindowsInFront {
    platform::Form* active = platform::activeForm();
    bool lessonShown = LF->isVisible();

    void bringBack() const
    {
        if (lessonShown && !LF->isVisible()) LF->Show();
        if (active && active != platform::activeForm()) active->Show();
        if (!lessonShown && LF->isVisible()) LF->Hide();
    }
};

}  // namespace

struct SolutionApart::State {
    SharedStateCopy beforeBuild;
    WindowsInFront frontBeforeBuild;
};

SolutionApart::SolutionApart() : state_(std::make_unique<State>()) {}

SolutionApart::~SolutionApart() = default;

std::string SolutionApart::play(int stepCap, const Steps& steps) const
{
    const SharedStateCopy reached;
    const WindowsInFront front;
    // While the lesson window shows the sweep's worked solution it keeps its problem when it
    // comes to the front.
    state_->frontBeforeBuild.bringBack();
    state_->beforeBuild.restore();
    std::string failure;
    try {
        failure = steps.build();
        if (failure.empty()) {
            if (steps.begin) steps.begin();
            int pauses = 0;
            playWorkedSolutionWith([&] {
                if (++pauses > stepCap) return false;
                answerPause(steps.stepPause);
                return true;
            });
            closeCalculatorLeftOpen();
            if (steps.end) steps.end();
            if (platform::activeWaitCount() != 0) failure = "its worked solution played apart left a wait behind";
        }
    } catch (const platform::RuntimeFailure& error) {
        failure = "run-time error " + std::to_string(error.number()) + ": " + error.description();
    } catch (const platform::WaitCancelled&) {
        failure = "a wait was cancelled";
    }
    front.bringBack();
    reached.restore();
    return failure;
}

}  // namespace vovevez::sweep
