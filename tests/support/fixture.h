// The common test fixture: every test starts from the shared state's starting values, with a
// fixed clock and a fixed random seed, so a failing case replays exactly.
#pragma once

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "platform/runtime.h"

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
    }

    void TearDown() override
    {
        platform::forceSeed(std::nullopt);
        platform::setFixedClock(std::nullopt);
        resetSharedState();
    }
};

}  // namespace vovevez::testing
