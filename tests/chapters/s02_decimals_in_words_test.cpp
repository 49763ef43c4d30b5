/*
 * Checks the generator a102, which turns decimals into words at odd levels and words into decimals
 * at even ones. Levels 1 to 4 use pure decimals and levels 5 to 8 add a whole part. The tests
 * build a problem from a seed and then compare the shared results, so the order is build first,
 * read after. Fixed seeds pin exact texts, separate tests cover the optional zero, and a sweep
 * takes the words apart at their backquote marks and rebuilds the numeral's parts from them.
 */
#include <gtest/gtest.h>

#include "chapters/ch01/ch01.h"
#include "generator_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using DecimalsInWordsTest = testing::GeneratorTest;

// The numbers drawn, as the table writes them: whole part p | decimal part Q | place word R
using Case = testing::RecordCase;

// Every level and type on its own seed. Types t and t + 6 (levels 1, 2, 5, 6) or t, t + 3 and
// t + 6 (levels 3, 4, 7, 8) ask alike.
const Case cases[] = {
    {1, 1, 101, "|.6|`tenths", "0.6", "six `tenths", "sixtenths", "zeroandsixtenths"},
    {1, 2, 102, "|.54|`hundredths", "0.54", "fifty-four `hundredths", "fifty-fourhundredths", "zeroandfifty-fourhundredths"},
    {1, 3, 103, "|.901|`thousandths", "0.901", "nine hundred one `thousandths", "ninehundredonethousandths", "zeroandninehundredonethousandths"},
    {1, 4, 104, "|.1|`tenth", "0.1", "one `tenth", "onetenth", "zeroandonetenth"},
    {1, 5, 105, "|.01|`hundredth", "0.01", "one `hundredth", "onehundredth", "zeroandonehundredth"},
    {1, 6, 106, "|.001|`thousandth", "0.001", "one `thousandth", "onethousandth", "zeroandonethousandth"},
    {1, 7, 107, "|.5|`tenths", "0.5", "five `tenths", "fivetenths", "zeroandfivetenths"},
    {1, 8, 108, "|.76|`hundredths", "0.76", "seventy-six `hundredths", "seventy-sixhundredths", "zeroandseventy-sixhundredths"},
    {1, 9, 109, "|.869|`thousandths", "0.869", "eight hundred sixty-nine `thousandths", "eighthundredsixty-ninethousandths", "zeroandeighthundredsixty-ninethousandths"},
    {1, 10, 110, "|.1|`tenth", "0.1", "one `tenth", "onetenth", "zeroandonetenth"},
    {1, 11, 111, "|.01|`hundredth", "0.01", "one `hundredth", "onehundredth", "zeroandonehundredth"},
    {1, 12, 112, "|.001|`thousandth", "0.001", "one `thousandth", "onethousandth", "zeroandonethousandth"},
    {2, 1, 201, "|.5|`tenths", "five `tenths", "0.5", ".5", ""},
    {2, 2, 202, "|.67|`hundredths", "sixty-seven `hundredths", "0.67", ".67", ""},
    {2, 3, 203, "|.577|`thousandths", "five hundred seventy-seven `thousandths", "0.577", ".577", ""},
    {2, 4, 204, "|.1|`tenth", "one `tenth", "0.1", ".1", ""},
    {2, 5, 205, "|.01|`hundredth", "one `hundredth", "0.01", ".01", ""},
    {2, 6, 206, "|.001|`thousandth", "one `thousandth", "0.001", ".001", ""},
    {2, 7, 207, "|.8|`tenths", "eight `tenths", "0.8", ".8", ""},
    {2, 8, 208, "|.86|`hundredths", "eighty-six `hundredths", "0.86", ".86", ""},
    {2, 9, 209, "|.695|`thousandths", "six hundred ninety-five `thousandths", "0.695", ".695", ""},
    {2, 10, 210, "|.1|`tenth", "one `tenth", "0.1", ".1", ""},
    {2, 11, 211, "|.01|`hundredth", "one `hundredth", "0.01", ".01", ""},
    {2, 12, 212, "|.001|`thousandth", "one `thousandth", "0.001", ".001", ""},
    {3, 1, 301, "|.1|`tenth", "0.1", "one `tenth", "onetenth", "zeroandonetenth"},
    {3, 2, 302, "|.25|`hundredths", "0.25", "twenty-five `hundredths", "twenty-fivehundredths", "zeroandtwenty-fivehundredths"},
    {3, 3, 303, "|.256|`thousandths", "0.256", "two hundred fifty-six `thousandths", "twohundredfifty-sixthousandths", "zeroandtwohundredfifty-sixthousandths"},
    {3, 4, 304, "|.5|`tenths", "0.5", "five `tenths", "fivetenths", "zeroandfivetenths"},
    {3, 5, 305, "|.91|`hundredths", "0.91", "ninety-one `hundredths", "ninety-onehundredths", "zeroandninety-onehundredths"},
    {3, 6, 306, "|.914|`thousandths", "0.914", "nine hundred fourteen `thousandths", "ninehundredfourteenthousandths", "zeroandninehundredfourteenthousandths"},
    {3, 7, 307, "|.2|`tenths", "0.2", "two `tenths", "twotenths", "zeroandtwotenths"},
    {3, 8, 308, "|.75|`hundredths", "0.75", "seventy-five `hundredths", "seventy-fivehundredths", "zeroandseventy-fivehundredths"},
    {3, 9, 309, "|.662|`thousandths", "0.662", "six hundred sixty-two `thousandths", "sixhundredsixty-twothousandths", "zeroandsixhundredsixty-twothousandths"},
    {4, 1, 401, "|.6|`tenths", "six `tenths", "0.6", ".6", ""},
    {4, 2, 402, "|.99|`hundredths", "ninety-nine `hundredths", "0.99", ".99", ""},
    {4, 3, 403, "|.401|`thousandths", "four hundred one `thousandths", "0.401", ".401", ""},
    {4, 4, 404, "|.9|`tenths", "nine `tenths", "0.9", ".9", ""},
    {4, 5, 405, "|.85|`hundredths", "eighty-five `hundredths", "0.85", ".85", ""},
    {4, 6, 406, "|.852|`thousandths", "eight hundred fifty-two `thousandths", "0.852", ".852", ""},
    {4, 7, 407, "|.9|`tenths", "nine `tenths", "0.9", ".9", ""},
    {4, 8, 408, "|.37|`hundredths", "thirty-seven `hundredths", "0.37", ".37", ""},
    {4, 9, 409, "|.704|`thousandths", "seven hundred four `thousandths", "0.704", ".704", ""},
    {5, 1, 501, "96|.8|`tenths", "96.8", "ninety-six and`eight `tenths", "ninety-sixandeighttenths", ""},
    {5, 2, 502, "14|.61|`hundredths", "14.61", "fourteen and`sixty-one `hundredths", "fourteenandsixty-onehundredths", ""},
    {5, 3, 503, "89|.782|`thousandths", "89.782", "eighty-nine and`seven hundred eighty-two `thousandths", "eighty-nineandsevenhundredeighty-twothousandths", ""},
    {5, 4, 504, "53|.1|`tenth", "53.1", "fifty-three and`one `tenth", "fifty-threeandonetenth", ""},
    {5, 5, 505, "51|.01|`hundredth", "51.01", "fifty-one and`one `hundredth", "fifty-oneandonehundredth", ""},
    {5, 6, 506, "45|.001|`thousandth", "45.001", "forty-five and`one `thousandth", "forty-fiveandonethousandth", ""},
    {5, 7, 507, "49|.6|`tenths", "49.6", "forty-nine and`six `tenths", "forty-nineandsixtenths", ""},
    {5, 8, 508, "15|.46|`hundredths", "15.46", "fifteen and`forty-six `hundredths", "fifteenandforty-sixhundredths", ""},
    {5, 9, 509, "18|.016|`thousandths", "18.016", "eighteen and`sixteen `thousandths", "eighteenandsixteenthousandths", ""},
    {5, 10, 510, "24|.1|`tenth", "24.1", "twenty-four and`one `tenth", "twenty-fourandonetenth", ""},
    {5, 11, 511, "73|.01|`hundredth", "73.01", "seventy-three and`one `hundredth", "seventy-threeandonehundredth", ""},
    {5, 12, 512, "98|.001|`thousandth", "98.001", "ninety-eight and`one `thousandth", "ninety-eightandonethousandth", ""},
    {6, 1, 601, "28|.8|`tenths", "twenty-eight and`eight `tenths", "28.8", "28.8", ""},
    {6, 2, 602, "16|.61|`hundredths", "sixteen and`sixty-one `hundredths", "16.61", "16.61", ""},
    {6, 3, 603, "3|.438|`thousandths", "three and`four hundred thirty-eight `thousandths", "3.438", "3.438", ""},
    {6, 4, 604, "25|.1|`tenth", "twenty-five and`one `tenth", "25.1", "25.1", ""},
    {6, 5, 605, "69|.01|`hundredth", "sixty-nine and`one `hundredth", "69.01", "69.01", ""},
    {6, 6, 606, "42|.001|`thousandth", "forty-two and`one `thousandth", "42.001", "42.001", ""},
    {6, 7, 607, "98|.9|`tenths", "ninety-eight and`nine `tenths", "98.9", "98.9", ""},
    {6, 8, 608, "43|.01|`hundredth", "forty-three and`one `hundredth", "43.01", "43.01", ""},
    {6, 9, 609, "4|.062|`thousandths", "four and`sixty-two `thousandths", "4.062", "4.062", ""},
    {6, 10, 610, "39|.1|`tenth", "thirty-nine and`one `tenth", "39.1", "39.1", ""},
    {6, 11, 611, "86|.01|`hundredth", "eighty-six and`one `hundredth", "86.01", "86.01", ""},
    {6, 12, 612, "46|.001|`thousandth", "forty-six and`one `thousandth", "46.001", "46.001", ""},
    {7, 1, 701, "37|.5|`tenths", "37.5", "thirty-seven and`five `tenths", "thirty-sevenandfivetenths", ""},
    {7, 2, 702, "57|.25|`hundredths", "57.25", "fifty-seven and`twenty-five `hundredths", "fifty-sevenandtwenty-fivehundredths", ""},
    {7, 3, 703, "63|.061|`thousandths", "63.061", "sixty-three and`sixty-one `thousandths", "sixty-threeandsixty-onethousandths", ""},
    {7, 4, 704, "90|.7|`tenths", "90.7", "ninety and`seven `tenths", "ninetyandseventenths", ""},
    {7, 5, 705, "4|.38|`hundredths", "4.38", "four and`thirty-eight `hundredths", "fourandthirty-eighthundredths", ""},
    {7, 6, 706, "44|.427|`thousandths", "44.427", "forty-four and`four hundred twenty-seven `thousandths", "forty-fourandfourhundredtwenty-seventhousandths", ""},
    {7, 7, 707, "81|.2|`tenths", "81.2", "eighty-one and`two `tenths", "eighty-oneandtwotenths", ""},
    {7, 8, 708, "86|.39|`hundredths", "86.39", "eighty-six and`thirty-nine `hundredths", "eighty-sixandthirty-ninehundredths", ""},
    {7, 9, 709, "31|.247|`thousandths", "31.247", "thirty-one and`two hundred forty-seven `thousandths", "thirty-oneandtwohundredforty-seventhousandths", ""},
    {8, 1, 801, "31|.5|`tenths", "thirty-one and`five `tenths", "31.5", "31.5", ""},
    {8, 2, 802, "55|.79|`hundredths", "fifty-five and`seventy-nine `hundredths", "55.79", "55.79", ""},
    {8, 3, 803, "95|.863|`thousandths", "ninety-five and`eight hundred sixty-three `thousandths", "95.863", "95.863", ""},
    {8, 4, 804, "51|.7|`tenths", "fifty-one and`seven `tenths", "51.7", "51.7", ""},
    {8, 5, 805, "63|.42|`hundredths", "sixty-three and`forty-two `hundredths", "63.42", "63.42", ""},
    {8, 6, 806, "81|.348|`thousandths", "eighty-one and`three hundred forty-eight `thousandths", "81.348", "81.348", ""},
    {8, 7, 807, "81|.2|`tenths", "eighty-one and`two `tenths", "81.2", "81.2", ""},
    {8, 8, 808, "81|.96|`hundredths", "eighty-one and`ninety-six `hundredths", "81.96", "81.96", ""},
    {8, 9, 809, "62|.144|`thousandths", "sixty-two and`one hundred forty-four `thousandths", "62.144", "62.144", ""},
};

