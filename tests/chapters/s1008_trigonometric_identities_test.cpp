// Section 10.8: every row's problem and answers agree in value at several x, the rows and texts
// of the table, and the worked solutions' steps, repeated explanation and identity table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chapters/ch10/ch10.h"
#include "solution_support.h"
#include "support/trig_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using IdentitiesTest = testing::SolutionTest;
using testing::trigValue;

const std::int32_t kTypes[6] = {7, 5, 5, 8, 6, 4};

TEST_F(IdentitiesTest, EveryRowKeysTheValueOfItsProblem)
{
    // x away from the multiples of a right angle, where some functions do not exist.
    const double xs[5] = {0.37, 1.21, 2.05, -0.83, 4.4};
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= kTypes[lvl - 1]; ++type) {
            buildFresh(a1008, lvl, type, 1);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << PROBLEM);
            EXPECT_EQ(maxTIPE, kTypes[lvl - 1]);
            for (double x : xs) {
                const auto problem = trigValue(PROBLEM, x);
                const auto shown = trigValue(ANS, x);
                const auto key = trigValue(CPT, x);
                ASSERT_TRUE(problem && shown && key) << ANS << " / " << CPT;
                EXPECT_NEAR(*shown, *problem, 1e-9 * (1 + std::fabs(*problem)));
                EXPECT_NEAR(*key, *problem, 1e-9 * (1 + std::fabs(*problem)));
            }
            // The key is the shown answer as the student types it (a fraction is entered as a
            // numerator over a denominator, which the sweep types).
            if (ANS.find('/') == std::string::npos) {
                EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right") << ANS;
            }
        }
    }
}

TEST_F(IdentitiesTest, RowTextsAndInstructions)
{
    buildFresh(a1008, 1, 3, 1);
    EXPECT_EQ(PROBLEM, "1/cot x");
    EXPECT_EQ(ANS, "sin x/cos x");
    EXPECT_EQ(CPT, "\\sinx\\/\\cosx\\");
    EXPECT_EQ(INSTRUCTIONS, "Simplify. If necessary, rewrite using only sin x and/or cos x");
    EXPECT_EQ(v, INSTRUCTIONS);

    buildFresh(a1008, 1, 6, 1);
    EXPECT_EQ(PROBLEM, "sin" + SQUARE + "x + cos" + SQUARE + "x");
    EXPECT_EQ(ANS, "1");
    EXPECT_EQ(CPT, "1");

    buildFresh(a1008, 2, 2, 1);
    EXPECT_EQ(PROBLEM, "cot x sin x ");
    EXPECT_EQ(INSTRUCTIONS, "Rewrite the expression as a single trigonometric function.");

    buildFresh(a1008, 4, 1, 1);
    EXPECT_EQ(ANS, "cos" + SQUARE + "x");
    EXPECT_EQ(CPT, "cos^{2}x");

    // A level beyond the last is held at 6.
    buildFresh(a1008, 7, 2, 1);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(TOPlevel, 6);
    EXPECT_EQ(PROBLEM, "sec x csc x - cot x");
}

TEST_F(IdentitiesTest, StepsPerLevelAndType)
{
    const std::vector<std::vector<std::size_t>> counts = {
        {2, 2, 3, 2, 2, 2, 2}, {4, 3, 3, 4, 4}, {6, 5, 5, 6, 5}, {5, 5, 5, 5, 5, 5, 7, 7}, {4, 4, 5, 4, 5, 4},
        {5, 6, 5, 6}};
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= kTypes[lvl - 1]; ++type) {
            buildFresh(a1008, lvl, type, 1);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type);
            play(howtoa1008);
            EXPECT_EQ(steps.size(), counts[lvl - 1][type - 1]);
            EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
    }
}

