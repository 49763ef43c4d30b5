// Section 6.3: the generator's records on fixed seeds and on chosen numbers, its answer keys
// recomputed from the drawn numbers over many seeds, typed answers, and the worked solutions on
// fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch06/ch06.h"
#include "exponent_checks.h"
#include "radical_checks.h"
#include "solution_support.h"
#include "solution_transcript.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using MultiplyingRadicalsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using G = testing::GeneratorTest;

// The numbers drawn, as the table writes them: X(0),X(1)|AMT1|EXP1..EXP4 at levels 1 to 3, the
// binomials' X(1)..X(8) at levels 4 to 7 (and |TIPE1 at level 7).
std::string drawnNow()
{
    std::string out;
    if (level <= 3) {
        out = std::to_string(X(0)) + "," + std::to_string(X(1)) + "|" + std::to_string(AMT1) + "|";
        for (const std::int32_t e : {EXP1, EXP2, EXP3, EXP4}) out += std::to_string(e) + ",";
    } else {
        for (int n = 1; n <= 8; ++n) out += std::to_string(X(n)) + ",";
    }
    out.pop_back();
    if (level == 7) out += "|" + std::to_string(TIPE1);
    return out;
}

const Case cases[] = {
    {1, 1, 1, "12,3|72|5,6,4,4", "[72][2]", "12", "12", ""},
    {1, 1, 2, "6,3|18|5,4,5,3", "[18][2]", "6", "6", ""},
    {1, 2, 1, "10,3|0|5,6,4,4", "[30][10]", "10[3]", "10sqr[3]", ""},
    // Level 2 keeps only letters under the root.
    {2, 0, 1, "12,1|72|5,6,4,4", "[72x\x1E" "5\x1F" "y\x1E" "6\x1F" "][2x\x1E" "4\x1F" "y\x1E" "4\x1F" "]",
     "12x\x1E" "4\x1F" "y\x1E" "5\x1F" "[x]", "12x^{4}y^{5}sqr[x]", ""},
    {3, 0, 1, "7,3|7|5,6,4,4", "[7x\x1E" "5\x1F" "y\x1E" "6\x1F" "][21x\x1E" "4\x1F" "y\x1E" "4\x1F" "]",
     "7x\x1E" "4\x1F" "y\x1E" "5\x1F" "[3x]", "7x^{4}y^{5}sqr[3x]", ""},
    // Level 4 types 1 and 2: the rational parts cancel, the radical term is the answer.
    {4, 1, 1, "1,6,-3,1,1,6,2,1", "([6]-3)([6]+2)", "-[6]", "-sqr[6]", ""},
    {4, 2, 1, "2,2,-4,1,2,2,2,1", "(2[2]-4)(2[2]+2)", "-4[2]", "-4sqr[2]", ""},
    {4, 3, 1, "3,1,-1,7,3,1,-1,7", "(3-[7])(3-[7])", "16-6[7]", "16-6sqr[7]", ""},
    {4, 4, 1, "3,1,-3,7,3,1,-3,7", "(3-3[7])(3-3[7])", "72-18[7]", "72-18sqr[7]", ""},
    {5, 1, 1, "1,13,-3,1,1,13,-3,1", "([13]-3)\x1E" "2\x1F", "22-6[13]", "22-6sqr[13]", ""},
    {5, 3, 1, "3,1,-1,7,3,1,-1,7", "(3-[7])\x1E" "2\x1F", "16-6[7]", "16-6sqr[7]", ""},
    {6, 2, 1, "3,13,-3,1,3,13,3,1", "(3[13]-3)(3[13]+3)", "108", "108", ""},
    {6, 4, 1, "3,1,-3,7,3,1,3,7", "(3-3[7])(3+3[7])", "-54", "-54", ""},
    {7, 1, 1, "1,13,-3,1,1,13,3,1|2", "([13]-3)", "4", "4", ""},
    // The conjugate is accepted with or without its parentheses.
    {7, 2, 2, "3,10,3,1,3,10,-3,1|1", "(3[10]+3)", "(3[10]-3)", "(3sqr[10]-3)", "3sqr[10]-3"},
};

