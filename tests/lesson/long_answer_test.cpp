// An answer typed far past any length a problem needs, in a real section: the editor stops taking
// characters, and the check judges what was typed without failing.
#include "entry/answer_editor.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

// The lesson fixture with the real sections in place of the test section.
class LongAnswer : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        installed_.reset();
        exe = "yes";
    }
};

// Section 1.4, level 3, with a key held down: 400 digits, then Enter.
TEST_F(LongAnswer, AKeyHeldDownFillsTheLineAndIsJudgedWrong)
{
    CHAPter = 1;
    SECT = 4;
    lessonX = 4;
    level = 3;
    LF->Show();
    platform::DoEvents();
    ASSERT_FALSE(CPT.empty());
    for (int i = 0; i < 400; ++i) LF->pressKey('9');
    EXPECT_EQ(STU, std::string(kAnswerLineMax, '9'));
    LF->pressKey(13);
    platform::DoEvents();
    EXPECT_EQ(LF->lastVerdict(), "wrong");

    // The same held key on the next problem, judged as a number.
    LF->NewPROBLEM_Click();
    platform::DoEvents();
    CPTval = "yes";
    STU = std::string(309, '9');
    LF->OK_Click();
    EXPECT_EQ(LF->lastVerdict(), "wrong");
}

}  // namespace
}  // namespace vovevez::testing
