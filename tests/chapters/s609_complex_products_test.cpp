// Section 6.9: the worked examples from scripted draws and records on fixed seeds, the answer keys
// evaluated as complex numbers against their problems over many seeds, typed answers (a result
// with a zero part among them), and the worked solutions row by row with the FOIL colour spans.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch06/ch06.h"
#include "complex_value.h"
#include "solution_support.h"
#include "solution_transcript.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ComplexProductsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using G = testing::GeneratorTest;

// The numbers drawn, as the table writes them: c(1),c(2),c(3),c(4) | X(0),X(1),X(2) | AMT1
std::string drawnNow()
{
    return std::to_string(c(1)) + "," + std::to_string(c(2)) + "," + std::to_string(c(3)) + "," +
           std::to_string(c(4)) + "|" + std::to_string(X(0)) + "," + std::to_string(X(1)) + "," +
           std::to_string(X(2)) + "|" + std::to_string(AMT1);
}

// Queues the common draws of one problem with the binomials c1 + c2 i and c3 + c4 i (every other
// number 1), then `more`.
void queueProducts(int c1, int c2, int c3, int c4, const std::vector<double>& more = {})
{
    const int cs[9] = {1, c1, c2, c3, c4, 1, 1, 1, 1};
    std::vector<double> draws;
    for (const int value : cs) {
        draws.push_back(G::drawOf(1, 1, 3));
        draws.push_back(G::drawOf(std::abs(value), 1, 5));
        draws.push_back(value < 0 ? 0.25 : 0.75);
    }
    draws.insert(draws.end(), more.begin(), more.end());
    platform::queueRnd(draws);
}

struct Example {
    int level, type;
    std::vector<int> cs;       // c1 to c4
    std::vector<double> more;  // the level's own draws
    const char *problem, *answer, *comparison;
};

void buildExample(const Example& e)
{
    G::clearProblemRecord();
    level = e.level;
    forceTIPE(e.type);
    queueProducts(e.cs[0], e.cs[1], e.cs[2], e.cs[3], e.more);
    runGenerator(a609);
}

const Example examples[] = {
    {1, 1, {1, 1, 1, 1}, {G::drawOf(6, 2, 15)}, "[-18][-2]", "-6", "-6"},
    {1, 1, {1, 1, 1, 1}, {G::drawOf(15, 2, 15)}, "[-75][-3]", "-15", "-15"},
    {1, 1, {1, 1, 1, 1}, {G::drawOf(2, 2, 15)}, "[-2][-2]", "-2", "-2"},
    {1, 2, {1, 1, 1, 1}, {G::drawOf(3, 2, 3), G::drawOf(5, 2, 11)}, "[-15][-5]", "-5[3]", "-5sqr[3]"},
    {2, 0, {1, 3, -2, 4}, {}, "3i(-2+4i)", "-12-6i", "-12-6i"},
    {2, 0, {1, -1, 2, 1}, {}, "-i(2+i)", "1-2i", "1-2i"},
    {3, 0, {4, 2, 3, 5}, {}, "(4+2i)(3+5i)", "2+26i", "2+26i"},
    // A real part 0 is left out.
    {3, 0, {2, -3, 3, -2}, {}, "(2-3i)(3-2i)", "-13i", "-13i"},
    {3, 0, {2, 3, 3, 2}, {}, "(2+3i)(3+2i)", "13i", "13i"},
    {4, 0, {3, -2, 1, 1}, {}, "(3-2i)", "3+2i", "3+2i"},
    {5, 0, {2, 3, 1, 1}, {}, "(2+3i)(2-3i)", "13", "13"},
    {6, 0, {1, 3, 2, 3}, {}, "6+9i/3i", "3-2i", "3-2i"},
    {7, 0, {1, 2, 2, -1}, {}, "\\5+10i/2-i\\", "5i", "5i"},
};

const char* instructionsAt(int lvl)
{
    return lvl == 4 ? "What is the conjugate of the binomial?" : lvl == 5 ? "Multiply the binomial by its conjugate." : "Simplify";
}

TEST_F(ComplexProductsTest, WorkedExamples)
{
    for (const Example& e : examples) {
        SCOPED_TRACE(::testing::Message() << "level " << e.level << ": " << e.problem);
        buildExample(e);
        EXPECT_EQ(TIPE, e.type);
        EXPECT_EQ(PROBLEM, e.problem);
        EXPECT_EQ(ANS, e.answer);
        EXPECT_EQ(CPT, e.comparison);
        EXPECT_EQ(altCPT, "");
        EXPECT_EQ(INSTRUCTIONS, instructionsAt(e.level));
        EXPECT_EQ(TOPlevel, 7);
    }
}

