// The step pause: it waits, handling window events, until something sets `paused`, and leaves
// the flag cleared for the next step.
#include <QTimer>

#include "core/shared_state.h"
#include "lesson/stepping.h"
#include "platform/waits.h"
#include "support/fixture.h"

namespace vovevez::testing {
namespace {

class SteppingTest : public SharedStateTest {};

TEST_F(SteppingTest, PauseEndsWhenAnEventSetsPausedAndClearsIt)
{
    // A real wait (no auto-advance): a timer plays the click on "See Next Step" (2) and a level
    // picture (11); both end the pause.
    for (std::int32_t value : {2, 11}) {
        SCOPED_TRACE(value);
        paused = 0;
        bool fired = false;
        QTimer::singleShot(30, [&] {
            fired = true;
            paused = value;
        });
        PAWS();
        EXPECT_TRUE(fired);
        EXPECT_EQ(paused, 0);
    }
}

TEST_F(SteppingTest, ALeftOverRequestDoesNotSkipAStep)
{
    int advances = 0;
    platform::setWaitAutoAdvance([&] {
        ++advances;
        paused = 2;
        return true;
    });
    paused = 2;  // a click on "See Next Step" while no pause was waiting
    PAWS();
    EXPECT_EQ(advances, 1);
    EXPECT_EQ(paused, 0);
}

TEST_F(SteppingTest, ACancelledPauseUnwinds)
{
    QTimer::singleShot(20, [] { platform::cancelWaits(); });
    EXPECT_THROW(PAWS(), platform::WaitCancelled);
    EXPECT_EQ(platform::activeWaitCount(), 0);
}

}  // namespace
}  // namespace vovevez::testing
