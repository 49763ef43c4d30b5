// The solution button's stages and a worked solution stepped through its pauses, through the real
// lesson window; the timed wait; and a waiting solution abandoned by the student.
#include <QElapsedTimer>

#include "boxes/box_renderers.h"
#include "core/shared_state.h"
#include "lesson/close_database.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "menu/menu_form.h"
#include "platform/program_end.h"
#include "platform/waits.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

// These colour numbers hold red in the lowest byte, then green, then blue: 65535 is 255 + 255 *
// 256, full red and full green, which makes yellow.
constexpr platform::Color cyan = 16776960;
constexpr platform::Color green = 65280;
constexpr platform::Color yellow = 65535;

// A worked solution with two pauses: one after an explanation, one after a formula line.
void pausingSolution()
{
    LF->pbox.Print("step one");
    v = "First explain.";
    // MBOXprint shows v in the message box and then waits by itself, so "step two" is not yet
    // drawn at the first pause.
    MBOXprint();
    LF->pbox.Print("step two");
    PAWS();
    LF->pbox.Print("step three");
}

class SolutionSteppingTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // One hook serves both jobs: the flag selects between playing the worked solution and
        // building a problem.
        setLessonHook([](const LessonEntry&, bool solution) { solution ? pausingSolution() : testGenerator(); });
    }

    // Looks through all the text still recorded in the problem box, so an earlier step keeps
    // matching after later ones are drawn.
    static bool drewOnProblem(const std::string& text) { return printed(LF->pbox).find(text) != std::string::npos; }
};

TEST_F(SolutionSteppingTest, ThreeStagesAndAWorkedSolutionSteppedThroughItsPauses)
{
    openLesson();
    EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution");
    EXPECT_EQ(LF->SeeSOLUTION.backColor(), cyan);

    // First click: the correct answer only.
    const std::string ans = ANS;
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    EXPECT_TRUE(LF->ANSBOXFrame.isVisible());
    EXPECT_NE(printed(LF->ANSBOX).find(ans), std::string::npos);
    EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See All Steps");
    EXPECT_EQ(LF->SeeSOLUTION.backColor(), green);
    EXPECT_FALSE(drewOnProblem("step one"));
    EXPECT_FALSE(LF->SBOX.isEnabled());

    // Second click: the worked solution, each pause answered by a click on "See Next Step".
    std::vector<std::string> seenAtPauses;
    // Runs while the solution waits. Returning true tells the wait that something was offered;
    // false would fail it.
    platform::setWaitAutoAdvance([&] {
        // The latest step is tested first because the earlier texts are still in the box: at the
        // closing wait all three are there and only "end" is right.
        seenAtPauses.push_back(LF->SeeSOLUTION.caption() + "|" + std::to_string(LF->SeeSOLUTION.backColor()) + "|" +
                               (drewOnProblem("step three") ? "end" : drewOnProblem("step two") ? "two" : "one"));
        LF->SeeSOLUTION.postClick();
        return true;
    });
    // This click returns only when the whole solution has played, so the pauses can be checked
    // straight after it.
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    const std::string next = "&See Next Step|" + std::to_string(yellow) + "|";
    // The explanation's pause, the formula line's pause, then the closing wait.
    EXPECT_EQ(seenAtPauses, (std::vector<std::string>{next + "one", next + "two", next + "end"}));
    EXPECT_EQ(paused, 0);
    EXPECT_FALSE(LF->ANSBOXFrame.isVisible());
    EXPECT_FALSE(LF->SboxFrame.isVisible());
    EXPECT_TRUE(LF->Mbox.isVisible());
    EXPECT_NE(printed(LF->Mbox).find("First explain."), std::string::npos);
    EXPECT_EQ(platform::activeWaitCount(), 0);
    EXPECT_FALSE(workedSolutionRunning());
}

TEST_F(SolutionSteppingTest, AfterAJudgedAnswerOneClickStartsTheWorkedSolution)
{
    openLesson();
    // Judging a typed answer moves the button on to its second stage, so the single click below
    // plays the steps without first showing the answer.
    STU = "0";
    LF->OK_Click();
    EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See All Steps");
    int advances = 0;
    platform::setWaitAutoAdvance([&] {
        ++advances;
        LF->SeeSOLUTION.postClick();
        return true;
    });
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    EXPECT_TRUE(drewOnProblem("step three"));
    // Three waits: the explanation in MBOXprint, PAWS, and the closing wait after the last step.
    EXPECT_EQ(advances, 3);
}

TEST_F(SolutionSteppingTest, ALessonWithoutAWorkedSolutionWaitsForOneClick)
{
    setLessonHook([](const LessonEntry&, bool solution) {
        if (!solution) testGenerator();
    });
    openLesson();
    // The caption decides which stage a click runs, so setting it by hand skips the stage that
    // shows the answer.
    LF->SeeSOLUTION.setCaption("&See All Steps");
    int advances = 0;
    platform::setWaitAutoAdvance([&] {
        ++advances;
        EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Next Step");
        EXPECT_EQ(LF->SeeSOLUTION.backColor(), yellow);
        LF->SeeSOLUTION.postClick();
        return true;
    });
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    // With no pauses in the solution itself, only the closing wait is left.
    EXPECT_EQ(advances, 1);
    EXPECT_TRUE(LF->Mbox.drawRecord().empty());
}

