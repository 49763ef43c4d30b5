// Section 6.8: the worked examples from scripted draws and records on fixed seeds, the answer keys
// evaluated as complex numbers against their problems over many seeds, the problem types of levels
// 5 and 6, typed answers, and the worked solutions row by row with their colour spans.
#include <gtest/gtest.h>

#include <algorithm>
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

using ComplexSumsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using G = testing::GeneratorTest;

// The numbers drawn, as the table writes them: X(0),X(1),X(2),X(3) | AMT1,AMT2,amt3,AMT4
std::string drawnNow()
{
    return std::to_string(X(0)) + "," + std::to_string(X(1)) + "," + std::to_string(X(2)) + "," +
           std::to_string(X(3)) + "|" + std::to_string(AMT1) + "," + std::to_string(AMT2) + "," +
           std::to_string(amt3) + "," + std::to_string(AMT4);
}

// Queues the draws of one problem: the square factors X(0) and X(2), the base radicands X(1) and
// X(3) (2, 3 or 5), the amounts A1 to A4 with their signs, then `more`.
void queueSums(int x0, int x2, int x1, int x3, const std::vector<int>& amounts, const std::vector<double>& more = {})
{
    const auto place = [](int radicand) { return radicand == 2 ? 1 : radicand == 3 ? 2 : 3; };
    std::vector<double> draws{G::drawOf(x0, 2, 9), G::drawOf(x2, 2, 9), G::drawOf(place(x1), 1, 3),
                              G::drawOf(place(x3), 1, 3)};
    for (const int a : amounts) {
        draws.push_back(G::drawOf(std::abs(a), 2, 10));
        draws.push_back(a < 0 ? 0.01 : 0.99);
    }
    draws.insert(draws.end(), more.begin(), more.end());
    platform::queueRnd(draws);
}

struct Example {
    int level, type, x0, x2, x1, x3;
    std::vector<int> amounts;  // A1, A2, A3, A4
    std::vector<double> more;
    const char *problem = "", *answer = "", *comparison = "", *alternative = "";
};

// The worked examples of the section, each built from its own numbers.
TEST_F(ComplexSumsTest, WorkedExamples)
{
    const double below = 0.25;
    const Example examples[] = {
        {1, 0, 4, 6, 2, 3, {3, -5, 4, 6}, {}, "3[-2]-5[-2]", "-2i[2]", "-2isqr[2]", ""},
        {2, 0, 4, 6, 3, 2, {-4, 9, 4, 6}, {}, "-4[-3x]+9[-3x]", "5i[3x]", "5isqr[3x]", ""},
        {3, 0, 3, 5, 2, 3, {4, 7, 4, 6}, {below}, "[-18]-[-50]", "-2i[2]", "-2isqr[2]", ""},
        {4, 0, 4, 2, 5, 3, {2, -3, 4, 6}, {}, "2[-80]-3[-20]", "2i[5]", "2isqr[5]", ""},
        {5, 2, 4, 6, 2, 3, {3, -4, -7, 6}, {}, "3[-2]-4[-3]-7[-2]", "-4i[2]-4i[3]", "-4isqr[2]-4isqr[3]",
         "-4isqr[3]-4isqr[2]"},
        {6, 1, 4, 6, 5, 3, {3, -2, 6, 6}, {}, "[-45]-[-20]+[-180]", "7i[5]", "7isqr[5]", ""},
        {6, 2, 4, 6, 5, 3, {3, -2, 6, 6}, {}, "[-45]-[-12]+[-180]", "9i[5]-2i[3]", "9isqr[5]-2isqr[3]",
         "-2isqr[3]+9isqr[5]"},
        {7, 0, 4, 6, 2, 3, {-3, 7, 4, -5}, {}, "`(4-3[-2])-(-5+7[-2])", "9-10i[2]", "9-10isqr[2]", ""},
        {8, 0, 2, 5, 3, 2, {3, -4, -2, 6}, {}, "`(-2+3[-12])-(6-4[-75])", "-8+26i[3]", "-8+26isqr[3]", ""},
        // Equal real parts: the imaginary term alone, no real part 0.
        {7, 0, 4, 6, 2, 3, {-3, 7, 4, 4}, {}, "`(4-3[-2])-(4+7[-2])", "-10i[2]", "-10isqr[2]", ""},
        // A combined coefficient 1 is not written.
        {1, 0, 4, 6, 3, 2, {6, -5, 4, 6}, {}, "6[-3]-5[-3]", "i[3]", "isqr[3]", ""},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(::testing::Message() << "level " << e.level << ": " << e.problem);
        clearProblemRecord();
        level = e.level;
        forceTIPE(e.type);
        queueSums(e.x0, e.x2, e.x1, e.x3, e.amounts, e.more);
        runGenerator(a608);
        EXPECT_EQ(TIPE, e.type);
        EXPECT_EQ(PROBLEM, e.problem);
        EXPECT_EQ(ANS, e.answer);
        EXPECT_EQ(CPT, e.comparison);
        EXPECT_EQ(altCPT, e.alternative);
        EXPECT_EQ(TOPlevel, 8);
    }
}

