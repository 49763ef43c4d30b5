// The sweep's verdict on one problem of the course, built as vovevez-probe gen builds it (the first
// problem of a lesson opened afresh), answered with its own answer and its worked solution played
// with the problem box looked at every step. A fixture that works in a temporary folder, where the
// sweep makes its class database.
#pragma once

#include <cstdint>
#include <string>

#include "lesson/lesson_cycle.h"
#include "support/sweep_check.h"
#include "support/temporary_folder.h"

namespace vovevez::testing {

class SweepOneProblemTest : public TemporaryFolderTest {
protected:
    void TearDown() override
    {
        setLessonHook(nullptr);
        TemporaryFolderTest::TearDown();
    }

    // What the sweep tells of the problem (the first of its messages), or "" when it passes.
    static std::string sweepVerdict(int chapter, int section, std::int32_t level, int type, std::uint64_t seed)
    {
        return sweepFailureOf(chapter, section, level, type, seed);
    }
};

}  // namespace vovevez::testing