// The last column differs from that of a plain answer key: at levels 1 and 3 it holds a second
// accepted text with "zeroand" in front, as in "zeroandsixtenths" beside "sixtenths". In the other
// levels it is empty. The numeral of a pure decimal has a comparison text without its zero, ".5"
// for "0.5".
TEST_F(DecimalsInWordsTest, EveryLevelAndTypeOnFixedSeeds)
{
    // The first lambda joins the drawn values in the order of the fourth column and must keep the
    // same separators. With no whole part the text starts with the bar, as in "|.6|`tenths". The
    // second lambda adds checks that depend on the row but are not stored in it.
    expectRecords(a102, cases, [] { return p + "|" + Q + "|" + R; }, [](const Case& c) {
        // Adjacent string literals join into one sentence, so the blank after "zero," at the end
        // of the first piece is part of the expected text.
        EXPECT_EQ(INSTRUCTIONS, c.level % 2 == 1 ? "Write the number in words. If the whole part is zero, "
                                                   "you can omit the word 'zero.'"
                                                 : "Write the words as a numeral.");
        // Levels come in pairs that repeat after four: 1, 2, 5 and 6 have 12 types, the others 9.
        // For level 6, (6 - 1) % 4 is 1 and gives 12; for level 7 it is 2 and gives 9.
        EXPECT_EQ(maxTIPE, (c.level - 1) % 4 < 2 ? 12 : 9);
    });
}