const Case cases[] = {
    {1, 0, 11, "4,3,7,2|-6,-9,-10,4", "-6[-3]-9[-3]", "-15i[3]", "-15isqr[3]", ""},
    // Level 3 replaces the second amount by a sign.
    {3, 0, 12, "6,2,9,5|9,1,-4,10", "[-72]+[-162]", "15i[2]", "15isqr[2]", ""},
    {5, 1, 13, "8,3,4,2|9,-8,3,6", "9[-3]-8[-3]+3[-3]", "4i[3]", "4isqr[3]", ""},
    {6, 2, 14, "5,2,2,3|10,-2,10,3", "[-200]-[-12]+[-200]", "20i[2]-2i[3]", "20isqr[2]-2isqr[3]",
     "-2isqr[3]+20isqr[2]"},
    {8, 0, 15, "6,3,8,2|3,-9,5,3", "`(5+3[-108])-(3-9[-192])", "2+90i[3]", "2+90isqr[3]", ""},
};

TEST_F(ComplexSumsTest, RecordsOnFixedSeeds)
{
    expectRecords(a608, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(INSTRUCTIONS, "");
        EXPECT_EQ(maxTIPE, c.level == 5 || c.level == 6 ? 2 : 0);
    });
    // A level outside the section builds nothing; the lesson cycle brings it back.
    build(a608, 9, 0, 1);
    EXPECT_EQ(PROBLEM, "");
    EXPECT_EQ(TOPlevel, 8);
}

// Over every level and type: the problem, the shown answer and both keys are one complex number;
// the key has no coefficient 0 and no leading 0; every radicand of the answer is a base radicand.
TEST_F(ComplexSumsTest, AnswerKeysAsComplexNumbersOverManySeeds)
{
    const std::regex zeroCoefficient("(^|[^0-9])0(i|sqr|$|[-+])");
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 1000);
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        const bool typed = lvl == 5 || lvl == 6;
        for (std::int32_t type = typed ? 1 : 0; type <= (typed ? 2 : 0); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a608, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                ASSERT_EQ(TIPE, type);
                const auto key = testing::complexValue(CPT);
                ASSERT_TRUE(key);
                ASSERT_TRUE(testing::sameComplex(testing::complexValue(PROBLEM), key));
                ASSERT_TRUE(testing::sameComplex(testing::complexValue(ANS), key)) << ANS;
                ASSERT_GT(std::abs(key->imag()), 1e-9);
                ASSERT_FALSE(std::regex_search(CPT, zeroCoefficient));
                ASSERT_NE(CPT[0], '0');
                ASSERT_EQ(PROBLEM.find(' '), std::string::npos);
                ASSERT_EQ(altCPT.empty(), type != 2);
                if (type == 2) {
                    ASSERT_TRUE(testing::sameComplex(testing::complexValue(altCPT), key)) << altCPT;
                    ASSERT_NE(altCPT, CPT);
                }
                // Levels 7 and 8: a real part exactly when the two real parts differ.
                if (lvl >= 7) { ASSERT_EQ(std::abs(key->real()) > 1e-9, amt3 != AMT4); }
                ASSERT_NE(X(0), X(2));
                ASSERT_NE(X(1), X(3));
                // Every radicand of the answer is the base radicand X(1) (or X(3) for the unlike term).
                const std::regex root("sqr\\[([0-9]+)x?\\]");
                for (auto it = std::sregex_iterator(CPT.begin(), CPT.end(), root); it != std::sregex_iterator(); ++it) {
                    const int radicand = std::stoi((*it)[1]);
                    ASSERT_TRUE(radicand == X(1) || (type == 2 && radicand == X(3))) << CPT;
                }
            }
        }
    }
}

