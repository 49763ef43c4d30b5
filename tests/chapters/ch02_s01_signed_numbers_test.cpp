// Section 2.1, comparing and combining signed numbers: the records on fixed seeds, every answer
// key recomputed from the problem text over many seeds, typed answers, and the worked solutions:
// the number-line dots, the comparison sentences, the sums of absolute values, the fractions over
// their common denominator and the decimal columns with their red placeholder zeros.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ch02/ch02.h"
#include "chapters/ch02/s01_signed_numbers.h"
#include "core/built_text.h"
#include "graphing/number_line.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using SignedNumbersTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;
using Strings = std::vector<std::string>;

// The numbers drawn, as the table writes them: the record's X(1..amt3 or 6) | AMT1,AMT2
std::string drawnNow()
{
    const ch02::SignedNumbersRecord& r = ch02::signedNumbers;
    std::string out;
    const int count = level == 6 ? r.amt3 : level == 8 ? 6 : 4;
    for (int n = 1; n <= count; ++n) {
        if (n > 1) out += ",";
        out += level == 8 ? std::to_string(r.thousandths[n]) : std::to_string(r.x[n]);
    }
    return out + "|" + std::to_string(r.amt1) + "," + std::to_string(r.amt2);
}

const Case cases[] = {
    {1, 3, 1, "-7,9,-4,-8|1,0", "+9 or -7", "-7", "-7", ""},
    {1, 8, 2, "-4,-3,-3,-6|1,0", "-4 or -3", "-4", "-4", ""},
    {2, 5, 3, "2,-6,-2,2|2,0", "+2  ?  -6", ">", ">", ""},
    {2, 2, 4, "8,2,-4,-8|1,0", "+8  ?  +2", ">", ">", ""},
    {3, 1, 1, "5,-8,-4,-8|0,0", "|+5|", "5", "5", ""},
    {3, 2, 1, "-5,-8,-4,-8|0,0", "|-5|", "5", "5", ""},
    {3, 3, 1, "0,-8,-4,-8|0,0", "|0|", "0", "0", ""},
    {3, 4, 1, "5,-8,-4,-8|0,0", "-|+5|", "-5", "-5", ""},
    {3, 5, 1, "-5,-8,-4,-8|0,0", "-|-5|", "-5", "-5", ""},
    {4, 7, 4, "8,-8,-4,-8|0,0", "|+8|  ?  |-8|", "=", "=", ""},
    {4, 3, 5, "-2,5,-2,-8|0,0", "|-2|  ?  |+5|", "<", "<", ""},
    {4, 9, 6, "-10,-3,5,-2|0,0", "|-10|  ?  |-3|", ">", ">", ""},
    {5, 3, 6, "-10,3,5,-2|0,0", "-10+3", "-7", "-7", ""},
    {5, 8, 7, "-7,-8,-4,-4|0,0", "-7-8", "-15", "-15", ""},
    {6, 1, 8, "4,9,2,4,5,10|0,6", "4+9+2+4+5+10", "+34", "34", ""},
    {6, 2, 8, "-4,-9,-2,-4,-5,-10|6,0", "-4-9-2-4-5-10", "-34", "-34", ""},
    {6, 3, 8, "3,-4,-3,-4,-6,1|4,2", "3-4-3-4-6+1", "-13", "-13", ""},
    {6, 4, 8, "4,-2,5,-3,3,-7|3,3", "4-2+5-3+3-7", " 0", "0", ""},
    {6, 5, 8, "3,-4,-3,-4,-6,1|4,2", "+(+3)+(-4)+(-3)-(+4)+(-6)+(+1)", "-13", "-13", ""},
    {7, 1, 9, "3,5,3,3|0,0", "\\+\\ 3/ 3\\+\\ 5/ 3\\", "8\\3", "8\\3", ""},
    {7, 2, 9, "3,5,10,3|0,0", "\\+\\ 3/ 10\\+\\ 5/ 3\\", "59\\30", "59\\30", ""},
    {7, 3, 9, "1,9,12,4|0,0", "\\-\\ 1/ 12\\-\\ 9/ 4\\", "-7\\3", "-7\\3", ""},
    {8, 1, 10, "16100,582,3410,100,930,2390|0,6", "+16.1+0.582+3.41+0.1+0.93+2.39", "+23.512", "+23.512", ""},
    {8, 2, 10, "-16100,-582,-3410,-100,-930,-2390|6,0", "-16.1-0.582-3.41-0.1-0.93-2.39", "-23.512", "-23.512", ""},
    {8, 3, 10, "16100,-582,-3410,-100,930,2390|3,3", "+16.1-0.582-3.41-0.1+0.93+2.39", "+15.328", "+15.328", ""},
};