// The instruction lets the student leave out "zero" of a pure decimal: the words with and without
// "zero and" are both right, and only for a pure decimal.
TEST_F(DecimalsInWordsTest, ZeroAndMayBeLeftOutOfAPureDecimal)
{
    // Levels 1 and 3 are the ones that ask for the words of a pure decimal. At levels 2 and 4 the
    // answer is a numeral, so the spoken zero cannot arise in it.
    for (const std::int32_t lvl : {1, 3}) {
        build(a102, lvl, 2, 42);
        // A copy and not a reference, so the four typed texts below start from the answer as it
        // was generated, whatever the calls in between do to the shared results.
        const std::string words = ANS;
        EXPECT_TRUE(literallyAccepted(typedAnswer(words))) << words;
        EXPECT_TRUE(literallyAccepted(typedAnswer("zero and " + words))) << words;
        // The same words joined by the backquote mark that the generator itself puts after "and"
        // when there is a whole part. Both spellings must be accepted.
        EXPECT_TRUE(literallyAccepted(typedAnswer("zero and`" + words))) << words;
        // Guards against a check that would drop any whole part: "one and" changes the value and
        // must be refused.
        EXPECT_FALSE(literallyAccepted(typedAnswer("one and " + words))) << words;
    }
    // With a whole part there is no second accepted text. Putting "zero and" before words that
    // already name a whole part must therefore fail.
    build(a102, 5, 2, 42);
    EXPECT_TRUE(altCPT.empty());
    EXPECT_FALSE(literallyAccepted(typedAnswer("zero and " + ANS)));
}