// Levels 5 and 6 choose of two types with the lesson's chooser, whatever an earlier section left,
// and both come up; the other levels leave the type to the lesson cycle.
TEST_F(ComplexSumsTest, LevelsFiveAndSixChooseOfTwoTypes)
{
    for (const std::int32_t lvl : {5, 6}) {
        std::set<std::int32_t> seen;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a601, 1, 0, seed);
            TIPES.clear();
            build(a608, lvl, 0, seed);
            ASSERT_EQ(maxTIPE, 2);
            ASSERT_EQ(TIPES.size(), 2u);
            seen.insert(TIPE);
        }
        EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2}));
    }
    for (const std::int32_t lvl : {1, 4, 7, 8}) {
        build(a601, 1, 0, 1);
        build(a608, lvl, 0, 1);
        EXPECT_EQ(TIPE, 0);
        EXPECT_EQ(maxTIPE, 0);
        EXPECT_EQ(TIPES, "");
    }
}

TEST_F(ComplexSumsTest, TypedAnswers)
{
    const auto seedOf = [](std::int32_t lvl, std::int32_t type, const std::function<bool()>& wanted) {
        const std::uint64_t seed = seedWhere(a608, lvl, type, wanted);
        EXPECT_NE(seed, 0u);
        return seed;
    };
    // Level 5 type 2, either order of the two terms.
    const std::uint64_t unlike = seedOf(5, 2, [] { return true; });
    build(a608, 5, 2, unlike);
    const std::string first = ANS.substr(0, ANS.find_first_of("+-", 1)), second = ANS.substr(first.size());
    const std::string swapped = (second[0] == '+' ? second.substr(1) : second) + (first[0] == '-' ? "" : "+") + first;
    const auto keys = [](std::string shown) {
        std::string out;
        for (std::size_t n = 0; n < shown.size(); ++n) out += shown[n] == '[' || shown[n] == ']' ? "{sqrt}" : std::string(1, shown[n]);
        return out;
    };
    EXPECT_EQ(testing::typedVerdict(keys(ANS)), "right") << ANS;
    EXPECT_EQ(testing::typedVerdict(keys(swapped)), "right") << swapped;
    // Levels 7 and 8: the real part first, and a wrong sign rejected.
    build(a608, 7, 0, 11);
    EXPECT_EQ(testing::typedVerdict(keys(ANS)), "right") << ANS;
    const std::uint64_t equalReals = seedOf(7, 0, [] { return amt3 == AMT4; });
    build(a608, 7, 0, equalReals);
    EXPECT_EQ(ANS.find('0'), ANS.find("10"));
    EXPECT_EQ(testing::typedVerdict(keys(ANS)), "right") << ANS;
    EXPECT_EQ(testing::typedVerdict("0" + std::string(ANS[0] == '-' ? "" : "+") + keys(ANS)), "right") << ANS;
    std::string negated = ANS[0] == '-' ? keys(ANS.substr(1)) : "-" + keys(ANS);
    EXPECT_EQ(testing::typedVerdict(negated), "wrong") << negated;
}

