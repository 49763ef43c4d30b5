/*
 * Checks NumToText, which works on shared state: digits go into v, the words come back in v, and R
 * receives the place word of a decimal. One table covers whole numbers and a second covers
 * decimals, where a backquote marks a hard blank. Two short tests then pin what a whole number
 * does to R and what happens to a number that is too long.
 */
#include <gtest/gtest.h>

#include "core/number_words.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using NumberWordsTest = testing::SharedStateTest;

TEST_F(NumberWordsTest, WholeNumbersEndWithOneBlank)
{
    const struct {
        const char* digits;
        const char* words;
    } cases[] = {
        {"0", "zero "},
        {"7", "seven "},
        {"10", "ten "},
        {"15", "fifteen "},
        {"20", "twenty "},
        {"21", "twenty-one "},
        {"100", "one hundred "},
        {"110", "one hundred ten "},
        {"105", "one hundred five "},
        {"1000", "one thousand "},
        {"1001", "one thousand one "},
        {"1050", "one thousand fifty "},
        {"1015", "one thousand fifteen "},
        {"11000", "eleven thousand "},
        {"20000", "twenty thousand "},
        {"42000", "forty-two thousand "},
        {"100000", "one hundred thousand "},
        {"1200000", "one million two hundred thousand "},
        {"2000000", "two million "},
        {"1000001", "one million one "},  // the empty thousands group gets no group word
        {"999999999999999", "nine hundred ninety-nine trillion nine hundred ninety-nine billion "
                            "nine hundred ninety-nine million nine hundred ninety-nine thousand "
                            "nine hundred ninety-nine "},
        {"5.", "five "},  // a trailing point is ignored
    };
    for (const auto& c : cases) {
        v = c.digits;
        NumToText();
        EXPECT_EQ(v, c.words) << c.digits;
    }
}

TEST_F(NumberWordsTest, DecimalsTieJoinerAndPlaceWordWithHardBlanks)
{
    // The place word follows the value of the decimal digits: one gives the singular (.01,
    // "hundredth"), while zero and larger values give the plural (.07, "hundredths"). How many
    // digits stand after the point picks the word itself, so 5.0 and 5.00 read differently.
    const struct {
        const char* digits;
        const char* words;
        const char* placeWord;
    } cases[] = {
        {".5", "five `tenths", "`tenths"},  // no joiner without a whole part
        {".1", "one `tenth", "`tenth"},
        {".01", "one `hundredth", "`hundredth"},
        {".07", "seven `hundredths", "`hundredths"},
        {".29", "twenty-nine `hundredths", "`hundredths"},  // .29 * 100 is not exactly 29
        {"3.25", "three and`twenty-five `hundredths", "`hundredths"},
        {"0.001", "zero and`one `thousandth", "`thousandth"},
        {"12.125", "twelve and`one hundred twenty-five `thousandths", "`thousandths"},
        {"5.0", "five and`zero `tenths", "`tenths"},
        {"5.00", "five and``zero``hundredths", "`hundredths"},
        {"5.000", "five and``zero``thousandths", "`thousandths"},
    };
    for (const auto& c : cases) {
        v = c.digits;
        // Filling R with other text first proves that each case assigns the place word and does
        // not find one left by the case before.
        R = "left over";
        NumToText();
        EXPECT_EQ(v, c.words) << c.digits;
        EXPECT_EQ(R, c.placeWord) << c.digits;
    }
}

TEST_F(NumberWordsTest, WholeNumberLeavesPlaceWordAlone)
{
    v = "42";
    R = "`tenths";
    NumToText();
    EXPECT_EQ(R, "`tenths");
}

TEST_F(NumberWordsTest, MoreThanFifteenWholeDigitsFailsInsteadOfReadingPastTheGroupWords)
{
    // Fifteen digits fill five groups of three; this sixteenth digit would need a sixth group.
    v = "1000000000000000";
    EXPECT_THROW(NumToText(), platform::RuntimeFailure);
}

}  // namespace
}  // namespace vovevez
