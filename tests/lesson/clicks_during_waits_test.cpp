// Clicks that arrive while a worked solution waits: the student's pointer (the window system's own
// events) clicks the lesson window while a timed step of an animation or a step pause handles
// window events. No click may wake the buttons an animation holds off, re-enter the solution
// button's handler, or end the program; the tutor goes on with the next problem afterwards.
#include <QRect>
#include <QWidget>

#include "chapters/ch12/areas_form.h"
#include "core/shared_state.h"
#include "graphing/answer_lines.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"
#include "platform/waits.h"
#include "support/signed_in_lesson.h"
#include "tools/calculator.h"
#include "sweep/real_pointer.h"
#include "sweep/sweep_engine.h"

namespace vovevez::testing {
namespace {

using sweep::PointerButton;

class ClicksDuringWaitsTest : public SignedInLessonTest {
protected:
    void SetUp() override
    {
        SignedInLessonTest::SetUp();
        previousEnd_ = platform::setEndAction([this] { ended_ = true; });
    }

    void TearDown() override
    {
        platform::setEndAction(previousEnd_);
        SignedInLessonTest::TearDown();
    }

    // Builds a problem of a section as New Problem does, at a level, seed and type.
    static void buildProblem(int chapter, int section, int lvl, std::uint64_t seed, int type)
    {
        // The lesson window's first showing builds a problem of its own once it is active.
        for (int build = 0; build < 2; ++build) buildSectionProblem(chapter, section, lvl, seed, type);
    }

    // The pointer moves to the middle of a control and clicks there, whatever the control's
    // state. True when the pointer was over the control (enabled or not), not over another one.
    static bool clickOver(platform::Control& control, PointerButton button = PointerButton::Left)
    {
        const std::string under = sweep::pointerMoveToMiddle(control);
        const bool over = under.empty() || under == control.fullName() + " takes no input";
        if (over) sweep::pointerClick(button);
        return over;
    }

    static bool heldButtonsOff()
    {
        return !LF->NewPROBLEM.isEnabled() && !LF->SeeSOLUTION.isEnabled() && !LF->GoToMenu.isEnabled();
    }

    static QRect placeOnWindow(const platform::Control& control)
    {
        const QWidget* widget = control.widget();
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    }

