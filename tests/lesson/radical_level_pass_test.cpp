// A level of section 6.2 with two problem types, passed through the real lesson window: opened
// from the level bar right after a section 6.1 problem whose level had eight types, it asks for
// one right answer of each of its own two types, typed key by key.
#include <set>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "platform/waits.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;
using platform::MsgReply;

class RadicalLevelPassTest : public LessonTest {};

// The keys that type a shown radical answer: every "[" and "]" is the radical key.
std::string radicalKeys(const std::string& shown)
{
    std::string keys;
    for (const char ch : shown) keys += ch == '[' || ch == ']' ? std::string("{sqrt}") : std::string(1, ch);
    return keys;
}

TEST_F(RadicalLevelPassTest, TwoTypeLevelPassesWithOneRightAnswerOfEachType)
{
    setLessonHook(nullptr);  // the sections' own generators
    CHAPter = 6;
    SECT = 1;
    lessonX = 1;
    level = 1;
    lessonNAME = "6.1 Introduction to Radicals";
    openLesson();
    ASSERT_EQ(maxTIPE, 8);

    SECT = 2;
    lessonX = 2;
    lessonNAME = "6.2 Combine Radical Expressions";
    ASSERT_TRUE(LF->PicLEVEL(5).click());
    platform::DoEvents();
    ASSERT_EQ(level, 5);
    ASSERT_EQ(maxTIPE, 2);

    std::set<int> typesAnswered;
    for (int problem = 1; problem <= 2; ++problem) {
        SCOPED_TRACE(PROBLEM);
        ASSERT_EQ(level, 5);
        typesAnswered.insert(TIPE);
        if (problem == 2) DialogScript::queueReply(MsgReply::OK);
        const int checksBefore = LF->checksJudged();
        typeAnswerKeys(radicalKeys(ANS) + "{enter}");
        // A right answer that passes the level builds the next problem at once: the verdict is
        // read from the check's own record.
        ASSERT_EQ(LF->checksJudged(), checksBefore + 1) << STU;
        ASSERT_EQ(LF->verdictOfLastCheck(), "right") << STU << " against " << CPT;
        if (problem == 1) {
            LF->NewPROBLEM_Click();
            platform::DoEvents();
        }
    }
    EXPECT_EQ(typesAnswered, (std::set<int>{1, 2}));
    ASSERT_FALSE(DialogScript::shown().empty());
    EXPECT_EQ(DialogScript::shown().back().prompt,
              "You have completed THIS level 5. You now automatically move to the NEXT level  6");
    EXPECT_EQ(level, 6);
    EXPECT_NE(gradeRow(6, 2)->Fields("L5done").num(), 0);
}

}  // namespace
}  // namespace vovevez::testing