TEST_F(MultiplyingRadicalsTest, RecordsOnFixedSeeds)
{
    expectRecords(a603, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 7);
        if (c.level < 7) EXPECT_EQ(INSTRUCTIONS, "Simplify.");
        else if (TIPE1 == 1) EXPECT_EQ(INSTRUCTIONS, "What is the conjugate of the binomial?");
        else EXPECT_EQ(INSTRUCTIONS, "What RATIONAL number do you get when you multiply the binomial by its conjugate ?");
        EXPECT_EQ(maxTIPE, c.level == 1 ? 2 : c.level >= 4 ? 4 : 0);
    });
    build(a603, 8, 1, 1);
    EXPECT_EQ(level, 7);
}

// The draws of one attempt, in the generator's order: the base radicand's place k1, the four
// exponents, the root factor (and at level 3 the second one); at levels 4 to 7 the four radicand
// places, the four coefficients and the two signs; then `more`.
void queueDraws(std::int32_t k1, std::vector<int> exponents, std::vector<int> roots, std::vector<int> places = {},
                std::vector<int> coefficients = {}, std::vector<bool> negated = {}, std::vector<double> more = {})
{
    std::vector<double> draws{G::drawOf(k1, 1, 3)};
    for (int e : exponents) draws.push_back(G::drawOf(e, 2, 6));
    draws.push_back(G::drawOf(roots[0], 2, 15));
    if (roots.size() > 1) draws.push_back(G::drawOf(roots[1], 2, 7));
    for (int p : places) draws.push_back(G::drawOf(p, 1, 8));
    for (int c : coefficients) draws.push_back(G::drawOf(c, 2, 4));
    for (bool n : negated) draws.push_back(G::halfChance(n));
    draws.insert(draws.end(), more.begin(), more.end());
    platform::queueRnd(draws);
}

void buildQueued(std::int32_t lvl, std::int32_t type)
{
    G::clearProblemRecord();
    level = lvl;
    forceTIPE(type);
    correct = type == 0 ? 0 : type - 1;
    runGenerator(a603);
}

// The worked examples: the root factor 4 drawn again for type 2, the level 3 monomials, the
// square of a binomial, a conjugate product, and the conjugate asked for.
TEST_F(MultiplyingRadicalsTest, RecordsOfChosenNumbers)
{
    queueDraws(2, {2, 2, 2, 2}, {9}, {}, {}, {}, {G::drawOf(4, 2, 11)});
    buildQueued(1, 2);
    EXPECT_EQ(PROBLEM, "[12][4]");
    EXPECT_EQ(ANS, "4[3]");
    EXPECT_EQ(CPT, "4sqr[3]");

    queueDraws(3, {3, 2, 4, 5}, {11, 6});
    buildQueued(3, 0);
    EXPECT_EQ(PROBLEM, "[18x\x1E" "3\x1F" "y\x1E" "2\x1F" "][10x\x1E" "4\x1F" "y\x1E" "5\x1F" "]");
    EXPECT_EQ(ANS, "6x\x1E" "3\x1F" "y\x1E" "3\x1F" "[5xy]");
    EXPECT_EQ(CPT, "6x^{3}y^{3}sqr[5xy]");

    // Level 2 with both exponent sums even: no radical left.
    queueDraws(1, {2, 4, 6, 2}, {4});
    buildQueued(2, 0);
    EXPECT_EQ(CPT, "4x^{4}y^{3}");

    queueDraws(1, {2, 2, 2, 2}, {2}, {2, 1, 1, 1}, {2, 4, 2, 2}, {true, false});
    buildQueued(5, 2);
    EXPECT_EQ(PROBLEM, "(2[3]-4)\x1E" "2\x1F");
    EXPECT_EQ(CPT, "28-16sqr[3]");

    queueDraws(1, {2, 2, 2, 2}, {2}, {1, 3, 1, 1}, {3, 2, 2, 2}, {false, false});
    buildQueued(6, 4);
    EXPECT_EQ(PROBLEM, "(3+2[5])(3-2[5])");
    EXPECT_EQ(CPT, "-11");

    queueDraws(1, {2, 2, 2, 2}, {2}, {2, 1, 1, 1}, {2, 4, 2, 2}, {true, false}, {G::drawOf(1, 1, 2)});
    buildQueued(7, 2);
    EXPECT_EQ(PROBLEM, "(2[3]-4)");
    EXPECT_EQ(INSTRUCTIONS, "What is the conjugate of the binomial?");
    EXPECT_EQ(ANS, "(2[3]+4)");
    EXPECT_EQ(CPT, "(2sqr[3]+4)");
    EXPECT_EQ(altCPT, "2sqr[3]+4");
}