const Case cases[] = {
    {1, 1, 21, "1,-1,4,-3|14,2,3|98", "[-98][-2]", "-14", "-14", ""},
    {1, 2, 22, "5,4,2,-4|9,2,1|0", "[-18][-9]", "-9[2]", "-9sqr[2]", ""},
    {3, 0, 23, "4,1,3,-5|3,3,3|0", "(4+i)(3-5i)", "17-17i", "17-17i", ""},
    {6, 0, 24, "5,4,-5,3|3,2,3|0", "-20+12i/4i", "3+5i", "3+5i", ""},
    // The numerator is scaled by c3^2 + c4^2 = 5.
    {7, 0, 25, "20,-5,2,1|1,7,-6|0", "\\20-5i/2+i\\", "7-6i", "7-6i", ""},
};

TEST_F(ComplexProductsTest, RecordsOnFixedSeeds)
{
    expectRecords(a609, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(INSTRUCTIONS, instructionsAt(c.level));
        EXPECT_EQ(maxTIPE, c.level == 1 ? 2 : 0);
    });
    // Above the top level the generator builds level 7.
    build(a609, 9, 0, 1);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(PROBLEM.front(), '\\');
}

// Over every level and type: the problem and the key are one complex number (at level 4 the key is
// the problem's conjugate); no part of the answer is 0 or written with a leading 0.
TEST_F(ComplexProductsTest, AnswerKeysAsComplexNumbersOverManySeeds)
{
    const std::regex zeroPart("(^|[^0-9])0(i|$|[-+])");
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 1000);
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        for (std::int32_t type = lvl == 1 ? 1 : 0; type <= (lvl == 1 ? 2 : 0); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a609, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                ASSERT_EQ(TIPE, type);
                ASSERT_EQ(ANS, lvl == 1 && type == 2 ? CPT.substr(0, CPT.find("sqr")) + CPT.substr(CPT.find('[')) : CPT);
                const auto key = testing::complexValue(CPT);
                const auto problem = testing::complexValue(PROBLEM);
                ASSERT_TRUE(key && problem);
                ASSERT_TRUE(testing::sameComplex(lvl == 4 ? std::conj(*problem) : *problem, key));
                ASSERT_FALSE(std::regex_search(CPT, zeroPart));
                ASSERT_NE(CPT[0], '0');
                // A whole complex number, except the root of level 1 type 2.
                if (!(lvl == 1 && type == 2)) {
                    ASSERT_NEAR(key->real(), std::round(key->real()), 1e-9);
                    ASSERT_NEAR(key->imag(), std::round(key->imag()), 1e-9);
                }
                if (lvl == 1) {
                    ASSERT_EQ(maxTIPE, 2);
                    // Type 2 always ends in a radical of 2 or 3.
                    if (type == 2) { ASSERT_TRUE(std::regex_match(CPT, std::regex("-[0-9]+sqr\\[[23]\\]"))); }
                }
                if (lvl == 3) { ASSERT_FALSE(c(3) == c(1) && c(4) == -c(2)); }
                if (lvl == 5) { ASSERT_NEAR(key->imag(), 0, 1e-9); }
                if (lvl == 7) {
                    const std::int32_t denominator = c(3) * c(3) + c(4) * c(4);
                    ASSERT_TRUE(denominator == 2 || denominator == 5 || denominator == 8 || denominator == 10);
                    ASSERT_GT(c(3), 0);
                }
            }
        }
    }
}

TEST_F(ComplexProductsTest, TypedAnswers)
{
    const struct {
        Example example;
        const char* keys;
        const char* verdict;
    } typed[] = {
        {examples[3], "-5{sqrt}3{sqrt}", "right"},
        {examples[3], "-{sqrt}75{sqrt}", "wrong"},
        {examples[6], "2+26i", "right"},
        {examples[7], "-13i", "right"},
        {examples[7], "0-13i", "right"},
        {examples[7], "13i", "wrong"},
        {examples[12], "5i", "right"},
        {examples[12], "0+5i", "right"},
        {examples[10], "13", "right"},
    };
    for (const auto& t : typed) {
        buildExample(t.example);
        EXPECT_EQ(testing::typedVerdict(t.keys), t.verdict) << t.keys << " for " << PROBLEM;
    }
}