TEST_F(SignedNumbersTest, RecordsOnFixedSeeds)
{
    expectRecords(a201, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(CPTval, c.level == 8 ? "yes" : "");
        EXPECT_TRUE(ALT[1].empty());
    });
}

// The value of a problem or answer text of the section.
Exact valueOf(const std::string& text)
{
    const auto value = testing::signedExpressionValue(text);
    return value ? *value : Exact::invalid();
}

// A one-line fraction of the answer key, written with "\" for its slash.
Exact keyValue(std::string key)
{
    std::replace(key.begin(), key.end(), '\\', '/');
    const auto value = testing::exactComparisonValue(key);
    return value ? *value : Exact::invalid();
}

// The two sides of "a  ?  b" or "a or b".
std::pair<Exact, Exact> twoSides(const std::string& problem, const std::string& between)
{
    const auto at = problem.find(between);
    return {valueOf(problem.substr(0, at)), valueOf(problem.substr(at + between.size()))};
}

bool lessThan(const Exact& a, const Exact& b) { return (b - a).num > 0; }

TEST_F(SignedNumbersTest, AnswerKeysOverManySeeds)
{
    const std::vector<int> types = {8, 8, 5, 9, 8, 5, 3, 3};
    const std::uint64_t seeds = seedCount("VOVEVEZ_S201_SEEDS", 300);
    for (int lvl = 1; lvl <= 8; ++lvl) {
        for (int type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a201, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                const ch02::SignedNumbersRecord& r = ch02::signedNumbers;
                if (lvl == 1) {
                    const auto [a, b] = twoSides(PROBLEM, " or ");
                    ASSERT_FALSE(a == b);
                    const bool smaller = INSTRUCTIONS.find("smaller") != std::string::npos;
                    const Exact& wanted = lessThan(a, b) == smaller ? a : b;
                    ASSERT_EQ(CPT, wanted.text());
                } else if (lvl == 2 || lvl == 4) {
                    const auto [a, b] = twoSides(PROBLEM, "  ?  ");
                    const std::string truth = a == b ? "=" : lessThan(a, b) ? "<" : ">";
                    ASSERT_EQ(CPT, truth);
                    if (lvl == 4 && type == 7) { ASSERT_EQ(CPT, "="); }
                } else if (lvl == 7) {
                    ASSERT_TRUE(valueOf(PROBLEM) == keyValue(CPT));
                    // Never a whole number but 0.
                    ASSERT_TRUE(CPT == "0" || CPT.find('\\') != std::string::npos);
                } else {
                    ASSERT_TRUE(valueOf(PROBLEM) == valueOf(CPT)) << valueOf(PROBLEM).text();
                }
                if (lvl == 6) {
                    int negatives = 0, positives = 0;
                    for (int n = 1; n <= r.amt3; ++n) (r.x[n] < 0 ? negatives : positives)++;
                    if (type == 1) { ASSERT_EQ(negatives, 0); }
                    if (type == 2) { ASSERT_EQ(positives, 0); }
                    if (type >= 3) { ASSERT_TRUE(negatives >= 2 && positives >= 2); }
                    ASSERT_EQ(CPT == "0", type == 4);
                }
                if (lvl == 8) {
                    // Six terms, none zero, and a total of at most three decimals that is no zero.
                    ASSERT_EQ(std::count_if(PROBLEM.begin(), PROBLEM.end(), [](char ch) { return ch == '+' || ch == '-'; }), 6);
                    ASSERT_NE(CPT.find_first_not_of("+-0."), std::string::npos);
                    const auto point = CPT.find('.');
                    if (point != std::string::npos) { ASSERT_LE(CPT.size() - point - 1, 3u); }
                    std::int64_t negatives = 0, positives = 0;
                    for (int n = 1; n <= 6; ++n) {
                        ASSERT_NE(r.thousandths[n], 0);
                        (r.thousandths[n] < 0 ? negatives : positives) += r.thousandths[n];
                    }
                    ASSERT_TRUE(valueOf(CPT) == Exact(negatives + positives, 1000));
                    ASSERT_TRUE(valueOf(r.negativeSum) == Exact(negatives, 1000));
                    ASSERT_TRUE(valueOf(r.positiveSum) == Exact(positives, 1000));
                }
            }
        }
    }
}

