// Section 8.11: two-unknown problems for substitution. Records on fixed draws, both equations
// checked against the answer over many seeds, the lesson passing every level with one right answer
// whatever type marks another section left, and the worked solution of the example.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "solution_support.h"
#include "support/fresh_lesson.h"
#include "support/math_text_eval.h"
#include "support/temporary_folder.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using SubstitutionProblemTest = testing::SolutionTest;
using G = testing::GeneratorTest;
using testing::Exact;

void buildQueued(std::int32_t lvl, const std::vector<double>& draws)
{
    testing::GeneratorTest::buildWithDraws(a811, lvl, 0, draws);
}

TEST_F(SubstitutionProblemTest, TheExamples)
{
    const struct {
        std::int32_t level;
        std::vector<double> draws;
        const char *problem, *answer, *first, *second, *instructions;
    } cases[] = {
        {2, {G::drawOf(20, 1, 50), G::drawOf(7, 1, 10)},
         "One number is  1 less than  3 times  another. If the difference of the numbers is -13, find both numbers.",
         "7,20", "y=3x-1", "x-y=-13", "Solve for both unknowns. Let x=the 1st number"},
        {1, {G::drawOf(3, 1, 50), G::drawOf(9, 1, 10)},
         "One number is  3 times  another. If the sum of the numbers is  12, find both numbers.", "3,9", "y=3x",
         "x+y=12", "Solve for both unknowns. Let x=the 1st number"},
        {3, {G::drawOf(50, 1, 120)},
         "One angle is  20 less than  3 times  another. If the angles are supplementary, find both angles.", "50,130",
         "y=3x-20", "x+y=180", "Solve for both unknowns. Let x=the 1st angle"},
        {4, {G::drawOf(30, 1, 70)}, "One angle is  2 times  another. If the angles are complementary, find both angles.",
         "30,60", "y=2x", "x+y=90", "Solve for both unknowns. Let x=the 1st angle"},
        {5, {G::drawOf(12, 1, 30), G::drawOf(5, 1, 30)},
         "The width of a rectangle is  3 less than  3 times  the length. If the perimeter is  34, find both dimensions.",
         "5,12", "y=3x-3", "2x+2y=34", "Solve for both unknowns. Let x=the length"},
        {6, {G::drawOf(4, 1, 10), G::drawOf(9, 1, 10), G::drawOf(2, 1, 3)},
         "In a coin collection, the amount of quarters 3 less than  3 times  the dimes. If the value of the coins is "
         "265, find how many of each type there is.",
         "4,9", "y=3x-3", "10x+25y=265", "Solve for both unknowns. Let x=the dimes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        buildQueued(c.level, c.draws);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(altCPT, "");
        EXPECT_EQ(EQuation1, c.first);
        EXPECT_EQ(EQuation2, c.second);
        EXPECT_EQ(INSTRUCTIONS, c.instructions);
        EXPECT_EQ(TIPE, 0);
        EXPECT_EQ(maxTIPE, 0);
    }
    buildQueued(7, {G::drawOf(3, 1, 10), G::drawOf(9, 1, 10), G::drawOf(1, 1, 3)});
    EXPECT_EQ(level, 6);
}

// Over many seeds: y = c1·x + c3 and c4·x + c5·y = c6 hold at the answer, read from the two
// equations' texts; x < y; the same pair never comes twice in a row.
TEST_F(SubstitutionProblemTest, BothEquationsHoldAtTheAnswerOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 500);
    const std::regex pair(R"((\d+),(\d+))");
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        std::string previous;
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a811, lvl, 0, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << ": " << PROBLEM << " = " << ANS);
            std::smatch parts;
            ASSERT_TRUE(std::regex_match(ANS, parts, pair));
            const long long x = std::stoll(parts[1]), y = std::stoll(parts[2]);
            ASSERT_LT(x, y);
            ASSERT_GE(x, 1);
            ASSERT_EQ(CPT, ANS);
            const auto at = testing::twoLetterPoint(x, y);
            const auto first = testing::exactSides(EQuation1, at);
            const auto second = testing::exactSides(EQuation2, at);
            ASSERT_TRUE(first && second) << EQuation1 << " " << EQuation2;
            ASSERT_EQ(first->first, first->second) << EQuation1;
            ASSERT_EQ(second->first, second->second) << EQuation2;
            // The first sentence states y as c1 times x, less c3.
            ASSERT_NE(PROBLEM.find(std::to_string(c(1)) + " times "), std::string::npos);
            ASSERT_EQ(y, c(1) * x + c(3));
            ASSERT_LE(c(3), 0);
            ASSERT_GE(c(1), 2);
            if (lvl == 3) {
                ASSERT_EQ(x + y, 180);
            }
            if (lvl == 4) {
                ASSERT_EQ(x + y, 90);
            }
            ASSERT_NE(ANS, previous);
            previous = ANS;
        }
    }
}