TEST_F(SolutionSteppingTest, AWaitingSolutionIsAbandonedWhenTheStudentMovesOn)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    // Declared outside the loop because both the end action and the quit case's check refer to it.
    bool ended = false;
    const Case cases[] = {
        {"new problem", [] { LF->NewPROBLEM_Click(); },
         [] { EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution"); }},
        {"level picture", [] { LF->PicLEVEL(2).click(); },
         [] {
             EXPECT_EQ(level, 2);
             EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution");
         }},
        {"change section", [] { LF->GoToMenu.click(); }, [] { EXPECT_TRUE(MENUFORM->isVisible()); }},
        {"quit", [] { LF->QuickEXIT.click(); },
         [&ended] {
             EXPECT_TRUE(ended);
             EXPECT_EQ(cnn, nullptr);
         }},
    };
    // Quitting would otherwise run the real end action; this one only records the call, and the
    // previous one is put back after the loop.
    const auto previous = platform::setEndAction([&ended] { ended = true; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened afresh for each case, since the case before may have left the lesson for the
        // menu.
        openLesson();
        ASSERT_TRUE(nextProblem());
        LF->SeeSOLUTION.setCaption("&See All Steps");
        int advances = 0;
        platform::setWaitAutoAdvance([&] {
            ++advances;
            if (advances == 1) c.act();
            // The student acts at the first pause only. If the solution went on waiting, the fifth
            // request would return false and fail the wait instead of looping forever.
            return advances < 5;
        });
        ASSERT_TRUE(LF->SeeSOLUTION.click());
        // Removed before the events are processed, as the callback refers to this pass's advances
        // and case.
        platform::setWaitAutoAdvance(nullptr);
        platform::DoEvents();
        // One request means the solution ended at its first pause, without reaching PAWS or even
        // the closing wait.
        EXPECT_EQ(advances, 1);
        EXPECT_FALSE(drewOnProblem("step two"));
        EXPECT_EQ(platform::activeWaitCount(), 0);
        EXPECT_FALSE(workedSolutionRunning());
        c.check();
    }
    platform::setEndAction(previous);
}

TEST_F(SolutionSteppingTest, DelayOutsideItsRangeReturnsAtOnce)
{
    openLesson();
    const int interval = LF->TIMER.interval();
    const bool armed = LF->TIMER.armed();
    // Any wait would ask the auto-advance, which offers nothing and so fails the wait.
    int waited = 0;
    platform::setWaitAutoAdvance([&waited] {
        ++waited;
        return false;
    });
    // Zero, a negative number and the first value above the longest accepted wait, 32766.
    for (std::int32_t ms : {0, -5, 32767}) {
        SCOPED_TRACE(ms);
        // A marker value: finding 7 afterwards shows that Delay returned before touching the flag
        // or the timer.
        TimeExpired = platform::Variant(7);
        EXPECT_NO_THROW(Delay(ms));
        EXPECT_EQ(waited, 0);
        EXPECT_EQ(TimeExpired.num(), 7);
        EXPECT_EQ(LF->TIMER.interval(), interval);
        EXPECT_EQ(LF->TIMER.armed(), armed);
    }
}

TEST_F(SolutionSteppingTest, DelayWaitsForTheTimerWhichFiresOnce)
{
    openLesson();
    QElapsedTimer clock;
    clock.start();
    Delay(60);
    // The bound is 10 ms under the delay asked for, which leaves room for a timer that fires
    // slightly early.
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_FALSE(LF->TIMER.isEnabled());
    EXPECT_NE(TimeExpired.num(), 0);

    // The longest wait, with the timer fired at once instead of after 32.8 seconds.
    int fired = 0;
    platform::setWaitAutoAdvance([&fired] {
        EXPECT_EQ(LF->TIMER.interval(), 32766);
        ++fired;
        LF->TIMER.fire();
        return true;
    });
    Delay(32766);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(LF->TIMER.isEnabled());
}

TEST_F(SolutionSteppingTest, OverlappingDelaysBothEndWhenTheLaterTimerFires)
{
    // While a long delay waits, a handler starts a short one: the short one takes over the one
    // timer, and its single firing ends both waits, long before the first delay's own time.
    openLesson();
    bool innerDone = false;
    int advances = 0;
    std::vector<int> intervals;
    platform::setWaitAutoAdvance([&] {
        ++advances;
        // Recorded before the nested Delay below changes the interval of the shared timer.
        intervals.push_back(LF->TIMER.interval());
        if (advances == 1) {
            // This wait runs inside the callback and calls it again: request 1 records 30000 and
            // starts the short delay, request 2 records 100 and fires the timer, and only then
            // does the inner Delay return.
            Delay(100);
            innerDone = true;
            return true;
        }
        LF->TIMER.fire();
        return true;
    });
    Delay(30000);
    EXPECT_TRUE(innerDone);
    // A third request would mean that the outer delay had missed the shared firing and was still
    // waiting.
    EXPECT_EQ(advances, 2);
    EXPECT_EQ(intervals, (std::vector<int>{30000, 100}));
    EXPECT_FALSE(LF->TIMER.isEnabled());
}

}  // namespace
}  // namespace vovevez::testing
