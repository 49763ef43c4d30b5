// The worked solution of section 1.8: its step blocks and paths on fixed fractions, every level
// and type played to the end, and pictures of the two-column solutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/fraction_forms.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "core/fractions.h"
#include "fraction_values.h"
#include "solution_support.h"
#include "support/ink_over_ink.h"
#include "support/sweep_check.h"
#include "support/temporary_folder.h"

namespace vovevez {
namespace {

using FractionProductSolutionTest = testing::SolutionTest;
using Strings = std::vector<std::string>;

const std::string dot = "\xB7";
constexpr platform::Color green = 3329330;
constexpr platform::Color blue = 16711680;
constexpr platform::Color red = 255;

// The problem of two factors a1/b1 and a2/b2 at `lvl`, with its answer shown as `shown`.
void twoFactors(std::int32_t lvl, std::int32_t n1_, std::int32_t d1_, std::int32_t n2_, std::int32_t d2_,
                const std::string& shown)
{
    level = lvl;
    TIPE = 1;
    a1 = n1_;
    b1 = d1_;
    a2 = n2_;
    b2 = d2_;
    G(1) = platform::Str(a1) + "/" + platform::Str(b1);
    G(2) = platform::Str(a2) + "/" + platform::Str(b2);
    G(3) = "";
    PROBLEM = "\\\\" + G(1) + "\\\\" + dot + "\\" + G(2) + "\\";
    ANS = shown;
    N0 = a1 * a2;
    D0 = b1 * b2;
    REDUCEit();
    // As the generator does, a zero denominator leaves the answer texts to the caller.
    if (D0 != 0) ch01::setANSWER();
}

// The colours of the division signs that the cancel marks drew, in order.
std::vector<platform::Color> markColours()
{
    std::vector<platform::Color> colours;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.text.find('\xB8') != std::string::npos && op.color != 0)
            colours.push_back(op.color);
    return colours;
}

// The first text drawn after the pause of the step that said `message`, or with `after` = 0 the
// first drawn in that step, before its pause.
platform::DrawOp firstRunAfter(const std::vector<testing::SolutionTest::Step>& steps, const std::string& message,
                               int after)
{
    for (std::size_t n = 0; n < steps.size(); ++n) {
        if (steps[n].text != message) continue;
        const std::size_t from = after == 0 ? (n == 0 ? 0 : steps[n - 1].boxRuns) : steps[n].boxRuns;
        const auto& record = LF->pbox.drawRecord();
        for (std::size_t k = from; k < record.size(); ++k)
            if (record[k].kind == platform::DrawKind::Text && record[k].text.find_first_not_of(' ') != std::string::npos)
                return record[k];
    }
    ADD_FAILURE() << "nothing drawn after \"" << message << "\"";
    return {};
}

// The text of the row of the last thing drawn, blanks collapsed.
std::string lastRow()
{
    const auto& record = LF->pbox.drawRecord();
    double y = -1;
    for (auto op = record.rbegin(); op != record.rend(); ++op)
        if (op->kind == platform::DrawKind::Text && op->text.find_first_not_of(' ') != std::string::npos) {
            y = op->y;
            break;
        }
    std::string row;
    for (const platform::DrawOp& op : record)
        if (op.kind == platform::DrawKind::Text && op.y == y)
            for (char ch : op.text)
                if (ch != ' ' || (!row.empty() && row.back() != ' ')) row += ch;
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row;
}

// ANS as the box draws it: the hard blank as a blank, the one-line bar as "/".
std::string drawnAnswer()
{
    std::string text = ANS;
    for (char& ch : text) {
        if (ch == '`') ch = ' ';
        if (ch == '\\') ch = '/';
    }
    return text;
}

TEST_F(FractionProductSolutionTest, CancellingAcrossThenAMixedNumber)
{
    twoFactors(1, 2, 3, 9, 4, "");
    play(howtoa108);
    EXPECT_EQ(messages(), (Strings{" Divide the 1st numerator and the 2nd denominator by 2",
                                   "Divide the 2nd numerator and the 1st denominator by 3",
                                   "  Multiply across the numerators.  Multiply across the denominators.",
                                   "  Simplify.", "Change to a mixed number."}));
    // Step 3 marks its pair in green, step 4 in blue.
    EXPECT_EQ(markColours(), (std::vector<platform::Color>{green, green, blue, blue}));
    EXPECT_EQ(p, "3/2");
    EXPECT_EQ(ANS, "1`1\\2");
    EXPECT_EQ(lastRow().substr(lastRow().size() - 7), "= 1 1/2");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(FractionProductSolutionTest, NothingToCancel)
{
    // Two fractions: three exclamation marks, then the product, which is the answer.
    twoFactors(1, 2, 3, 5, 7, "");
    play(howtoa108);
    EXPECT_EQ(messages(), (Strings{"No cancelling is possible !!!",
                                   "  Multiply across the numerators.  Multiply across the denominators.",
                                   "  Simplify."}));
    EXPECT_EQ(p, "10/21");
    EXPECT_TRUE(markColours().empty());

    // Three fractions: two exclamation marks, the factors at their column, and the answer.
    twoFactors(3, 1, 2, 3, 5, "");
    a3 = 7;
    b3 = 11;
    G(3) = " 7/ 11";
    N0 = 21;
    D0 = 110;
    ch01::setANSWER();
    play(howtoa108);
    EXPECT_EQ(messages(), (Strings{"No cancelling is possible !!", " Simplify.",
                                   "  Multiply across the numerators.  Multiply across the denominators.",
                                   "  Simplify."}));
    EXPECT_EQ(p, "21/110");
    EXPECT_EQ(lastRow().substr(lastRow().size() - 8), "= 21/110");
}

TEST_F(FractionProductSolutionTest, TheThirdFactorSeesWhatThePairsLeft)
{
    // 4/9 * 3/8 * 9/2: steps 3 (4 and 8 by 4), 4 (3 and 9 by 3) and 7 (9 and the 3 left by 3).
    twoFactors(3, 4, 9, 3, 8, "");
    a3 = 9;
    b3 = 2;
    G(3) = " 9/ 2";
    N0 = 4 * 3 * 9;
    D0 = 9 * 8 * 2;
    REDUCEit();
    ch01::setANSWER();
    play(howtoa108);
    EXPECT_EQ(messages(), (Strings{" Divide the 1st numerator and the 2nd denominator by 4",
                                   "Divide the 2nd numerator and the 1st denominator by 3",
                                   "Divide the 3rd numerator and the 1st denominator by 3", " Simplify.",
                                   "  Multiply across the numerators.  Multiply across the denominators.",
                                   "  Simplify."}));
    EXPECT_EQ((std::vector<std::int32_t>{a1, b1, a2, b2, a3, b3}), (std::vector<std::int32_t>{1, 1, 1, 2, 3, 2}));
    EXPECT_EQ(p, "3/4");
    EXPECT_EQ(lastRow().substr(lastRow().size() - 5), "= 3/4");
}

TEST_F(FractionProductSolutionTest, ZeroFactorsAndZeroDenominators)
{
    const struct {
        std::int32_t type, numerator2, denominator2;
        const char *answer, *product, *shown, *message;
    } cases[] = {
        {1, 0, 5, "0", "0/35", "= 0", "0 divided by any number (except 0) equals 0."},
        {2, 4, 0, "undefined", "8/0", "= undefined", "When 0 appears in the denominator the quotient is 'undefined.'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        twoFactors(2, 2, 7, c.numerator2, c.denominator2, "");
        TIPE = c.type;
        ANS = c.answer;
        play(howtoa108);
        EXPECT_EQ(messages(), (Strings{"  Multiply across the numerators.  Multiply across the denominators.",
                                       "  Simplify.", c.message}));
        EXPECT_EQ(p, c.product);
        EXPECT_EQ(lastRow().substr(lastRow().size() - std::string(c.shown).size()), c.shown);
    }
}

TEST_F(FractionProductSolutionTest, CombiningTwoFractionsOverTheirLeastCommonDenominator)
{
    const struct {
        std::int32_t a, b, c, d;
        Strings steps;
        std::int32_t sumN, sumD;
        const char* redMarks;  // the raising factors, drawn in red
    } cases[] = {
        {1, 4, 1, 6,
         {"Combine the fractions.", " Combine the whole parts and the fractions.",
          " Put the numerators together over the LCD using the  sign between the fractions.", " Combine the numerators. "},
         5, 12, "(3)(3)(2)(2)"},
        {1, 8, 3, 8,
         {" Put the numerators together over the LCD using the  sign between the fractions.", " Combine the numerators. ",
          "Reduce."},
         1, 2, ""},
    };
    for (const auto& sum : cases) {
        SCOPED_TRACE(::testing::Message() << sum.a << "/" << sum.b << " + " << sum.c << "/" << sum.d);
        steps.clear();
        LF->pbox.Cls();
        pbX = 0;
        pbY = 100;
        CENTER = "";
        SIGNe(6) = "+";
        c(3) = 1;
        c(6) = 1;
        a1 = sum.a;
        b1 = sum.b;
        a2 = sum.c;
        b2 = sum.d;
        d1 = b1;
        d2 = b2;
        findLCD();
        fraction_products::openColumn(fraction_products::boxRightEdge(), 9, pbY);
        COMBINEfractions(1);
        EXPECT_EQ(messages(), sum.steps);
        EXPECT_EQ(N0, sum.sumN);
        EXPECT_EQ(D0, sum.sumD);
        std::string marks;
        for (const platform::DrawOp& op : LF->pbox.drawRecord())
            if (op.kind == platform::DrawKind::Text && op.color == red) marks += op.text;
        EXPECT_EQ(marks, sum.redMarks);
    }
}

TEST_F(FractionProductSolutionTest, OrderOfOperationsWithTheSumFirst)
{
    // (1/2 + 1/3)(9/5): the sum below the problem at one and a half times the size, then the
    // product at the top of the middle column, on the first row below the problem (the solution
    // reads from top to bottom: nothing of it stands beside the problem after the sum).
    level = 7;
    TIPE = 1;
    const std::int32_t fractions[][2] = {{1, 2}, {1, 3}, {9, 5}};
    for (int n = 1; n <= 3; ++n) {
        X(n) = fractions[n - 1][0];
        Y(n) = fractions[n - 1][1];
        G(n) = std::to_string(X(n)) + "/" + std::to_string(Y(n));
    }
    for (int n = 1; n <= 9; ++n) {
        SIGNe(n) = "+";
        c(n) = 1;
    }
    PROBLEM = "\\(!\\1/2\\+\\1/3\\)!\\\\(!\\9/5\\)!\\";
    N0 = 3;
    D0 = 2;
    ch01::setANSWER();
    FontSize = 0;
    play(howtoa108);
    EXPECT_EQ(messages(),
              (Strings{"Combine the fractions.", " Combine the whole parts and the fractions.",
                       " Put the numerators together over the LCD using the  sign between the fractions.",
                       " Combine the numerators. ", "Now, multiply by the 3rd fraction.",
                       " Divide the 1st numerator and the 2nd denominator by 5",
                       "Divide the 2nd numerator and the 1st denominator by 3",
                       "  Multiply across the numerators.  Multiply across the denominators.", "  Simplify.",
                       "Change to a mixed number."}));
    // The sums are drawn one and a half times the normal 16 points; the middle column at the
    // normal size, or a little smaller where its cancel lines would not fit.
    EXPECT_EQ(runOf("1(3)").fontSize, 24);
    EXPECT_EQ(runOf("3+2").fontSize, 24);
    EXPECT_EQ(FontSize, 0);  // the lesson window's own value is left alone
    // The product starts at the top of the middle column: 5/6 times 9/5.
    const platform::DrawOp top = firstRunAfter(steps, "Now, multiply by the 3rd fraction.", 0);
    EXPECT_EQ(top.text, "5");
    EXPECT_GT(top.fontSize, 14);
    EXPECT_LE(top.fontSize, 16);
    EXPECT_EQ(runOf("answer = 1 1/2").fontSize, top.fontSize);
    EXPECT_GT(problemBoxTopRow(), 0);
    EXPECT_EQ(top.y, problemBoxTopRow());
    EXPECT_NEAR(top.x, LF->pbox.ScaleWidth() / 2, 400);
    EXPECT_EQ(p, "3/2");
    EXPECT_EQ(lastRow(), "answer = 1 1/2");
}

TEST_F(FractionProductSolutionTest, ComplexFractionOfFourMixedNumbers)
{
    build(a108, 8, 8, 3);
    const std::string thing = THING;
    play(howtoa108);
    const Strings said = messages();
    ASSERT_GE(said.size(), 8u);
    EXPECT_EQ(said[0], "Change mixed numbers to fractions.");
    EXPECT_EQ(said[1], "First, combine the fractions in the numerator.");
    const auto denominator = std::find(said.begin(), said.end(), "Now, combine the fractions in the denominator.");
    ASSERT_NE(denominator, said.end());
    const auto division = std::find(said.begin(), said.end(), "Rewrite the complex fraction as a division problem.");
    ASSERT_NE(division, said.end());
    EXPECT_EQ(*(division + 1), "Invert the SECOND fraction and multiply.");
    EXPECT_EQ(said.back(), "  Simplify.");
    EXPECT_EQ(lastRow(), "answer = " + drawnAnswer());
    // The mixed numbers rewritten at the top, right of the problem; the two sums start on one
    // row, the second in the quarter column.
    const platform::DrawOp rewritten = firstRunAfter(steps, "Change mixed numbers to fractions.", 0);
    EXPECT_EQ(rewritten.text, G(5).substr(0, 1));
    EXPECT_LT(rewritten.y, 600);
    const platform::DrawOp upperSum = firstRunAfter(steps, "First, combine the fractions in the numerator.", 1);
    const platform::DrawOp lowerSum = firstRunAfter(steps, "Now, combine the fractions in the denominator.", 1);
    EXPECT_EQ(upperSum.y, lowerSum.y);
    EXPECT_LT(upperSum.x, LF->pbox.ScaleWidth() / 4);
    EXPECT_GE(lowerSum.x, LF->pbox.ScaleWidth() / 4);
    EXPECT_EQ(thing, THING);
}

TEST_F(FractionProductSolutionTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    level = 9;
    PROBLEM = "x";
    play(howtoa108);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The value of a shown answer or of a product "n/d".
testing::Rational valueOf(const std::string& shown)
{
    const auto value = testing::shownValue(shown);
    EXPECT_TRUE(value.has_value()) << shown;
    return value.value_or(testing::Rational{});
}

TEST_F(FractionProductSolutionTest, EverySolutionCancelsFullyAndEndsWithTheAnswer)
{
    forEveryProblem(a108, 8, 8, seedCount("VOVEVEZ_SOLUTION_SEEDS", 8), [&](std::int32_t lvl, std::int32_t type) {
        play(howtoa108);
        const auto answer = valueOf(ANS);
        const bool special = ANS == "0" || ANS == "undefined";
        const bool sumLast = lvl == 7 && (type == 3 || type == 4 || type == 7 || type == 8);
        if (lvl == 3) {
            const std::int32_t top[] = {a1, a2, a3}, bottom[] = {b1, b2, b3};
            for (std::int32_t m : top)
                for (std::int32_t n : bottom) EXPECT_EQ(std::gcd(m, n), 1);
            EXPECT_EQ(valueOf(std::to_string(a1 * a2 * a3) + "/" + std::to_string(b1 * b2 * b3)), answer);
        } else if (sumLast) {
            // The sum of the product and the remaining fraction, reduced.
            EXPECT_EQ(std::gcd(N0, D0), 1);
            EXPECT_EQ(valueOf(std::to_string(N0) + "/" + std::to_string(D0)), answer);
        } else if (!special) {
            for (std::int32_t m : {a1, a2})
                for (std::int32_t n : {b1, b2}) EXPECT_EQ(std::gcd(m, n), 1);
            EXPECT_EQ(valueOf(std::to_string(a1 * a2) + "/" + std::to_string(b1 * b2)), answer);
        }
        // The last line shows the answer, or, for a fraction in lowest terms, the product.
        const std::string row = lastRow();
        const std::string ending = "= " + drawnAnswer();
        if (row.size() < ending.size() || row.substr(row.size() - ending.size()) != ending) {
            EXPECT_EQ(valueOf(p), answer) << row;
            // The row ends with the product's denominator, a number of its own.
            const std::string denominator = p.substr(p.find('/') + 1);
            ASSERT_GT(row.size(), denominator.size());
            EXPECT_EQ(row.substr(row.size() - denominator.size()), denominator);
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(row[row.size() - denominator.size() - 1])));
        }
    });
}

TEST_F(FractionProductSolutionTest, EveryLevelAndTypeRunsToItsEndInsideTheBox)
{
    sweep(a108, howtoa108, {8, 8, 8, 8, 8, 8, 8, 8}, seedCount("VOVEVEZ_SOLUTION_SEEDS", 25));
}

// The renderer draws what follows a division sign or a multiplication dot at the line's size
// restored in whole points. No line of a solution is drawn larger anywhere than where it starts,
// so that its tall parentheses stay within the two rows it is given (a line drawn smaller than
// it is laid out only leaves room).
TEST_F(FractionProductSolutionTest, NoLineIsDrawnLargerThanItStarts)
{
    forEveryProblem(a108, 8, 8, 4, [&](std::int32_t, std::int32_t) {
        testing::ProblemBoxLines lines;
        play(howtoa108);
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        std::map<std::size_t, double> startSize;
        std::string larger;
        for (std::size_t n = statementRuns; n < record.size() && larger.empty(); ++n) {
            const platform::DrawOp& op = record[n];
            if (op.kind != platform::DrawKind::Text) continue;
            const double start = startSize.emplace(lines.lineOf(n), op.fontSize).first->second;
            if (op.fontSize > start)
                larger = "\"" + op.text + "\" at size " + std::to_string(op.fontSize) + " in a line begun at " +
                         std::to_string(start);
        }
        EXPECT_EQ(larger, "");
    });
}

// At level 8 the two sums can leave the complex fraction of their results no room before the
// middle column, where the division starts on the same row: the division's column then starts
// clear of the complex fraction.
TEST_F(FractionProductSolutionTest, TheDivisionKeepsClearOfTheComplexFraction)
{
    for (std::int32_t type = 1; type <= 8; ++type) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            build(a108, 8, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            testing::ProblemBoxLines lines;
            play(howtoa108);
            EXPECT_EQ(testing::inkOverInk(lines, statementRuns), "");
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
    }
}

// Problems whose solutions once drew one line over another or past the bottom of the box pass
// the sweep's checks: a cancel step's tall parentheses drawn larger after its division sign and
// reaching into the row below (levels 5 and 7); the complex fraction of the two sums squeezed
// against the division (level 8), and the lines moved off it running past the bottom.
class FractionProductSweepCheck : public testing::TemporaryFolderTest {};

TEST_F(FractionProductSweepCheck, ProblemsThatOnceDrewOverTheirLinesPassIt)
{
    const struct {
        std::int32_t level;
        int type;
        std::uint64_t seed;
    } problems[] = {{5, 2, 13},  {7, 1, 7},  {7, 2, 7},  {7, 5, 18}, {8, 1, 511},
                    {8, 8, 17}, {8, 8, 82}, {8, 2, 33}, {8, 6, 214}};
    for (const auto& p : problems) {
        SCOPED_TRACE(::testing::Message() << "gen 1 8 " << p.level << " " << p.seed << " --type " << p.type);
        EXPECT_EQ(testing::sweepFailureOf(1, 8, p.level, p.type, p.seed), "");
    }
}

TEST_F(FractionProductSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* name;
    } shots[] = {{7, 1, 3, "s108_l7t1"}, {7, 5, 3, "s108_l7t5"}, {7, 8, 3, "s108_l7t8"},
                 {8, 8, 3, "s108_l8t8"}, {8, 1, 3, "s108_l8t1"}, {3, 1, 3, "s108_l3t1"},
                 {6, 2, 3, "s108_l6t2"}, {2, 3, 3, "s108_l2t3"}};
    for (const auto& shot : shots) {
        build(a108, shot.level, shot.type, shot.seed);
        onStep = [&](std::size_t step) {
            if (step == 4) saveShots(std::string(shot.name) + "_mid");
        };
        play(howtoa108);
        onStep = nullptr;
        saveShots(std::string(shot.name) + "_end");
        EXPECT_EQ(drawnOutsideTheBox(), "") << shot.name;
    }
}

}  // namespace
}  // namespace vovevez

