/*
 * Checks the loops that repeat a random draw until it is acceptable. redrawWhile draws first and
 * then asks whether to draw again, retryUntil repeats an attempt until it reports success, and
 * both return how many tries were made. The rule passed in decides what happens at the cap:
 * avoidRepeat accepts the last draw, keepAnswerRight fails. A last test checks the spread of
 * randomWhole.
 */
#include <gtest/gtest.h>

#include "core/redraw.h"
#include "support/failures.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using RedrawTest = testing::SharedStateTest;

TEST_F(RedrawTest, AnAcceptedDrawIsMadeOnce)
{
    int draws = 0;
    EXPECT_EQ(redrawWhile(RedrawRule::keepAnswerRight, [&] { ++draws; }, [] { return false; }), 1);
    EXPECT_EQ(draws, 1);
}

TEST_F(RedrawTest, DrawsAgainWhileTheConditionHolds)
{
    int value = 0;
    // The condition is tested after each draw: the values 1 to 4 are rejected and 5 is accepted,
    // so five draws are counted.
    const auto made = redrawWhile(RedrawRule::keepAnswerRight, [&] { ++value; }, [&] { return value < 5; });
    EXPECT_EQ(made, 5);
    EXPECT_EQ(value, 5);
}

TEST_F(RedrawTest, AvoidingARepeatGivesWayAtItsCapAndTheLastDrawStands)
{
    int value = 0;
    const auto made = redrawWhile(RedrawRule::avoidRepeat, [&] { ++value; }, [] { return true; });
    EXPECT_EQ(made, kAvoidRepeatCap);
    EXPECT_EQ(value, kAvoidRepeatCap);
}

TEST_F(RedrawTest, KeepingTheAnswerRightNeverGivesWay)
{
    int draws = 0;
    EXPECT_EQ(testing::failureOf([&] {
                  redrawWhile(RedrawRule::keepAnswerRight, [&] { ++draws; }, [] { return true; });
              }),
              errRedrawLimit);
    EXPECT_EQ(draws, kAnswerRightCap);
    EXPECT_GT(kAnswerRightCap, 100 * kAvoidRepeatCap);

    // The failure names the problem, so the sweep can report where a generator is broken.
    CHAPter = 3;
    SECT = 5;
    level = 2;
    TIPE = 4;
    try {
        redrawWhile(RedrawRule::keepAnswerRight, [] {}, [] { return true; });
        // Without this, a call that returned normally would skip the catch block and the test
        // would pass.
        ADD_FAILURE() << "no failure";
    } catch (const platform::RuntimeFailure& failure) {
        EXPECT_NE(failure.description().find("chapter 3, section 5, level 2, type 4"), std::string::npos)
            << failure.description();
    }
}

TEST_F(RedrawTest, RetryUntilRepeatsARejectedAttempt)
{
    // The result has the opposite sense to redrawWhile's condition: true accepts here, while true
    // there asks for another draw.
    int attempts = 0;
    EXPECT_EQ(retryUntil(RedrawRule::keepAnswerRight, [&] { return ++attempts == 3; }), 3);
    EXPECT_EQ(testing::failureOf([] { retryUntil(RedrawRule::keepAnswerRight, [] { return false; }); }),
              errRedrawLimit);
}

TEST_F(RedrawTest, RandomWholeNumbersCoverTheirRangeEvenly)
{
    // A fixed seed makes the counts repeatable. 6000 draws over the six values 3 to 8 average 1000
    // each, and the limits of 150 either way are about five standard deviations.
    platform::Randomize(7);
    int counts[6] = {};
    for (int n = 0; n < 6000; ++n) {
        const auto x = randomWhole(3, 8);
        ASSERT_GE(x, 3);
        ASSERT_LE(x, 8);
        ++counts[x - 3];
    }
    for (int c : counts) {
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
}

}  // namespace
}  // namespace vovevez
