// Section 4.8: the generator's records on fixed seeds and the worked examples, the answer keys
// checked by multiplying back over many seeds, and the long division laid out in the solution
// grid cell by cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch04/ch04.h"
#include "polynomial_draws.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using DivideTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The coefficients drawn, as the table writes them: c(0),...,c(8),G(1)|Q|R
std::string drawnNow()
{
    std::string out;
    for (int n = 0; n <= 8; ++n) out += std::to_string(c(n)) + ",";
    return out + G(1) + "|" + Q + "|" + R;
}

const Case cases[] = {
    // A number divisor's letter slot is empty.
    {1, 1, 3, "-4,1,4,0,1,-4,-2,4,-3,m|m\x1E" "2\x1F" "|m", "-4m\x1E" "2\x1F" "-16m/-4m", "m+4", "m+4", ""},
    {1, 5, 3, "-4,1,4,4,1,-4,-2,4,-3,m|m\x1E" "2\x1F" "|m",
     "-4m\x1E" "2\x1F" "-16m\x1E" "3\x1F" "n\x1E" "3\x1F" "-16mn\x1E" "2\x1F" "/-4m",
     "m+4m\x1E" "2\x1F" "n\x1E" "3\x1F" "+4n\x1E" "2\x1F", "m+4m^{2}n^{3}+4n^{2}", ""},
    // No middle term: the placeholder +0m and R.
    {2, 3, 3, "-4,1,-1,1,1,-4,-2,4,-3,m||m", "m\x1E" "2\x1F" "-1/m-1", "m+1", "m+1", ""},
    // Two letters with c3 = 1: shown as +1n, compared without the 1.
    {2, 6, 3, "-4,1,4,4,1,-4,-2,4,-3,m||", "4m\x1E" "2\x1F" "+17mn+4n\x1E" "2\x1F" "/m+4n", "4m+1n", "4m+n", ""},
    {3, 1, 3, "1,2,1,-2,4,1,0,0,8,x|x\x1E" "2\x1F" "|x", "+8+x\x1E" "3\x1F" "/x+2", "x\x1E" "2\x1F" "-2x+4",
     "x^{2}-2x+4", ""},
    {4, 3, 3, "3,3,-3,3,1,-9,0,12,3,x|x\x1E" "2\x1F" "|", "+12x-9x\x1E" "3\x1F" "+3/3x+3",
     "-3x\x1E" "2\x1F" "+3x+1", "-3x^{2}+3x+1", ""},
};

TEST_F(DivideTest, RecordsOnFixedSeeds)
{
    expectRecords(a408, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(INSTRUCTIONS, c.level == 1 ? "Divide the polynomial by the monomial."
                                             : "Divide the polynomial by the polynomial.");
        if (c.level == 3) {
            EXPECT_EQ(p3TERM(2), "+0x\x1E" "2\x1F");
            EXPECT_EQ(p3TERM(1), "+0x");
        }
    });
    build(a408, 6, 1, 3);
    EXPECT_EQ(TOPlevel, 4);
    EXPECT_EQ(level, 4);
}

TEST_F(DivideTest, WorkedExamples)
{
    const struct {
        int level, type;
        std::vector<int> coefficients, xs;
        const char* problem;
        const char* answer;
        const char* comparison;
    } examples[] = {
        {1, 2, {3, 2, -4}, {2, 3, 1}, "6x\x1E" "5\x1F" "-12x\x1E" "3\x1F" "/3x\x1E" "2\x1F", "2x\x1E" "3\x1F" "-4x",
         "2x^{3}-4x"},
        {2, 2, {1, 2, 3, 1, -4}, {}, "2x\x1E" "2\x1F" "-5x-12/2x+3", "x-4", "x-4"},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.problem);
        clearProblemRecord();
        level = e.level;
        forceTIPE(e.type);
        testing::queuePolynomialDraws(e.coefficients, e.xs, {}, false, {});
        runGenerator(a408);
        EXPECT_EQ(PROBLEM, e.problem);
        EXPECT_EQ(ANS, e.answer);
        EXPECT_EQ(CPT, e.comparison);
    }
    // 3x³+7x²-4 over x+2: the dividend shuffled, the missing x kept as a +0x placeholder.
    clearProblemRecord();
    level = 3;
    forceTIPE(2);
    testing::queuePolynomialDraws({1, 2, 3, 1, -2}, {}, {}, false, {});
    runGenerator(a408);
    EXPECT_EQ(Poly3, "3x\x1E" "3\x1F" "+7x\x1E" "2\x1F" "-4");
    EXPECT_EQ(PROBLEM.substr(PROBLEM.find('/')), "/x+2");
    EXPECT_EQ(ANS, "3x\x1E" "2\x1F" "+x-2");
    EXPECT_EQ(CPT, "3x^{2}+x-2");
    EXPECT_EQ(p3TERM(1), "+0x");
    EXPECT_EQ(R, "x");
    EXPECT_EQ(Q, "");
}

