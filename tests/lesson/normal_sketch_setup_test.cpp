// A problem that leaves a sketch code gets the normal curve drawn beside it when the lesson
// window sets it up; the next problem without one hides the picture again.
#include "chapters/ch12/normal_curve.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

using NormalSketchSetupTest = LessonTest;

TEST_F(NormalSketchSetupTest, TheSketchComesAndGoesWithItsProblem)
{
    bool sketched = true;
    setLessonHook([&sketched](const LessonEntry&, bool solution) {
        if (solution) return;
        testGenerator();
        if (!sketched) return;
        ShowNormal = "qosooooo9t";
        z1 = 1.2;
        z2 = 4;
        P9 = ".1151";
    });
    openLesson();
    EXPECT_TRUE(LF->Normalpic.isVisible());
    EXPECT_TRUE(LF->ShowAreaTable.isVisible());
    bool mark = false, area = false;
    for (const auto& op : LF->Normalpic.textRuns()) {
        mark = mark || op.text == "?";
        area = area || op.text == ".1151";
    }
    EXPECT_TRUE(mark);
    EXPECT_TRUE(area);
    EXPECT_EQ(B, "");

    sketched = false;
    ASSERT_TRUE(nextProblem());
    EXPECT_FALSE(LF->Normalpic.isVisible());
    EXPECT_TRUE(LF->Normalpic.drawRecord().empty());
}

}  // namespace
}  // namespace vovevez::testing
