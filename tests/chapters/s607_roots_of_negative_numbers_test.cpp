// Section 6.7: the generator's records built from given numbers (the examples among them), its
// answer keys against the principal value of each problem over many seeds, typed answers with the
// i before or after the radical, and the worked solutions with the table of squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch06/ch06.h"
#include "radical_checks.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "support/ink_over_ink.h"
#include "given_draws.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using NegativeRootsTest = testing::SolutionTest;

constexpr platform::Color red = 255;

// The draws of a problem: n (2 to 15), the place of p in "235", the coefficient's size (2 to 10)
// and sign, and the two exponents (2 to 16).
std::vector<double> drawsOf(int n, int p, int a, int e1 = 2, int e2 = 2)
{
    using T = testing::GeneratorTest;
    const int place = p == 2 ? 1 : p == 3 ? 2 : 3;
    return {T::drawOf(n, 2, 15),      T::drawOf(place, 1, 3), T::drawOf(std::abs(a), 2, 10),
            T::halfChance(a < 0),      T::drawOf(e1, 2, 16),   T::drawOf(e2, 2, 16)};
}

using testing::GivenCase;

const std::vector<GivenCase>& givenCases();

void buildGiven(const GivenCase& c) { testing::buildGiven(a607, c); }
const GivenCase& given(const char* name) { return testing::givenNamed(givenCases(), name); }

const std::vector<GivenCase>& givenCases()
{
    static const std::vector<GivenCase> cases = {
        {"root of -49", 1, 0, drawsOf(7, 2, 2), "[-49]", "7i", "7i", ""},
        {"root of -48", 2, 0, drawsOf(4, 3, 2), "[-48]", "4i[3]", "4isqr[3]", "4sqr[3]i"},
        {"-3 times the root of -48", 3, 0, drawsOf(4, 3, -3), "-3[-48]", "-12i[3]", "-12isqr[3]", "-12sqr[3]i"},
        // An odd exponent 7 is raised to 8.
        {"root of x^8", 4, 1, drawsOf(4, 3, 2, 7), "[x\x1E" "8\x1F]", "x\x1E" "4\x1F", "x^{4}", ""},
        {"root of -25x^6", 4, 2, drawsOf(5, 3, 2, 6), "[-25x\x1E" "6\x1F]", "5ix\x1E" "3\x1F", "5ix^{3}", ""},
        {"root of -36x^2y^4", 4, 3, drawsOf(6, 3, 2, 2, 3), "[-36x\x1E" "2\x1Fy\x1E" "4\x1F]", "6ixy\x1E" "2\x1F",
         "6ixy^{2}", ""},
        {"root of -36x^3", 5, 1, drawsOf(6, 3, 2, 3), "[-36x\x1E" "3\x1F]", "6ix[x]", "6ixsqr[x]", "6xisqr[x]"},
        {"root of -20x^5", 5, 2, drawsOf(2, 5, 2, 5), "[-20x\x1E" "5\x1F]", "2ix\x1E" "2\x1F[5x]", "2ix^{2}sqr[5x]", ""},
        {"root of -18x^3y^5", 5, 3, drawsOf(3, 2, 2, 3, 5), "[-18x\x1E" "3\x1Fy\x1E" "5\x1F]",
         "3ixy\x1E" "2\x1F[2xy]", "3ixy^{2}sqr[2xy]", "3xiy^{2}sqr[2xy]"},
        {"5 times the root of -12x^5y^4", 6, 0, drawsOf(2, 3, 5, 5, 4), "5[-12x\x1E" "5\x1Fy\x1E" "4\x1F]",
         "10ix\x1E" "2\x1Fy\x1E" "2\x1F[3x]", "10ix^{2}y^{2}sqr[3x]", ""},
        {"both exponents even", 6, 0, drawsOf(3, 2, -2, 4, 2), "-2[-18x\x1E" "4\x1Fy\x1E" "2\x1F]",
         "-6ix\x1E" "2\x1Fy[2]", "-6ix^{2}ysqr[2]", ""},
    };
    return cases;
}

TEST_F(NegativeRootsTest, RecordsFromGivenNumbers)
{
    testing::expectGivenRecords(a607, givenCases(), [](const GivenCase& c) {
        EXPECT_EQ(PREV, CPT);
        EXPECT_EQ(TOPlevel, 6);
        // Levels 4 and 5 give their three types in order; the others are one type each.
        EXPECT_EQ(maxTIPE, c.level == 4 || c.level == 5 ? 3 : 0);
        EXPECT_EQ(INSTRUCTIONS, "Simplify the radical expression. Use the letter i for the imaginary unit.");
    });
    build(a607, 7, 0, 1);
    EXPECT_EQ(level, 6);
}

