// The paper a worked solution draws on: See All Steps lays fresh coordinate paper for a problem
// graphed on it, and none over the picture of a number-line or trigonometric problem, whose
// solution draws there. Each section's worked solution is played through the solution button; at
// every step the student's pointer finds the section's own picture uncovered.
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "support/signed_in_lesson.h"
#include "sweep/real_pointer.h"

namespace vovevez::testing {
namespace {

using SolutionPaperTest = SignedInLessonTest;

TEST_F(SolutionPaperTest, EachSolutionDrawsOnItsOwnPictureUncovered)
{
    struct Case {
        int chapter, section, level;
        platform::PictureBox LessonForm::*picture;
        bool coordinatePaper;  // the coordinate paper is laid fresh for the solution
    };
    const Case cases[] = {
        {3, 9, 2, &LessonForm::numberline, false},  // x compared with a number
        {3, 9, 3, &LessonForm::numberline, false},  // a double inequality
        {10, 6, 1, &LessonForm::TRIGgraph, false},  // a trigonometric graph named
        {10, 6, 8, &LessonForm::TRIGgraph, false},  // a reciprocal one
        {10, 7, 1, &LessonForm::TRIGgraph, false},  // an inverse trigonometric graph
        {7, 1, 1, &LessonForm::graph, true},        // a point plotted on coordinate paper
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chapter << "." << c.section << " level " << c.level);
        buildSectionProblem(c.chapter, c.section, c.level, 1, 0);
        ASSERT_EQ(level, c.level);
        ASSERT_FALSE(CPTgraph.empty());
        platform::PictureBox& own = (*LF).*(c.picture);
        // Where the picture shows the problem: the number line at the problem's end, the papers
        // in their middle.
        const bool numberLine = c.picture == &LessonForm::numberline;
        const int end = X(1);
        std::vector<std::string> covered;
        int steps = 0;
        platform::setWaitAutoAdvance([&] {
            if (LF->TIMER.isEnabled()) {
                LF->TIMER.fire();
                return true;
            }
            if (LF->SeeSOLUTION.isVisible()) {
                ++steps;
                if (own.isVisible()) {
                    const std::string under = numberLine ? sweep::pointerMoveTo(own, 8.0 * end, 0)
                                                         : sweep::pointerMoveToMiddle(own);
                    if (!under.empty() && under != own.fullName() + " takes no input")
                        covered.push_back("step " + std::to_string(steps) + ": " + under);
                }
                if (LF->graph.isVisible() != c.coordinatePaper)
                    covered.push_back("step " + std::to_string(steps) + ": coordinate paper shown " +
                                      std::to_string(LF->graph.isVisible()));
            }
            paused = 2;
            return true;
        });
        ASSERT_TRUE(LF->SeeSOLUTION.click());  // the correct answer
        ASSERT_TRUE(LF->SeeSOLUTION.click());  // the steps
        platform::setWaitAutoAdvance(nullptr);
        EXPECT_GT(steps, 1);
        EXPECT_EQ(covered, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vovevez::testing