// The value of c times the root of r.
double rootTerm(std::int32_t c, std::int32_t r) { return c * std::sqrt(static_cast<double>(r)); }

// Over every level and type: the key recomputed from the drawn numbers by plain arithmetic, the
// shown answer and the problem of the same value, every radicand in simplest form; level 4
// types 1 and 2 without a rational part, levels 6 and 7 whole numbers.
TEST_F(MultiplyingRadicalsTest, AnswerKeysRecomputedOverManySeeds)
{
    std::mt19937 random(603);
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 1000);
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        const std::int32_t first = lvl == 2 || lvl == 3 ? 0 : 1, last = lvl == 1 ? 2 : lvl <= 3 ? 0 : 4;
        for (std::int32_t type = first; type <= last; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a603, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                const testing::LetterValues letters = testing::radicalLetterValues(random);
                const double x = letters.at("x"), y = letters.at("y");
                double expected = 0;
                if (lvl == 1) {
                    expected = type == 1 ? X(0) : X(0) * std::sqrt(static_cast<double>(X(1)));
                    if (type == 2) { ASSERT_NE(X(0), X(1)); }
                } else if (lvl <= 3) {
                    ASSERT_EQ(X(1) == 1, lvl == 2);
                    expected = X(0) * std::sqrt(X(1) * std::pow(x, EXP1 + EXP3) * std::pow(y, EXP2 + EXP4));
                } else if (lvl == 7 && TIPE1 == 1) {
                    expected = rootTerm(X(5), X(6)) + rootTerm(X(7), X(8));
                    ASSERT_EQ(X(5), X(1));
                    ASSERT_EQ(X(7), -X(3));
                } else {
                    expected = (rootTerm(X(1), X(2)) + rootTerm(X(3), X(4))) * (rootTerm(X(5), X(6)) + rootTerm(X(7), X(8)));
                }
                const auto key = testing::comparisonValue(CPT, letters);
                ASSERT_TRUE(key);
                ASSERT_NEAR(*key, expected, 1e-9 * std::max(1.0, std::fabs(expected)));
                ASSERT_TRUE(testing::sameValue(testing::displayValue(ANS, letters), key)) << ANS;
                if (lvl < 7) { ASSERT_TRUE(testing::sameValue(testing::displayValue(PROBLEM, letters), key)); }
                if (!altCPT.empty()) { ASSERT_TRUE(testing::sameValue(testing::comparisonValue(altCPT, letters), key)); }
                ASSERT_EQ(altCPT.empty(), !(lvl == 7 && TIPE1 == 1));
                for (const std::string& radicand : testing::radicandsOf(CPT)) {
                    ASSERT_TRUE(testing::simplestRadicand(radicand)) << CPT;
                }
                if (lvl == 4 && type <= 2) {
                    ASSERT_EQ(X(1) * X(5) * X(2) + X(3) * X(7), 0);
                    ASSERT_EQ(testing::radicandsOf(CPT).size(), 1u);
                    ASSERT_EQ(CPT.find_first_of("+"), std::string::npos);
                }
                if (lvl == 6 || (lvl == 7 && TIPE1 == 2)) {
                    ASSERT_EQ(CPT.find('['), std::string::npos);
                    ASSERT_NEAR(*key, std::round(*key), 1e-9);
                }
            }
        }
    }
}

// Levels 2 and 3 leave the type to the lesson cycle (none); levels 4 to 7 come up with every type.
TEST_F(MultiplyingRadicalsTest, TypesOfTheLevels)
{
    build(a603, 2, 0, 1);
    EXPECT_EQ(TIPE, 0);
    EXPECT_EQ(maxTIPE, 0);
    std::vector<bool> seen(5, false);
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        TIPES.clear();
        build(a603, 5, 0, seed);
        seen[TIPE] = true;
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, true, true}));
}

