// The answer check through the real lesson window: the verdict on screen, the counts in the
// grade row, the move through the levels and the end of the lesson.
#include <algorithm>

#include "core/shared_state.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_form.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;
using platform::MsgReply;

const std::string kRight = " \xA1\xA1\xA1 RIGHT !!!";

class AnswerCheckTest : public LessonTest {};

TEST_F(AnswerCheckTest, RightAnswerPrintsRightAndCountsARightAndATry)
{
    level = 3;
    openLesson();
    const double before = LF->Mbox.FontSize;
    STU = CPT;
    LF->OK_Click();

    EXPECT_EQ(LF->lastVerdict(), "right");
    const platform::DrawOp* right = nullptr;
    for (const platform::DrawOp& op : LF->Mbox.drawRecord())
        if (op.text == kRight) right = &op;
    ASSERT_NE(right, nullptr) << printed(LF->Mbox);
    EXPECT_EQ(right->fontSize, 32);
    EXPECT_EQ(LF->Mbox.FontSize, before);
    EXPECT_EQ(field("L3R"), 1);
    EXPECT_EQ(field("L3T"), 1);
    EXPECT_EQ(field("LastLevel"), 3);
    for (const char* other : {"L1R", "L1T", "L2T", "L4T"}) EXPECT_EQ(field(other), 0) << other;
    // One right answer of several types does not pass the level.
    EXPECT_EQ(gradeRow()->Fields("L3done").num(), 0);
    EXPECT_EQ(correct, 1);
    // The typed answer cannot be judged a second time.
    EXPECT_FALSE(LF->SBOX.isEnabled());
    EXPECT_FALSE(LF->ReDo.isEnabled());
    EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See All Steps");
    // The grade bar shows the new count.
    EXPECT_NE(printed(LF->CumulativeGRADE).find("1/1= 100%"), std::string::npos) << printed(LF->CumulativeGRADE);
}

TEST_F(AnswerCheckTest, WrongAnswerCountsATryAndShowsTheCorrectAnswer)
{
    level = 3;
    openLesson();
    const std::string ans = ANS;
    const int fontBefore = platform::CInt(LF->ANSBOX.FontSize);
    const int widthBefore = platform::CInt(LF->ANSBOX.width());
    STU = "0";
    LF->OK_Click();

    EXPECT_EQ(LF->lastVerdict(), "wrong");
    EXPECT_EQ(printed(LF->Mbox).find("RIGHT"), std::string::npos);
    EXPECT_EQ(field("L3R"), 0);
    EXPECT_EQ(field("L3T"), 1);
    EXPECT_EQ(field("LastLevel"), 3);
    EXPECT_EQ(correct, 0);
    EXPECT_TRUE(LF->ANSBOXFrame.isVisible());
    EXPECT_NE(printed(LF->ANSBOX).find(ans), std::string::npos) << printed(LF->ANSBOX);
    // The sizes that the answer box returns to are recorded before it is drawn.
    EXPECT_EQ(ansboxFONTsize, fontBefore);
    EXPECT_EQ(ansboxW, widthBefore);
    platform::saveScreenshot(*LF, "/tmp/vovevez-wrong-answer.png");
}

// The answer goes into the row of its chapter and lesson as the file holds it at the answer,
// also when that row was made again meanwhile (by a teacher or another copy of the tutor) under
// another number than the one the grade displays last read.
TEST_F(AnswerCheckTest, AnAnswerCountsInTheRowOfItsLessonEvenWhenThatRowWasMadeAgain)
{
    level = 3;
    openLesson();
    {
        // Made again whole, every value but its own number as it was.
        auto row = gradeRow(1, 1, platform::LockType::Pessimistic);
        std::vector<std::pair<std::string, platform::Variant>> values;
        for (int n = 0; n < row->fieldCount(); ++n)
            if (row->fieldName(n) != "Record") values.emplace_back(row->fieldName(n), row->Fields(n));
        row->Delete();
        row->AddNew();
        for (const auto& [name, value] : values) row->setField(name, value);
        row->setField("L3R", platform::Variant(4));
        row->setField("L3T", platform::Variant(6));
        row->Update();
        row->Close();
    }
    STU = "0";
    LF->OK_Click();
    EXPECT_EQ(LF->lastVerdict(), "wrong");
    auto row = gradeRow(1, 1);
    EXPECT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->Fields("L3R").num(), 4);
    EXPECT_EQ(row->Fields("L3T").num(), 7);
    EXPECT_EQ(row->Fields("LastLevel").num(), 3);

    // The next answer finds the row by its new number.
    ASSERT_TRUE(nextProblem());
    STU = "0";
    LF->OK_Click();
    EXPECT_EQ(field("L3T"), 8);
    EXPECT_EQ(gradeRow(1, 1)->RecordCount(), 1);
}

