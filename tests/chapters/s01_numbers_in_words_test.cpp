/*
 * Checks the generator a101, which asks either for a number in words or for words as a numeral.
 * The tests build a problem from a level, a type and a seed, then read the results from shared
 * variables such as PROBLEM, ANS, CPT and WholePart, so expectations must run before the next
 * build replaces them. A table pins the output of fixed seeds, a search over seeds reaches chosen
 * numbers, and a sweep of 8000 draws reads the words back into a number. Typed answers, right and
 * wrong, are judged against the answer key.
 */
#include <gtest/gtest.h>

#include "chapters/ch01/ch01.h"
#include "core/text_edit.h"
#include "generator_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using NumbersInWordsTest = testing::GeneratorTest;

// The numbers drawn, as the table writes them: WholePart
using Case = testing::RecordCase;

// Every level and type on its own seed; types that share a row of a level draw from one range.
const Case cases[] = {
    {1, 1, 101, "7", "7", "seven ", "seven", ""},
    {1, 2, 102, "11", "11", "eleven ", "eleven", ""},
    {1, 3, 103, "20", "20", "twenty ", "twenty", ""},
    {1, 4, 104, "42", "42", "forty-two ", "forty-two", ""},
    {1, 5, 105, "85", "85", "eighty-five ", "eighty-five", ""},
    {1, 6, 106, "91", "91", "ninety-one ", "ninety-one", ""},
    {1, 7, 107, "2", "2", "two ", "two", ""},
    {1, 8, 108, "17", "17", "seventeen ", "seventeen", ""},
    {1, 9, 109, "25", "25", "twenty-five ", "twenty-five", ""},
    {1, 10, 110, "44", "44", "forty-four ", "forty-four", ""},
    {1, 11, 111, "87", "87", "eighty-seven ", "eighty-seven", ""},
    {1, 12, 112, "93", "93", "ninety-three ", "ninety-three", ""},
    {2, 1, 201, "6", "six ", "6", "6", ""},
    {2, 2, 202, "18", "eighteen ", "18", "18", ""},
    {2, 3, 203, "25", "twenty-five ", "25", "25", ""},
    {2, 4, 204, "40", "forty ", "40", "40", ""},
    {2, 5, 205, "85", "eighty-five ", "85", "85", ""},
    {2, 6, 206, "93", "ninety-three ", "93", "93", ""},
    {2, 7, 207, "5", "five ", "5", "5", ""},
    {2, 8, 208, "13", "thirteen ", "13", "13", ""},
    {2, 9, 209, "25", "twenty-five ", "25", "25", ""},
    {2, 10, 210, "47", "forty-seven ", "47", "47", ""},
    {2, 11, 211, "87", "eighty-seven ", "87", "87", ""},
    {2, 12, 212, "91", "ninety-one ", "91", "91", ""},
    {3, 1, 301, "726", "726", "seven hundred twenty-six ", "sevenhundredtwenty-six", ""},
    {3, 2, 302, "500", "500", "five hundred ", "fivehundred", ""},
    {3, 3, 303, "203", "203", "two hundred three ", "twohundredthree", ""},
    {3, 4, 304, "720", "720", "seven hundred twenty ", "sevenhundredtwenty", ""},
    {3, 5, 305, "200", "200", "two hundred ", "twohundred", ""},
    {3, 6, 306, "508", "508", "five hundred eight ", "fivehundredeight", ""},
    {3, 7, 307, "438", "438", "four hundred thirty-eight ", "fourhundredthirty-eight", ""},
    {3, 8, 308, "200", "200", "two hundred ", "twohundred", ""},
    {3, 9, 309, "706", "706", "seven hundred six ", "sevenhundredsix", ""},
    {4, 1, 401, "555", "five hundred fifty-five ", "555", "555", ""},
    {4, 2, 402, "600", "six hundred ", "600", "600", ""},
    {4, 3, 403, "704", "seven hundred four ", "704", "704", ""},
    {4, 4, 404, "152", "one hundred fifty-two ", "152", "152", ""},
    {4, 5, 405, "200", "two hundred ", "200", "200", ""},
    {4, 6, 406, "807", "eight hundred seven ", "807", "807", ""},
    {4, 7, 407, "509", "five hundred nine ", "509", "509", ""},
    {4, 8, 408, "500", "five hundred ", "500", "500", ""},
    {4, 9, 409, "306", "three hundred six ", "306", "306", ""},
    {5, 1, 501, "6558", "6,558", "six thousand five hundred fifty-eight ", "sixthousandfivehundredfifty-eight", ""},
    {5, 2, 502, "2000", "2,000", "two thousand ", "twothousand", ""},
    {5, 3, 503, "8007", "8,007", "eight thousand seven ", "eightthousandseven", ""},
    {5, 4, 504, "5042", "5,042", "five thousand forty-two ", "fivethousandforty-two", ""},
    {5, 5, 505, "5704", "5,704", "five thousand seven hundred four ", "fivethousandsevenhundredfour", ""},
    {5, 6, 506, "4700", "4,700", "four thousand seven hundred ", "fourthousandsevenhundred", ""},
    {5, 7, 507, "4660", "4,660", "four thousand six hundred sixty ", "fourthousandsixhundredsixty", ""},
    {6, 1, 601, "2571", "two thousand five hundred seventy-one ", "2,571", "2,571", ""},
    {6, 2, 602, "2000", "two thousand ", "2,000", "2,000", ""},
    {6, 3, 603, "1005", "one thousand five ", "1,005", "1,005", ""},
    {6, 4, 604, "2022", "two thousand twenty-two ", "2,022", "2,022", ""},
    {6, 5, 605, "6205", "six thousand two hundred five ", "6,205", "6,205", ""},
    {6, 6, 606, "4700", "four thousand seven hundred ", "4,700", "4,700", ""},
    {6, 7, 607, "8850", "eight thousand eight hundred fifty ", "8,850", "8,850", ""},
    {7, 1, 701, "259272", "259,272", "two hundred fifty-nine thousand two hundred seventy-two ", "twohundredfifty-ninethousandtwohundredseventy-two", ""},
    {7, 2, 702, "397149", "three hundred ninety-seven thousand one hundred forty-nine ", "397,149", "397,149", ""},
    {7, 3, 703, "43804", "43,804", "forty-three thousand eight hundred four ", "forty-threethousandeighthundredfour", ""},
    {7, 4, 704, "62845", "sixty-two thousand eight hundred forty-five ", "62,845", "62,845", ""},
    {7, 5, 705, "24004", "24,004", "twenty-four thousand four ", "twenty-fourthousandfour", ""},
    {7, 6, 706, "306004", "three hundred six thousand four ", "306,004", "306,004", ""},
    {7, 7, 707, "563000", "563,000", "five hundred sixty-three thousand ", "fivehundredsixty-threethousand", ""},
    {7, 8, 708, "601000", "six hundred one thousand ", "601,000", "601,000", ""},
    {8, 1, 801, "3036210", "3,036,210", "three million thirty-six thousand two hundred ten ", "threemillionthirty-sixthousandtwohundredten", ""},
    {8, 2, 802, "4056151", "four million fifty-six thousand one hundred fifty-one ", "4,056,151", "4,056,151", ""},
    {8, 3, 803, "7060446", "7,060,446", "seven million sixty thousand four hundred forty-six ", "sevenmillionsixtythousandfourhundredforty-six", ""},
    {8, 4, 804, "4048422", "four million forty-eight thousand four hundred twenty-two ", "4,048,422", "4,048,422", ""},
    {8, 5, 805, "5039004", "5,039,004", "five million thirty-nine thousand four ", "fivemillionthirty-ninethousandfour", ""},
    {8, 6, 806, "6244101", "six million two hundred forty-four thousand one hundred one ", "6,244,101", "6,244,101", ""},
    {8, 7, 807, "6153000", "6,153,000", "six million one hundred fifty-three thousand ", "sixmilliononehundredfifty-threethousand", ""},
    {8, 8, 808, "6668000", "six million six hundred sixty-eight thousand ", "6,668,000", "6,668,000", ""},
    {8, 9, 809, "5000000", "5,000,000", "five million ", "fivemillion", ""},
    {8, 10, 810, "1000000", "one million ", "1,000,000", "1,000,000", ""},
};