TEST_F(MultiplyingRadicalsTest, TypedAnswers)
{
    const testing::TypedCase typed[] = {
        {1, 1, 2, "6", "right"},
        {1, 2, 1, "10{sqrt}3{sqrt}", "right"},
        {1, 2, 1, "{sqrt}300{sqrt}", "wrong"},
        {3, 0, 1, "7x{up}4{down}y{up}5{down}{sqrt}3x{sqrt}", "right"},
        {4, 1, 1, "-{sqrt}6{sqrt}", "right"},
        {4, 3, 1, "16-6{sqrt}7{sqrt}", "right"},
        {4, 3, 1, "16+6{sqrt}7{sqrt}", "wrong"},
        {7, 2, 2, "(3{sqrt}10{sqrt}-3)", "right"},
        {7, 2, 2, "3{sqrt}10{sqrt}-3", "right"},
        {7, 2, 2, "3{sqrt}10{sqrt}+3", "wrong"},
    };
    testing::expectTypedVerdicts(a603, typed);
}

// The solution as one transcript: its rows in the problem box ("R ...", the radical sign written
// "V") and its explanations ("E ...") in the order shown.
class ProductTranscript : public testing::SolutionTest {
public:
    std::vector<std::string> transcript()
    {
        const std::vector<std::string> out = testing::solutionTranscript(*this, howtoa603);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        return out;
    }

    // The red text drawn during each step, the stretches that black text parts joined by ",".
    std::vector<std::string> redPerStep() const
    {
        std::vector<std::string> out;
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        std::size_t from = statementRuns;
        for (const Step& step : steps) {
            std::string red;
            bool open = false;
            for (std::size_t n = from; n < step.boxRuns && n < record.size(); ++n) {
                const platform::DrawOp& op = record[n];
                if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
                if (op.color == 255) {
                    if (!open && !red.empty()) red += ",";
                    for (char ch : op.text) red += ch == '\xD6' ? 'V' : ch;
                    open = true;
                } else {
                    open = false;
                }
            }
            out.push_back(red);
            from = step.boxRuns;
        }
        return out;
    }
};

using Rows = std::vector<std::string>;
const std::string simplyTheRoot = "E  Simply the square root.";

TEST_F(ProductTranscript, SingleRadicals)
{
    build(a603, 1, 1, 2);
    EXPECT_EQ(transcript(), (Rows{"R V18V2", "R =V(18)(2)", "E  Put both radicands under one radical.", "R =V36",
                                  "E  Multiply.", "R =6", simplyTheRoot}));
    // Type 2 does not show the problem again.
    build(a603, 1, 2, 1);
    EXPECT_EQ(transcript(), (Rows{"R =V300", "E Multiply the radicals", "R =V(100)(3)",
                                  "E Factor the radicand using the largest square possible.", "R =V100V3",
                                  "E Split into 2 radicals.", "R =10V3", "E Simplify the first radical."}));
    // Level 2 has no base radicand to set apart: one row fewer than level 3.
    build(a603, 2, 0, 2);
    EXPECT_EQ(transcript(), (Rows{"R V18x5y4V2x5y3", "R =V(18x5y4)(2x5y3)", "E  Put both radicands under one radical sign.",
                                  "R =V36x10y7", "E  Multiply. ", "R =6x5y3Vy", simplyTheRoot}));
    build(a603, 3, 0, 2);
    EXPECT_EQ(transcript(), (Rows{"R V18x5y4V6x5y3", "R =V(18x5y4)(6x5y3)", "E  Put both radicands under one radical sign.",
                                  "R =V108x10y7", "R =V(3)(36)x10y7", "E  Multiply. Factor  108", "R =6x5y3V3y",
                                  simplyTheRoot}));
}

const Rows foilSteps = {" Start with F the First terms.", " Now O for the Outer terms.", " Now I for the Inner terms.",
                        " Now L for the Last terms.", " Simplify. Combine like terms."};