TEST_F(IdentitiesTest, LevelOneShowsItsLastExplanationTwice)
{
    buildFresh(a1008, 1, 3, 1);
    play(howtoa1008);
    EXPECT_EQ(messages(), (std::vector<std::string>{"This is an example of a RECIPROCAL relationship.",
                                                    "Now use the QUOTIENT relationship.",
                                                    "Now use the QUOTIENT relationship."}));
}

// Whether the identity table's title is in the problem box now.
bool tableShown() { return testing::SolutionTest::shown(LF->pbox).find("Pythagorean") != std::string::npos; }

TEST_F(IdentitiesTest, TheIdentityTable)
{
    // Level 5: the table stands from the first explanation on.
    std::vector<bool> shownAt;
    onStep = [&](std::size_t) { shownAt.push_back(tableShown()); };
    buildFresh(a1008, 5, 4, 1);
    play(howtoa1008);
    EXPECT_EQ(shownAt, std::vector<bool>(4, true));

    // Level 4, types 1 to 6: the table after the last explanation, before the closing pause.
    shownAt.clear();
    buildFresh(a1008, 4, 2, 1);
    play(howtoa1008);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[1].text, "Replace sec x with its RECIPROCAL 1\\cos x.");
    EXPECT_EQ(steps[3].text, "Simplify using the PYTHAGOREAN identity.");
    EXPECT_EQ(shownAt, (std::vector<bool>{false, false, false, false, true}));

    // Types 7 and 8 end with a pause and no table.
    shownAt.clear();
    buildFresh(a1008, 4, 7, 1);
    play(howtoa1008);
    EXPECT_EQ(shownAt, std::vector<bool>(7, false));
    onStep = nullptr;
}

TEST_F(IdentitiesTest, ReciprocalLineIsRedrawnOnItsRowInRed)
{
    buildFresh(a1008, 4, 1, 1);
    play(howtoa1008);
    // Both prints of the line stand on one row: the row holds the text twice.
    const std::vector<std::string> rows = boxRows();
    bool twice = false;
    for (const std::string& row : rows) {
        const auto first = row.find("- sin");
        twice = twice || (first != std::string::npos && row.find("- sin", first + 1) != std::string::npos);
    }
    EXPECT_TRUE(twice);
}

TEST_F(IdentitiesTest, LevelSixCombinesOverTheSine)
{
    buildFresh(a1008, 6, 3, 1);
    play(howtoa1008);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Change cot x.", "Multiply.", "Combine using LCD=sin x.",
                                        "Use the PYTHAGOREAN relationship to simplify the numerator.",
                                        "Use the RECIPROCAL relationship."}));
}

// Pictures of one worked solution, for a look by eye (under /tmp/shots).
TEST_F(IdentitiesTest, SolutionPictures) { shootMidAndEnd(a1008, howtoa1008, 4, 1, 1, 3, "s1008_level4"); }

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(IdentitiesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 3, 1, "sinx/cosx", "right"},
        {1, 3, 1, "sinx{down}cosx", "right"},
        {1, 3, 1, "tanx", "wrong"},  // only sin x and cos x are asked for
        {1, 3, 1, "cosx/sinx", "wrong"},
        {1, 6, 1, "1", "right"},
        {1, 6, 1, "-1", "wrong"},
        {1, 7, 1, "cos{up}2{down}x", "right"},
        {1, 7, 1, "1-sin{up}2{down}x", "wrong"},  // not simplified
        {2, 1, 1, "cotx", "right"},
        {2, 1, 1, "cosx/sinx", "wrong"},  // not one function
        {2, 1, 1, "tanx", "wrong"},
        {4, 1, 1, "(cosx){up}2", "right"},
        {4, 1, 1, "(cos x){up}2{down}", "right"},
        {4, 1, 1, "cosx{up}2", "wrong"},  // the cosine of x squared
        {4, 1, 1, "(sinx){up}2", "wrong"},
    };
    testing::expectNotationVerdicts(a1008, cases);
}

}  // namespace
}  // namespace vovevez