// The seeds are 100 times the level plus the type, so 307 is level 3, type 7. After the seed a row
// gives the number drawn, the problem, the answer, the comparison text and a last text that stays
// empty in this table. A change in the order or the count of the random draws can shift these rows
// even when the problems are still correct.
TEST_F(NumbersInWordsTest, EveryLevelAndTypeOnFixedSeeds)
{
    // The lambda reads WholePart when it is called, not here. Passing the value itself would hand
    // over what WholePart held before the first problem was built.
    expectRecords(a101, cases, [] { return WholePart; });
}

// Numbers whose words are easy to get wrong: a teen is one word, a multiple of ten has no hyphen,
// a group of zeros names no group.
TEST_F(NumbersInWordsTest, TeensTensAndEmptyGroups)
{
    // The number is the bare digits searched for, while problem and answer keep the commas and the
    // trailing blank that the generator writes. The comparison text is the answer without its
    // blanks but with its hyphens, so "forty-five " would give "forty-five" and "three hundred
    // five " gives "threehundredfive". This local table hides the larger one of the same name.
    const struct {
        std::int32_t level, type;
        const char* number;
        const char* problem;
        const char* answer;
        const char* comparison;
    } cases[] = {
        {1, 2, "14", "14", "fourteen ", "fourteen"},
        {1, 3, "20", "20", "twenty ", "twenty"},
        {1, 6, "90", "90", "ninety ", "ninety"},
        {2, 4, "45", "forty-five ", "45", "45"},
        {3, 3, "305", "305", "three hundred five ", "threehundredfive"},
        {5, 2, "1000", "1,000", "one thousand ", "onethousand"},
        {6, 3, "3008", "three thousand eight ", "3,008", "3,008"},
        {8, 9, "7000000", "7,000,000", "seven million ", "sevenmillion"},
        {8, 10, "7000000", "seven million ", "7,000,000", "7,000,000"},
    };
    for (const auto& c : cases) {
        // A seed of 0 counts as not found and ends the test. The expectations below read the
        // shared results without another build, so they rely on the search leaving the problem of
        // the seed it returns in place.
        const auto seed = seedWhere(a101, c.level, c.type, [&] { return WholePart == c.number; });
        ASSERT_NE(seed, 0u) << c.number;
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
    }
}