// A display text as the box rows show it: the hard blank as a blank, a radical as its sign
// before the radicand.
std::string shownInBox(std::string text)
{
    for (char& ch : text)
        if (ch == '`') ch = ' ';
    for (char& ch : text)
        if (ch == '[' || ch == ']') ch = ch == '[' ? '\xD6' : '\0';
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    return text;
}

// The solution's transcript for a problem built from its own numbers.
class SumsTranscript : public testing::SolutionTest {
public:
    std::vector<std::string> transcriptOf(const Example& e)
    {
        clearProblemRecord();
        level = e.level;
        forceTIPE(e.type);
        queueSums(e.x0, e.x2, e.x1, e.x3, e.amounts, e.more);
        runGenerator(a608);
        std::vector<std::string> out = testing::solutionTranscript(*this, howtoa608);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        return out;
    }
};

const std::string rewrite = "E Remove the negative sign under the radical and insert an i outside the radical.";
const std::string alike = "E  The radicands are alike. Just combine the coefficients.";
const std::string simplify = "E  Simplify.";
const std::string factorEach = "E  Factor each radicand starting with a square.";
const std::string simplifyEach = "E  Simplify each radical with a square radicand.";
const std::string middleDiffers = "E  The middle term's radicand is different from the other two.";
const std::string combineAlike = "E  Combine the radicands that are alike. Just combine the coefficients.\r The term "
                                 "with the different radicand cannot be combined.";
const std::string removeParentheses =
    "E Remove parentheses. Change the sign of each term in the second binomial.";

// Every "=" that begins a row stands on one column.
void expectEqualsOnOneColumn(std::size_t fromRun)
{
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    double column = -1;
    for (std::size_t n = fromRun; n < record.size(); ++n) {
        if (record[n].kind != platform::DrawKind::Text || record[n].text.rfind('=', 0) != 0) continue;
        if (column < 0) column = record[n].x;
        EXPECT_NEAR(record[n].x, column, 30) << record[n].text;
    }
    EXPECT_GT(column, 0);
}