// The decimal digits are read as a whole number, leading zeros unspoken; the place word is
// singular only for digits worth 1.
TEST_F(DecimalsInWordsTest, DecimalDigitsAndTheirPlaceWord)
{
    // Each row is chosen for an edge: 0.05 and 0.007 have zeros that are not spoken, 100.5 has a
    // whole part of three digits, and 1.001 keeps the singular "thousandth" because its decimal
    // digits are worth 1, whatever the whole part is.
    const struct {
        std::int32_t level, type;
        const char* numeral;
        const char* words;
    } cases[] = {
        {1, 2, "0.05", "five `hundredths"},
        {1, 4, "0.1", "one `tenth"},
        {2, 5, "0.01", "one `hundredth"},
        {3, 3, "0.007", "seven `thousandths"},
        {5, 1, "100.5", "one hundred and`five `tenths"},
        {6, 6, "1.001", "one and`one `thousandth"},
    };
    for (const auto& c : cases) {
        // Comparing v1 with the numeral works for both directions, because the sweep below also
        // requires v1 to equal the numeral at each level. Comparing PROBLEM instead would find
        // nothing for the even levels, where it holds words.
        const auto seed = seedWhere(a102, c.level, c.type, [&] { return v1 == c.numeral; });
        ASSERT_NE(seed, 0u) << c.numeral;
        // The parity of the level decides which side holds the words, so one table can serve both
        // directions.
        EXPECT_EQ(c.level % 2 == 1 ? ANS : PROBLEM, c.words);
        EXPECT_EQ(c.level % 2 == 1 ? PROBLEM : ANS, c.numeral);
    }
}

