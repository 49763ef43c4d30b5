// A test section for the lesson window: a generator and a worked solution that fill the problem
// record the way every section's code does, so the real window can be driven without chapter
// code. It lives in the tests only.
#pragma once

#include <string>

namespace vovevez::testing {

struct TestLessonLog {
    int generatorCalls = 0;
    int solutionCalls = 0;
};

TestLessonLog& testLessonLog();

// Three levels of four random types; the problem is a fraction equation whose numbers come from
// the random source, so two builds differ.
void testGenerator();
void testSolution();

// Installs the test section as the generator of every key of the dispatch table; uninstalls on
// destruction.
class TestLessonInstalled {
public:
    TestLessonInstalled();
    ~TestLessonInstalled();
};

}  // namespace vovevez::testing
