/*
 * Tests the generator a106, which makes problems on common multiples, common factors and fractions
 * at eight levels, by running it and reading the globals it fills, such as PROBLEM, ANS and TIPE.
 * Some tests pin fixed seeds and per-level settings, and another searches the seeds for particular
 * problems. The largest test parses the displayed PROBLEM back into numbers and works out the
 * answer afresh, so it can disagree with the generator. Because the state is global, a problem
 * must be built before a check reads it, and the next build replaces it.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "generator_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using MultiplesFactorsFractionsTest = testing::GeneratorTest;
using platform::CStr;

// The numbers drawn, as the table writes them: X(0..4) | N0, D0 | n1, n2, d1 | AMT1 | gcf | p | R
using Case = testing::RecordCase;

// Each row gives the level, type and seed, then the draw record, then the texts expected for the
// problem and its answer. In the level 8 rows X(0) is the common denominator, X(3) and X(4) scale
// the two numerators, and AMT1 is the scaled left minus the scaled right. For 2/15 against 12/21
// that is 105 with factors 7 and 5, so 2*7 - 12*5 = -46, and the negative result goes with "<".
const Case cases[] = {
    {1, 1, 101, "22,11,22,0,0|0,0|0,0,0|2|||", "11 and 22", "22", "22", ""},
    {1, 2, 102, "20,4,10,0,0|0,0|0,0,0|2|||", "4 and 10", "20", "20", ""},
    {1, 3, 103, "14,2,7,0,0|0,0|0,0,0|2|||", "2 and 7", "14", "14", ""},
    {2, 1, 201, "70,5,7,70,0|0,0|0,0,0|2|||", "5 and 7 and 70", "70", "70", ""},
    {2, 4, 204, "24,3,6,8,0|0,0|0,0,0|3|||", "3 and 6 and 8", "24", "24", ""},
    {2, 5, 205, "42,2,6,7,0|0,0|0,0,0|6|||", "2 and 6 and 7", "42", "42", ""},
    {2, 6, 206, "99,3,9,11,0|0,0|0,0,0|9|||", "3 and 9 and 11", "99", "99", ""},
    {3, 1, 301, "0,4,36,0,0|0,0|0,0,0|4|4||", "4 and 36", "4", "4", ""},
    {3, 2, 302, "0,72,108,0,0|0,0|0,0,0|36|36||", "72 and 108", "36", "36", ""},
    {4, 3, 403, "0,18,24,48,0|0,0|0,0,0|6|6||", "18 and 24 and 48", "6", "6", ""},
    {4, 4, 404, "0,18,27,36,0|0,0|0,0,0|9|9||", "18 and 27 and 36", "9", "9", ""},
    // Seventeen fifths: the whole part stays apart from the fraction in the comparison form.
    {5, 1, 92, "0,0,0,0,0|17,5|0,0,0|0|||", "17/5", "3`2\\5", "3`2/5", ""},
    {5, 1, 501, "0,0,0,0,0|48,7|0,0,0|0|||", "48/7", "6`6\\7", "6`6/7", ""},
    {5, 2, 502, "0,0,0,0,0|70,7|0,0,0|0|||", "70/7", "10", "10", ""},
    {5, 5, 505, "0,0,0,0,0|15,4|0,0,0|0|||3", "\\3\\3/4\\", "15\\4", "15\\4", ""},
    {6, 1, 601, "0,0,0,0,0|6,17|48,0,136|8|||", "\\6/17\\=\\?\?/136\\", "48", "48", ""},
    {6, 2, 602, "0,0,0,0,0|4,1|20,0,5|5|||", "\\4\\=\\?\?/5\\", "20", "20", ""},
    {6, 7, 607, "0,0,0,0,0|19,20|171,0,180|9|||", "\\19/20\\=\\171/??\\", "180", "180", ""},
    {6, 8, 608, "0,0,0,0,0|1,1|6,0,6|6|||", "\\1\\=\\6/??\\", "6", "6", ""},
    {7, 1, 701, "0,0,0,0,0|9,11|99,0,121|11|11||", "99/121", "9\\11", "9\\11", ""},
    {7, 2, 702, "0,0,0,0,0|1,8|5,0,40|5|5||", "5/40", "1\\8", "1\\8", ""},
    {7, 3, 703, "0,0,0,0,0|0,14|0,0,28|2|2||", "0/28", "0", "0", ""},
    {7, 5, 705, "0,0,0,0,0|9,2|45,0,10|5|5||", "45/10", "9\\2", "9\\2", ""},
    {7, 6, 706, "0,0,0,0,0|2,1|14,0,7|7|7||", "14/7", "2", "2", ""},
    {7, 7, 707, "0,0,0,0,0|0,5|0,0,50|10|10||", "0/50", "0", "0", ""},
    {7, 10, 710, "0,0,0,0,0|1,4|10,0,40|10|10|d|", "10d/40", "d\\4", "d\\4", ""},
    {8, 1, 801, "18,3,18,6,1|0,0|1,7,0|-1|||", "\\1/3\\`???`\\7/18\\", "<", "<", ""},
    {8, 2, 802, "105,15,21,7,5|0,0|2,12,0|-46|||", "\\2/15\\`???`\\12/21\\", "<", "<", ""},
    {8, 4, 804, "40,5,40,8,1|0,0|2,20,0|-4|||", "\\2/5\\`???`\\20/40\\", "<", "<", ""},
    {8, 6, 806, "33,3,11,11,3|0,0|1,5,0|-4|||", "\\1/3\\`???`\\5/11\\", "<", "<", ""},
};

// Commas separate values within a group and bars separate groups. gcf, p and R are appended as
// they are, so an empty one leaves nothing between its bars. Changing the order or the separators
// here means changing every row of the table too.
std::string drawnNow()
{
    return CStr(X(0)) + "," + CStr(X(1)) + "," + CStr(X(2)) + "," + CStr(X(3)) + "," + CStr(X(4)) + "|" + CStr(N0) +
           "," + CStr(D0) + "|" + CStr(n1) + "," + CStr(n2) + "," + CStr(d1) + "|" + CStr(AMT1) + "|" + gcf + "|" + p +
           "|" + R;
}

TEST_F(MultiplesFactorsFractionsTest, LevelsAndTypesOnFixedSeeds)
{
    // drawnNow is passed as a function and not called here, because it must read the globals after
    // a row's problem has been built.
    expectRecords(a106, cases, drawnNow);
}

TEST_F(MultiplesFactorsFractionsTest, TypesChoosersAndInstructionsPerLevel)
{
    // Levels 5 and 8 have two rows because their instructions depend on the type: type 5 of level
    // 5 turns the task of type 4 round, and types 3 and 4 of level 8 ask for different methods.
    // This local table hides the file-level cases inside the test.
    const struct {
        std::int32_t level, type, types;
        const char* chooser;
        const char* instructions;
    } cases[] = {
        {1, 2, 9, "In Order", "Find the LCM of the given numbers."},
        {2, 2, 6, "Random", "Find the LCM of the given numbers."},
        {3, 2, 12, "Random", "Find the GCF of the numbers."},
        {4, 2, 12, "Random", "Find the GCF of the numbers."},
        {5, 4, 8, "Random",
         "Change the improper fraction into a mixed number or a whole number. Use a space and slash in your answer. "
         "Example 5 3/7"},
        {5, 5, 8, "Random", "Change the mixed number into an improper fraction. Use a slash in your answer. Example: 23/5"},
        {6, 2, 12, "Random", "Find the missing number of an equivalent fraction with the given denominator."},
        {7, 2, 12, "Random", "Write the fraction in simplest form."},
        {8, 3, 6, "Random", "Use the LCM to choose the correct symbol, < ,=, or > to use between the two fractions."},
        {8, 4, 6, "Random",
         "Change each fraction to a decimal, then choose the correct symbol, < ,=, or > to use between the two "
         "fractions."},
    };
    for (const auto& c : cases) {
        // One seed serves each row, since the checks concern settings tied to level and type, not
        // the numbers drawn.
        build(a106, c.level, c.type, 9);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, c.types);
        EXPECT_EQ(RotateWord, c.chooser);
        EXPECT_EQ(INSTRUCTIONS, c.instructions);
    }
}

// The edge cases that single problems show: each is found among the seeds of its type and gives
// the answer stated; the refused ones never turn up.
TEST_F(MultiplesFactorsFractionsTest, ProblemsThatTheTypesOfferAndRefuse)
{
    const struct {
        std::int32_t level, type;
        const char* problem;
        const char* answer;
    } offered[] = {
        {1, 1, "3 and 27", "27"},
        {2, 1, "2 and 5 and 20", "20"},
        {2, 4, "2 and 3 and 6", "6"},
        {2, 5, "2 and 3 and 7", "42"},
        {2, 6, "2 and 7 and 10", "70"},
        {3, 1, "9 and 27", "9"},  // a factor of 9 fits the odd types too
        {3, 2, "18 and 27", "9"},
        {5, 2, "24/6", "4"},
        {5, 4, "7/1", "7"},
        {6, 2, "\\4\\=\\?\?/3\\", "12"},
        {6, 8, "\\4\\=\\12/??\\", "3"},
        {7, 10, "7x/35", "x\\5"},
        {7, 11, "0/10", "0"},
        {8, 2, "\\2/6\\`???`\\3/9\\", "="},
        {8, 2, "\\5/6\\`???`\\7/9\\", ">"},
    };
    for (const auto& c : offered) {
        SCOPED_TRACE(c.problem);
        // The lambda compares the PROBLEM of each seed tried, and a result of 0 means that none
        // matched. The check of ANS below relies on the matching problem still being in the
        // globals when the search returns.
        const auto seed = seedWhere(a106, c.level, c.type, [&] { return PROBLEM == c.problem; }, 20000);
        ASSERT_NE(seed, 0u);
        EXPECT_EQ(ANS, c.answer);
    }
    // Each problem is paired with types whose rules shut it out. For example, 9 and 27 have the
    // GCF 9, equal to the first number, which the even types of level 3 do not accept.
    const struct {
        std::int32_t level;
        std::vector<std::int32_t> types;
        const char* problem;
    } refused[] = {
        {1, {2, 3, 5, 6, 8, 9}, "7 and 11"},
        {1, {2, 5, 8}, "14 and 22"},
        {1, {2, 5, 8}, "21 and 33"},
        {2, {4, 5, 6}, "7 and 8 and 9"},
        {3, {2, 4, 6, 8, 10, 12}, "9 and 27"},
    };
    // Success here is a search that finds nothing, so it has to run through its whole limit of 400
    // seeds. That makes a refusal evidence from a sample, not a proof over every seed.
    for (const auto& c : refused)
        for (std::int32_t type : c.types)
            EXPECT_EQ(seedWhere(a106, c.level, type, [&] { return PROBLEM == c.problem; }, 400), 0u)
                << c.problem << " at type " << type;
}

TEST_F(MultiplesFactorsFractionsTest, LevelsTwoToFourNeverRepeatTheAnswerInARow)
{
    // Seeded once, before both loops, so the 900 problems form one continuing random sequence.
    // Reseeding with the same value for each problem would repeat the same draws.
    platform::Randomize(7);
    for (std::int32_t lvl = 2; lvl <= 4; ++lvl) {
        // Starts empty at each level, so the last answer of one level is not compared with the
        // first of the next.
        std::string previous;
        for (int n = 0; n < 300; ++n) {
            clearProblemRecord();
            level = lvl;
            a106();
            EXPECT_NE(ANS, previous) << "level " << lvl << " problem " << n;
            // Ties the generator's own record of the last answer to the one that previous keeps
            // here.
            EXPECT_EQ(PREV, ANS);
            previous = ANS;
        }
    }
}

// ---- The answer key worked out independently --------------------------------------------------

std::vector<std::int64_t> numbersOf(const std::string& text)
{
    // Collects each run of digits and skips everything else, so signs, letters and markup are
    // lost: the text of 2/15 against 12/21 gives 2, 15, 12, 21. Text without digits gives an empty
    // list, which the callers catch by checking the size before they index.
    std::vector<std::int64_t> numbers;
    std::size_t at = 0;
    while ((at = text.find_first_of("0123456789", at)) != std::string::npos) {
        const std::size_t end = text.find_first_not_of("0123456789", at);
        numbers.push_back(std::stoll(text.substr(at, end - at)));
        // When the digits reach the end of the text, end is npos; substr then takes the rest, and
        // moving to text.size() makes the next search fail and ends the loop.
        at = end == std::string::npos ? text.size() : end;
    }
    return numbers;
}

std::int64_t lcmOf(const std::vector<std::int64_t>& numbers)
{
    // Starts at 1, which leaves the first number unchanged: 3, 6, 8 goes 3, 6, 24.
    std::int64_t out = 1;
    for (auto n : numbers) out = std::lcm(out, n);
    return out;
}

std::int64_t gcdOf(const std::vector<std::int64_t>& numbers)
{
    // Starts at 0 because gcd(0, n) is n: 18, 24, 48 goes 18, 6, 6.
    std::int64_t out = 0;
    for (auto n : numbers) out = std::gcd(out, n);
    return out;
}

// Serves levels 1 and 2. As in the other check functions, a failed ASSERT leaves this function
// alone, and the seed loop that called it carries on.
void checkLcm()
{
    const auto numbers = numbersOf(PROBLEM);
    ASSERT_EQ(numbers.size(), level == 1 ? 2u : 3u) << PROBLEM;
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << PROBLEM;
    EXPECT_EQ(std::set<std::int64_t>(numbers.begin(), numbers.end()).size(), numbers.size()) << PROBLEM;
    const auto lcm = lcmOf(numbers);
    EXPECT_EQ(ANS, std::to_string(lcm)) << PROBLEM;
    // How many times the largest number goes into the LCM; the ascending order checked above is
    // what makes back() the largest. For 3, 6, 8 it is 24 / 8 = 3, for 3, 9, 11 it is 99 / 11 = 9.
    const auto multiplier = lcm / numbers.back();
    if (level == 1) {
        // Two primes or a common factor with a multiple: the smaller prime is never 7.
        if ((TIPE - 1) % 3 != 0) {
            // Reached for types 2, 3, 5, 6, 8 and 9. Testing divisibility covers the scaled pairs
            // as well, so 14 and 22 is caught although neither number is 7.
            EXPECT_NE(numbers[0] % 7, 0) << PROBLEM;
        }
        EXPECT_LE(multiplier, 10) << PROBLEM;
    } else if (TIPE <= 3) {
        // The third number is a multiple of the product of the other two and so is itself the LCM:
        // in 5, 7, 70 the product 35 divides 70.
        EXPECT_EQ(numbers[2] % (numbers[0] * numbers[1]), 0) << PROBLEM;
    } else {
        EXPECT_TRUE(TIPE == 4 ? multiplier <= 3 : TIPE == 5 ? multiplier >= 4 && multiplier <= 6 : multiplier >= 7)
            << PROBLEM;
    }
}

void checkGcf()
{
    const auto numbers = numbersOf(PROBLEM);
    ASSERT_EQ(numbers.size(), level == 3 ? 2u : 3u) << PROBLEM;
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << PROBLEM;
    const auto gcd = gcdOf(numbers);
    EXPECT_EQ(ANS, std::to_string(gcd)) << PROBLEM;
    EXPECT_GE(gcd, 2);
    for (std::size_t n = 1; n < numbers.size(); ++n) EXPECT_LE(numbers[n] - numbers[n - 1], 50) << PROBLEM;
    // A GCF of 9 is allowed on both sides. The odd types may have the first number itself as the
    // GCF, as in 4 and 36, while the even types need a smaller one, as in 72 and 108 with 36.
    if (TIPE % 2 == 1) {
        EXPECT_LE(gcd, 9) << PROBLEM;
    } else {
        EXPECT_TRUE(gcd >= 9 && gcd != numbers[0]) << PROBLEM;
    }
}

// Types up to 4 show an improper fraction and expect a whole or mixed number; the later types go
// the other way.
void checkImproperAndMixed()
{
    const auto numbers = numbersOf(PROBLEM);
    if (TIPE <= 4) {
        ASSERT_EQ(numbers.size(), 2u);
        const auto numerator = numbers[0], denominator = numbers[1];
        const auto whole = numerator / denominator, rest = numerator % denominator;
        EXPECT_EQ(rest == 0, TIPE == 2 || TIPE == 4) << PROBLEM;
        if (rest == 0) {
            EXPECT_EQ(ANS, std::to_string(whole));
        } else {
            // The backtick separates the whole part and the backslash stands for the fraction bar:
            // 48/7 has whole part 6 and remainder 6, giving 6`6\7.
            EXPECT_EQ(ANS, std::to_string(whole) + "`" + std::to_string(rest / std::gcd(rest, denominator)) + "\\" +
                               std::to_string(denominator / std::gcd(rest, denominator)));
        }
        if (rest != 0) {
            EXPECT_EQ(std::gcd(numerator, denominator), 1) << PROBLEM;
        }
    } else {
        ASSERT_EQ(numbers.size(), 3u);
        EXPECT_LT(numbers[1], numbers[2]);
        EXPECT_EQ(std::gcd(numbers[1], numbers[2]), 1) << PROBLEM;
        // Whole part times denominator plus numerator: 3 3/4 gives 3*4 + 3 = 15, written 15\4.
        EXPECT_EQ(ANS, std::to_string(numbers[0] * numbers[2] + numbers[1]) + "\\" + std::to_string(numbers[2]));
    }
}

void checkMissingTerm()
{
    // Puts the answer where the question marks stand and tests the finished equation, so one check
    // serves whether the numerator or the denominator is missing. Without the marks, replace would
    // throw std::out_of_range.
    std::string completed = PROBLEM;
    completed.replace(completed.find("??"), 2, ANS);
    const auto numbers = numbersOf(completed);
    // a/b = c/d, or a = c/d for a whole number
    const bool whole = TIPE % 2 == 0;
    ASSERT_EQ(numbers.size(), whole ? 3u : 4u) << PROBLEM;
    // A whole number has no denominator on show, so b becomes 1 and the later positions move down
    // by one. With 180 filled in, 19/20 = 171/180 gives 19*180 = 20*171 = 3420; with 20 filled in,
    // 4 = 20/5 gives 4*5 = 1*20.
    const auto a = numbers[0], b = whole ? 1 : numbers[1], c = numbers[whole ? 1 : 2], d = numbers[whole ? 2 : 3];
    EXPECT_EQ(a * d, b * c) << completed;
    EXPECT_EQ(std::gcd(a, b), 1) << PROBLEM;
    if (!whole) {
        EXPECT_LT(a, b) << PROBLEM;
    }
    const auto multiplier = d / b;
    EXPECT_TRUE(multiplier >= 2 && multiplier <= 11) << PROBLEM;
}

void checkSimplestForm()
{
    const auto slash = PROBLEM.find('/');
    ASSERT_NE(slash, std::string::npos);
    std::string top = PROBLEM.substr(0, slash);
    std::string letter;
    // A letter may follow the numerator; it is set aside so that stoll and the gcd see the number
    // alone. The cast matters because isalpha is undefined for negative char values.
    if (!top.empty() && std::isalpha(static_cast<unsigned char>(top.back()))) {
        letter = top.substr(top.size() - 1);
        top.pop_back();
    }
    const auto numerator = std::stoll(top), denominator = std::stoll(PROBLEM.substr(slash + 1));
    const auto g = std::gcd(numerator, denominator);
    const auto n = numerator / g, d = denominator / g;
    std::string expected;
    // A zero drops the letter, and a coefficient of 1 in front of a letter is not written: 10d/40
    // has gcd 10, leaving 1 and 4, so the answer is d\4. For 0/28 the gcd is 28, which leaves 0
    // over 1 and the answer 0.
    if (d == 1)
        expected = std::to_string(n) + (n == 0 ? "" : letter);
    else
        expected = (n == 1 && !letter.empty() ? "" : std::to_string(n)) + letter + "\\" + std::to_string(d);
    EXPECT_EQ(ANS, expected) << PROBLEM;
    EXPECT_GE(g, 2) << PROBLEM;  // the fraction shown is never already in simplest form
}

void checkComparison()
{
    const auto numbers = numbersOf(PROBLEM);
    ASSERT_EQ(numbers.size(), 4u);
    // Cross products avoid division and rounding: 1/3 against 7/18 compares 1*18 = 18 with 7*3 =
    // 21, so the sign is "<".
    const auto left = numbers[0] * numbers[3], right = numbers[2] * numbers[1];
    EXPECT_EQ(ANS, left > right ? ">" : left < right ? "<" : "=") << PROBLEM;
    EXPECT_LT(numbers[0], numbers[1]);
    EXPECT_LT(numbers[2], numbers[3]);
    EXPECT_EQ(X(0), lcmOf({numbers[1], numbers[3]}));
}

TEST_F(MultiplesFactorsFractionsTest, AnswerKeyIsRightOverManySeeds)
{
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            clearProblemRecord();
            correct = static_cast<std::int32_t>(seed % 9);  // types in order at level 1
            TIPES.clear();
            level = lvl;
            // The level is added so that each pair of level and seed gets its own start value; lvl
            // stays far below the multiplier, so no two pairs coincide.
            platform::Randomize(seed * 7919 + static_cast<std::uint64_t>(lvl));
            a106();
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << TIPE << " seed " << seed);
            // The switch below goes by lvl while checkLcm and checkGcf read the global level, so
            // the two must still agree after the call.
            ASSERT_EQ(level, lvl);
            switch (lvl) {
            case 1:
            case 2: checkLcm(); break;
            case 3:
            case 4: checkGcf(); break;
            case 5: checkImproperAndMixed(); break;
            case 6: checkMissingTerm(); break;
            case 7: checkSimplestForm(); break;
            default: checkComparison(); break;
            }
            // The shown answer typed as a student types it is judged right.
            if (seed % 10 == 0) {
                EXPECT_EQ(testing::typedVerdict(testing::keysOfShown(ANS)), "right") << ANS;
            }
        }
    }
}

TEST_F(MultiplesFactorsFractionsTest, MixedNumberIsRightOnlyWithItsWholePartApart)
{
    build(a106, 5, 1, 92);
    ASSERT_EQ(PROBLEM, "17/5");
    // The space carries meaning: without it 3 2/5 becomes 32/5, a different number. Typing 17/5
    // back has the right value but is refused because the task is to convert it.
    EXPECT_EQ(testing::typedVerdict("3 2/5"), "right");
    EXPECT_EQ(testing::typedVerdict("32/5"), "wrong");
    EXPECT_EQ(testing::typedVerdict("17/5"), "wrong");
    // The improper fraction of a mixed number is typed with its slash, stored as the answer has it.
    build(a106, 5, 5, 505);
    ASSERT_EQ(ANS, "15\\4");
    EXPECT_EQ(testing::typedVerdict("15/4"), "right");
    EXPECT_EQ(testing::typedVerdict("3 3/4"), "wrong");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(MultiplesFactorsFractionsTest, AnswersInTheNotationsStudentsWrite)
{
    // The wrong entries include values that are equal but not in the form asked for: 48/5 is 9
    // 3/5, 88/8 is 11 and 26/32 is 13/16.
    const testing::TypedCase cases[] = {
        {5, 1, 1, "9 3/5", "right"},
        {5, 1, 1, "93/5", "wrong"},
        {5, 1, 1, "48/5", "wrong"},
        {5, 2, 1, "11", "right"},
        {5, 2, 1, "88/8", "wrong"},
        {7, 1, 1, "13/16", "right"},
        {7, 1, 1, "26/32", "wrong"},  // not in simplest form
        {8, 1, 1, ">", "right"},
        {8, 1, 1, "<", "wrong"},
    };
    testing::expectNotationVerdicts(a106, cases);
}

}  // namespace
}  // namespace vovevez
