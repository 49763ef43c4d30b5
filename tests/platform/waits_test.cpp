#include <QElapsedTimer>
#include <QTimer>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handlers.h"
#include "platform/timer.h"
#include "platform/waits.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

class WaitTest : public testing::SharedStateTest {};

class ButtonForm : public Form {
public:
    ButtonForm() : Form("StepForm")
    {
        Next.onClick("Next_Click", [this] { ++clicks; });
        TIMER.onTimer("Timer_Timer", [this] {
            expired = true;
            TIMER.setEnabled(false);
        });
    }
    CommandButton Next{*this, "Next"};
    TimerControl TIMER{*this, "TIMER"};
    int clicks = 0;
    bool expired = false;
};

TEST_F(WaitTest, WaitEndsWhenAPostedClickSetsTheFlag)
{
    ButtonForm form;
    form.Show();
    form.Next.postClick();
    waitUntil([&] { return form.clicks > 0; });
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(activeWaitCount(), 0);
}

TEST_F(WaitTest, WaitingSleepsInsteadOfSpinning)
{
    // A spinning wait asks its condition over and over while nothing happens; a sleeping one asks
    // it once per event that wakes it (the timer that ends the wait, its own slow heartbeat).
    // Counted, not timed: a loaded machine only wakes it less often.
    bool done = false;
    QTimer::singleShot(300, [&] { done = true; });
    int asked = 0;
    waitUntil([&] {
        ++asked;
        return done;
    });
    EXPECT_LT(asked, 100);
}

TEST_F(WaitTest, TimedWaitLastsItsTime)
{
    QElapsedTimer wall;
    wall.start();
    waitMilliseconds(60);
    EXPECT_GE(wall.elapsed(), 60);
}

TEST_F(WaitTest, CancelledWaitUnwindsItsCaller)
{
    std::vector<std::string> steps;
    struct Unwound {
        std::vector<std::string>& steps;
        ~Unwound() { steps.push_back("unwound"); }
    };
    // The click that cancels arrives while the handler waits.
    QTimer::singleShot(10, [] { cancelWaits(); });
    const FailureAction before = setFailureAction([&](const FailureReport& report) { steps.push_back("failure " + report.text()); });
    runHandler("LF", "SEEsolution_Click", [&] {
        const Unwound guard{steps};
        steps.push_back("step 1");
        waitUntil([] { return false; });
        steps.push_back("step 2");
    });
    setFailureAction(before);
    EXPECT_EQ(steps, (std::vector<std::string>{"step 1", "unwound"}));
    EXPECT_EQ(activeWaitCount(), 0);
}

TEST_F(WaitTest, CancellingAffectsOnlyTheWaitsWaitingNow)
{
    // A wait started after the cancellation (here, inside the cancelling handler) is not
    // cancelled; the one that was waiting is.
    bool laterWaitEnded = false;
    bool outerCancelled = false;
    QTimer::singleShot(10, [&] {
        cancelWaits();
        bool ready = false;
        QTimer::singleShot(10, [&] { ready = true; });
        waitUntil([&] { return ready; });
        laterWaitEnded = true;
    });
    try {
        waitUntil([] { return false; });
    } catch (const WaitCancelled&) {
        outerCancelled = true;
    }
    EXPECT_TRUE(laterWaitEnded);
    EXPECT_TRUE(outerCancelled);
    // With no wait waiting, a cancellation changes nothing for the next wait.
    cancelWaits();
    bool flag = false;
    QTimer::singleShot(5, [&] { flag = true; });
    EXPECT_NO_THROW(waitUntil([&] { return flag; }));
}

TEST_F(WaitTest, ATimedOutWaitStillTakesWhatCameMeanwhile)
{
    // A wait with no time left, as when the machine held the program up past its time-out:
    // what is already pending still ends it.
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    EXPECT_TRUE(waitUntilOrTimeout([&] { return answered; }, 0));
    // Nothing pending: it gives up.
    EXPECT_FALSE(waitUntilOrTimeout([] { return false; }, 0));
    EXPECT_EQ(activeWaitCount(), 0);
}

TEST_F(WaitTest, AutoAdvanceEndsWaitsWithoutSleeping)
{
    int paused = 0;
    setWaitAutoAdvance([&] {
        paused = 2;
        return true;
    });
    waitUntil([&] { return paused != 0; });
    EXPECT_EQ(paused, 2);

    // A timed wait returns without waiting its time: sooner than a wait of its length could.
    QElapsedTimer wall;
    wall.start();
    waitMilliseconds(60000);
    EXPECT_LT(wall.elapsed(), 60000);
}

TEST_F(WaitTest, AutoAdvanceWithNothingToOfferFailsInsteadOfHanging)
{
    setWaitAutoAdvance([] { return false; });
    EXPECT_THROW(waitUntil([] { return false; }), RuntimeFailure);
    EXPECT_EQ(activeWaitCount(), 0);
}

TEST_F(WaitTest, AutoAdvanceFiresTheTimerThatEndsADelay)
{
    ButtonForm form;
    form.TIMER.setInterval(30000);
    setWaitAutoAdvance(fireNextTimer);
    waitUntil([&] { return form.expired; });
    EXPECT_TRUE(form.expired);
    EXPECT_FALSE(form.TIMER.armed());
    EXPECT_FALSE(fireNextTimer());
}

TEST_F(WaitTest, TimerControlRunsItsHandlerEveryInterval)
{
    ButtonForm form;
    int ticks = 0;
    form.TIMER.onTimer("Timer1_Timer", [&] { ++ticks; });
    form.TIMER.setInterval(10);
    waitUntil([&] { return ticks >= 3; });
    form.TIMER.setEnabled(false);
    EXPECT_FALSE(form.TIMER.armed());
    EXPECT_EQ(form.TIMER.remaining(), -1);
    // No interval, no ticks, even when enabled.
    form.TIMER.setInterval(0);
    form.TIMER.setEnabled(true);
    EXPECT_FALSE(form.TIMER.armed());
}

}  // namespace
}  // namespace vovevez::platform