// Over every level and type: the key is the principal value of the problem at positive letter
// values, i times the root of the radicand's size (no i at level 4 type 1, the one radicand that
// is not negative); every radical left in the key is in simplest form, and the alternative has
// the same value.
TEST_F(NegativeRootsTest, KeysArePrincipalValuesOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_S607_SEEDS", 1000);
    std::mt19937 random(607);
    const auto withoutI = [](std::string text) {
        const auto at = text.find('i');
        if (at != std::string::npos) text.erase(at, 1);
        return text;
    };
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        const std::int32_t types = lvl == 4 || lvl == 5 ? 3 : 1;
        for (std::int32_t type = 1; type <= types; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a607, lvl, types == 3 ? type : 0, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " -> " << CPT);
                const testing::LetterValues letters = testing::radicalLetterValues(random);
                const auto open = PROBLEM.find('[');
                ASSERT_NE(open, std::string::npos);
                const bool negative = PROBLEM[open + 1] == '-';
                ASSERT_EQ(negative, !(lvl == 4 && type == 1));
                std::string size = PROBLEM;
                if (negative) size.erase(open + 1, 1);
                const auto expected = testing::displayValue(size, letters);
                ASSERT_TRUE(expected);
                ASSERT_EQ(std::count(CPT.begin(), CPT.end(), 'i'), negative ? 1 : 0);
                for (const std::string* key : {&CPT, &altCPT}) {
                    if (key->empty()) continue;
                    const auto value = testing::comparisonValue(withoutI(*key), letters);
                    ASSERT_TRUE(value) << *key;
                    ASSERT_NEAR(*value, *expected, 1e-9 * std::fabs(*expected)) << *key;
                    const auto shown = testing::displayValue(withoutI(ANS), letters);
                    ASSERT_TRUE(shown && std::fabs(*shown - *expected) <= 1e-9 * std::fabs(*expected)) << ANS;
                }
                for (const std::string& radicand : testing::radicandsOf(CPT)) ASSERT_TRUE(testing::simplestRadicand(radicand));
                ASSERT_EQ(altCPT.empty(), !(lvl == 2 || lvl == 3 || (lvl == 5 && (EXP1 - 1) / 2 == 1)));
            }
        }
    }
}

TEST_F(NegativeRootsTest, TypedAnswers)
{
    testing::expectTypedOnGiven(a607, givenCases(), {
        {"root of -49", "7i", "right"},
        {"root of -49", "-7", "wrong"},
        {"root of -48", "4i{sqrt}3{sqrt}", "right"},
        {"root of -48", "4{sqrt}3{sqrt}i", "right"},
        {"root of -48", "4{sqrt}3{sqrt}", "wrong"},
        {"root of -36x^3", "6x i{sqrt}x{sqrt}", "right"},
        {"root of -25x^6", "5ix{up}3{down}", "right"},
    });
}

const char* const negativeOut = "Replace the negative under the radical with i on the outside.";

// Levels 1 to 3: the table of squares 1 to 20 on the right, the square of n in red.
TEST_F(NegativeRootsTest, SquaresTableWithTheRedRow)
{
    buildGiven(given("root of -49"));
    play(howtoa607);
    std::vector<std::string> red;
    for (const std::string& row : redPieces())
        if (!row.empty()) red.push_back(row);
    EXPECT_EQ(red, (std::vector<std::string>{"72=49"}));
    EXPECT_TRUE(spelled("\xD6-49=\xD6" "49  i"));
    for (int k = 1; k <= 20; ++k) EXPECT_TRUE(spelled(std::to_string(k) + "2= " + std::to_string(k * k))) << k;
    EXPECT_NEAR(runOf("122= 144").x, LF->pbox.ScaleWidth() * 13 / 16, LF->pbox.ScaleWidth() / 8);
    EXPECT_EQ(solutionRuns().substr(solutionRuns().size() - 4), "|=7i");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Remove the negative under the radical and replace it with i on the outside.",
                              "  49 is a square."}));

    buildGiven(given("-3 times the root of -48"));
    play(howtoa607);
    red.clear();
    for (const std::string& row : redPieces())
        if (!row.empty()) red.push_back(row);
    // The table's row of 4 and, in the factored radicand, 16: the table stands below the problem,
    // and the radicand's rows beside it from its third row on, so the two share a row.
    EXPECT_EQ(red, (std::vector<std::string>{"42=16,16"}));
    EXPECT_NE(solutionRuns().find("=-3i|\xD6|48|=-3i|\xD6|(16)(3)|=-3i|\xD6|16|\xD6|3|=-3i(4)|\xD6|3|=-12i|\xD6|3"),
              std::string::npos)
        << solutionRuns();
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              negativeOut,
                              " 48 is NOT a square. However, it has a factor which is a square.\r The LARGEST factor "
                              "of  48 which is a square is  16.",
                              " Split the radicand into 2 square roots.", " Only the first square root can be simplified.",
                              " Simplify."}));
}

