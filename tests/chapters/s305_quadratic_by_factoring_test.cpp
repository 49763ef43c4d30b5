// Section 3.5: the generator's records on fixed seeds for every level and type, its answer keys
// checked against the equation read back from the problem text, the last level's shifted
// factors, and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "typed_check.h"
#include "solution_support.h"
#include "support/math_text_eval.h"

namespace vovevez {
namespace {

using FactoringEquationTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn, as the table writes them: c(1),c(2),c(3),c(4) | gcfk1 | G(1) | c(5),c(6)
std::string drawnNow()
{
    std::string out;
    for (int n = 1; n <= 4; ++n) out += std::to_string(c(n)) + (n < 4 ? "," : "|");
    out += std::to_string(gcfk1) + "|" + G(1);
    if (level == 7) out += "|" + std::to_string(c(5)) + "," + std::to_string(c(6));
    return out;
}

const std::string sq = "\x1E" "2\x1F";

const Case cases[] = {
    {1, 1, 11, "1,3,1,2|1|e", "(e+3)(e+2)=0", "-3,-2", "-3,-2", "-2,-3"},
    {1, 2, 11, "5,4,1,3|1|y", "(5y+4)(y+3)=0", "-4\\5,-3", "-4/5,-3", "-3,-4/5"},
    {1, 3, 11, "2,1,2,-1|1|j", "(2j+1)(2j-1)=0", "-1\\2,1\\2", "-1/2,1/2", "1/2,-1/2"},
    // A perfect square: the same root twice, both orders alike.
    {1, 4, 11, "2,7,2,7|1|s", "(2s+7)(2s+7)=0", "-7\\2,-7\\2", "-7/2,-7/2", "-7/2,-7/2"},
    // The common factor shown in front of the factors.
    {1, 5, 11, "5,4,4,3|3|t", "3(5t+4)(4t+3)=0", "-4\\5,-3\\4", "-4/5,-3/4", "-3/4,-4/5"},
    {2, 1, 11, "1,3,1,2|1|e", "e\x1E" "2\x1F" "+5e+6=0", "-3,-2", "-3,-2", "-2,-3"},
    {2, 2, 11, "5,4,1,3|1|y", "5y\x1E" "2\x1F" "+19y+12=0", "-4\\5,-3", "-4/5,-3", "-3,-4/5"},
    // The example: (2t+5)(t-3).
    {2, 2, 18032, "2,5,1,-3|1|t", "2t\x1E" "2\x1F" "-t-15=0", "-5\\2,3", "-5/2,3", "3,-5/2"},
    {2, 3, 11, "2,1,2,-1|1|j", "4j\x1E" "2\x1F" "-1=0", "-1\\2,1\\2", "-1/2,1/2", "1/2,-1/2"},
    {2, 4, 11, "2,7,2,7|1|s", "4s\x1E" "2\x1F" "+28s+49=0", "-7\\2,-7\\2", "-7/2,-7/2", "-7/2,-7/2"},
    {2, 5, 11, "5,4,4,3|3|t", "60t\x1E" "2\x1F" "+93t+36=0", "-4\\5,-3\\4", "-4/5,-3/4", "-3/4,-4/5"},
    {3, 1, 11, "1,3,1,2|1|e", "e\x1E" "2\x1F" "+5e=-6", "-3,-2", "-3,-2", "-2,-3"},
    {3, 2, 11, "5,4,1,3|1|y", "5y\x1E" "2\x1F" "+19y=-12", "-4\\5,-3", "-4/5,-3", "-3,-4/5"},
    // No middle term: the square alone on the left.
    {3, 3, 11, "2,1,2,-1|1|j", "4j\x1E" "2\x1F" "=1", "-1\\2,1\\2", "-1/2,1/2", "1/2,-1/2"},
    {3, 4, 11, "2,7,2,7|1|s", "4s\x1E" "2\x1F" "+28s=-49", "-7\\2,-7\\2", "-7/2,-7/2", "-7/2,-7/2"},
    {3, 5, 11, "5,4,4,3|3|t", "60t\x1E" "2\x1F" "+93t=-36", "-4\\5,-3\\4", "-4/5,-3/4", "-3/4,-4/5"},
    {4, 1, 11, "1,3,1,2|1|e", "e\x1E" "2\x1F" "=-5e-6", "-3,-2", "-3,-2", "-2,-3"},
    {4, 2, 11, "5,4,1,3|1|y", "5y\x1E" "2\x1F" "=-19y-12", "-4\\5,-3", "-4/5,-3", "-3,-4/5"},
    {4, 3, 11, "2,1,2,-1|1|j", "4j\x1E" "2\x1F" "=1", "-1\\2,1\\2", "-1/2,1/2", "1/2,-1/2"},
    {4, 4, 11, "2,7,2,7|1|s", "4s\x1E" "2\x1F" "=-28s-49", "-7\\2,-7\\2", "-7/2,-7/2", "-7/2,-7/2"},
    {4, 5, 11, "5,4,4,3|3|t", "60t\x1E" "2\x1F" "=-93t-36", "-4\\5,-3\\4", "-4/5,-3/4", "-3/4,-4/5"},
    {5, 1, 11, "1,3,1,2|1|e", "e(e+5)+6=0", "-3,-2", "-3,-2", "-2,-3"},
    {5, 2, 11, "5,4,1,3|1|y", "y(5y+19)+12=0", "-4\\5,-3", "-4/5,-3", "-3,-4/5"},
    // The "+0" inside the parentheses left to the clean-up.
    {5, 3, 11, "2,1,2,-1|1|j", "j(4j)-1=0", "-1\\2,1\\2", "-1/2,1/2", "1/2,-1/2"},
    {5, 4, 11, "2,7,2,7|1|s", "s(4s+28)+49=0", "-7\\2,-7\\2", "-7/2,-7/2", "-7/2,-7/2"},
    {5, 5, 11, "5,4,4,3|3|t", "t(60t+93)+36=0", "-4\\5,-3\\4", "-4/5,-3/4", "-3/4,-4/5"},
    {6, 1, 11, "1,3,1,2|1|e", "e(e+5)=-6", "-3,-2", "-3,-2", "-2,-3"},
    {6, 2, 11, "5,4,1,3|1|y", "y(5y+19)=-12", "-4\\5,-3", "-4/5,-3", "-3,-4/5"},
    {6, 3, 11, "2,1,2,-1|1|j", "j(4j)=1", "-1\\2,1\\2", "-1/2,1/2", "1/2,-1/2"},
    {6, 4, 11, "2,7,2,7|1|s", "s(4s+28)=-49", "-7\\2,-7\\2", "-7/2,-7/2", "-7/2,-7/2"},
    {6, 5, 11, "5,4,4,3|3|t", "t(60t+93)=-36", "-4\\5,-3\\4", "-4/5,-3/4", "-3/4,-4/5"},
    {7, 1, 11, "1,3,1,2|1|e|-6,11", "(e-6)(e+11)=-72", "-3,-2", "-3,-2", "-2,-3"},
    // The shifted factors of the example: c(5) = 4 gives c(6) = -2.
    {7, 1, 2786, "1,5,1,-3|1|g|4,-2", "(g+4)(g-2)=7", "-5,3", "-5,3", "3,-5"},
};

TEST_F(FactoringEquationTest, RecordsOnFixedSeeds)
{
    expectRecords(a305, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 7);
        EXPECT_EQ(maxTIPE, c.level == 7 ? 1 : 5);
        EXPECT_EQ(INSTRUCTIONS, "Solve the equation. Separate each solution with a comma.");
        EXPECT_TRUE(CPTval.empty());
        EXPECT_TRUE(ANYorder.empty());
    });
    build(a305, 9, 1, 1);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(TIPE, 1);
}