// The quotient times the divisor is the dividend, and the problem equals the key, at several
// integer points; the key's terms stand in order; the placeholders name the missing powers.
TEST_F(DivideTest, AnswerKeysOverManySeeds)
{
    const int types[] = {5, 6, 3, 3};
    const int points[][2] = {{2, -3}, {-5, 7}, {3, 4}, {7, 2}};
    for (int lvl = 1; lvl <= 4; ++lvl) {
        for (int type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a408, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                const std::size_t bar = PROBLEM.find('/');
                ASSERT_NE(bar, std::string::npos);
                const std::string dividend = PROBLEM.substr(0, bar);
                ASSERT_EQ(PROBLEM.substr(bar + 1), Poly1);
                for (const auto& point : points) {
                    const std::map<char, Exact> at = testing::twoLetterPoint(point[0], point[1]);
                    const auto key = testing::exactValue(CPT, at);
                    const auto divisor = testing::exactValue(Poly1, at);
                    const auto top = testing::exactValue(dividend, at);
                    ASSERT_TRUE(key && key->valid && divisor && top) << CPT << " " << Poly1 << " " << dividend;
                    ASSERT_EQ(*key * *divisor, *top) << CPT << " times " << Poly1 << " is not " << dividend;
                    ASSERT_EQ(testing::exactValue(ANS, at), key) << ANS;
                    ASSERT_EQ(testing::exactValue(Poly3, at), top) << Poly3;
                }
                const std::vector<std::string> terms = testing::termsOf(CPT);
                const char a = G(1)[0];
                if (lvl == 1) {
                    ASSERT_NE(Poly1, "1");
                    // The quotient's terms in the order c(1), c(2), c(3).
                    std::vector<int> wanted;
                    for (int k = 1; k <= 3; ++k)
                        if (c(k) != 0) wanted.push_back(c(k));
                    ASSERT_EQ(terms.size(), wanted.size()) << CPT;
                    const std::map<char, Exact> ones = testing::twoLetterPoint(1, 1);
                    for (std::size_t n = 0; n < terms.size(); ++n)
                        ASSERT_EQ(testing::exactValue(terms[n], ones), Exact(wanted[n])) << CPT;
                    continue;
                }
                int last = 99;
                for (const std::string& term : terms) {
                    const int power = testing::powerOf(term, a);
                    ASSERT_LT(power, last) << CPT;
                    last = power;
                }
                // The dividend's powers of a, and the placeholders of the missing ones.
                bool has[4] = {false, false, false, false};
                for (const std::string& term : testing::termsOf(Poly3)) has[testing::powerOf(term, a)] = true;
                ASSERT_EQ(Q.empty(), has[2]) << Poly3;
                ASSERT_EQ(R.empty(), has[1]) << Poly3;
                if (!Q.empty()) { ASSERT_EQ(p3TERM(2), "+0" + G(1) + SQUARE); }
                if (!R.empty()) { ASSERT_EQ(p3TERM(1), "+0" + G(1)); }
                if (lvl >= 3) {
                    ASSERT_TRUE(has[3] && has[0]) << Poly3;
                    ASSERT_EQ(has[2], type == 2) << Poly3;
                    ASSERT_EQ(has[1], type == 3) << Poly3;
                }
                if (lvl == 2 && (type == 3 || type == 4)) { ASSERT_EQ(R, G(1)); }
            }
        }
    }
}

// The long division of 3x³+7x²-4 by x+2, cell by cell: entries, colours and bars.
// 3x³+7x²-4 over x+2 (level 3, type 2), its long division played in an empty grid.
void playLongDivisionExample(testing::SolutionTest& test)
{
    testing::GeneratorTest::clearProblemRecord();
    level = 3;
    forceTIPE(2);
    testing::queuePolynomialDraws({1, 2, 3, 1, -2}, {}, {}, false, {});
    runGenerator(a408);
    testing::SolutionTest::emptyGrid();
    test.play(howtoa408);
}