// Levels 1 to 3: the table of squares (the runs in the right half of the box) stands wholly on one
// side of the bar under the statement, and nothing of the working stands on anything else.
TEST_F(NegativeRootsTest, TheSquaresTableStandsOnOneSideOfTheBar)
{
    for (const std::int32_t lvl : {1, 2, 3})
        for (std::uint64_t seed = 1; seed <= 6; ++seed)
            expectBlockOnOneSideOfTheBar(a607, howtoa607, lvl, 0, seed, 1, [](std::size_t, const platform::DrawOp& op) {
                return op.x >= LF->pbox.ScaleWidth() / 2;
            });
}

TEST_F(NegativeRootsTest, ExponentSteps)
{
    const struct {
        const char* given;
        const char* runs;
        std::vector<std::string> red;
        std::size_t explanations;
    } cases[] = {
        {"root of x^8", "\xD6|x|8|=x|8/2|=x|4", {}, 3},
        {"root of -36x^2y^4", "=i|\xD6|36x|2|y|4|=6ix|2/2|y|4/2|=6ixy|2", {}, 4},
        // Each odd exponent as its even part in red plus 1; the square factors red.
        {"root of -36x^3", "i|\xD6|36x|3|i|\xD6|(36)x|2+1|i|\xD6|36|\xD6|x|2|\xD6|x|1|6ix|\xD6|x", {"36,x2", "36,x2", "6,x"},
         5},
        {"root of -18x^3y^5",
         "i|\xD6|18x|3|y|5|i|\xD6|(9)(2)x|2+1|y|4|y|+1|i|\xD6|9|\xD6|2|\xD6|x|2|\xD6|x|1|\xD6|y|4|\xD6|y|1|3ixy|2|\xD6|2xy",
         {"9,x2,y4", "9,x2,y4", "3,xy2"}, 6},
        // The radicals that stay are red.
        {"5 times the root of -12x^5y^4",
         "=5i|\xD6|12x|5|y|4|=5i|\xD6|4|\xD6|3|\xD6|x|4|\xD6|x|\xD6|y|4|=5(2)i|\xD6|3(x|2|)|\xD6|x(y|2|)|=10ix|2|y|2|\xD6|3x",
         {"\xD6" "3,\xD6" "x"}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        buildGiven(given(c.given));
        play(howtoa607);
        EXPECT_EQ(solutionRuns(), c.runs);
        std::vector<std::string> red;
        for (const std::string& row : redPieces())
            if (!row.empty()) red.push_back(row);
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(messages().size(), c.explanations);
    }
    buildGiven(given("root of -18x^3y^5"));
    play(howtoa607);
    EXPECT_EQ(messages()[2], "The radicand is NOT a square the coefficient is NOT a square. The radicand is NOT a square "
                             "because of the ODD exponents.");
}

TEST_F(NegativeRootsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a607, howtoa607, {1, 1, 1, 3, 3, 1}, solutionSeeds(15));
}

TEST_F(NegativeRootsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    buildGiven(given("root of -48"));
    play(howtoa607);
    saveShots("s607_level2");
    buildGiven(given("root of -18x^3y^5"));
    play(howtoa607);
    saveShots("s607_level5");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s607_level2_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(NegativeRootsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "9i", "right"},
        {1, 0, 1, "9", "wrong"},
        {2, 0, 1, "9{sqrt}5{sqrt}i", "right"},
        {2, 0, 1, "9i{sqrt}5{sqrt}", "right"},
        {2, 0, 1, "9{sqrt}-5{sqrt}", "wrong"},
        {3, 0, 1, "-90{sqrt}5{sqrt}i", "right"},
        {3, 0, 1, "90i{sqrt}5{sqrt}", "wrong"},
    };
    testing::expectNotationVerdicts(a607, cases);
}

}  // namespace
}  // namespace vovevez