// The two roots of a comparison key "r1,r2" as exact fractions.
std::vector<Exact> rootsOf(const std::string& key)
{
    std::vector<Exact> roots;
    const auto comma = key.find(',');
    if (comma == std::string::npos) return roots;
    for (const std::string& part : {key.substr(0, comma), key.substr(comma + 1)}) {
        const auto value = testing::exactComparisonValue(part);
        if (value) roots.push_back(*value);
    }
    return roots;
}

// Over many seeds per level and type, the equation read back from the problem text has the key's
// two roots (sum -b/a, product c/a); the shown answer is the key with "\" for "/" and the
// alternative the reversed key; each type keeps its shape.
TEST_F(FactoringEquationTest, KeysAreTheRootsOfTheShownEquation)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 250);
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        for (std::int32_t type = 1; type <= (lvl == 7 ? 1 : 5); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a305, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                const auto q = testing::quadraticIn(PROBLEM, G(1)[0]);
                ASSERT_TRUE(q.has_value());
                ASSERT_FALSE(q->a == Exact(0));
                const std::vector<Exact> roots = rootsOf(CPT);
                ASSERT_EQ(roots.size(), 2u);
                EXPECT_EQ(roots[0] + roots[1], -q->b / q->a);
                EXPECT_EQ(roots[0] * roots[1], q->c / q->a);
                std::string shown = CPT;
                for (char& ch : shown)
                    if (ch == '/') ch = '\\';
                EXPECT_EQ(ANS, shown);
                EXPECT_EQ(altCPT, CPT.substr(CPT.find(',') + 1) + "," + CPT.substr(0, CPT.find(',')));
                // The letter is never one the notation or the lesson reserves.
                EXPECT_EQ(std::string("abchiloqrz").find(G(1)), std::string::npos);
                const std::int32_t b = c(3) * c(2) + c(4) * c(1);
                EXPECT_LE(std::abs(b), 31);
                switch (type) {
                case 3:
                    EXPECT_TRUE(c(3) == c(1) && c(4) == -c(2) && c(1) != 1);
                    break;
                case 4:
                    EXPECT_EQ(roots[0], roots[1]);
                    break;
                case 5:
                    EXPECT_TRUE(std::abs(gcfk1) >= 2 && std::abs(gcfk1) <= 5);
                    break;
                default:
                    EXPECT_NE(b, 0);
                }
                if (type != 5 || lvl == 7) { EXPECT_EQ(gcfk1, 1); }
                if (lvl == 7) {
                    // The shifted factors keep the sum and never leave 0 on the right.
                    EXPECT_EQ(c(5) + c(6), c(2) + c(4));
                    const auto sides = testing::exactSides(PROBLEM, {{G(1)[0], Exact(0)}});
                    ASSERT_TRUE(sides.has_value());
                    EXPECT_FALSE(sides->second == Exact(0));
                }
            }
        }
    }
}

