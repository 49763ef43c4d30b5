// The common test fixture: every test starts from the shared state's starting values, with a
// fixed clock and a fixed random seed, so a failing case replays exactly; no window loaded, no
// dialog reply queued, no problem type forced, and waits that really wait. A reply queued and
// never used fails the test. What a test sets through these seams ends with it, so that no later
// test, in whatever order the tests run, starts from it.
#pragma once

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "platform/waits.h"

namespace vovevez::testing {

class SharedStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSharedState();
        platform::DateTime fixed;
        fixed.year = 2026;
        fixed.month = 12;
        fixed.day = 14;
        fixed.hour = 9;
        platform::setFixedClock(fixed);
        platform::forceSeed(12345);
        platform::Randomize();
        platform::DialogScript::clear();
        forceTIPE(0);
    }

    void TearDown() override
    {
        EXPECT_EQ(platform::DialogScript::pending(), 0u) << "dialog replies were queued and never used";
        platform::DialogScript::clear();
        platform::setWaitAutoAdvance(nullptr);
        platform::unloadAllForms();
        platform::forceSeed(std::nullopt);
        platform::setFixedClock(std::nullopt);
        forceTIPE(0);
        resetSharedState();
    }
};

}  // namespace vovevez::testing