TEST_F(AnswerCheckTest, DevelopmentModeShowsTheComparedTexts)
{
    exe = "no";
    openLesson();
    CPT = "12";
    altCPT = "6+6";
    CPTval = "yes";
    STU = "12";
    LF->OK_Click();
    EXPECT_TRUE(LF->DEBUGBOX.isVisible());
    EXPECT_EQ(printed(LF->DEBUGBOX), "cpt$=12] 2 stu$=12] 2 correct= 0 altcpt$=6+6cptval$=yes");
}

TEST_F(AnswerCheckTest, OneVerdictPerProblem)
{
    // A second Enter, or a plotted answer checked again, counts nothing more.
    openLesson();
    STU = "0";
    LF->OK_Click();
    STU = CPT;
    LF->OK_Click();
    STUans = "point";
    STUxy(1) = "(1,2)";
    LF->OK_Click();
    EXPECT_EQ(field("L1T"), 1);
    EXPECT_EQ(field("L1R"), 0);
    EXPECT_EQ(LF->lastVerdict(), "wrong");
    // The next problem is judged again.
    ASSERT_TRUE(nextProblem());
    EXPECT_EQ(LF->lastVerdict(), "");
    STU = CPT;
    LF->OK_Click();
    EXPECT_EQ(field("L1T"), 2);
    EXPECT_EQ(field("L1R"), 1);
}

TEST_F(AnswerCheckTest, EmptyEnterCountsNothing)
{
    openLesson();
    struct Case {
        const char* stu;
        const char* den;
    };
    for (const Case c : {Case{"", ""}, Case{"", "4"}}) {
        STU = c.stu;
        stuDEN = c.den;
        LF->OK_Click();
        EXPECT_EQ(LF->lastVerdict(), "");
        EXPECT_EQ(field("L1T"), 0);
        EXPECT_TRUE(LF->SBOX.isEnabled());
        EXPECT_FALSE(LF->ANSBOXFrame.isVisible());
    }
}