TEST_F(NumbersInWordsTest, TypesPerLevelAndTheDirectionOfTheQuestion)
{
    // The field types is the number of types the level must offer. Levels 1 to 6 keep one
    // direction and need one row each, while levels 7 and 8 mix both and therefore appear with odd
    // and even types.
    const struct {
        std::int32_t level, type, types;
        bool numberToWords;
    } cases[] = {
        {1, 4, 12, true},  {2, 4, 12, false}, {3, 2, 9, true},  {4, 2, 9, false},
        {5, 7, 7, true},   {6, 7, 7, false},  {7, 3, 8, true},  {7, 4, 8, false},
        {8, 5, 10, true},  {8, 6, 10, false}, {8, 9, 10, true}, {8, 10, 10, false},
    };
    for (const auto& c : cases) {
        // The number drawn does not matter here, because PROBLEM and ANS are compared with v1 and
        // v2 of the same build. In both branches v1 is matched with the numeral side and v2 with
        // the words side, so a generator that swapped the direction of a type would fail.
        build(a101, c.level, c.type, 5);
        EXPECT_EQ(maxTIPE, c.types) << "level " << c.level;
        if (c.numberToWords) {
            EXPECT_EQ(PROBLEM, v1);
            EXPECT_EQ(ANS, v2);
            EXPECT_EQ(INSTRUCTIONS, "Write the number in words.");
        } else {
            EXPECT_EQ(PROBLEM, v2);
            EXPECT_EQ(ANS, v1);
            EXPECT_EQ(INSTRUCTIONS, "Write the words as a numeral.");
        }
    }
}

