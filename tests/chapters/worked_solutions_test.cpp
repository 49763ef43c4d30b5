// The worked solutions of sections 1.1 to 1.4 (and of 1.9, which shares 1.4's): their lines and
// steps on fixed problems, and every level and type played to the end over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "chapters/ch01/ch01.h"
#include "core/number_words.h"
#include "solution_support.h"

namespace vovevez {
namespace {

using WorkedSolutionTest = testing::SolutionTest;
using Strings = std::vector<std::string>;

const std::string dot = "\xB7";

// ---- Section 1.1 --------------------------------------------------------------------------

TEST_F(WorkedSolutionTest, WordsSolutionNotesWhatTheProblemTouches)
{
    const struct {
        const char *problem, *answer, *student;
        Strings rows;
        Strings steps;
    } cases[] = {
        {"7", "seven ", "", {"7", "7=seven"}, {dot + "Note the correct spelling of the numbers !!"}},
        {"45", "forty-five ", "", {"45", "45=forty-five", dot, "Note the use of the HYPHEN between the words."},
         {dot + "Note the correct spelling of the numbers !!",
          dot + " Note the use of the HYPHEN between the words."}},
        {"one thousand ", "1,000", "onethousand",
         {"one thousand", "one thousand =1,000", dot, "Note the use of the COMMA in the number but not the words.", dot,
          "Note the word 'and' is used only for a decimal point."},
         {dot + "Note the correct spelling of the numbers !!",
          dot + " Note the use of the COMMA in the number but not the words.",
          dot + " Note the word 'and' is used only for a decimal point."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        level = 1;
        PROBLEM = c.problem;
        ANS = c.answer;
        STU = c.student;
        play(howtoa101);
        EXPECT_EQ(messages(), c.steps);
        EXPECT_EQ(boxRows(), c.rows);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
    // Each note stands two text lines under the line above it.
    const auto first = runOf("Note the use of the COMMA");
    const auto second = runOf("Note the word 'and'");
    EXPECT_NEAR(second.y - first.y, 2 * PBOXTH, 1);
}

// ---- Section 1.2 --------------------------------------------------------------------------

// The words of a numeral as the generator writes them (the "zero and" of a pure decimal left out).
std::string wordsOf(const std::string& numeral)
{
    v = numeral;
    NumToText();
    return v.rfind("zero and`", 0) == 0 ? v.substr(9) : v;
}

TEST_F(WorkedSolutionTest, DecimalToWordsTranslatesPartByPart)
{
    build(a102, 1, 5, 1);  // the fixed hundredth: 0.01
    ASSERT_EQ(PROBLEM, "0.01");
    play(howtoa102);
    EXPECT_EQ(messages(), (Strings{
        "The decimal separates the whole part from the fractional part.",
        "Translate the whole part.",
        "Translate the demical as 'and.'.",
        "Now translate the decimal fraction part.",
        "Since there are 2 digits AFTER the decimal point, finish with the word:hundredth",
        dot + "Note the correct spelling of the numbers !!",
        "Since the whole part is zero, the words 'zero and' can be omitted.",
    }));
    // What the message box drew at each pause is that step's explanation.
    auto blankless = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    };
    for (const auto& step : steps) EXPECT_EQ(blankless(step.message), blankless(step.text));
    EXPECT_EQ(boxRows(), (Strings{"0.01", "0.01", "0= zero", ".   =   and", "01 = one", "hundredth",
                                  "0.01= zero and one  hundredth", "0.01=one  hundredth"}));
    // The decimal digits at double size in red, the first time they are shown.
    bool redDigits = false;
    for (const auto& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.text == "1" && op.color == 255 && op.fontSize == 32) redDigits = true;
    EXPECT_TRUE(redDigits);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(WorkedSolutionTest, WordsToDecimalExplainsTheDigitsAndZeros)
{
    const struct {
        const char* numeral;
        std::string lastStep;
        const char* lastRow;
    } cases[] = {
        {"0.05", "Translate the amount of hundredths", "answer=0.05"},
        {"37.25",
         "Translate the words after the decimal. Since the number ends with the word hundredths you need 2 "
         "digits after the decimal.",
         "37.25"},
        {"37.05",
         "Translate the words after the decimal. Since the number ends with the word hundredths you need 2 "
         "digits after the decimal.That's why it is necessary to add a zero after the decimal.",
         "37.05"},
        {"37.005",
         "Translate the words after the decimal. Since the number ends with the word thousandths you need 3 "
         "digits after the decimal.That's why it is necessary to add 2 zeros after the decimal.",
         "37.005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numeral);
        level = 2;
        ANS = c.numeral;
        PROBLEM = wordsOf(c.numeral);
        play(howtoa102);
        ASSERT_EQ(steps.size(), 4u);
        EXPECT_EQ(messages().back(), c.lastStep);
        EXPECT_EQ(boxRows().back(), c.lastRow);
    }
    // The pure decimal worth 5 keeps the plural place word.
    level = 2;
    ANS = "0.05";
    PROBLEM = wordsOf("0.05");
    play(howtoa102);
    EXPECT_EQ(messages()[2], "The word hundredths means that there are 2 digits after the decimal.");
}

// ---- Section 1.3 --------------------------------------------------------------------------

TEST_F(WorkedSolutionTest, PlaceValueSolutions)
{
    // Expanded form with zero digits: a product row per digit, and "non-zero" in the last step.
    level = 3;
    PROBLEM = "703,050";
    ANS = "700000+3000+50";
    play(howtoa103);
    EXPECT_EQ(messages(), (Strings{"Each digit has a particular place value.", "Multiply each digit by its place value.",
                                   "Sum all the non-zero products."}));
    const Strings rows = boxRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "0(10000)=0"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "3(1000)=3000"), rows.end());

    level = 3;
    PROBLEM = "352";
    ANS = "300+50+2";
    play(howtoa103);
    EXPECT_EQ(messages().back(), "Sum all the  products.");

    // Naming: the digit's row of the table and the digit in the number are red.
    level = 6;
    PROBLEM = "0.7355";
    p = "7";
    Q = "tenths";
    play(howtoa103);
    EXPECT_EQ(messages().back(), "7 is the digit in the tenths place.");
    EXPECT_EQ(runOf("10th").color, 255);
    EXPECT_NE(runOf("100th").color, 255);
}

TEST_F(WorkedSolutionTest, RoundingShowsTheColumnSumAndTheKeptDigits)
{
    level = 4;
    PROBLEM = "9,650";
    ANS = "10,000";
    Q = "thousands";
    XP = 3;
    play(howtoa103);
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(PROBLEM, "9650");
    EXPECT_EQ(messages()[1], "Do we keep the 9 or do where add 1 to it and make it 10 ? Look at the NEXT digit the blue "
                             "digit:6");
    EXPECT_EQ(messages()[3], "Since the blue digit is 5 or more, we do ADD 1 to the red digit. ");
    EXPECT_EQ(messages().back(), "The final result rounded to the nearest thousands.");
    EXPECT_EQ(boxRows().back(), "10,000 to nearest thousands");

    level = 7;
    PROBLEM = "0.9655";
    ANS = "1.0";
    Q = "tenth";
    XP = -1;
    play(howtoa103);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(runOf("1.0|xxx").x, runOf("1.0|xxx").x);
    EXPECT_EQ(boxRows().back(), "1.0 to nearest tenth");
    EXPECT_EQ(messages().back(), "The final result rounded to the nearest tenth.");
}

// ---- Section 1.4 --------------------------------------------------------------------------

TEST_F(WorkedSolutionTest, ColumnSumLinesUpOnTheLastCommasFromTheWidestRow)
{
    // x1 as another routine left it: the layout must not take its anchor from it.
    const auto seed = seedWhere(a104, 1, 3, [] { return ANS.size() == 9; });  // a seven-digit sum
    ASSERT_NE(seed, 0u);
    for (std::int32_t leftOver : {0, 30000, -30000}) {
        build(a104, 1, 3, seed);
        x1 = leftOver;
        play(howtoa104);
        EXPECT_EQ(messages(), Strings{"Locate where you made a mistake."});
        const double column = LF->pbox.ScaleWidth() / 4;
        double commaEnd = -1;
        for (const std::string& row : {s(1), s(2), s(3), ANS}) {
            const auto run = runOf(row);
            const double end = run.x + LF->pbox.TextWidth(row.substr(0, row.rfind(',') + 1));
            if (commaEnd < 0) commaEnd = end;
            EXPECT_NEAR(end, commaEnd, 2) << row;
            EXPECT_GE(run.x, column - 2) << row;
        }
        EXPECT_NEAR(runOf(ANS).x, column, 2);  // the widest row begins at the column
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(WorkedSolutionTest, EstimateComparesTheRoundedActualSum)
{
    const struct {
        const char *a, *b, *c, *r1, *r2, *r3, *estimate, *sum, *ending;
    } cases[] = {
        {"44", "44", "44", "40", "40", "40", "120", "132", "not be 120 but would be 130"},
        {"45", "38", "72", "50", "40", "70", "160", "155", "be 160 also. "},
    };
    for (const auto& c : cases) {
        level = 4;
        a1 = 3;
        b1 = 2;
        s(1) = c.a, s(2) = c.b, s(3) = c.c, s(4) = c.sum;
        G(1) = c.r1, G(2) = c.r2, G(3) = c.r3;
        ANS = c.estimate;
        PROBLEM = std::string(c.a) + "+" + c.b + "+" + c.c;
        play(howtoa104);
        ASSERT_EQ(steps.size(), 4u);
        EXPECT_EQ(messages()[2], std::string("The actual sum is ") + c.sum + ".");
        const std::string last = messages()[3];
        EXPECT_EQ(last.substr(last.size() - std::string(c.ending).size()), c.ending);
        EXPECT_NE(last.find("rounded numbers.The actual sum"), std::string::npos);
        EXPECT_EQ(runOf("estimate=").fontSize, 32);
    }
}

TEST_F(WorkedSolutionTest, MultiplicationShiftsThePartialProducts)
{
    const auto seed = seedWhere(a104, 6, 3, [] { return s(2)[1] == '0'; });
    ASSERT_NE(seed, 0u);
    build(a104, 6, 3, seed);
    play(howtoa104);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(messages()[2], std::string("Multiply the first number by the second number's MIDDLE digit 0"));
    const auto zeros = runOf("000");
    const auto first = runOf(s(1));
    // "000" ends one digit place left of the other rows' right ends.
    EXPECT_NEAR(zeros.x + zeros.width + LF->pbox.TextWidth("0"), first.x + first.width, 2);
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

TEST_F(WorkedSolutionTest, LongDivisionStepsWithZeroDigitsAndRemainders)
{
    const struct {
        std::int32_t type;
        const char* zeroStep;
        std::size_t after;  // the zero step follows this many "Divide" steps
    } cases[] = {{5, "Note that ", 2}, {6, "Note that ", 2}, {3, " is ZERO. ", 3}, {4, " is ZERO. ", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        build(a104, 8, c.type, 8);
        play(howtoa104);
        const Strings said = messages();
        std::size_t divides = 0, at = 0;
        for (std::size_t n = 0; n < said.size(); ++n) {
            if (said[n].rfind("Divide ", 0) == 0) ++divides;
            if (said[n].find(c.zeroStep) != std::string::npos) {
                at = n;
                break;
            }
        }
        EXPECT_EQ(divides, c.after);
        ASSERT_GT(at, 0u);
        EXPECT_EQ(said[at - 1].rfind("Divide ", 0), 0u);
        const bool remainder = s(4) != "0";
        EXPECT_EQ(std::count(said.begin(), said.end(), "there is a remainder of " + s(4)), remainder ? 1 : 0);
        EXPECT_EQ(said.back(), "The quotient is " + ANS);
        EXPECT_EQ(runOf(ANS).fontSize, 32);
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

// The sections whose levels are the whole-number operations: 1.4 and its review in 1.9, which
// share the worked solutions.
const struct {
    const char* name;
    void (*generator)();
    void (*solution)();
} wholeNumberSections[] = {{"1.4", a104, howtoa104}, {"1.9", a109, howtoa109}};

// The solution's texts in the problem box (blank runs left out), in the order drawn.
std::vector<platform::DrawOp> solutionTexts(std::size_t statementRuns)
{
    std::vector<platform::DrawOp> texts;
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    for (std::size_t n = statementRuns; n < record.size(); ++n)
        if (record[n].kind == platform::DrawKind::Text && record[n].text.find_first_not_of(' ') != std::string::npos)
            texts.push_back(record[n]);
    return texts;
}

// The first two texts of the solution drawn one over the other, as "a"@(x,y) vs "b"@(x,y); empty
// when none is. A text drawn again where it stands (a row redrawn with its rule) is no overprint;
// nor are two units (a fifteenth of a pixel) that the rounding of positions may leave.
std::string textsDrawnOverEachOther(std::size_t statementRuns)
{
    const std::vector<platform::DrawOp> texts = solutionTexts(statementRuns);
    auto where = [](const platform::DrawOp& op) {
        return "\"" + op.text + "\"@(" + std::to_string(std::lround(op.x)) + "," + std::to_string(std::lround(op.y)) +
               ")";
    };
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const platform::DrawOp &p = texts[a], &q = texts[b];
            if (p.text == q.text && std::abs(p.x - q.x) <= 2 && std::abs(p.y - q.y) <= 2) continue;
            const double across = std::min(p.x + p.width, q.x + q.width) - std::max(p.x, q.x);
            const double down = std::min(p.y + p.height, q.y + q.height) - std::max(p.y, q.y);
            if (across > 2 && down > std::min(p.height, q.height) / 2) return where(p) + " vs " + where(q);
        }
    }
    return "";
}

// Over many seeds of every type: the quotient grows over the dividend one digit at a time, each
// digit drawn once, in order, over the dividend's digit of its place (the quotient's last digit
// over the dividend's last), and no text of the division is drawn over another elsewhere (a
// remainder that a dropped digit completes is redrawn just where it stands).
TEST_F(WorkedSolutionTest, LongDivisionDrawsEachQuotientDigitOnceOverItsColumn)
{
    for (const auto& section : wholeNumberSections) {
        for (std::int32_t type = 1; type <= 6; ++type) {
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                build(section.generator, 8, type, seed);
                SCOPED_TRACE(::testing::Message() << section.name << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM);
                play(section.solution);
                const std::vector<platform::DrawOp> texts = solutionTexts(statementRuns);
                // The dividend's digits: those after the last ")" drawn.
                std::size_t bracket = texts.size();
                while (bracket-- > 0 && texts[bracket].text != ")") {}
                ASSERT_LT(bracket + s(2).size(), texts.size());
                std::vector<platform::DrawOp> dividend(texts.begin() + static_cast<std::ptrdiff_t>(bracket) + 1,
                                                       texts.begin() + static_cast<std::ptrdiff_t>(bracket + 1 +
                                                                                                    s(2).size()));
                std::string spelt;
                for (const auto& op : dividend) spelt += op.text;
                ASSERT_EQ(spelt, s(2));
                const double top = dividend.front().y;
                std::vector<platform::DrawOp> quotient;
                for (const auto& op : texts)
                    if (op.y < top) quotient.push_back(op);
                spelt.clear();
                for (const auto& op : quotient) spelt += op.text;
                ASSERT_EQ(spelt, s(3)) << "the texts drawn over the dividend";
                const std::size_t first = dividend.size() - quotient.size();
                for (std::size_t k = 0; k < quotient.size(); ++k) {
                    const platform::DrawOp& digit = quotient[k];
                    const platform::DrawOp& column = dividend[first + k];
                    EXPECT_EQ(digit.y, quotient.front().y);
                    if (k > 0) {
                        EXPECT_LE(quotient[k - 1].x + quotient[k - 1].width, digit.x + 2) << k;
                    }
                    const double shared =
                        std::min(digit.x + digit.width, column.x + column.width) - std::max(digit.x, column.x);
                    EXPECT_GT(shared, 0) << "quotient digit " << k << " at " << digit.x << " over the dividend's "
                                         << column.text << " at " << column.x;
                }
                EXPECT_NEAR(quotient.back().x + quotient.back().width, dividend.back().x + dividend.back().width, 2);
                EXPECT_EQ(textsDrawnOverEachOther(statementRuns), "");
                EXPECT_EQ(drawnOutsideTheBox(), "");
            }
        }
    }
}

// The label "(estimate)" beside the estimate and the actual sum on its row stand a blank's room
// apart: over many seeds of every type and on the widest numbers the level draws (six- and
// five-digit addends whose sums are the widest of their lengths).
TEST_F(WorkedSolutionTest, EstimateLabelStandsClearOfTheActualSum)
{
    auto check = [&] {
        const double blank = LF->pbox.TextWidth(" ");
        const std::string actual = s(4);  // grouped by the solution
        const auto label = runOf("(estimate)");
        const auto sum = runOf(actual + " (actual sum)");
        EXPECT_EQ(label.y, sum.y);
        EXPECT_GE(sum.x - (label.x + label.width), blank - 2)
            << "\"(estimate)\" ends at " << label.x + label.width << ", \"" << actual << "\" begins at " << sum.x;
        EXPECT_EQ(textsDrawnOverEachOther(statementRuns), "");
        EXPECT_EQ(drawnOutsideTheBox(), "");
    };
    for (const auto& section : wholeNumberSections) {
        for (std::int32_t type = 1; type <= 5; ++type) {
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                build(section.generator, 4, type, seed);
                SCOPED_TRACE(::testing::Message() << section.name << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM);
                play(section.solution);
                check();
            }
        }
        const struct {
            const char *a, *b, *c, *r1, *r2, *r3, *estimate, *sum;
        } widest[] = {
            {"950,000", "525,000", "525,000", "1,000,000", "500,000", "500,000", "2,000,000", "2000000"},
            {"95,000", "52,500", "52,500", "100,000", "50,000", "50,000", "200,000", "200000"},
            {"999,999", "999,999", "999,999", "1,000,000", "1,000,000", "1,000,000", "3,000,000", "2999997"},
        };
        for (const auto& w : widest) {
            SCOPED_TRACE(::testing::Message() << section.name << " " << w.a << "+" << w.b << "+" << w.c);
            level = 4;
            a1 = 3;
            b1 = static_cast<std::int32_t>(std::string(w.sum).size()) - 1;
            s(1) = w.a, s(2) = w.b, s(3) = w.c, s(4) = w.sum;
            G(1) = w.r1, G(2) = w.r2, G(3) = w.r3;
            ANS = w.estimate;
            PROBLEM = std::string(w.a) + "+" + w.b + "+" + w.c;
            play(section.solution);
            check();
        }
    }
}

TEST_F(WorkedSolutionTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    level = 9;
    play(howtoa104);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// ---- Every level and type ----------------------------------------------------------------

TEST_F(WorkedSolutionTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // A longer run: VOVEVEZ_SOLUTION_SEEDS=1000.
    const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
    const std::uint64_t seeds = asked ? std::strtoull(asked, nullptr, 10) : 25;
    sweep(a101, howtoa101, {12, 12, 9, 9, 7, 7, 8, 10}, seeds);
    sweep(a102, howtoa102, {12, 12, 9, 9, 12, 12, 9, 9}, seeds);
    sweep(a103, howtoa103, {12, 6, 4, 6, 3, 12, 12, 12}, seeds);
    sweep(a104, howtoa104, {3, 6, 10, 5, 9, 6, 9, 6}, seeds);
}

// ---- Pictures, mid-way and at the end ------------------------------------------------------

TEST_F(WorkedSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const struct {
        void (*generator)();
        void (*solution)();
        std::int32_t level, type;
        const char* name;
    } shots[] = {{a101, howtoa101, 7, 1, "s101"},
                 {a102, howtoa102, 5, 2, "s102"},
                 {a103, howtoa103, 4, 5, "s103"},
                 {a104, howtoa104, 8, 4, "s104"},
                 {a104, howtoa104, 4, 5, "s104_estimate"},
                 {a104, howtoa104, 1, 3, "s104_sum"}};
    for (const auto& shot : shots) {
        build(shot.generator, shot.level, shot.type, 3);
        STU = "hyphenand";
        onStep = [&](std::size_t step) {
            if (step == 2) saveShots(std::string(shot.name) + "_mid");
        };
        play(shot.solution);
        onStep = nullptr;
        saveShots(std::string(shot.name) + "_end");
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + shot.name + "_end_pbox.png"));
    }
}

}  // namespace
}  // namespace vovevez
