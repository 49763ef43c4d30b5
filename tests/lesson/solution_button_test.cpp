// A worked solution of a real section played through the lesson window with real mouse clicks:
// after its last step the solution button is gone and the finished solution stays on screen
// until the student asks for a new problem.
#include <QTest>
#include <QWidget>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "platform/waits.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

// A left click as the window system delivers it, at the control's centre: the press also moves
// the focus to the control, as a student's click does.
void realClick(platform::Control& control) { QTest::mouseClick(control.widget(), Qt::LeftButton); }

class SolutionButtonTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        installed_.reset();  // the real sections of chapter 1
    }
};

TEST_F(SolutionButtonTest, AfterTheLastStepTheButtonIsGoneAndTheSolutionStays)
{
    for (int section : {1, 4}) {
        SCOPED_TRACE(section);
        SECT = static_cast<std::int16_t>(section);
        lessonX = section;
        level = 1;
        openLesson();
        ASSERT_TRUE(LF->isActive());
        const std::string problem = PROBLEM;

        realClick(LF->SeeSOLUTION);
        ASSERT_EQ(LF->SeeSOLUTION.caption(), "&See All Steps");

        // Each step is answered by a click on "See Next Step"; once the solution is over, the
        // student looks at it and then clicks New Problem.
        int steps = 0;
        bool sawFinished = false;
        std::string problemWhenFinished, captionWhenFinished;
        std::size_t solutionRuns = 0;
        platform::setWaitAutoAdvance([&] {
            if (LF->SeeSOLUTION.isVisible() && LF->SeeSOLUTION.caption() == "&See Next Step") {
                ++steps;
                realClick(LF->SeeSOLUTION);
            } else if (!sawFinished) {
                sawFinished = true;
                problemWhenFinished = PROBLEM;
                solutionRuns = LF->pbox.textRuns().size();
                captionWhenFinished = LF->SeeSOLUTION.caption();
                realClick(LF->NewPROBLEM);
            }
            return true;
        });
        realClick(LF->SeeSOLUTION);
        platform::setWaitAutoAdvance(nullptr);

        EXPECT_GE(steps, 1);
        ASSERT_TRUE(sawFinished);
        // The finished solution of the same problem, with no solution button to click.
        EXPECT_EQ(problemWhenFinished, problem);
        EXPECT_GT(solutionRuns, 1u);
        EXPECT_EQ(captionWhenFinished, "&See Next Step");
        // New Problem then built the next problem, and the button is back for it.
        EXPECT_TRUE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution");
        EXPECT_FALSE(workedSolutionRunning());
        EXPECT_EQ(platform::activeWaitCount(), 0);
    }
}

}  // namespace
}  // namespace vovevez::testing
