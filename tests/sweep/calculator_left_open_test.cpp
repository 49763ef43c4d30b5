#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "support/temporary_folder.h"
#include "sweep/answer_typing.h"
#include "sweep/sweep_engine.h"
#include "tools/calculator.h"

namespace vovevez {
namespace {

class CalculatorLeftOpen : public testing::TemporaryFolderTest {};

// A worked solution that shows the calculator leaves the lesson window waiting for it, taking no
// input. Whatever drives the window through many problems closes it first, or every later click
// and shift key of the run falls on a window that ignores it.
TEST_F(CalculatorLeftOpen, ClosingItGivesTheLessonWindowItsInputBack)
{
    sweep::signIn();
    sweep::Options options;
    options.chapter = 9;
    options.section = 4;
    const auto sections = sweep::builtSections(options);
    ASSERT_EQ(sections.size(), 1u);
    sweep::buildProblem(*sections[0], 5, 1, 0);
    sweep::playWorkedSolutionAnsweringEveryPause();
    ASSERT_TRUE(Calculator.isLoaded() && Calculator->isVisible());
    ASSERT_FALSE(LF->isEnabled());

    sweep::closeCalculatorLeftOpen();
    EXPECT_FALSE(Calculator->isVisible());
    EXPECT_TRUE(LF->isEnabled());
    // Nothing open: closing again changes nothing.
    sweep::closeCalculatorLeftOpen();
    EXPECT_TRUE(LF->isEnabled());
}

}  // namespace
}  // namespace vovevez