// Over many seeds and every level, with the types chosen as the lesson chooses them: the words
// name the drawn number, the numeral is grouped by threes, the number lies in the level's range,
// and the shown answer, typed as it stands, is accepted.
TEST_F(NumbersInWordsTest, AnswerKeyIsRightOverManySeeds)
{
    // Upper bounds read as largest[lvl - 1], so level 3 takes 899. The eight entries match the
    // eight levels of the loop, and a further level would need its own entry.
    const std::int64_t largest[] = {97, 97, 899, 899, 8876, 8876, 700600, 7700701};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        // Cleared once per level and not per seed, so that whatever the choice of types keeps here
        // carries from draw to draw within a level but not into the next one.
        TIPES.clear();
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            // Type 0 leaves the choice to the generator, which is why TIPE is checked afterwards.
            // Adding the level keeps the seeds of the levels apart: seed 2 at level 3 gives 2 *
            // 7919 + 3 = 15841, and no other level reaches that number.
            build(a101, lvl, 0, seed * 7919 + lvl);
            // The trace text is put together at this point, so it has to follow the build to name
            // the type that was really chosen.
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << TIPE << " seed " << seed);
            ASSERT_EQ(level, lvl);
            ASSERT_GE(TIPE, 1);
            ASSERT_LE(TIPE, maxTIPE);
            ASSERT_FALSE(CPT.empty());
            ASSERT_FALSE(INSTRUCTIONS.empty());
            // Up to level 6 the parity of the level sets the direction; in levels 7 and 8 the
            // parity of the type does. Level 7, type 4 therefore shows words and expects a
            // numeral.
            const bool numberToWords = lvl <= 6 ? lvl % 2 == 1 : TIPE % 2 == 1;
            const std::string& words = numberToWords ? ANS : PROBLEM;
            const std::string& numeral = numberToWords ? PROBLEM : ANS;

            // The commas must go before the comparison, since WholePart holds bare digits: "2,571"
            // against "2571". The assertion guards the dereference below, and a failure ends the
            // whole test rather than just this seed.
            const auto digits = testing::ungrouped(numeral);
            ASSERT_TRUE(digits.has_value()) << numeral;
            EXPECT_EQ(*digits, WholePart);
            // Reading the words back gives a check that does not depend on how the generator
            // composed them. The value is then held against both the drawn digits and the range of
            // the level.
            const auto named = testing::wholeNumberOfWords(words);
            ASSERT_TRUE(named.has_value()) << words;
            EXPECT_EQ(*named, std::stoll(WholePart)) << words;
            EXPECT_GE(*named, 1);
            EXPECT_LE(*named, largest[lvl - 1]);
            EXPECT_EQ(words.back(), ' ');
            EXPECT_EQ(words.find("  "), std::string::npos);
            // The blank put in front lets a leading "and" be found as well. The "and" inside
            // "thousand " does not match, because no blank stands before it.
            EXPECT_EQ((" " + words).find(" and "), std::string::npos);  // never the word and

            const std::string typed = typedAnswer(ANS);
            EXPECT_TRUE(literallyAccepted(typed)) << "typed " << typed << " CPT " << CPT;
            if (numberToWords) {
                // delBLANKS takes no argument and works on the shared v, so the answer has to be
                // copied there first. "five hundred " must become "fivehundred", the same text as
                // CPT.
                v = ANS;  // the words typed with blanks between them clean to the same text
                delBLANKS();
                EXPECT_EQ(v, CPT);
            }
        }
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(NumbersInWordsTest, AnswersInTheNotationsStudentsWrite)
{
    // Rows that start with the same three values are about one problem: those with 3, 3, 1 concern
    // 507. Commas between the word groups are accepted, and so is a numeral without commas, but
    // 45,22 is refused although its digits are in the right order. The last row has lost the final
    // 3 of 4,052,883.
    const testing::TypedCase cases[] = {
        {3, 3, 1, "five hundred seven", "right"},
        {3, 3, 1, "fifty-seven", "wrong"},
        {3, 3, 1, "five hundred and seven", "wrong"},  // "and" stands for the decimal point
        {5, 1, 1, "four thousand, five hundred twenty-two", "right"},
        {5, 1, 1, "four thousand five hundred twenty-two", "right"},
        {5, 1, 1, "four thousand five hundred twenty-three", "wrong"},
        {6, 1, 1, "4522", "right"},
        {6, 1, 1, "4,522", "right"},
        {6, 1, 1, "45,22", "wrong"},
        {6, 1, 1, "4,252", "wrong"},
        {8, 1, 1, "four million, fifty-two thousand, eight hundred eighty-three", "right"},
        {8, 1, 1, "four million fifty-two thousand eight hundred eighty", "wrong"},
        {8, 2, 1, "4052883", "right"},
        {8, 2, 1, "4,052,88", "wrong"},
    };
    testing::expectNotationVerdicts(a101, cases);
}

}  // namespace
}  // namespace vovevez