TEST_F(SubstitutionProblemTest, WorkedSolutionOfTheExample)
{
    buildQueued(2, {G::drawOf(20, 1, 50), G::drawOf(7, 1, 10)});
    play(howtoa811);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  " Translate the first sentence into the first equation. \r Translate the second sentence into the "
                  "second equation. ",
                  " Substitute R(3x-1)D for the y in the second equation.",
                  "x-3x+1=-13", "-2x+1=-13", " Solve the resulting equation for x.", " x= 7",
                  " Replace x with  7 in the 2nd equation to solve for y.", " Separate the solutions with a comma."}));
    // The second column starts on the first row and ends on y=20, since c5 is -1.
    const std::vector<std::string> rows = boxRows();
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.end()),
              (std::vector<std::string>{"y=3x-1  x-y=-13", "x-y=-13  7-y=-13", "x-1(3x-1)=-13  7-y=-13",
                                        "x-3x+1=-13  -y=-13-7", "-2x+1=-13  -y=-20", "-2x=-13-1  y=20", "-2x=-14  =7,20",
                                        "x= 7"}));
    EXPECT_EQ(redPieces().at(2), "(3x-1)");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(SubstitutionProblemTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a811, howtoa811, {1, 1, 1, 1, 1, 1}, 30); }

TEST_F(SubstitutionProblemTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    buildQueued(2, {G::drawOf(20, 1, 50), G::drawOf(7, 1, 10)});
    play(howtoa811);
    saveShots("s811_difference");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s811_difference_pbox.png"));
}

// Through the lesson window: each level is one type, so one right answer passes it even when
// another section left its type marks and count behind; level 6 names the coin kind in its hint.
class SubstitutionLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("8.11 Solve Word Problems x/y With Substitution.");
        CHAPter = 8;
        SECT = 11;
        lessonX = 11;
    }
};

TEST_F(SubstitutionLessonTest, OneRightAnswerPassesEachLevel)
{
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        SCOPED_TRACE(lvl);
        level = lvl;
        TIPES = "0x0x";
        maxTIPE = 4;
        LF->Show();
        platform::DoEvents();
        ASSERT_EQ(level, lvl);
        EXPECT_EQ(TIPE, 0);
        platform::DialogScript::queueReply(platform::MsgReply::OK);
        typeAnswerKeys(testing::keysOfShown(ANS) + "{enter}");
        EXPECT_EQ(LF->verdictOfLastCheck(), "right");
        if (lvl < 6) {
            EXPECT_EQ(level, lvl + 1);
            LF.unload();
        } else {
            ASSERT_FALSE(platform::DialogScript::shown().empty());
            EXPECT_EQ(platform::DialogScript::shown().back().prompt,
                      "You finished this lesson. We'll now return to the MENU for a NEW lesson.");
        }
    }
}

TEST_F(SubstitutionProblemTest, EachCoinKindHasItsHint)
{
    const char* hints[] = {"Multiply the nickels by 5 and the dimes by 10.",
                           "Multiply the dimes by 10 and the quarters by 25.",
                           "Multiply the nickels by 5 and the quarters by 25."};
    for (int kind = 1; kind <= 3; ++kind) {
        buildQueued(6, {G::drawOf(kind, 1, 10), G::drawOf(7, 1, 10), G::drawOf(kind, 1, 3)});
        play(howtoa811);
        const std::string first = messages().at(0);
        EXPECT_EQ(first.substr(first.size() - std::string(hints[kind - 1]).size()), hints[kind - 1]) << kind;
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(SubstitutionProblemTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "8,29", "right"},
        {1, 0, 1, "8,+29", "right"},
        {1, 0, 1, "8.0,29.0", "right"},
        {1, 0, 1, "29,8", "wrong"},    // x, the 1st number, is asked first
        {1, 0, 1, "-8,-29", "wrong"},  // sign slip
        {3, 0, 1, "68,112", "right"},
        {3, 0, 1, "112,68", "wrong"},  // x, the 1st angle, is asked first
        {5, 0, 1, "17,23", "right"},
        {5, 0, 1, "23,17", "wrong"},  // x, the length, is asked first
    };
    // The generator never gives the answer of the problem before it again: a coin problem built
    // before each case makes the case's problem the first draw of its seed.
    for (const testing::TypedCase& c : cases) {
        buildFresh(a811, 6, 0, 1);
        const testing::TypedCase one[] = {c};
        testing::expectNotationVerdicts(a811, one);
    }
}

}  // namespace
}  // namespace vovevez