// (2[3]-4)(3[3]+2) as level 4 type 2 hands it over: the factor row printed again with the red
// pair moving, the partial products running on below, then evaluated and combined.
TEST_F(ProductTranscript, FoilOnAFixedProblem)
{
    clearProblemRecord();
    level = 4;
    TIPE = 2;
    const std::int32_t numbers[] = {2, 3, -4, 1, 3, 3, 2, 1};
    for (int n = 1; n <= 8; ++n) X(n) = numbers[n - 1];
    FACTOR1 = "(2[3]-4)";
    FACTOR2 = "(3[3]+2)";
    PROBLEM = FACTOR1 + FACTOR2;
    ANS = "10-8[3]";
    play(howtoa603);
    Rows expected = {" Use the FOIL method to find the product."};
    expected.insert(expected.end(), foilSteps.begin(), foilSteps.end());
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(redPerStep(), (Rows{"", "2V3,3V3", "2V3,+2", "-4,3V3", "-4,+2", "", }));
    EXPECT_TRUE(hasRow("6(3)  +4\xD6" "3  -12\xD6" "3  -8"));
    EXPECT_TRUE(hasRow("18+4\xD6" "3-12\xD6" "3-8"));
    EXPECT_TRUE(hasRow("10-8\xD6" "3"));
    // The four passes print the factor row on one row, at one place.
    const platform::DrawOp first = runOf("(2\xD6" "3-4)(3\xD6" "3+2)");
    EXPECT_GT(first.y, 0);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(ProductTranscript, RationalProductsEndWithTheNote)
{
    const std::string note = " Note that although both binomials had radicals and therefore were IRRATIONAL, the "
                             "product has NO radical and so it is RATIONAL.";
    build(a603, 6, 2, 1);
    play(howtoa603);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), note);
    EXPECT_TRUE(hasRow("9(13)  +9\xD6" "13  -9\xD6" "13  -9"));
    EXPECT_TRUE(hasRow("117+9\xD6" "13-9\xD6" "13-9"));
    EXPECT_TRUE(hasRow("108"));
    // The square of a binomial keeps its radical: no note; the binomial is written twice first.
    build(a603, 5, 3, 1);
    play(howtoa603);
    EXPECT_EQ(messages().front(), " Write the binomial twice. Use the FOIL method to find the product.");
    EXPECT_EQ(messages().back(), " Simplify. Combine like terms.");
    EXPECT_TRUE(spelled("=(3-\xD6" "7)(3-\xD6" "7)"));
    // The conjugate alone: one row, one explanation.
    build(a603, 7, 2, 2);
    EXPECT_EQ(transcript(), (Rows{"R (3V10-3)",
                                  "E  The conjugate looks like the binomial except the sign in middle is changed."}));
}

// Every level and type played to its end inside the box; for the products, the four partial
// products add up to the answer.
TEST_F(MultiplyingRadicalsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a603, howtoa603, {2, 1, 1, 4, 4, 4, 4}, solutionSeeds(15));
    std::mt19937 random(6031);
    for (std::int32_t lvl = 4; lvl <= 7; ++lvl) {
        for (std::int32_t type = 1; type <= 4; ++type) {
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                build(a603, lvl, type, seed);
                if (lvl == 7 && TIPE1 == 1) continue;
                play(howtoa603);
                const testing::LetterValues none;
                SCOPED_TRACE(P1 + P2 + P3 + P4 + " = " + ANS);
                ASSERT_TRUE(testing::sameValue(testing::displayValue(P1 + P2 + P3 + P4, none),
                                               testing::displayValue(ANS, none)));
            }
        }
    }
}

TEST_F(MultiplyingRadicalsTest, Screenshots)
{
    shootMidAndEnd(a603, howtoa603, 4, 2, 1, 3, "s603_level4");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(MultiplyingRadicalsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 0, 1, "12y{up}5{down}x{up}4{down}{sqrt}x{sqrt}", "right"},
        {2, 0, 1, "12x{up}4{down}y{up}5{down}{sqrt}x{sqrt}", "right"},
        {2, 0, 1, "12x{up}4{down}y{up}5{down}{sqrt}y{sqrt}", "wrong"},
        {5, 1, 1, "-6{sqrt}13{sqrt}+22", "right"},
        {5, 1, 1, "22+6{sqrt}13{sqrt}", "wrong"},  // a sign slip
        {7, 1, 1, "4", "right"},
        {7, 1, 1, "4.0", "right"},
    };
    testing::expectNotationVerdicts(a603, cases);
}

}  // namespace
}  // namespace vovevez