TEST_F(FactoringEquationTest, TypedAnswersInEitherOrder)
{
    build(a305, 2, 2, 18032);
    EXPECT_EQ(verdictOn("-5/2,3"), "right");
    EXPECT_EQ(verdictOn("3,-5/2"), "right");
    EXPECT_EQ(verdictOn("5/2,-3"), "wrong");
}

TEST_F(FactoringEquationTest, WorkedSolutionOfTheExample)
{
    build(a305, 2, 2, 18032);
    play(howtoa305);
    // The second root's last line is hidden (its coefficient is 1, so the line before reads the
    // same); the answer follows after an empty row.
    EXPECT_EQ(solutionRuns(), "(2t+5)(t-3)=0|2t+5=0t-3=0|2t=-5t=3|t=-5/2t=3|-5/2,3");
    EXPECT_EQ(messages(), (std::vector<std::string>{" Factor the trinomial.", " Put each factor equal to zero.",
                                                    " Solve each equation for t.",
                                                    " Separate the answers with a comma."}));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The steps of each level on a fixed problem: the lines printed and the explanations, the double
// blanks of the transposition kept.
TEST_F(FactoringEquationTest, WorkedSolutionsOfOtherLevels)
{
    struct Played {
        int level, type;
        const char* runs;
        std::vector<std::string> messages;
    };
    const std::string zero = " Put each factor equal to zero.";
    const std::string comma = " Separate the answers with a comma.";
    const std::string note = zero + "Note that the GCF=3 is a constant, so don't put it =0.";
    const Played played[] = {
        {1, 5, "5t+4=04t+3=0|5t=-44t=-3|t=-4/5t=-3/4|-4/5,-3/4", {note, " Solve each equation for t.", comma}},
        {3, 3, "4j|2|-1=0|(2j+1)(2j-1)=0|2j+1=02j-1=0|2j=-12j=1|j=-1/2j=1/2|-1/2,1/2",
         {" Get the quadratic equation = 0. Transpose the constant term  to the left side.", " Factor the trinomial.",
          zero, " Solve each equation for j.", comma}},
        {4, 2, "5y|2|+19y+12=0|(5y+4)(y+3)=0|5y+4=0y+3=0|5y=-4y=-3|y=-4/5y=-3|-4/5,-3",
         {" Get the quadratic equation = 0. Transpose the constant term  and the variable y term  to the left side.",
          " Factor the trinomial.", zero, " Solve each equation for y.", comma}},
        {5, 5, "60t|2|+93t+36=0|3(20t|2|+31t+12)=0|3(5t+4)(4t+3)=0|5t+4=04t+3=0|5t=-44t=-3|t=-4/5t=-3/4|-4/5,-3/4",
         {"# 1 Clear the parentheses.", "Remove the GCF=3. Factor the trinomial.", note, " Solve each equation for t.",
          comma}},
        {6, 1, "e|2|+5e=-6|e|2|+5e+6=0|(e+3)(e+2)=0|e+3=0e+2=0|e=-3e=-2|e=-3e=-2|-3,-2",
         {"# 1 Clear the parentheses.", " Get the quadratic equation = 0. Transpose the constant term  to the left side.",
          " Factor the trinomial.", zero, " Solve each equation for e.", comma}},
        {7, 1, "e|2|+5e-66=-72|e|2|+5e-66+72=0|e|2|+5e+6=0|(e+3)(e+2)=0|e+3=0e+2=0|e=-3e=-2|e=-3e=-2|-3,-2",
         {" Clear the parentheses. Multiply the binomials.",
          " Get the equation =0. Transpose the constant term from the right side.", " Combine on the left side.",
          " Factor the trinomial.", zero, " Solve each equation for e.", comma}},
    };
    for (const Played& want : played) {
        SCOPED_TRACE(::testing::Message() << "level " << want.level << " type " << want.type);
        buildFromTable(a305, cases, want.level, want.type);
        play(howtoa305);
        EXPECT_EQ(solutionRuns(), want.runs);
        EXPECT_EQ(messages(), want.messages);
    }
    // The common factor is set back after the trinomial without it was written.
    buildFromTable(a305, cases, 5, 5);
    play(howtoa305);
    EXPECT_EQ(gcfk1, 3);
}

TEST_F(FactoringEquationTest, EveryLevelAndTypePlaysToTheEndInsideTheBox)
{
    sweep(a305, howtoa305, {5, 5, 5, 5, 5, 5, 1}, solutionSeeds(15));
}

TEST_F(FactoringEquationTest, Screenshots)
{
    shootMidAndEnd(a305, howtoa305, 6, 5, 11, 3, "s305_level6_type5");
}

// Through the lesson window: at the last level, which has one type, one right answer typed by
// the student finishes the lesson.
class FactoringLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("3.5 Solve Quadratic Equations by Factoring.");
        CHAPter = 3;
        SECT = 5;
        lessonX = 5;
    }
};

