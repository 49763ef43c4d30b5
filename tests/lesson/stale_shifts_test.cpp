// The lesson window builds a problem on activation without the lesson's reset: shifts that the
// student pressed on a shifted-graph problem must not move the next problem's window, points or
// key when that problem has no shifts of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/draw_record.h"
#include "platform/form.h"
#include "platform/waits.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"

namespace vovevez::testing {
namespace {

class StaleShiftsTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        signInToAFreshLesson("9.3 Graph Shifted Exponential Functions");
        CHAPter = 9;
        SECT = 3;
        level = 3;
    }
    void TearDown() override
    {
        forceTIPE(0);
        TemporaryFolderTest::TearDown();
    }
};

TEST_F(StaleShiftsTest, AGraphByPointsAfterPressedShiftsIsTheProblemItShows)
{
    forceTIPE(1);
    LF->Show();
    platform::DoEvents();
    ASSERT_EQ(STUans, "shift");
    ASSERT_TRUE(LF->ShiftLeft.click());
    ASSERT_TRUE(LF->ShiftLeft.click());
    ASSERT_TRUE(LF->ShiftUp.click());
    ASSERT_EQ(hSHIFT, 2);
    ASSERT_EQ(vSHIFT, 1);

    SECT = 2;
    level = 1;
    // Another window takes the focus, then the lesson window becomes active again.
    platform::Form other("Other");
    other.noteActivated();
    LF->noteActivated();
    ASSERT_EQ(STUans, "exp");
    EXPECT_EQ(hSHIFT, 0);
    EXPECT_EQ(vSHIFT, 0);
    EXPECT_EQ(REFLECT, 1);
    const int b = static_cast<int>(BASE);
    EXPECT_EQ(CPT, "(0,1)(1," + std::to_string(b) + ")(2," + std::to_string(b * b) + ")");
    EXPECT_EQ(PROBLEM, "f(x) = " + std::to_string(b) + "\x1Ex\x1F");
    // The paper of an unshifted exponential (y from 2 below the shift up to 18), with nothing of the
    // old problem's curve or points on it: only the paper's lattice dots are circles.
    EXPECT_EQ(minx, -8);
    EXPECT_EQ(maxx, 8);
    EXPECT_EQ(miny, -2);
    EXPECT_EQ(maxy, 18);
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        EXPECT_FALSE(op.kind == platform::DrawKind::Circle && op.radius >= 1) << op.x << "," << op.y << " r" << op.radius << " c" << op.color;
}

}  // namespace
}  // namespace vovevez::testing
