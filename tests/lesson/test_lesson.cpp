/*
 * While a TestLessonInstalled lives, the lesson hook's solution flag sends each call to
 * testSolution or to testGenerator, which fills the shared problem variables; both count their
 * calls in one static log that installing resets to zero.
 */
#include "test_lesson.h"

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez::testing {

TestLessonLog& testLessonLog()
{
    static TestLessonLog log;
    return log;
}

void testGenerator()
{
    ++testLessonLog().generatorCalls;
    TOPlevel = 3;
    if (level > TOPlevel) level = TOPlevel;
    // getTIPE picks a type from 1 to maxTIPE, so the count has to be set first.
    maxTIPE = 4;
    getTIPE();
    X(1) = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 90) + 10);
    X(2) = static_cast<std::int32_t>(platform::Int(platform::Rnd() * 8) + 2);
    PROBLEM = "\\x/" + platform::CStr(X(2)) + "\\ = \\" + platform::CStr(X(1)) + "/" + platform::CStr(X(2)) + "\\";
    INSTRUCTIONS = "Solve for x. Reduce the answer to lowest terms.";
    ANS = platform::CStr(X(1));
    CPT = ANS;
}

void testSolution() { ++testLessonLog().solutionCalls; }

TestLessonInstalled::TestLessonInstalled()
{
    testLessonLog() = {};
    setLessonHook([](const LessonEntry&, bool solution) { solution ? testSolution() : testGenerator(); });
}

TestLessonInstalled::~TestLessonInstalled() { setLessonHook(nullptr); }

}  // namespace vovevez::testing
