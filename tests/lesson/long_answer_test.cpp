// An answer typed far past any length a problem needs, in a real section: the editor stops taking
// characters, and the check judges what was typed without failing.
#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "lesson/lesson_form.h"
#include "platform/database.h"
#include "platform/waits.h"
#include "roster/class_database.h"
#include "support/temporary_folder.h"

namespace vovevez::testing {
namespace {

class LongAnswer : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        dbNAME = "dbVovevez.mdb";
        strCNN = connectionTextFor(dbNAME);
        createFirstDatabase();
        cnn->Close();
        StudentPW = "PD01001";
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