TEST_F(SignedNumbersTest, ThousandthsTexts)
{
    const std::pair<std::int64_t, const char*> rows[] = {
        {13700, " 13.7"}, {-710, "-.71"}, {5000, " 5"}, {0, " 0"}, {-55190, "-55.19"}, {706, " .706"}, {20050, " 20.05"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(ch02::thousandthsText(value), text);
}

TEST_F(SignedNumbersTest, TypedAnswers)
{
    // The decimal total is accepted as any number of its value, the fraction with a slash.
    const std::uint64_t decimal = seedWhere(a201, 8, 3, [] { return CPT.find('.') != std::string::npos; });
    ASSERT_NE(decimal, 0u);
    build(a201, 8, 3, decimal);
    EXPECT_EQ(testing::typedVerdict(CPT), "right");
    EXPECT_EQ(testing::typedVerdict(CPT + "0"), "right");
    const std::string positive = CPT.front() == '+' ? CPT.substr(1) : "";
    if (!positive.empty()) { EXPECT_EQ(testing::typedVerdict(positive), "right"); }
    const std::uint64_t fraction = seedWhere(a201, 7, 2, [] { return CPT != "0"; });
    build(a201, 7, 2, fraction);
    EXPECT_EQ(testing::typedVerdict(testing::keysOfShown(ANS)), "right");
    build(a201, 3, 5, 1);
    EXPECT_EQ(testing::typedVerdict(CPT), "right");
    EXPECT_EQ(testing::typedVerdict(CPT.substr(1)), "wrong");
}

// The dots on the number line: red at 8 times the first number, blue at 8 times the second.
std::vector<platform::DrawOp> dots()
{
    std::vector<platform::DrawOp> out;
    for (const platform::DrawOp& op : LF->numberline.drawRecord())
        if (op.kind == platform::DrawKind::Circle) out.push_back(op);
    return out;
}

TEST_F(SignedNumbersTest, NumberLineDotsAtEightTimesTheNumbers)
{
    for (int lvl : {1, 2, 4}) {
        build(a201, lvl, 4, 3);
        play(howtoa201);
        const auto drawn = dots();
        ASSERT_EQ(drawn.size(), 2u) << lvl;
        EXPECT_EQ(drawn[0].x, 8.0 * X(1));
        EXPECT_EQ(drawn[0].color, 255);
        EXPECT_EQ(drawn[1].x, 8.0 * X(2));
        EXPECT_EQ(drawn[1].color, 16711680);
        EXPECT_EQ(drawn[0].fillStyle, platform::fillSolid);
        EXPECT_EQ(LF->numberline.FillStyle, platform::fillTransparent);
    }
}

// Level 4 with equal absolute values has a comparison sentence of its own.
TEST_F(SignedNumbersTest, EqualAbsolutesAreSaidToBeEqual)
{
    build(a201, 4, 7, 4);
    ASSERT_EQ(ANS, "=");
    play(howtoa201);
    const Strings said = messages();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "|" + texts::num(X(1)) + "| is equal to |" + texts::num(X(2)) +
                               "|  ... because on the number line both are the same distance from zero.  ");
    EXPECT_EQ(said[said.size() - 2], "That's why the correct symbol is: =");
    // The problem keeps the answer in place of its "?".
    EXPECT_EQ(PROBLEM.find('?'), std::string::npos);
}

TEST_F(SignedNumbersTest, ZeroTotalHasNoSign)
{
    build(a201, 6, 4, 8);
    ASSERT_EQ(CPT, "0");
    play(howtoa201);
    const Strings said = messages();
    EXPECT_EQ(said.back(), "  ZERO has no sign.");
    for (const std::string& row : boxRows()) EXPECT_EQ(row.find("SUM="), std::string::npos) << row;
}

// The column of one problem-box row's decimal point: the x where the text up to and including
// its point ends.
double pointColumn(const std::string& text)
{
    const platform::DrawOp run = SignedNumbersTest::runOf(text);
    return run.x + LF->pbox.TextWidth(text.substr(0, text.find('.') + 1));
}

// A mixed level-8 problem set up by hand: three negative and three positive terms whose total is
// -55.19, a total whose single-precision sum carries noise digits.
void mixedDecimalProblem()
{
    const std::int64_t terms[] = {-20500, 3560, -15250, 4000, -30000, 3000};
    ch02::SignedNumbersRecord& r = ch02::signedNumbers;
    r = {};
    PROBLEM.clear();
    for (int n = 1; n <= 6; ++n) {
        r.thousandths[n] = terms[n - 1];
        std::string text = texts::withoutBlanks(ch02::thousandthsText(terms[n - 1]));
        if (terms[n - 1] > 0) text = "+" + text;
        r.term[n] = text;
        PROBLEM += text;
    }
    r.amt1 = 3;
    r.amt2 = 3;
    r.sum1 = -65750;
    r.sum2 = 10560;
    r.sum = -55190;
    r.negativeSum = "-65.75";
    r.positiveSum = "+10.56";
    r.total = "-55.19";
    level = 8;
    TIPE = 3;
    ANS = CPT = r.total;
}

TEST_F(SignedNumbersTest, DecimalColumnsWithRedZerosAndBothSums)
{
    mixedDecimalProblem();
    play(howtoa201);
    // Two explanations, the bare pause after the sums, and the last explanation.
    const Strings said = messages();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0], "Separate the positive and negative numbers. Be sure to line up the decimals.");
    EXPECT_EQ(said[1], "Add placeholder zeros. Combine the positives and combine the negatives.");
    EXPECT_EQ(said[3], "Now, combine the two sums. Subtract the absolute values and use the sign of the larger.");
    // Every term, zeros added, in its column; the column sums under them; then the two sums and
    // the total, the larger sum first.
    for (const char* row : {"-20.50", "+3.56", "-15.25", "+4.00", "-30.00", "+3.00", "-65.75", "+10.56", "-55.19"})
        EXPECT_TRUE(spelled(row)) << row;
    // The decimal points of each column line up; the negatives stand 1000 twips to the right.
    const double positives = pointColumn("+3.56");
    EXPECT_NEAR(pointColumn("+4.00"), positives, 1);
    EXPECT_NEAR(pointColumn("+10.56"), positives, 1);
    const double negatives = pointColumn("-20.50");
    EXPECT_NEAR(pointColumn("-15.25"), negatives, 1);
    EXPECT_NEAR(pointColumn("-30.00"), negatives, 1);
    EXPECT_NEAR(negatives - positives, 1000, 1);
    // The two sums again and the total, under the first column, the larger sum first.
    EXPECT_NEAR(pointColumn("-65.75"), positives, 1);
    EXPECT_NEAR(pointColumn("-55.19"), positives, 1);
    EXPECT_LT(runOf("-65.75").y, runOf("+10.56").y);
    EXPECT_LT(runOf("+10.56").y, runOf("-55.19").y);
    // The placeholder zeros are red.
    std::string red;
    for (const std::string& piece : redPieces()) red += piece + ";";
    EXPECT_NE(red.find("0"), std::string::npos) << red;
    EXPECT_EQ(red.find_first_not_of("0;,"), std::string::npos) << red;
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The negatives' column stands far enough right that no text of it runs into a positive on the
// same row, however many digits the two columns hold (a two-digit negative beside three
// decimals): two texts on one row overlap only where one is drawn again over the other.
TEST_F(SignedNumbersTest, TheDecimalColumnsNeverRunIntoOneAnother)
{
    for (std::uint64_t seed = 1; seed <= solutionSeeds(200); ++seed) {
        buildFresh(a201, 8, 3, seed);
        play(howtoa201);
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        std::vector<platform::DrawOp> texts;
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos)
                texts.push_back(op);
        }
        for (std::size_t a = 0; a < texts.size(); ++a) {
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const platform::DrawOp& left = texts[a].x <= texts[b].x ? texts[a] : texts[b];
                const platform::DrawOp& right = texts[a].x <= texts[b].x ? texts[b] : texts[a];
                if (left.y != right.y || left.x == right.x) continue;
                EXPECT_LE(left.x + left.width, right.x + 1)
                    << "seed " << seed << " " << PROBLEM << ": \"" << left.text << "\" runs into \"" << right.text
                    << "\"";
            }
        }
    }
}