// Level 1 types come in order; levels 2 to 7 leave the type to the lesson cycle.
TEST_F(ComplexProductsTest, OnlyLevelOneHasTypes)
{
    for (const std::int32_t right : {0, 1}) {
        clearProblemRecord();
        level = 1;
        correct = right;
        TIPES.clear();
        platform::Randomize(3);
        runGenerator(a609);
        EXPECT_EQ(TIPE, right + 1);
        EXPECT_EQ(maxTIPE, 2);
    }
    build(a601, 1, 0, 1);
    build(a609, 3, 0, 1);
    EXPECT_EQ(TIPE, 0);
    EXPECT_EQ(maxTIPE, 0);
    EXPECT_EQ(TIPES, "");
}

class ProductsTranscript : public testing::SolutionTest {
public:
    std::vector<std::string> transcriptOf(const Example& e)
    {
        buildExample(e);
        std::vector<std::string> out = testing::solutionTranscript(*this, howtoa609);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        return out;
    }
};

const std::string removeEach = "E Remove each negative and replace each with an i on the outside.";
const std::string multiplyImaginary = "E Multiply the imaginary numbers.";
const std::string replaceSquare = "E Replace i\x1E" "2\x1F with -1.";
const std::string underOne = "E  Put both radicands under one radical.";
const std::string multiply = "E  Multiply.";
const std::string useFoil = "E Use the word FOIL to multiply 2 binomials.";
const std::string firstTerms = "E  Start with the letter F for the first terms.";
const std::string outerTerms = "E  Next use O and multiply the outer terms.";
const std::string innerTerms = "E  Continue with I and multiply the inner terms.";
const std::string lastTerms = "E  Finish with L and multiply the last terms.";
const std::string combineMiddle = "E  Combine the 2 middle terms. ";
const std::string replaceNoStop = "E Replace i\x1E" "2\x1F with -1";
const std::string simplify = "E Simplify.";