TEST_F(SumsTranscript, WorkedExamplesRowByRow)
{
    using Rows = std::vector<std::string>;
    const struct {
        Example example;
        Rows rows;
    } solutions[] = {
        {{1, 0, 4, 6, 2, 3, {3, -5, 4, 6}, {}},
         {"R =3iV2-5iV2", rewrite, "R =(3-5)iV2", alike, "R =-2iV2", simplify}},
        {{2, 0, 4, 6, 3, 2, {-4, 9, 4, 6}, {}},
         {"R =-4iV3x+9iV3x", rewrite, "R =(-4+9)iV3x", alike, "R =5iV3x", simplify}},
        // The first term has no coefficient.
        {{3, 0, 3, 5, 2, 3, {4, 7, 4, 6}, {0.25}},
         {"R =iV18-iV50", rewrite, "R =iV9V2-iV25V2", factorEach, "R =(3)iV2-5iV2", simplifyEach, "R =-2iV2",
          simplify}},
        {{4, 0, 4, 2, 5, 3, {2, -3, 4, 6}, {}},
         {"R =2iV80-3iV20", rewrite, "R =2iV16V5-3iV4V5", factorEach, "R =2(4)iV5-3(2)iV5", simplifyEach,
          "R =8iV5-6iV5", "E  Multiply.", "R =2iV5", "E  Combine."}},
        {{5, 1, 4, 6, 2, 3, {3, -4, -7, 6}, {}},
         {"R =3iV2-4iV2-7iV2", rewrite, "R =(3-4-7)iV2", alike, "R =-8iV2", simplify}},
        // Type 2 spends a step on the explanation alone.
        {{5, 2, 4, 6, 2, 3, {3, -4, -7, 6}, {}},
         {"R =3iV2-4iV3-7iV2", rewrite, middleDiffers, "R =(3-7)iV2-4iV3", combineAlike, "R =-4iV2-4iV3", simplify}},
        {{6, 1, 4, 6, 5, 3, {3, -2, 6, 6}, {}},
         {"R =iV45-iV20+iV180", rewrite, "R =iV9V5-iV4V5+iV36V5", factorEach, "R =(3)iV5-2iV5+6iV5", simplifyEach,
          "R =(3-2+6)iV5", alike, "R =7iV5", simplify}},
        {{6, 2, 4, 6, 5, 3, {3, -2, 6, 6}, {}},
         {"R =iV45-iV12+iV180", rewrite, "R =iV9V5-iV4V3+iV36V5", factorEach, "R =(3)iV5-2iV3+6iV5", simplifyEach,
          middleDiffers, "R =(3+6)iV5-2iV3", combineAlike, "R =9iV5-2iV3", simplify}},
        {{7, 0, 4, 6, 2, 3, {-3, 7, 4, -5}, {}},
         {"R = (4-3iV2)-(-5+7iV2)", rewrite, "R =4-3iV2+5-7iV2", removeParentheses, "R =4+5+(-3-7)iV2",
          "E Combine the real parts then combine the imaginary parts.", "R =9-10iV2", simplify}},
        {{8, 0, 2, 5, 3, 2, {3, -4, -2, 6}, {}},
         {"R = (-2+3iV12)-(6-4iV75)", rewrite, "R =-2+3iV12-6+4iV75", removeParentheses, "R =-2+3iV4V3-6+4iV25V3",
          factorEach, "R =-2+3(2)iV3-6+4(5)iV3", simplifyEach, "R =-2-6+6iV3+20iV3", "E  Multiply.", "R =-8+26iV3",
          "E  Combine."}},
    };
    for (const auto& s : solutions) {
        SCOPED_TRACE(::testing::Message() << "level " << s.example.level << " type " << s.example.type);
        EXPECT_EQ(transcriptOf(s.example), s.rows);
        // The last row is "=" followed by the answer.
        EXPECT_EQ(boxRows().back(), "=" + shownInBox(ANS));
        expectEqualsOnOneColumn(statementRuns);
    }
}

// Levels 7 and 8 colour the real parts: level 7 in the two lines after the rewrite, level 8 from
// the rewrite up to the multiplied line, where both real parts share one span.
TEST_F(SumsTranscript, RealPartsInColour)
{
    using Rows = std::vector<std::string>;
    transcriptOf({7, 0, 4, 6, 2, 3, {-3, 7, 4, -5}, {}});
    EXPECT_EQ(redPieces(), (Rows{"", "4,+5", "4+5", ""}));
    transcriptOf({8, 0, 2, 5, 3, 2, {3, -4, -2, 6}, {}});
    EXPECT_EQ(redPieces(), (Rows{"-2,6", "-2,-6", "-2,-6", "-2,-6", "-2-6", ""}));
}

TEST_F(SumsTranscript, NothingShownWithoutAType)
{
    build(a608, 5, 1, 13);
    TIPE = 0;
    play(howtoa608);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(solutionRuns(), "");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(ComplexSumsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a608, howtoa608, {1, 1, 1, 1, 2, 2, 1, 1}, solutionSeeds(15));
}

TEST_F(ComplexSumsTest, Screenshots) { shootMidAndEnd(a608, howtoa608, 8, 0, 15, 3, "s608_level8"); }

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ComplexSumsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "-4{sqrt}5{sqrt}i", "right"},
        {1, 0, 1, "4i{sqrt}5{sqrt}", "wrong"},
        {7, 0, 1, "14i{sqrt}5{sqrt}-1", "right"},
        {7, 0, 1, "-1+14{sqrt}5{sqrt}i", "right"},
        {7, 0, 1, "-1-14i{sqrt}5{sqrt}", "wrong"},
    };
    testing::expectNotationVerdicts(a608, cases);
}

}  // namespace
}  // namespace vovevez