// Terms whose sum in single precision carries noise digits: the total is still exact.
TEST_F(SignedNumbersTest, DecimalTotalsAreExactWhereSinglePrecisionIsNot)
{
    int noisy = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        build(a201, 8, 1 + seed % 3, seed);
        float single = 0;
        for (int n = 1; n <= 6; ++n) single += static_cast<float>(ch02::signedNumbers.thousandths[n]) / 1000;
        const std::string singleText = platform::StrSingle(single);
        const auto point = singleText.find('.');
        if (point != std::string::npos && singleText.size() - point - 1 > 3) ++noisy;
        const auto total = testing::signedExpressionValue(CPT);
        ASSERT_TRUE(total.has_value()) << CPT;
        ASSERT_TRUE(*total == Exact(ch02::signedNumbers.sum, 1000)) << CPT;
    }
    EXPECT_GT(noisy, 0);
}

// One fixed problem per level: the explanations in order and the text the solution drew.
const testing::SolutionTest::StepCase stepCases[] = {
    {1, 3, 1, {"  -7 is less    or smaller... because on the number line it is more to the left ."},
     ""},
    {2, 5, 3, {" 2 is greater than -6... because on the number line it is more to the right.  "},
     "+2>-6"},
    {3, 4, 5, {"First evaluate the absolute. It's always positive.", "The negative on the outside makes the answer negative."},
     "-(4)|-4"},
    {4, 7, 4, {"First simplify each absolute.", "Now, decide which symbol to use.", "Suppose the signed numbers indicate you and your friend's direction and distance from school.", "Then you live the same distance as  (=) your friend does to school.", "That's why the correct symbol is: =", "| 8| is equal to |-8|  ... because on the number line both are the same distance from zero.  "},
     "|+8|?|-8||+8?+8|+8=+8|Youlive+8=8milesNorth(positive)oftheschool|Yourfriendlives-8=8milesSouth(negative)oftheschool||+8|=|-8|"},
    {5, 1, 1, {"  ADD the absolutes.", "  Use the COMMON sign. ", "Suppose you're on a diet.", "You've GAINED 16 pounds !!"},
     "|+7|+|+9||7+9|16|SUM=+16|+7=yougain7pounds|+9=yougain9pounds|+16=yougain16pounds!!"},
    {6, 4, 8, {"  Combine the negatives.", "  Combine the positives.", "  Subtract the absolutes.", "  ZERO has no sign."},
     "-2-3-7=-12|+4+5+3=+12||+12|-|-12||12-12|0"},
    {7, 1, 9, {" Find the LCD (least common denominator)=3", " The 1st fraction has the LCD.\x0D" " The 2nd fraction has the LCD.", " Put both numerators together over the LCD using the same signs that the fractions have.", " Combine the numerators. "},
     "TheLCD=3|+|3|3|+|5|3|+3+5|3|=|8|3|8/3"},
    {7, 3, 9, {" Find the LCD (least common denominator)=12", " The 1st fraction has the LCD.\x0D" " Multiply the 2nd denominator and its numerator by 3", " Simplify the numerators and the denominators.", " Put both numerators together over the LCD using the same signs that the fractions have.", " Combine the numerators. ", " Reduce the result."},
     "TheLCD=12|-|1|12|-|9(3)|4(3)|-|1|12|-|27|12|-1-27|12|=|-28|12|-28/12=-7/3"},
};