TEST_F(ProductsTranscript, WorkedExamplesRowByRow)
{
    using Rows = std::vector<std::string>;
    EXPECT_EQ(transcriptOf(examples[0]),
              (Rows{"R =iV18  iV2", removeEach, "R =i2V18V2", multiplyImaginary, "R =-V18V2", replaceSquare,
                    "R =-V(18)(2)", underOne, "R =-V36", multiply, "R =-6", "E  Simply the square root."}));
    EXPECT_EQ(transcriptOf(examples[3]),
              (Rows{"R =iV15  iV5", removeEach, "R =i2V15V5", multiplyImaginary, "R =-V15V5", replaceSquare,
                    "R =-V(15)(5)", underOne, "R =-V75", multiply, "R =-V(25)(3)",
                    "E Factor the radicand using the largest square possible.", "R =-V25V3", "E Split into 2 radicals.",
                    "R =-5V3", "E Simplify the first radical."}));
    EXPECT_EQ(transcriptOf(examples[4]),
              (Rows{"R =-6i+12i2", "E Distribute. Multiply each term of the binomial by  3i", "R =-6i+12(-1)",
                    replaceSquare, "R =-6i-12", simplify, "R =-12-6i",
                    "E Rewrite starting with the REAL part and ending the imaginary part."}));
    // The last line (problem = answer) has no explanation of its own.
    EXPECT_EQ(transcriptOf(examples[6]),
              (Rows{useFoil, "R First terms:    (4+2i)(3+5i)=12", firstTerms, "R Outer terms:    (4+2i)(3+5i)=20i",
                    outerTerms, "R Inner terms:    (4+2i)(3+5i)=6i", innerTerms,
                    "R Last terms:    (4+2i)(3+5i)=10i2", "R (4+2i)(3+5i)=12+20i+6i+10i2", lastTerms,
                    "R (4+2i)(3+5i)=12+26i+10i2", combineMiddle, "R (4+2i)(3+5i)=12+26i+10(-1)", replaceNoStop,
                    "R (4+2i)(3+5i)=12+26i-10", simplify, "R (4+2i)(3+5i)=2+26i"}));
    // A real part 0: the last line shows the imaginary part alone.
    EXPECT_EQ(transcriptOf(examples[7]).back(), "R (2-3i)(3-2i)=-13i");
    EXPECT_EQ(transcriptOf(examples[9]),
              (Rows{"R (3-2i)", "E Change the sign in the middle.", "R (3+2i)",
                    "E The conjugate has the opposite sign in the middle."}));
    EXPECT_EQ(redPieces(), (Rows{"-", "+"}));
    // The middle terms cancel, and the later lines carry none.
    EXPECT_EQ(transcriptOf(examples[10]),
              (Rows{"E If you multiply by the conjugate you eliminate i and get a real number. Use the word FOIL to "
                    "multiply 2 binomials.",
                    "R First terms:    (2+3i)(2-3i)=4", firstTerms, "R Outer terms:    (2+3i)(2-3i)=-6i", outerTerms,
                    "R Inner terms:    (2+3i)(2-3i)=6i", innerTerms, "R Last terms:    (2+3i)(2-3i)=-9i2",
                    "R (2+3i)(2-3i)=4-6i+6i-9i2", lastTerms, "R (2+3i)(2-3i)=4-9i2",
                    "E  Combine the 2 middle terms. They cancel out each other !", "R (2+3i)(2-3i)=4-9(-1)",
                    replaceNoStop, "R (2+3i)(2-3i)=4+9", simplify, "R (2+3i)(2-3i)=13"}));
    // Fractions side by side: the rows of numerators, bars' "=" signs and denominators hold several
    // steps each.
    EXPECT_EQ(transcriptOf(examples[11]),
              (Rows{"R 3i", "R i(6+9i) 6i+9i2 6i+9(-1)", "R 3ii  3i2  3(-1)",
                    "E The fraction needs to be simplified because the denominator has i. Eliminate the imaginary "
                    "number i in the denominator. Multiply both parts of the fraction by i",
                    "R = =", simplify, replaceNoStop, "R =", "R -9+6i", "R -3", "E Simplify", "R =3-2i",
                    "E Divide."}));
    EXPECT_EQ(transcriptOf(examples[12]),
              (Rows{"R 2-i (2-i)(2+i)  4-i2", "R = =",
                    "E The fraction needs to be simplified because the denominator has i. Multiply the numerator and "
                    "the denominator by the conjugate of 2-i",
                    "E Use FOIL for the numerator. The denominator is the difference of squares.", "R = = =",
                    "R 10+5i+20i+10(-1) 10+5i+20i-10 0+25i", "R 4-(-1)  5  5", "E Replace i\x1E" "2\x1F with -1 and simplify.",
                    simplify, "E Combine like terms.", "R =5i", "E Divide."}));
}

// The FOIL spans: F the real parts, O the first real part and the second imaginary term, I the
// first imaginary term and the second real part, L both imaginary terms. A negative second real
// part is coloured with its sign, and the O and L spans start after it.
TEST_F(ProductsTranscript, FoilSpans)
{
    using Rows = std::vector<std::string>;
    transcriptOf(examples[6]);
    EXPECT_EQ(redPieces(), (Rows{"F,4,3", "O,4,+5i", "I,+2i,3", "L,+2i,+5i", "", "+26i", "+26i", "", ""}));
    transcriptOf({3, 0, {4, 2, -3, 5}, {}, "", "", ""});
    EXPECT_EQ(redPieces(), (Rows{"F,4,-3", "O,4,+5i", "I,+2i,-3", "L,+2i,+5i", "", "+14i", "+14i", "", ""}));
}

TEST_F(ProductsTranscript, NothingShownOutsideTheLevels)
{
    for (const std::int32_t lvl : {0, 8}) {
        build(a609, 2, 0, 1);
        level = lvl;
        play(howtoa609);
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(solutionRuns(), "");
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
}

TEST_F(ComplexProductsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a609, howtoa609, {2, 1, 1, 1, 1, 1, 1}, solutionSeeds(15));
}

TEST_F(ComplexProductsTest, Screenshots)
{
    shootMidAndEnd(a609, howtoa609, 3, 0, 23, 3, "s609_level3");
    shootMidAndEnd(a609, howtoa609, 7, 0, 25, 2, "s609_level7");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ComplexProductsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 0, 1, "-9i-9", "right"},
        {2, 0, 1, "-9+9i", "wrong"},
        {4, 0, 1, "3i+3", "right"},
        {4, 0, 1, "3-3i", "wrong"},
        {7, 0, 1, "4i+6", "right"},
        {7, 0, 1, "6+4", "wrong"},
    };
    testing::expectNotationVerdicts(a609, cases);
}

}  // namespace
}  // namespace vovevez