TEST_F(DivideTest, LongDivisionInTheGrid)
{
    playLongDivisionExample(*this);
    const char* const rows[] = {
        "|||3x^2|+1x|-2", "x|+2|3x^3|+7x^2|+0x|-4", "||-3x^3|-6x^2||", "|||+1x^2|+0x|",
        "|||-1x^2|-2x|",  "||||-2x|-4",           "||||+2x|+4",      "|||||0",
    };
    for (int row = 0; row < 8; ++row) EXPECT_EQ(gridRow(row, 6), rows[row]) << "row " << row;
    const int red = 255, blue = 16711680;
    const struct {
        int row, column, color;
    } colours[] = {{0, 3, blue}, {0, 4, blue}, {0, 5, 0},   {1, 0, blue}, {1, 1, 0},   {1, 2, blue},
                   {1, 3, 0},    {2, 2, red},  {2, 3, red}, {3, 3, blue}, {3, 4, 0},   {4, 3, red},
                   {4, 4, red},  {5, 4, blue}, {5, 5, 0},   {6, 4, red},  {6, 5, red}, {7, 5, 0}};
    for (const auto& c : colours) EXPECT_EQ(gridCell(c.row, c.column).color, c.color) << c.row << "," << c.column;
    EXPECT_TRUE(gridLine("right", 1, 1));
    for (int column = 2; column <= 5; ++column) EXPECT_TRUE(gridLine("top", 1, column)) << column;
    for (const auto& bar : {std::pair{2, 2}, {2, 3}, {4, 3}, {4, 4}, {6, 4}, {6, 5}})
        EXPECT_TRUE(gridLine("bottom", bar.first, bar.second)) << bar.first << "," << bar.second;
    EXPECT_FALSE(gridLine("bottom", 3, 3));
    EXPECT_EQ(pixboxFCOLOR.num(), 0);  // the next solution that uses the grid starts in black
    // Each quotient term over the divisor's first term in the problem box.
    EXPECT_EQ(solutionRuns(), "3x|3|x|=3x|2|+1x|2|x|=+1x|-2x|x|=-2");
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 14u);
    EXPECT_EQ(said[1], "Since the x term is missing, add +0x.");
    EXPECT_EQ(said.back(), " The remainder is:0");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// Level 2: only the three entries of the first division are red; the missing middle term noted.
TEST_F(DivideTest, BinomialDivisionNotesThePlaceholder)
{
    build(a408, 2, 3, 3);  // m²-1 over m-1
    emptyGrid();
    play(howtoa408);
    EXPECT_EQ(gridRow(1, 5), "m|-1|m^2|+0m|-1");
    EXPECT_EQ(gridRow(5, 5), "||||0");
    for (int row = 0; row <= 5; ++row)
        for (int column = 0; column <= 4; ++column) {
            const bool firstStep = (row == 1 && (column == 0 || column == 2)) || (row == 0 && column == 3);
            EXPECT_EQ(gridCell(row, column).color, firstStep ? 255 : 0) << row << "," << column;
        }
    EXPECT_EQ(messages()[1], "Note that in the numerator or dividend there is no m term. When setting up the problem "
                             "we include a +0m term.");
    EXPECT_EQ(pixboxFCOLOR.num(), 0);
}

// Level 1: every term of the dividend over the red divisor.
TEST_F(DivideTest, TermByTerm)
{
    clearProblemRecord();
    level = 1;
    forceTIPE(2);
    testing::queuePolynomialDraws({3, 2, -4}, {2, 3, 1}, {}, false, {});
    runGenerator(a408);
    play(howtoa408);
    EXPECT_EQ(solutionRuns(), "=|6x|5|3x|2|-12x|3|3x|2|=2x|3|-4x");
    // The denominators' row: both copies of 3x² red.
    std::string red;
    for (const std::string& row : redPieces()) red += row;
    EXPECT_EQ(red, "3x23x2");
    EXPECT_EQ(messages().front(), " Divide each term in the polynomial (numerator) 6x\x1E" "5\x1F" "-12x\x1E" "3\x1F"
                                  " by the monomial (denominator) 3x\x1E" "2\x1F");
}

TEST_F(DivideTest, EverySolutionPlays)
{
    sweep(a408, howtoa408, {5, 6, 3, 3}, solutionSeeds(3));
}

TEST_F(DivideTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    playLongDivisionExample(*this);
    saveShots("s408_long_division");
    saveWindowShot("s408_long_division");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(DivideTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "3+5x{up}2", "right"},
        {1, 1, 1, "5x{up}2{down}-3", "wrong"},
        {2, 1, 1, "4+x", "right"},
        {2, 1, 1, "x-4", "wrong"},
        {3, 1, 1, "1-x+x{up}2", "right"},
        {3, 1, 1, "x{up}2{down}+x+1", "wrong"},
    };
    testing::expectNotationVerdicts(a408, cases);
}

}  // namespace
}  // namespace vovevez
