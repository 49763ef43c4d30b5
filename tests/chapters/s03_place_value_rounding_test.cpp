/*
 * Checks the generator a103 on place value, expanded form and rounding, for whole numbers at
 * levels 1 to 5 and for decimals with four places at levels 6 to 8. The main sweep sets the level
 * and seed, runs the generator and passes control to a helper for the kind of question. The
 * helpers take the shared results, such as PROBLEM, ANS, TIPE and XP, directly, so they are valid
 * just after a run. They work out the expected answer from the displayed number with integers and
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "chapters/ch01/ch01.h"
#include "generator_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using PlaceValueTest = testing::GeneratorTest;

// The numbers drawn, as the table writes them: x1 | R (the four decimals drawn) | p | Q | XP
using Case = testing::RecordCase;

// At levels 7 and 8 the drawn decimals may differ from those displayed, because types 4 to 6 and
// 10 to 12 have a 9 at the rounding place. Level 7, type 5 draws .3762 but shows 0.3962, which
// rounds to .40. In level 7, type 10 the drawn .9959 already has its 9 there and stays the same.
const Case cases[] = {
    {1, 1, 101, "419||1|tens|1", "419", "1", "1", ""},
    {1, 2, 102, "309||0|tens|1", "309", "tens", "tens", ""},
    {1, 3, 103, "516||5|hundreds|2", "516", "5", "5", ""},
    {1, 4, 104, "1406||4|hundreds|2", "1,406", "hundreds", "hundreds", ""},
    {1, 5, 105, "14181||4|thousands|3", "14,181", "4", "4", ""},
    {1, 6, 106, "6720||6|thousands|3", "6,720", "thousands", "thousands", ""},
    {1, 7, 107, "79||7|tens|1", "79", "7", "7", ""},
    {1, 8, 108, "392||9|tens|1", "392", "tens", "tens", ""},
    {1, 9, 109, "3510||5|hundreds|2", "3,510", "5", "5", ""},
    {1, 10, 110, "2834||8|hundreds|2", "2,834", "hundreds", "hundreds", ""},
    {1, 11, 111, "25607||5|thousands|3", "25,607", "5", "5", ""},
    {1, 12, 112, "39420||9|thousands|3", "39,420", "thousands", "thousands", ""},
    {2, 1, 201, "327455||2|ten-thousands|4", "327,455", "2", "2", ""},
    {2, 2, 202, "450403||5|ten-thousands|4", "450,403", "ten-thousands", "ten-thousands", ""},
    {2, 3, 203, "266893||2|hundred-thousands|5", "266,893", "2", "2", ""},
    {2, 4, 204, "499338||4|hundred-thousands|5", "499,338", "hundred-thousands", "hundred-thousands", ""},
    {2, 5, 205, "2565841||2|millions|6", "2,565,841", "2", "2", ""},
    {2, 6, 206, "2104686||2|millions|6", "2,104,686", "millions", "millions", ""},
    {3, 1, 301, "841||||0", "841", "800+40+1", "800+40+1", ""},
    {3, 2, 302, "4788||||0", "4,788", "4000+700+80+8", "4000+700+80+8", ""},
    {3, 3, 303, "35438||||0", "35,438", "30000+5000+400+30+8", "30000+5000+400+30+8", ""},
    {3, 4, 304, "1200320||||0", "1,200,320", "1000000+200000+300+20", "1000000+200000+300+20", ""},
    {4, 1, 401, "336|||tens|1", "336", "340", "340", ""},
    {4, 2, 402, "3389|||hundreds|2", "3,389", "3,400", "3,400", ""},
    {4, 3, 403, "41819|||thousands|3", "41,819", "42,000", "42,000", ""},
    {4, 4, 404, "98|||tens|1", "98", "100", "100", ""},
    {4, 5, 405, "981|||hundreds|2", "981", "1,000", "1,000", ""},
    {4, 6, 406, "49527|||thousands|3", "49,527", "50,000", "50,000", ""},
    {5, 1, 501, "477840|||ten-thousands|4", "477,840", "480,000", "480,000", ""},
    {5, 2, 502, "302877|||hundred-thousands|5", "302,877", "300,000", "300,000", ""},
    {5, 3, 503, "4408436|||millions|6", "4,408,436", "4,000,000", "4,000,000", ""},
    {6, 1, 601, "0|.8166|8|tenths|-1", "0.8166", "8", "8", ""},
    {6, 2, 602, "0|.6112|6|tenths|-1", "0.6112", "tenths", "tenths", ""},
    {6, 3, 603, "0|.7865|8|hundredths|-2", "0.7865", "8", "8", ""},
    {6, 4, 604, "0|.1324|3|hundredths|-2", "0.1324", "hundredths", "hundredths", ""},
    {6, 5, 605, "0|.0983|8|thousandths|-3", "0.0983", "8", "8", ""},
    {6, 6, 606, "0|.7438|3|thousandths|-3", "0.7438", "thousandths", "thousandths", ""},
    {6, 7, 607, "0|.5023|5|tenths|-1", "34.5023", "5", "5", ""},
    {6, 8, 608, "0|.8473|8|tenths|-1", "70.8473", "tenths", "tenths", ""},
    {6, 9, 609, "0|.0622|6|hundredths|-2", "4.0622", "6", "6", ""},
    {6, 10, 610, "0|.4810|8|hundredths|-2", "17.4810", "hundredths", "hundredths", ""},
    {6, 11, 611, "0|.8510|1|thousandths|-3", "86.8510", "1", "1", ""},
    {6, 12, 612, "0|.1972|7|thousandths|-3", "8.1972", "thousandths", "thousandths", ""},
    {7, 1, 701, "0|.4522||tenth|-1", "0.4522", ".5", ".5", ""},
    {7, 2, 702, "0|.2469||hundredth|-2", "0.2469", ".25", ".25", ""},
    {7, 3, 703, "0|.0605||thousandth|-3", "0.0605", ".061", ".061", ""},
    {7, 4, 704, "0|.7465||tenth|-1", "0.9465", ".9", ".9", ""},
    {7, 5, 705, "0|.3762||hundredth|-2", "0.3962", ".40", ".40", ""},
    {7, 6, 706, "0|.4268||thousandth|-3", "0.4298", ".430", ".430", ""},
    {7, 7, 707, "0|.1688||tenth|-1", "0.1688", ".2", ".2", ""},
    {7, 8, 708, "0|.1639||hundredth|-2", "0.1639", ".16", ".16", ""},
    {7, 9, 709, "0|.2467||thousandth|-3", "0.2467", ".247", ".247", ""},
    {7, 10, 710, "0|.9959||tenth|-1", "0.9959", "1.0", "1.0", ""},
    {7, 11, 711, "0|.4002||hundredth|-2", "0.4902", ".49", ".49", ""},
    {7, 12, 712, "0|.5839||thousandth|-3", "0.5899", ".590", ".590", ""},
    {8, 1, 801, "0|.5092||tenth|-1", "31.5092", "31.5", "31.5", ""},
    {8, 2, 802, "0|.1143||hundredth|-2", "92.1143", "92.11", "92.11", ""},
    {8, 3, 803, "0|.8628||thousandth|-3", "95.8628", "95.863", "95.863", ""},
    {8, 4, 804, "0|.6905||tenth|-1", "51.9905", "52.0", "52.0", ""},
    {8, 5, 805, "0|.4231||hundredth|-2", "63.4931", "63.49", "63.49", ""},
    {8, 6, 806, "0|.3478||thousandth|-3", "81.3498", "81.350", "81.350", ""},
    {8, 7, 807, "0|.2196||tenth|-1", "81.2196", "81.2", "81.2", ""},
    {8, 8, 808, "0|.9553||hundredth|-2", "81.9553", "81.96", "81.96", ""},
    {8, 9, 809, "0|.1440||thousandth|-3", "62.1440", "62.144", "62.144", ""},
    {8, 10, 810, "0|.3883||tenth|-1", "8.9883", "9.0", "9.0", ""},
    {8, 11, 811, "0|.2663||hundredth|-2", "50.2963", "50.30", "50.30", ""},
    {8, 12, 812, "0|.0471||thousandth|-3", "99.0491", "99.049", "99.049", ""},
};

// Writes the current draw in the form of the table's fourth column, so the order and the bars must
// match it. A text that a level leaves empty still keeps its bars, as in "841||||0" for expanded
// form.
std::string drawnNow()
{
    return platform::CStr(x1) + "|" + R + "|" + p + "|" + Q + "|" + platform::CStr(XP);
}

TEST_F(PlaceValueTest, EveryLevelAndTypeOnFixedSeeds)
{
    expectRecords(a103, cases, drawnNow);
}

TEST_F(PlaceValueTest, InstructionsNameTheTask)
{
    const struct {
        std::int32_t level, type;
        const char* instructions;
    } cases[] = {
        {1, 3, "Name the digit in the hundreds place value."},
        {2, 6, "Name the place value of the digit 2"},
        {3, 1, "Write the number in expanded form."},
        {5, 2, "Round the number to the hundred-thousands place value."},
        {6, 5, "Name the digit in the thousandths place value."},
        {8, 2, "Round to the nearest hundredth"},
    };
    for (const auto& c : cases) {
        // The seed follows the same rule as the table above, so level 2, type 6 uses 206 and shows
        // 2,104,686. That matters for the instruction naming the digit 2, which depends on the
        // number drawn.
        build(a103, c.level, c.type, 100 * c.level + c.type);
        EXPECT_EQ(INSTRUCTIONS, c.instructions) << "level " << c.level << " type " << c.type;
    }
}

// The four decimals drawn for levels 6 to 8 come from a fraction that may round up to 1.0000;
// such a draw has no decimal part and must be drawn again rather than shown as "01.0000".
TEST_F(PlaceValueTest, AFractionThatRoundsToOneIsDrawnAgain)
{
    std::uint64_t seed = 0;
    // Looks for a seed whose second random number is at least 0.99995, the point from which four
    // decimals round up to 1.0000. With evenly spread numbers that is about one seed in 20,000, so
    // the limit of two million leaves ample room. The loop stops at the first hit, and 0 means
    // none was found.
    for (std::uint64_t candidate = 1; candidate < 2000000 && seed == 0; ++candidate) {
        platform::Randomize(candidate);
        // This draw is thrown away, but it must happen so that the next one is the fraction. The
        // search copies the order of draws in the generator; if that order changes, the seed found
        // no longer leads to the case under test.
        platform::Rnd();  // the whole part
        if (static_cast<float>(platform::Rnd()) >= 0.99995f) seed = candidate;
    }
    ASSERT_NE(seed, 0u) << "no seed draws a fraction that rounds to 1";
    build(a103, 7, 1, seed);
    EXPECT_EQ(PROBLEM.substr(0, 2), "0.");
    // "0." and four decimals make six characters, whereas "01.0000" would have seven.
    EXPECT_EQ(PROBLEM.size(), 6u) << PROBLEM;
    EXPECT_EQ(R.substr(0, 1), ".");
}

// Takes 1 for tens up to 6 for millions, and -1 for tenths down to -3 for thousandths. An exponent
// of 0 has no name in either table and must not be passed.
std::string placeName(std::int32_t exponent, bool singular)
{
    static const char* const whole[] = {"tens", "hundreds", "thousands", "ten-thousands", "hundred-thousands",
                                        "millions"};
    static const char* const decimal[] = {"tenths", "hundredths", "thousandths"};
    std::string name = exponent > 0 ? whole[exponent - 1] : decimal[-exponent - 1];
    // Dropping the final "s" is enough for these names: "hundredths" becomes "hundredth", as the
    // rounding questions word it.
    if (singular) name.pop_back();
    return name;
}

// A decimal with four decimals rounded half up to `places` decimals, exactly, without a zero
// before the point of a pure decimal (.5, 1.0, 37.71).
std::string roundedDecimal(const std::string& number, int places)
{
    const auto point = number.find('.');
    // Joins both parts into one integer of ten-thousandths, "8.9883" becoming 89883. This needs
    // exactly four decimals after the point.
    const std::int64_t scaled = std::stoll(number.substr(0, point)) * 10000 + std::stoll(number.substr(point + 1));
    std::int64_t unit = 1;
    for (int n = places; n < 4; ++n) unit *= 10;
    // Adding half a unit before the integer division rounds half up. For one place the unit is
    // 1000, and (89883 + 500) / 1000 is 90, which is split below into 9 and 0 and written "9.0".
    std::int64_t kept = (scaled + unit / 2) / unit;
    std::int64_t wholeUnit = 1;
    for (int n = 0; n < places; ++n) wholeUnit *= 10;
    std::string fraction = std::to_string(kept % wholeUnit);
    // Restores the zeros that the conversion to a number lost. For 99.0491 at three places the
    // remainder is 49, which must be written "049" to give 99.049.
    fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
    const std::int64_t whole = kept / wholeUnit;
    return (whole == 0 ? std::string() : std::to_string(whole)) + "." + fraction;
}

void checkWholeNaming(std::int32_t lvl)
{
    // Two neighbouring types share a place. At level 1 the pattern repeats after six types, so
    // type 11 gives ((11 - 1) % 6) / 2 = 2 and thus thousands; level 2 starts at ten-thousands.
    const std::int32_t row = lvl == 1 ? ((TIPE - 1) % 6) / 2 : (TIPE - 1) / 2;
    EXPECT_EQ(XP, lvl == 1 ? row + 1 : row + 4);
    EXPECT_EQ(Q, placeName(XP, false));
    const std::string digits = platform::CStr(x1);
    EXPECT_EQ(testing::ungrouped(PROBLEM), digits);
    // Counts from the left, starting at 1. For 25607 and thousands it is 5 - 3 = 2, the second
    // digit, which is the 5.
    const std::int32_t position = static_cast<std::int32_t>(digits.size()) - XP;
    // Has to come before the cast below, where a negative index would turn into a huge one. In a
    // helper such an assertion leaves just the helper, so the sweep goes on with the next seed.
    ASSERT_GE(position, 1) << digits;
    EXPECT_EQ(p, digits.substr(static_cast<std::size_t>(position - 1), 1));
    // The digit may occur just once in the number; otherwise a question about its place value
    // would have several right answers.
    EXPECT_EQ(std::count(digits.begin(), digits.end(), p[0]), 1) << digits;
    EXPECT_EQ(ANS, TIPE % 2 == 1 ? p : Q);
}

void checkExpandedForm()
{
    const std::string digits = platform::CStr(x1);
    EXPECT_EQ(testing::ungrouped(PROBLEM), digits);
    const auto zeros = std::count(digits.begin(), digits.end(), '0');
    // The first three types must have no zero at all, so each digit yields a term. The other type
    // needs at least three zeros, as in 1,200,320, whose expanded form skips those places.
    if (TIPE <= 3)
        EXPECT_EQ(zeros, 0) << digits;
    else
        EXPECT_GE(zeros, 3) << digits;
    std::int64_t sum = 0;
    // Longer than any term to be expected, so the first one passes the length comparison.
    std::size_t previousLength = 99;
    std::size_t start = 0;
    // Using <= lets a plus at the very end lead to one more round with an empty term, which then
    // fails. "800+40+1" is read as 800, 40 and 1, and the loop ends when no further plus is found.
    while (start <= ANS.size()) {
        const std::size_t plus = ANS.find('+', start);
        const std::string term = ANS.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        ASSERT_FALSE(term.empty()) << ANS;
        EXPECT_NE(term[0], '0') << ANS;
        EXPECT_EQ(term.find_first_not_of('0', 1), std::string::npos) << ANS;  // a digit and zeros
        EXPECT_LT(term.size(), previousLength) << ANS;  // largest place first
        previousLength = term.size();
        sum += std::stoll(term);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    // The sum alone would also accept 500+78 for 578. Together with the checks on each term, which
    // refuse 78 for its second digit, it leaves one possible form.
    EXPECT_EQ(sum, x1) << ANS;
}

void checkWholeRounding(std::int32_t lvl)
{
    EXPECT_EQ(XP, lvl == 4 ? (TIPE - 1) % 3 + 1 : TIPE + 3);
    const auto digits = testing::ungrouped(PROBLEM);
    ASSERT_TRUE(digits.has_value());
    EXPECT_EQ(*digits, platform::CStr(x1));
    std::int64_t unit = 1;
    for (int n = 0; n < XP; ++n) unit *= 10;
    // Ensures that the number has a digit at the rounding place. The index computed for level 4
    // further down would wrap around otherwise.
    ASSERT_GE(x1, unit);
    // Half up by integer arithmetic: for 3389 and hundreds, (3389 + 50) / 100 * 100 is 3400. The
    // commas of the answer are removed first.
    EXPECT_EQ(testing::ungrouped(ANS), std::to_string((x1 + unit / 2) / unit * unit)) << PROBLEM;
    if (lvl == 4) {
        const std::size_t position = digits->size() - static_cast<std::size_t>(XP) - 1;
        // Types 1 to 3 keep a 9 away from the rounding place. The others ask for a 9 followed by 5
        // or more, so the carry must run into the next place, as when 981 becomes 1,000.
        if (TIPE <= 3) {
            EXPECT_NE((*digits)[position], '9') << PROBLEM;
        } else {
            EXPECT_EQ((*digits)[position], '9') << PROBLEM;
            EXPECT_GE((*digits)[position + 1], '5') << PROBLEM;
        }
    }
}

// The decimal of levels 6 to 8: four decimals, a pure decimal "0." or a whole part 1 to 100.
void checkDecimal(bool pure)
{
    const auto point = PROBLEM.find('.');
    ASSERT_NE(point, std::string::npos);
    EXPECT_EQ(PROBLEM.size() - point - 1, 4u) << PROBLEM;
    const std::string whole = PROBLEM.substr(0, point);
    if (pure) {
        EXPECT_EQ(whole, "0");
    } else {
        EXPECT_GE(std::stoi(whole), 1) << PROBLEM;
        EXPECT_LE(std::stoi(whole), 100) << PROBLEM;
    }
    // AMT1 must equal the position of the point counted from 1, which is 3 for 34.5023.
    EXPECT_EQ(static_cast<std::size_t>(AMT1), point + 1);
}

void checkDecimalNaming()
{
    const std::int32_t places = ((TIPE - 1) % 6) / 2 + 1;
    EXPECT_EQ(XP, -places);
    EXPECT_EQ(Q, placeName(XP, false));
    checkDecimal(TIPE <= 6);
    const std::size_t point = PROBLEM.find('.');
    EXPECT_EQ(p, PROBLEM.substr(point + static_cast<std::size_t>(places), 1));
    // The count covers the whole text, including the whole part. A 0 can therefore not be the
    // digit asked for in a pure decimal, since one already stands before the point.
    EXPECT_EQ(std::count(PROBLEM.begin(), PROBLEM.end(), p[0]), 1) << PROBLEM;
    EXPECT_EQ(ANS, TIPE % 2 == 1 ? p : Q);
}

void checkDecimalRounding(std::int32_t lvl)
{
    const std::int32_t row = (TIPE - 1) % 6;
    // Unlike the naming questions, neighbouring types here move to the next place. Type 11 has row
    // 4, and 4 % 3 + 1 gives two places, the hundredth.
    const std::int32_t places = row % 3 + 1;
    EXPECT_EQ(XP, -places);
    EXPECT_EQ(Q, placeName(XP, true));
    checkDecimal(lvl == 7);
    const char digit = PROBLEM[PROBLEM.find('.') + static_cast<std::size_t>(places)];
    // The 9 in the later rows makes a carry possible but not certain: 0.3962 becomes .40, with its
    // zero kept, while 0.4902 becomes .49.
    if (row < 3)
        EXPECT_NE(digit, '9') << PROBLEM;
    else
        EXPECT_EQ(digit, '9') << PROBLEM;
    EXPECT_EQ(ANS, roundedDecimal(PROBLEM, places)) << PROBLEM;
    // A result below 1 is written without a zero before the point, so the form with the zero is
    // tried as well.
    if (ANS[0] == '.') {
        EXPECT_TRUE(PlaceValueTest::literallyAccepted(PlaceValueTest::typedAnswer("0" + ANS)));
    }
}

// Over many seeds and every level: the digit, the place, the expanded form and the rounded
// values are right, worked out here independently, and the shown answer typed is accepted.
TEST_F(PlaceValueTest, AnswerKeyIsRightOverManySeeds)
{
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        TIPES.clear();
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            if (lvl == 3) correct = static_cast<std::int32_t>(seed % 4);  // types in order
            clearProblemRecord();
            // The level and the seed are set before the generator runs, and the seeding comes
            // directly before the call so that the first number drawn belongs to this seed.
            level = lvl;
            platform::Randomize(seed * 15485863 + lvl);
            a103();
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << TIPE << " seed " << seed);
            ASSERT_EQ(level, lvl);
            ASSERT_GE(TIPE, 1);
            ASSERT_LE(TIPE, maxTIPE);
            ASSERT_FALSE(PROBLEM.empty());
            ASSERT_FALSE(ANS.empty());
            ASSERT_FALSE(INSTRUCTIONS.empty());
            // Unlike word answers that lose their blanks, the comparison text here is the answer
            // itself, commas and plus signs included.
            EXPECT_EQ(CPT, ANS);
            EXPECT_TRUE(literallyAccepted(typedAnswer(ANS))) << "CPT " << CPT;
            switch (lvl) {
            case 1:
            case 2: checkWholeNaming(lvl); break;
            case 3: checkExpandedForm(); break;
            case 4:
            case 5: checkWholeRounding(lvl); break;
            case 6: checkDecimalNaming(); break;
            default: checkDecimalRounding(lvl); break;
            }
        }
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(PlaceValueTest, AnswersInTheNotationsStudentsWrite)
{
    // The terms of an expanded form may come in any order, but the plain number or a term left
    // unsplit, such as 78, is wrong. Place names must keep their plural, and a rounded number may
    // be typed without its comma or with a zero before the point.
    const testing::TypedCase cases[] = {
        {1, 2, 1, "tens", "right"},
        {1, 2, 1, "ten", "wrong"},
        {2, 4, 1, "hundred-thousands", "right"},
        {2, 4, 1, "ten-thousands", "wrong"},
        {3, 1, 1, "8+70+500", "right"},
        {3, 1, 1, "500+8+70", "right"},
        {3, 1, 1, "578", "wrong"},
        {3, 1, 1, "500+78", "wrong"},
        {4, 2, 1, "2800", "right"},
        {4, 2, 1, "2,800", "right"},
        {4, 2, 1, "2,700", "wrong"},
        {7, 2, 1, "0.75", "right"},
        {7, 2, 1, ".74", "wrong"},
        {8, 2, 1, "57.75", "right"},
        {8, 2, 1, "57.7", "wrong"},
    };
    testing::expectNotationVerdicts(a103, cases);
}

}  // namespace
}  // namespace vovevez