TEST_F(DecimalsInWordsTest, APureDecimalNumeralMayBeTypedWithOrWithoutItsZero)
{
    build(a102, 2, 2, 42);
    // Makes sure that the first character is the zero before the point. Then substr(1) further
    // down removes just that zero, turning a numeral such as "0.67" into ".67".
    ASSERT_EQ(ANS.substr(0, 2), "0.");
    EXPECT_TRUE(literallyAccepted(typedAnswer(ANS)));
    EXPECT_TRUE(literallyAccepted(typedAnswer(ANS.substr(1))));
}

// Over many seeds and every level: the numeral has a whole part only from level 5 on, one to
// three decimals ending in a digit other than 0; the words read back to the numeral with the
// place word its decimals ask for; R keeps that place word; the shown answer typed is accepted.
TEST_F(DecimalsInWordsTest, AnswerKeyIsRightOverManySeeds)
{
    // Indexed by the number of decimals less one, so two decimals give "hundredth". The assertions
    // on decimals.size() below keep the index between 0 and 2.
    static const char* const places[] = {"tenth", "hundredth", "thousandth"};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        TIPES.clear();
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            // Type 0 lets the generator pick the type. The multiplier is far larger than the
            // highest level, so two levels cannot end up with the same seed: seed 1 gives 104730
            // at level 1 and 104731 at level 2.
            build(a102, lvl, 0, seed * 104729 + lvl);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << TIPE << " seed " << seed);
            ASSERT_GE(TIPE, 1);
            ASSERT_LE(TIPE, maxTIPE);
            ASSERT_FALSE(CPT.empty());
            ASSERT_FALSE(INSTRUCTIONS.empty());
            const bool numberToWords = lvl % 2 == 1;
            const std::string& numeral = numberToWords ? PROBLEM : ANS;
            const std::string& words = numberToWords ? ANS : PROBLEM;
            // Fatal, because the rest of the loop takes this numeral apart. If it were not the one
            // kept in v1, the later messages would describe the wrong text.
            ASSERT_EQ(numeral, v1);

            const auto point = numeral.find('.');
            // Without a point the split below would mislead: npos + 1 wraps to 0, and decimals
            // would become the whole numeral.
            ASSERT_NE(point, std::string::npos) << numeral;
            const std::string whole = numeral.substr(0, point);
            const std::string decimals = numeral.substr(point + 1);
            ASSERT_GE(decimals.size(), 1u);
            ASSERT_LE(decimals.size(), 3u);
            // A trailing zero would leave the words open to two readings, since 0.50 is fifty
            // hundredths and also five tenths. Without it the number of decimals fixes the place
            // word.
            EXPECT_NE(decimals.back(), '0') << numeral;
            if (lvl <= 4) {
                EXPECT_EQ(whole, "0");
            } else {
                EXPECT_GE(std::stoi(whole), 1);
                EXPECT_LE(std::stoi(whole), 100);
            }

            // Words: [whole words "and`"] decimal words "`" place word.
            std::string decimalWords = words;
            // The backquote has to be part of the search. The letters "and" also occur in
            // "thousandths", where a "t" follows and so gives no match.
            const auto joiner = words.find("and`");
            if (lvl <= 4) {
                EXPECT_EQ(joiner, std::string::npos) << words;
            } else {
                ASSERT_NE(joiner, std::string::npos) << words;
                // The reader returns an optional, and an empty one compares unequal to the number.
                // Words that cannot be read thus fail here without a separate check.
                EXPECT_EQ(testing::wholeNumberOfWords(words.substr(0, joiner)), std::stoll(whole)) << words;
                // Four characters are skipped, the length of "and`". From "ninety-six and`eight
                // `tenths" this leaves "eight `tenths".
                decimalWords = words.substr(joiner + 4);
            }
            // The last mark stands before the place word, so everything in front of it is the
            // number of tenths, hundredths or thousandths.
            const auto placeMark = decimalWords.rfind('`');
            ASSERT_NE(placeMark, std::string::npos) << words;
            // Read as a decimal integer, which drops leading zeros: "016" becomes 16 and must
            // match the word "sixteen". The length of the text is still needed for the place.
            const std::int64_t decimalValue = std::stoll(decimals);
            EXPECT_EQ(testing::wholeNumberOfWords(decimalWords.substr(0, placeMark)), decimalValue) << words;
            // The place comes from the length and the plural from the value. "01" gives
            // "hundredth", "05" gives "hundredths", and "062" gives "thousandths".
            const std::string place = std::string(places[decimals.size() - 1]) + (decimalValue == 1 ? "" : "s");
            EXPECT_EQ(decimalWords.substr(placeMark + 1), place) << words;
            EXPECT_EQ(R, "`" + place);

            EXPECT_TRUE(literallyAccepted(typedAnswer(ANS))) << "CPT " << CPT;
            // Limited to the word answers of pure decimals, which are levels 1 and 3 here, since
            // levels 5 and 7 already name a whole part.
            if (numberToWords && lvl <= 4) { EXPECT_TRUE(literallyAccepted(typedAnswer("zero and " + ANS))); }
        }
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(DecimalsInWordsTest, AnswersInTheNotationsStudentsWrite)
{
    // Words must use the place that the numeral shows: "seventy hundredths" equals seven tenths in
    // value and is still wrong. Numerals are treated more freely, as extra zeros at either end
    // (57.70, 057.7) are accepted, while a zero that moves a digit (.07, 57.07) is not. With a
    // whole part the word "and" is required.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "seven tenths", "right"},
        {1, 1, 1, "zero and seven tenths", "right"},
        {1, 1, 1, "seven tenth", "wrong"},
        {1, 1, 1, "seventy hundredths", "wrong"},
        {2, 1, 1, "0.7", "right"},
        {2, 1, 1, ".7", "right"},
        {2, 1, 1, "7", "wrong"},
        {2, 1, 1, ".07", "wrong"},
        {5, 1, 1, "fifty-seven and seven tenths", "right"},
        {5, 1, 1, "fifty-seven seven tenths", "wrong"},
        {6, 1, 1, "57.70", "right"},
        {6, 1, 1, "057.7", "right"},
        {6, 1, 1, "57.07", "wrong"},
    };
    testing::expectNotationVerdicts(a102, cases);
}

}  // namespace
}  // namespace vovevez