TEST_F(SignedNumbersTest, WorkedSolutionsOnFixedProblems) { expectSolutions(a201, howtoa201, stepCases); }

TEST_F(SignedNumbersTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a201, howtoa201, {8, 8, 5, 9, 8, 5, 3, 3}, 8);
}

TEST_F(SignedNumbersTest, Screenshots)
{
    shootMidAndEnd(a201, howtoa201, 8, 3, 10, 2, "s201_level8_mixed");
    shootMidAndEnd(a201, howtoa201, 5, 4, 7, 2, "s201_level5");
    shootMidAndEnd(a201, howtoa201, 7, 2, 1, 2, "s201_level7");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(SignedNumbersTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 1, 1, "<", "right"},
        {2, 1, 1, ">", "wrong"},
        {6, 1, 1, "+21", "right"},
        {6, 1, 1, "21", "right"},
        {6, 1, 1, "-21", "wrong"},  // a sign slip
        {7, 3, 1, "-37/8", "right"},
        {7, 3, 1, "(-37)/8", "right"},
        {7, 3, 1, "37/-8", "right"},
        {7, 3, 1, "37/8", "wrong"},
        {7, 2, 1, "122/60", "wrong"},  // not reduced
        {8, 1, 1, "19.52", "right"},
        {8, 1, 1, "19.520", "right"},
        {8, 1, 1, "-19.52", "wrong"},
    };
    testing::expectNotationVerdicts(a201, cases);
}

}  // namespace
}  // namespace vovevez