    bool ended_ = false;
    std::function<void()> previousEnd_;
};

// The sequence after which a student saw the tutor vanish: 7.1 level 1, the point (-4,3); a click
// on (-3,3), a click that takes it back, a right click there, the graph check (wrong), See All
// Steps, then the step button six times about a second apart, while the blue dot walks to the
// point one unit a second with New Problem, See Solution and Change Section held off. Each call of
// the wait's advance is one second of the student's time: a click, if one is left, and the walk's
// timer. The clicks on the held-off step button do nothing; the solution's closing wait is still
// there when the walk ends, and New Problem ends it. Quit, at the foot of the same column, neither
// moves nor is reached.
TEST_F(ClicksDuringWaitsTest, StepClicksDuringTheWalkNeitherWakeTheButtonsNorReenterTheSolution)
{
    buildProblem(7, 1, 1, 3, 4);
    ASSERT_EQ(PROBLEM, "(-4,3)");
    const QRect quit = placeOnWindow(LF->QuickEXIT);
    EXPECT_FALSE(quit.intersects(placeOnWindow(LF->SeeSOLUTION)));

    for (const PointerButton button : {PointerButton::Left, PointerButton::Left, PointerButton::Right}) {
        ASSERT_EQ(sweep::pointerMoveTo(LF->graph, 12 * -3, 12 * 3), "");
        sweep::pointerClick(button);
        platform::DoEvents();
    }
    const int checksBefore = LF->checksJudged();
    ASSERT_EQ(sweep::pointerClickOn(LF->CheckMYgraph), "");
    platform::DoEvents();
    ASSERT_GT(LF->checksJudged(), checksBefore);
    EXPECT_EQ(LF->verdictOfLastCheck(), "wrong");
    ASSERT_EQ(LF->SeeSOLUTION.caption(), "&See All Steps");

    int stepClicks = 6;
    int timedSteps = 0;
    int stepsWithTheButtonsAwake = 0;
    int stepsWithAStepAsked = 0;
    bool closingWaitReached = false;
    bool newProblemClicked = false;
    platform::setWaitAutoAdvance([&] {
        const bool clicked = stepClicks > 0;
        if (clicked) {
            --stepClicks;
            EXPECT_TRUE(clickOver(LF->SeeSOLUTION));
        }
        if (LF->TIMER.armed()) {
            ++timedSteps;
            if (!heldButtonsOff()) ++stepsWithTheButtonsAwake;
            if (paused != 0) ++stepsWithAStepAsked;
            LF->TIMER.fire();
            return true;
        }
        if (clicked) return true;  // a step pause, which the click answered
        if (newProblemClicked) return false;
        // The walk is over and the student has stopped clicking: the solution waits for him.
        closingWaitReached = workedSolutionRunning() && platform::activeWaitCount() == 1;
        newProblemClicked = true;
        EXPECT_TRUE(clickOver(LF->NewPROBLEM));
        return true;
    });
    ASSERT_EQ(sweep::pointerClickOn(LF->SeeSOLUTION), "");
    platform::DoEvents();
    platform::setWaitAutoAdvance(nullptr);

    EXPECT_EQ(timedSteps, 9);  // 0 to -4 across, then 0 to 3 up
    EXPECT_EQ(stepsWithTheButtonsAwake, 0);
    EXPECT_EQ(stepsWithAStepAsked, 0);
    EXPECT_TRUE(closingWaitReached);
    EXPECT_TRUE(newProblemClicked);
    EXPECT_FALSE(workedSolutionRunning());
    EXPECT_EQ(platform::activeWaitCount(), 0);
    EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution");
    EXPECT_TRUE(LF->NewPROBLEM.isEnabled() && LF->SeeSOLUTION.isEnabled() && LF->GoToMenu.isEnabled());
    EXPECT_FALSE(ended_);
    EXPECT_EQ(placeOnWindow(LF->QuickEXIT), quit);
}

// Every timed step of the walk to (-4,3) takes a click on another part of the window: the
// surfaces, the topic box (whose click gives the buttons back outside an animation), the
// held-off buttons themselves and the disabled graph paper. None of them wakes a held-off button,
// asks for a step, puts a point on the paper or builds a problem.
TEST_F(ClicksDuringWaitsTest, NoClickDuringTheWalkReachesAHandlerThatWouldCutIntoIt)
{
    buildProblem(7, 1, 1, 3, 4);
    ASSERT_EQ(PROBLEM, "(-4,3)");
    auto& lf = *LF;
    platform::Control* const targets[] = {&lf.TopicBOX, &lf.graph,   &lf.SeeSOLUTION, &lf.NewPROBLEM,   &lf.GoToMenu,
                                          &lf.picCHAPless, &lf.Mbox, &lf.picTICKER, &lf.BUTTONSFrame};
    std::vector<std::string> wrongAt;
    std::size_t next = 0;
    bool newProblemClicked = false;
    ASSERT_EQ(sweep::pointerClickOn(LF->SeeSOLUTION), "");  // the correct answer
    platform::setWaitAutoAdvance([&] {
        if (!LF->TIMER.armed()) {
            // A step pause: the step button asks for the next step.
            if (LF->SeeSOLUTION.isVisible()) {
                EXPECT_TRUE(clickOver(LF->SeeSOLUTION));
                return true;
            }
            // The walk is over and the solution put the step button away: New Problem ends its
            // closing wait.
            if (newProblemClicked) return false;
            newProblemClicked = true;
            EXPECT_TRUE(clickOver(LF->NewPROBLEM));
            return true;
        }
        if (next < std::size(targets)) {
            platform::Control& target = *targets[next++];
            const std::string problem = PROBLEM;
            const int plotted = PointsPlotted;
            EXPECT_TRUE(clickOver(target)) << target.fullName();
            if (!heldButtonsOff() || paused != 0 || PointsPlotted != plotted || !STUxy(1).empty() || PROBLEM != problem)
                wrongAt.push_back(target.fullName());
        }
        LF->TIMER.fire();
        return true;
    });
    ASSERT_EQ(sweep::pointerClickOn(LF->SeeSOLUTION), "");  // See All Steps
    platform::setWaitAutoAdvance(nullptr);
    EXPECT_TRUE(newProblemClicked);
    EXPECT_EQ(next, std::size(targets));
    EXPECT_EQ(wrongAt, std::vector<std::string>{});
    EXPECT_FALSE(workedSolutionRunning());
    EXPECT_TRUE(LF->NewPROBLEM.isEnabled() && LF->GoToMenu.isEnabled());
    EXPECT_FALSE(ended_);
}

// Every section's worked solution at every level, with the pointer clicking the lesson window's
// surfaces and buttons at each of its waits (a step pause or a timed step), then asking for the
// next step with the step button as the student does. A click lands in the middle of each
// wait's event handling, so whatever it starts runs nested inside the waiting solution. Nothing
// may fail, no animation may lose its hold on its buttons, and every solution ends.
TEST_F(ClicksDuringWaitsTest, EverySectionsSolutionTakesClicksAtEveryWait)
{
    const auto previousDialogs = platform::DialogScript::start([](const platform::ShownDialog&) {});
    auto& lf = *LF;
    platform::Control* const targets[] = {&lf.pbox,     &lf.Mbox,        &lf.TopicBOX,   &lf.picCHAPless, &lf.picLevelType,
                                          &lf.graph,    &lf.TRIGgraph,   &lf.numberline, &lf.picTICKER,   &lf.TimeNow,
                                          &lf.BUTTONSFrame, &lf.NewPROBLEM, &lf.GoToMenu, &lf.HELP};
    std::size_t next = 0;
    int waits = 0;
    std::vector<std::string> buttonsWokenIn;
    std::string playing;
    for (const LessonEntry* entry : sweep::builtSections({})) {
        for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
            sweep::buildProblem(*entry, lvl, 1, 0);
            platform::DoEvents();
            if (level != lvl) break;  // past the section's last level
            playing = std::to_string(entry->chapter) + "." + std::to_string(entry->section) + "." +
                      std::to_string(entry->part) + " level " + std::to_string(lvl);
            int advances = 0;
            platform::setWaitAutoAdvance([&] {
                if (++advances > 2000) return false;
                ++waits;
                // One of the window's parts, as long as clicking it leaves the solution running: a
                // button that is not held off would start a new problem or leave the lesson.
                platform::Control& target = *targets[next++ % std::size(targets)];
                const bool leaves = &target == &lf.NewPROBLEM || &target == &lf.GoToMenu;
                // An animation's timed step with its buttons held off: they stay off.
                const bool heldOff = lf.TIMER.armed() && heldButtonsOff();
                // Only where the pointer is over the target (shown, and not under another control).
                if (!leaves || !target.isEnabled()) clickOver(target);
                if (heldOff && !heldButtonsOff()) buttonsWokenIn.push_back(playing + " " + target.fullName());
                if (lf.TIMER.armed()) {
                    lf.TIMER.fire();
                } else if (lf.SeeSOLUTION.canTakeInput() && lf.SeeSOLUTION.caption() == "&See Next Step") {
                    clickOver(lf.SeeSOLUTION);
                } else {
                    paused = 2;  // the solution put the step button away; the student clicks on
                }
                return true;
            });
            LF->SeeSOLUTION.setCaption("&See All Steps");
            ASSERT_TRUE(clickOver(LF->SeeSOLUTION)) << playing;
            platform::DoEvents();
            platform::setWaitAutoAdvance(nullptr);
            ASSERT_FALSE(workedSolutionRunning()) << playing;
            ASSERT_EQ(platform::activeWaitCount(), 0) << playing;
            if (AreasForm.isLoaded()) AreasForm.unload();
            if (Calculator.isLoaded() && Calculator->isVisible()) Calculator->OFF_Click();
        }
    }
    platform::DialogScript::start(previousDialogs);
    platform::DialogScript::clear();
    EXPECT_GT(waits, 1000);
    EXPECT_EQ(buttonsWokenIn, std::vector<std::string>{});
    EXPECT_FALSE(ended_);
}

}  // namespace
}  // namespace vovevez::testing