TEST_F(FactoringLessonTest, OneRightAnswerAtTheLastLevelEndsTheLesson)
{
    level = 7;
    LF->Show();
    platform::DoEvents();
    ASSERT_EQ(level, 7);
    EXPECT_EQ(maxTIPE, 1);
    EXPECT_EQ(TIPE, 1);
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    typeAnswerKeys(testing::keysOfShown(ANS) + "{enter}");
    EXPECT_EQ(LF->lastVerdict(), "right");
    ASSERT_EQ(platform::DialogScript::shown().size(), 1u);
    EXPECT_EQ(platform::DialogScript::shown()[0].prompt,
              "You finished this lesson. We'll now return to the MENU for a NEW lesson.");
    EXPECT_TRUE(MENUFORM->isVisible());
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(FactoringEquationTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-5,-8", "right"},
        {1, 1, 1, "-8, -5", "right"},
        {1, 1, 1, "8,5", "wrong"},  // signs slipped
        {1, 1, 1, "-8", "wrong"},
        {1, 4, 1, "-3/5", "right"},  // a double root once
        {1, 4, 1, "-3/5,-3/5", "right"},
        {1, 4, 1, "3/5", "wrong"},
        {1, 4, 1, "-6/10", "wrong"},
        {1, 4, 2, "-1", "right"},
        {1, 4, 2, "-1,1", "wrong"},
    };
    testing::expectNotationVerdicts(a305, cases);
}

}  // namespace
}  // namespace vovevez