// The check's comparison as the window runs it: the typed lines, the mode codes left by the pen,
// and the problem record.
TEST_F(AnswerCheckTest, ComparisonCases)
{
    struct Case {
        const char* what;
        std::string cpt, alt, stu, modes, den;
        const char* cptval;
        const char* anyorder;
        std::string alt5;
        const char* verdict;
    };
    openLesson();
    const Case cases[] = {
        {"empty exponent dropped", "x", "", "x^{", "0", "", "", "", "", "right"},
        {"exponent closed", "x^{2}", "", "x^{2", "01", "", "", "", "", "right"},
        {"radical closed", "sqr[5]", "", "sqr[5", "[5", "", "", "", "", "right"},
        {"exponent in a radical closed", "sqr[x^{3}]", "", "sqr[x^{3", "[66", "", "", "", "", "right"},
        {"two-line fraction", "\\3\\/\\4\\", "", "3", "", "4", "", "", "", "right"},
        {"denominator 1 dropped", "5", "", "5", "", "1", "", "", "", "right"},
        {"denominator ignored for a one-line answer", "3", "", "3", "", "4", "", "", "", "right"},
        {"altCPT", "12", "6+6", "6+6", "", "", "", "", "", "right"},
        {"numeric 2.50", "2.5", "", "2.50", "", "", "yes", "", "", "right"},
        {"numeric needs the whole answer", "12", "", "12x", "", "", "yes", "", "", "wrong"},
        {"zero by its value", "0", "", ".0", "", "", "yes", "", "", "right"},
        {"zero is no other text", "0", "", "O", "", "", "yes", "", "", "wrong"},
        {"any order of list items", "1,2,3", "", "3,1,2", "", "", "", "yes", "", "right"},
        {"any order is not any characters", "12,3", "", "1,23", "", "", "", "yes", "", "wrong"},
        {"accepted list entry 5", "a", "", "b", "", "", "", "", "b", "right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(nextProblem());
        // No type marks: right answers here never complete the level.
        TIPES = "";
        CPT = c.cpt;
        altCPT = c.alt;
        CPTval = c.cptval;
        ANYorder = c.anyorder;
        if (!c.alt5.empty()) {
            ALT(1) = "zz";
            ALT(5) = c.alt5;
        }
        STU = c.stu;
        WHAT = c.modes;
        stuDEN = c.den;
        LF->OK_Click();
        EXPECT_EQ(LF->lastVerdict(), c.verdict) << "STU=" << STU;
        if (!c.alt5.empty()) { EXPECT_EQ(ALT(5), ""); }
    }
}

TEST_F(AnswerCheckTest, ALevelPassesWhenEveryTypeIsAnsweredRight)
{
    openLesson();
    int rights = 0;
    for (int guard = 0; level == 1 && guard < 40; ++guard) {
        const auto marked = std::count(TIPES.begin(), TIPES.end(), 'x');
        if (marked == maxTIPE - 1 && platform::Mid(TIPES, TIPE, 1) != "x") {
            // The last open type: its right answer completes the level.
            DialogScript::queueReply(MsgReply::OK);
        }
        STU = CPT;
        LF->OK_Click();
        ++rights;
        if (level == 1) { ASSERT_TRUE(nextProblem()); }
    }
    ASSERT_EQ(level, 2);
    EXPECT_GE(rights, 4);
    ASSERT_FALSE(DialogScript::shown().empty());
    EXPECT_EQ(DialogScript::shown().back().prompt,
              "You have completed THIS level 1. You now automatically move to the NEXT level  2");
    EXPECT_EQ(correct, 0);
    // A new problem at the new level is on screen, open for an answer.
    EXPECT_EQ(LF->lastVerdict(), "");
    EXPECT_TRUE(LF->SBOX.isEnabled());
    EXPECT_EQ(LF->PicLEVEL(2).BackColor, 65535);
    // The stored level is the completed one until an answer is given at the new level.
    EXPECT_EQ(field("LastLevel"), 1);
    EXPECT_EQ(field("L1R"), rights);
    // The completed level is recorded as done; the new one is not.
    EXPECT_NE(gradeRow()->Fields("L1done").num(), 0);
    EXPECT_EQ(gradeRow()->Fields("L2done").num(), 0);
}

TEST_F(AnswerCheckTest, TheLastLevelEndsTheLesson)
{
    level = 3;
    forceTIPE(4);
    openLesson();
    TIPES = "xxx ";
    MENUFORM->sect1(0).setValue(true);
    DialogScript::queueReply(MsgReply::OK);
    STU = CPT;
    LF->OK_Click();
    ASSERT_EQ(DialogScript::shown().size(), 1u);
    EXPECT_EQ(DialogScript::shown()[0].prompt, "You finished this lesson. We'll now return to the MENU for a NEW lesson.");
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_FALSE(MENUFORM->sect1(0).value());
    EXPECT_EQ(TIPES, "");
    EXPECT_EQ(correct, 0);
    EXPECT_EQ(field("LastLevel"), 3);
    EXPECT_EQ(field("L3R"), 1);
    EXPECT_NE(gradeRow()->Fields("L3done").num(), 0);
}

TEST_F(AnswerCheckTest, LevelMessageAfterLevelSeven)
{
    // Eight levels: the message after level 7 ends with two blanks and 8.
    setLessonHook([](const LessonEntry&, bool) {
        const int wanted = level;
        testGenerator();
        TOPlevel = 8;
        level = wanted;
    });
    level = 7;
    forceTIPE(1);
    openLesson();
    TIPES = " xxx";
    DialogScript::queueReply(MsgReply::OK);
    STU = CPT;
    LF->OK_Click();
    ASSERT_EQ(DialogScript::shown().size(), 1u);
    EXPECT_EQ(DialogScript::shown()[0].prompt,
              "You have completed THIS level 7. You now automatically move to the NEXT level  8");
    EXPECT_EQ(level, 8);
}

// A section that writes an accepted alternative only at level 1. Activation builds the next
// problem without the per-problem reset, so only the cycle's own clearing keeps that
// alternative from accepting a wrong answer to the level-2 problem.
TEST_F(AnswerCheckTest, AnAlternativeOfTheLastProblemAcceptsNothingInTheNext)
{
    setLessonHook([](const LessonEntry&, bool solution) {
        if (solution) return;
        TOPlevel = 3;
        PROBLEM = "level " + std::to_string(level);
        INSTRUCTIONS = "Type the answer.";
        ANS = level == 1 ? "5" : "6";
        CPT = ANS;
        if (level == 1) ALT(1) = "50";
    });
    openLesson();
    ASSERT_EQ(ALT(1), "50");
    level = 2;
    BIGpbox->Show();
    BIGpbox->Hide();
    LF->Show();
    ASSERT_EQ(PROBLEM, "level 2");
    STU = "50";
    LF->OK_Click();
    EXPECT_EQ(LF->lastVerdict(), "wrong");
}

// A section that sets its problem type by hand, with no chooser, after a level that used one:
// the level is one type, so one right answer passes it.
TEST_F(AnswerCheckTest, ALevelWithATypeSetByHandPassesWithOneRightAnswer)
{
    openLesson();
    ASSERT_EQ(maxTIPE, 4);  // the test section's four types and their marks
    setLessonHook([](const LessonEntry&, bool solution) {
        if (solution) return;
        TOPlevel = 3;
        TIPE = 2;
        PROBLEM = "3+4";
        INSTRUCTIONS = "Add.";
        ANS = "7";
        CPT = "7";
    });
    LF->NewPROBLEM_Click();
    platform::DoEvents();
    ASSERT_EQ(PROBLEM, "3+4");
    DialogScript::queueReply(MsgReply::OK);
    STU = "7";
    LF->OK_Click();
    EXPECT_EQ(LF->verdictOfLastCheck(), "right");
    EXPECT_EQ(level, 2);
}

}  // namespace
}  // namespace vovevez::testing
