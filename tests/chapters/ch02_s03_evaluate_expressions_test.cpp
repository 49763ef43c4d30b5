// Section 2.3, evaluating variable expressions: the records on fixed seeds, the answer key
// recomputed from the instructions' values over many seeds, and the worked solution's lines and
// steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <regex>

#include "chapters/ch02/ch02.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using EvaluateExpressionsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Strings = std::vector<std::string>;

// The numbers drawn, as the table writes them: a0,b0,c0 | X(0..8) | Y(1..4)
std::string drawnNow()
{
    using platform::CStr;
    // X is written from index 0 and Y from index 1, and the separator depends on position: a comma
    // between numbers, a bar after X(8), nothing after Y(4). The fourth field of each case below
    // has this same layout, so a change here means rewriting the table.
    std::string o = CStr(a0) + "," + CStr(b0) + "," + CStr(c0) + "|";
    for (int n = 0; n <= 8; ++n) o += CStr(X[n]) + (n < 8 ? "," : "|");
    for (int n = 1; n <= 4; ++n) o += CStr(Y[n]) + (n < 4 ? "," : "");
    return o;
}

// The fields are level, type, seed, numbers drawn, problem, ANS, CPT and alternative. \x1E and
// \x1F enclose a raised part, \x1C and \x1D a lowered one. The literals are split after an escape
// because a hex escape takes in every hex digit that follows it: "\x1E" "2" is two characters,
// while "\x1E2" would be read as one escape. Level 5, type 2 traced: a=1, b=3, c=-1 gives 9+4=13
// under the root, whose root 3.606 is shown as 3.6.
const Case cases[] = {
    {1, 1, 101, "-2,5,3|7,1,3,5,-7,2,-8,-2,-2|0,0,0,0", "a+3b", "13", "13", ""},
    {1, 2, 102, "3,5,2|1,5,4,5,-3,-5,4,2,2|0,0,0,0", "-a\x1E" "2\x1F", "-9", "-9", ""},
    {1, 3, 103, "4,-2,-5|1,6,2,2,-3,-8,2,-3,4|0,0,0,0", "b\x1E" "2\x1F" "-a\x1E" "2\x1F", "-12", "-12", ""},
    {1, 4, 104, "5,4,3|3,1,8,-3,-4,5,-5,-5,-8|0,0,0,0", "b\x1E" "2\x1F" "-4ac", "-44", "-44", ""},
    {2, 1, 201, "2,4,1|2,5,3,7,2,5,8,3,5|0,0,0,0", "5a-3b/7c-2b", "2", "2", ""},
    {2, 2, 202, "3,2,9|2,7,6,7,1,7,3,6,3|0,0,0,0", "2a-bc/-ab", "2", "2", ""},
    {2, 3, 203, "4,-4,2|3,4,2,3,2,8,6,5,1|0,0,0,0", "a-b\x1E" "2\x1F" "/c-a", "6", "6", ""},
    {3, 1, 301, "-2,-5,3|8,1,2,6,3,5,5,5,1|0,0,0,0", "(a-b)\x1E" "2", "1", "1", ""},
    {3, 2, 302, "-3,4,2|5,-2,3,3,5,2,5,8,1|0,0,0,0", "(a-b)\x1E" "2", "25", "25", ""},
    {3, 3, 303, "-2,5,3|2,3,-4,3,4,6,1,8,2|0,0,0,0", "(a-b)\x1E" "2", "49", "49", ""},
    {3, 4, 304, "5,-2,-3|8,-5,-4,8,5,7,4,4,5|0,0,0,0", "(a-b)\x1E" "2", "1", "1", ""},
    {4, 1, 401, "-3,5,2|-1,5,8,4,2,4,6,7,4|0,0,0,0", "5x\x1E" "2\x1F" "+8x+4", "1", "1", ""},
    {4, 2, 402, "4,5,3|2,8,-7,3,8,4,7,4,6|0,0,0,0", "8x\x1E" "2\x1F" "-7x+3", "21", "21", ""},
    {4, 3, 403, "-2,5,-3|3,-4,7,3,8,7,4,3,3|0,0,0,0", "-4x\x1E" "2\x1F" "+7x+3", "-12", "-12", ""},
    {4, 4, 404, "4,-3,-5|-2,-7,-4,7,3,6,2,7,4|0,0,0,0", "-7x\x1E" "2\x1F" "-4x+7", "-13", "-13", ""},
    {4, 5, 405, "-2,-5,3|0,7,-5,-3,1,2,8,3,8|0,0,0,0", "7x\x1E" "2\x1F" "-5x-3", "-3", "-3", ""},
    {5, 1, 501, "-2,-7,-3|8,-1,-3,2,1,6,8,1,6|0,0,0,0", "[b\x1E" "2\x1F" "-4ac]", "5", "5", ""},
    {5, 2, 502, "1,3,-1|2,1,3,-1,6,5,2,1,2|0,0,0,0", "[b\x1E" "2\x1F" "-4ac]", "3.6", "3.6", ""},
    {5, 3, 503, "-3,-3,2|8,-3,-3,2,4,3,6,8,2|0,0,0,0", "[b\x1E" "2\x1F" "-4ac]", "[33]", "sqr[33]", ""},
    {6, 1, 601, "3,4,-5|3,4,-1,1,-1,8,7,6,6|-7,-7,-7,-5", "y\x1C" "2\x1D" "-y\x1C" "1\x1D" "/x\x1C" "2\x1D" "-x\x1C" "1\x1D", "0", "0", ""},
    {6, 2, 602, "-2,3,5|2,6,-2,-5,7,1,1,6,8|-4,-4,4,-5", "y\x1C" "2\x1D" "-y\x1C" "1\x1D" "/x\x1C" "2\x1D" "-x\x1C" "1\x1D", "0", "0", ""},
    {6, 3, 603, "2,5,-4|1,-1,-1,7,7,6,3,3,4|4,6,5,-2", "y\x1C" "2\x1D" "-y\x1C" "1\x1D" "/x\x1C" "2\x1D" "-x\x1C" "1\x1D", "undefined", "undefined", ""},
    {6, 4, 604, "4,5,-3|2,3,-3,1,8,2,5,2,2|2,-2,4,-3", "y\x1C" "2\x1D" "-y\x1C" "1\x1D" "/x\x1C" "2\x1D" "-x\x1C" "1\x1D", "2\\3", "2\\3", ""},
    {6, 5, 605, "2,4,5|6,-6,-2,8,-4,7,4,7,1|8,8,5,-7", "y\x1C" "2\x1D" "-y\x1C" "1\x1D" "/x\x1C" "2\x1D" "-x\x1C" "1\x1D", "0", "0", ""},
    {6, 6, 606, "-2,-5,3|4,-8,-7,-3,8,1,2,4,2|-4,-6,-6,-5", "y\x1C" "2\x1D" "-y\x1C" "1\x1D" "/x\x1C" "2\x1D" "-x\x1C" "1\x1D", "-2", "-2", ""},
    {7, 0, 700, "2,5,4|1,-4,8,-4,-7,1,4,1,3|-4,7,-3,-6",
     "[{x\x1C" "2\x1D" "-x\x1C" "1\x1D" "}\x1E" "2\x1F" "+{y\x1C" "2\x1D" "-y\x1C" "1\x1D" "}\x1E" "2\x1F" "]", "16.3", "16.3", ""},
    {8, 1, 801, "6,13,6|3,3,2,2,3,7,6,4,1|0,0,0,0", "\\-b+[b\x1E" "2\x1F" "-4ac]/-2a\\", "2\\3", "2\\3", ""},
    {8, 2, 802, "6,-8,2|5,3,-1,2,-2,5,5,5,1|0,0,0,0", "\\-b-[b\x1E" "2\x1F" "-4ac]/-2a\\", "-1\\3", "-1\\3", ""},
    {8, 3, 803, "2,-7,3|4,2,-1,1,-3,6,3,1,5|0,0,0,0", "\\-b+[b\x1E" "2\x1F" "-4ac]/-2a\\", "-3", "-3", ""},
    {8, 4, 804, "3,-9,6|1,1,-2,3,-3,7,1,5,5|0,0,0,0", "\\-b-[b\x1E" "2\x1F" "-4ac]/-2a\\", "-1", "-1", ""},
};

// The instructions of the same cases, in the same order.
const std::string when = "Evaluate the variable expression when \r";
const std::string slopeWhen = "Evaluate this expression (used to find the slope of a line) when ";
const std::string slopeTail = " For a fraction use a slash (i.e. -4/3) If necessary, type 'undefined.'";
const std::string quadraticTail = " Use a slash (/) for a fraction.";
// These strings are joined at start-up, in order of definition within the file, so the prefix and
// tail strings must stay above this array. Numbers that are not negative carry a blank where the
// minus sign would stand, as in "b= 5".
const std::string instructions[] = {
    when + "a=-2,b= 5,c= 3", when + "a= 3,b= 5,c= 2", when + "a= 4,b=-2,c=-5", when + "a= 5,b= 4,c= 3",
    when + "a= 2,b= 4,c= 1", when + "a= 3,b= 2,c= 9", when + "a= 4,b=-4,c= 2",
    when + "a= 1,b= 2", when + "a=-2,b= 3", when + "a= 3,b=-4", when + "a=-5,b=-4",
    when + "x=-1", when + "x= 2", when + "x= 3", when + "x=-2", when + "x= 0",
    when + " a=-2,b=-7,c=-3", when + " a= 1,b= 3,c=-1 Round your answer to the nearest tenth.",
    when + " a=-3,b=-3,c= 2 Leave your answer in radical form.",
    slopeWhen + "x1= 4, y1=-7, x2=-1, y2=-7" + slopeTail, slopeWhen + "x1= 6, y1=-4, x2=-2, y2=-4" + slopeTail,
    slopeWhen + "x1=-1, y1= 4, x2=-1, y2= 6" + slopeTail, slopeWhen + "x1= 3, y1= 2, x2=-3, y2=-2" + slopeTail,
    slopeWhen + "x1=-6, y1= 8, x2=-2, y2= 8" + slopeTail, slopeWhen + "x1=-8, y1=-4, x2=-7, y2=-6" + slopeTail,
    "Evaluate to the nearest TENTH when x1=-4, y1=-4, x2= 8, y2= 7",
    when + "a= 6,b= 13,c= 6" + quadraticTail, when + "a= 6,b=-8,c= 2" + quadraticTail,
    when + "a= 2,b=-7,c= 3" + quadraticTail, when + "a= 3,b=-9,c= 6" + quadraticTail,
};
// The instruction for a case is found by its position alone. This stops the build when a row is
// added to one table and not to the other, but it checks the count only: the order has to be kept
// by hand.
static_assert(std::size(instructions) == std::size(cases));

TEST_F(EvaluateExpressionsTest, EveryLevelAndTypeOnFixedSeeds)
{
    expectRecords(a203, cases, drawnNow, [](const Case& c) {
        // The index is the distance from the start of the table to c, so c must be a reference to
        // the table's own element. With a copy of the case the subtraction would have no meaning.
        EXPECT_EQ(INSTRUCTIONS, instructions[&c - cases]);
        EXPECT_EQ(CPTval, "");
        EXPECT_EQ(ALT[1], "");
    });
}

TEST_F(EvaluateExpressionsTest, LevelsTypesAndChoosers)
{
    const struct {
        std::int32_t level, types;
        const char* chooser;
    } levels[] = {{1, 4, "Random"}, {2, 3, "Random"},   {3, 4, "In Order"}, {4, 5, "In Order"},
                  {5, 3, "Random"}, {6, 6, "Random"},   {8, 4, "Random"}};
    for (const auto& l : levels) {
        // Neighbouring levels can name the same chooser, so the word left by the level before
        // could pass for this one's. Clearing it first means that the build itself has to set it.
        RotateWord.clear();
        build(a203, l.level, 1, 5);
        SCOPED_TRACE(l.level);
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, l.types);
        EXPECT_EQ(RotateWord, l.chooser);
    }
    // Level 7 asks no chooser: the lesson cycle counts it as one type.
    TIPES = "0x00";
    // TIPES and maxTIPE are given values that level 7 must not leave behind, so the empty text and
    // the 0 expected below show that the build wrote them.
    maxTIPE = 4;
    build(a203, 7, 0, 5);
    EXPECT_EQ(TIPE, 0);
    EXPECT_EQ(maxTIPE, 0);
    EXPECT_EQ(TIPES, "");
    // A level above the section's builds its last level.
    build(a203, 9, 2, 5);
    // The request for level 9 is stored as level 8 and the type is kept: type 2 gives the form
    // with the minus before the root, the same text as the 8, 2 row of the table.
    EXPECT_EQ(level, 8);
    EXPECT_EQ(PROBLEM, "\\-b-[b\x1E" "2\x1F" "-4ac]/-2a\\");
}

TEST_F(EvaluateExpressionsTest, RadicalFormOfSeventeen)
{
    // seedWhere gives 0 when no seed meets the condition, and otherwise leaves the problem it
    // found in the globals, which the lines below read. 17 is no perfect square, so the answer
    // stays under the root; the last check works out b*b-4ac again from the letters instead of
    // relying on z0.
    const auto seed = seedWhere(a203, 5, 3, [] { return z0 == 17; });
    ASSERT_NE(seed, 0u);
    EXPECT_EQ(ANS, "[17]");
    EXPECT_EQ(CPT, "sqr[17]");
    EXPECT_EQ(b0 * b0 - 4 * a0 * c0, 17);
}

// The evaluator the checks below rest on: both notations, on texts whose values are known.
TEST_F(EvaluateExpressionsTest, TheTestEvaluatorReadsBothNotations)
{
    // With these values the first text is (10-12)/(7-8)=2: everything left of the slash is the
    // numerator and everything right of it the denominator. In the text with braces, x=-3 gives
    // -6-4(24-36)=42, the same as 50x+192.
    const testing::LetterValues abc = {{"a", 2}, {"b", 4}, {"c", 1}, {"x", -3}, {"n", 5}};
    const struct {
        const char* text;
        bool display;
        double value;
    } texts[] = {
        {"5a-3b/7c-2b", true, 2},                                     // a one-line fraction of both sides
        {"-a\x1E" "2\x1F", true, -4},                               // the minus is not in the base
        {"(a-b)\x1E" "2", true, 4},                                  // a raise left open
        {"[b\x1E" "2\x1F" "-4ac]", true, std::sqrt(8)},
        {"\\-b+[b\x1E" "2\x1F" "-4ac]/-2a\\", true, (-4 + std::sqrt(8)) / -4},
        {"\\-\\5/3\\(15x-9a)\\", true, -5.0 / 3 * (-45 - 18)},  // minus a stacked fraction times a group
        {"2x-4{6(-5-3x)+6(x-3)}", true, 50 * -3 + 192},
        {"88x^{2}+64x+28", false, 88 * 9 - 192 + 28},
        {"sqr[33]", false, std::sqrt(33)},
        {"-72/n", false, -72.0 / 5},
        {"5(2n+4)", false, 70},
        {"2\\3", false, 2.0 / 3},
    };
    for (const auto& t : texts) {
        // The flag picks the reader: the shown form marks powers with control characters, while
        // the compared form writes them as ^{2} and a root as sqr[ ].
        const auto value = t.display ? testing::displayValue(t.text, abc) : testing::comparisonValue(t.text, abc);
        ASSERT_TRUE(value.has_value()) << t.text;
        EXPECT_NEAR(*value, t.value, 1e-9) << t.text;
    }
    // Subscripted letters are names of their own; an unknown letter or a broken text has no value.
    EXPECT_EQ(testing::displayValue("y\x1C" "2\x1D" "-y\x1C" "1\x1D" "/x\x1C" "2\x1D" "-x\x1C" "1\x1D",
                                    {{"x1", 1}, {"x2", 3}, {"y1", 2}, {"y2", 6}}),
              2);
    EXPECT_FALSE(testing::displayValue("a+q", abc).has_value());
    EXPECT_FALSE(testing::comparisonValue("(a+b", abc).has_value());
    // The reader has to step over the blank before a positive number, keep the minus of a negative
    // one and ignore the words on both sides. The answer key test takes its values from
    // INSTRUCTIONS in this way.
    EXPECT_EQ(testing::statedValues("when \rx1= 3, y1=-2 For"), (testing::LetterValues{{"x1", 3}, {"y1", -2}}));
}

// ---- The answer key, recomputed ------------------------------------------------------------

// A fraction shown as numerator "\" denominator, or a whole number: its parts.
struct ShownFraction {
    // A whole number keeps the denominator 1, so the checks that divide or take a gcd need no
    // separate case for it.
    long numerator = 0, denominator = 1;
};
std::optional<ShownFraction> shownFraction(const std::string& text)
{
    // The whole text must match, and only the numerator may carry a sign: "-1\3" gives -1 and 3,
    // while "1\-3", a decimal or "undefined" gives no value.
    static const std::regex form(R"((-?\d+)(?:\\(\d+))?)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    ShownFraction f;
    f.numerator = std::stol(m[1]);
    if (m[2].matched) f.denominator = std::stol(m[2]);
    return f;
}

// The answer as a student types it: the shown answer through the editor's keys, whose "/" is
// kept as "\" when the key holds no "/".
std::string typedAsStored(const std::string& shown)
{
    std::string typed = testing::GeneratorTest::typedAnswer(shown);
    // This reads the global CPT, so it must be called while the problem that the shown answer
    // belongs to is still the current one.
    if (CPT.find('/') == std::string::npos)
        for (char& ch : typed)
            if (ch == '/') ch = '\\';
    return typed;
}

void checkExact(double value)
{
    // ANS and PROBLEM are those of the latest build. A failed ASSERT here leaves only this helper,
    // and the caller's loop goes on with its next checks.
    const auto shown = shownFraction(ANS);
    ASSERT_TRUE(shown.has_value()) << ANS;
    EXPECT_GT(shown->denominator, 0);
    // The gcd also settles zero: gcd(0,1) is 1, so "0" passes, while "0\3" has gcd 3 and fails.
    // The sign is taken off the numerator first, so that -4\6 is judged like 4\6.
    EXPECT_EQ(std::gcd(std::abs(shown->numerator), shown->denominator), 1)
        << ANS << " is not in lowest terms";
    EXPECT_NEAR(static_cast<double>(shown->numerator) / shown->denominator, value, 1e-9) << PROBLEM << " = " << ANS;
}

void checkTenths(double value)
{
    // Exactly one digit must follow the point, so a whole result needs its ".0"; the digit before
    // the point may be absent, as in ".5".
    EXPECT_TRUE(std::regex_match(ANS, std::regex(R"(-?\d*\.\d)"))) << ANS;
    // The small addition lets a value exactly halfway between two tenths pass in spite of
    // floating-point error. At such a tie this line accepts either neighbour: for 0.25 both 0.2
    // and 0.3 are within 0.05, and the rounding check after it then allows only 0.3.
    EXPECT_LE(std::fabs(std::stod(ANS) - value), 0.05 + 1e-9) << PROBLEM << " = " << ANS;
    // Half away from zero: the text is the nearest tenth.
    EXPECT_NEAR(std::stod(ANS), std::round(value * 10) / 10, 1e-9);
}

TEST_F(EvaluateExpressionsTest, AnswerKeyIsTheValueOfTheExpression)
{
    // The highest type of each level, indexed by level minus 1. Level 7 has the single type 0, and
    // its loop starts at 0 as well, so it runs once; the other levels start at type 1.
    const std::int32_t types[] = {4, 3, 4, 5, 3, 6, 0, 4};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = lvl == 7 ? 0 : 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 250; ++seed) {
                // The multiplier is far larger than the number of levels, so no two pairs of level
                // and seed number give the same seed. The types of one level do share their seeds.
                build(a203, lvl, type, seed * 7919 + static_cast<std::uint64_t>(lvl));
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                // The values are read from the text the student sees, not from a0, b0 and c0, so a
                // wrong number in the instructions shows up as a wrong answer too.
                const auto values = testing::statedValues(INSTRUCTIONS);
                const auto value = testing::displayValue(PROBLEM, values);
                ASSERT_TRUE(value.has_value()) << PROBLEM << " | " << INSTRUCTIONS;
                if (lvl == 1) {
                    const std::int32_t sizes[] = {std::abs(a0), std::abs(b0), std::abs(c0)};
                    for (auto size : sizes) EXPECT_TRUE(size >= 2 && size <= 5);
                    // Level 1 promises three letters of different size, each from 2 to 5. Signs
                    // are left out of the comparison, so 3 and -3 would count as equal.
                    EXPECT_TRUE(sizes[0] != sizes[1] && sizes[0] != sizes[2] && sizes[1] != sizes[2]);
                }
                if (lvl == 5 && type == 2) {
                    checkTenths(*value);
                } else if (lvl == 7) {
                    checkTenths(*value);
                } else if (lvl == 5 && type == 3) {
                    // The value is already a root in floating point, so it is squared and rounded
                    // to get the whole number back: 5.7446 squared gives 33. The nearest whole
                    // root is then 6, and 36 differs from 33, so the radical form is justified.
                    const auto radicand = std::lround(*value * *value);
                    EXPECT_EQ(ANS, "[" + std::to_string(radicand) + "]");
                    EXPECT_EQ(CPT, "sqr[" + std::to_string(radicand) + "]");
                    const auto root = std::lround(std::sqrt(radicand));
                    EXPECT_NE(root * root, radicand) << "a perfect square under the root";
                } else if (lvl == 6 && values.at("x1") == values.at("x2")) {
                    // Equal x values make the denominator zero, so the number itself is not
                    // compared, although the evaluator must still have returned one to pass the
                    // assertion above. This branch comes before the check for "0", so a problem
                    // with both differences zero counts as undefined.
                    EXPECT_EQ(ANS, "undefined");
                } else {
                    checkExact(*value);
                    // Types 1 and 2 of level 8 must give a real fraction, such as 2\3, and types 3
                    // and 4 a whole number, such as -3.
                    if (lvl == 8) { EXPECT_EQ(ANS.find('\\') != std::string::npos, type <= 2) << ANS; }
                    if (lvl == 6 && values.at("y1") == values.at("y2")) { EXPECT_EQ(ANS, "0"); }
                }
                // The two forms of the answer differ only for the radical answers of level 5, type
                // 3, where "[33]" is compared as "sqr[33]".
                if (lvl != 5 || type != 3) { EXPECT_EQ(CPT, ANS); }
                EXPECT_TRUE(literallyAccepted(typedAsStored(ANS))) << "ANS " << ANS << " CPT " << CPT;
            }
        }
    }
}

// ---- The worked solution -------------------------------------------------------------------

// The problem of a case of the table above, built again.
void buildCase(std::int32_t lvl, std::int32_t type) { testing::GeneratorTest::buildFromTable(a203, cases, lvl, type); }

TEST_F(EvaluateExpressionsTest, SolutionStepsPerLevelAndType)
{
    const struct {
        std::int32_t level, type;
        Strings steps;
        Strings someRows;  // rows of the problem box that the solution shows (fractions by line)
    } scripts[] = {
        {1, 1, {" Replace the variables.", " Simplify each term.", " Combine."}, {"(-2)+3(+5)", "-2+15", "13"}},
        {1, 2,
         {" Write the factor a twice. Note that the negative is not part of the base and so is only written once.",
          " Replace the variable a.", " Multiply. "},
         {"-aa", "-(+3)(+3)", "-9"}},
        {1, 3,
         {" Write each factor a twice. ", " Replace the variables.", " Simplify each term (multiply). ",
          " Finally, Combine."},
         {"bb-aa", "(-2)(-2)-(+4)(+4)", "+4-16", "-12"}},
        {1, 4,
         {" Write the b factor twice. ", " Replace the variables.", " Simplify each term (multiply). ",
          " Finally, Combine."},
         {"bb-4ac", "(+4)(+4)-4(+5)(+3)", "+16-60", "-44"}},
        {2, 1,
         {" Replace the variables.", " Simplify each term.", " Combine in the numerator and in the denominator",
          " Divide."},
         {"10-12", "7-8", "-2", "-1", "2"}},
        {2, 2, {" Replace the variables.", " Simplify each term.", " Combine in the numerator.", " Divide."},
         {"6-18", "-6", "-12", "2"}},
        {2, 3,
         {" Replace the variables.", " Simplify each term.", " Combine in the numerator and in the denominator.",
          " Divide."},
         {"(4)-16", "(2)-4", "4-16", "2-4", "-12", "-2", "6"}},
        {3, 3,
         {"Substitute for the letters a and b.", "Simply by removing the brackets.",
          "Simplify inside parentheses (combine).", " Finally, square"},
         {"a= 3 b=-4", "([3]-[-4])2", "(3+4)2", "(7)2", "49"}},
        {4, 1,
         {"Substitute -1 for each instance of x.", "Simplify the square.", "Evaluate each term.",
          " Finally, combine all three terms."},
         {"5(-1)2+8(-1)+4", "5(1)+8(-1)+4", "5-8+4", "1"}},
        {5, 1,
         {" Write the b factor twice. ", " Replace the variables.", " Simplify each term (multiply). ", " Combine.",
          " Finally, simplify the square root."},
         {"5"}},
        {5, 2,
         {" Write the b factor twice. ", " Replace the variables.", " Simplify each term (multiply). ", " Combine.",
          " Finally, evaluate the square root to the nearest tenth."},
         {"3.6"}},
        {5, 3,
         {" Write the b factor twice. ", " Replace the variables.", " Simplify each term (multiply). ", " Combine."},
         {}},
        {6, 1,
         {" Replace the variables.", " Remove the parentheses.", " Combine in the numerator and in the denominator",
          " Divide. Since the numerator=0 the result=0."},
         {"0"}},
        {6, 3,
         {" Replace the variables.", " Remove the parentheses.", " Combine in the numerator and in the denominator",
          " Divide. Since the denominator is 0 the result is undefined."},
         {"undefined"}},
        {6, 4,
         {" Replace the variables.", " Remove the parentheses.", " Combine in the numerator and in the denominator",
          " Divide. "},
         {"2/3"}},
        {7, 0,
         {" Replace the variables.", " Simplify inside parentheses.", " Square.", " Combine.",
          " Evaluate the square root to the nearest tenth."},
         {"16.3"}},
        {8, 2,
         {"This expression is part of the quadratic formula, which is used to find the solutions to a second degree "
          "equation.",
          "Replace a,b, and c with their respective values.",
          "Simplify the  first term, the 2 terms under the radical and the denominator.",
          "Combine the 2 terms under the radical.", "Simplify the radical.", "Simplify the numerator.", "Reduce."},
         {"8-4", "4", "-12", "-1/3"}},
    };
    for (const auto& s : scripts) {
        SCOPED_TRACE(::testing::Message() << "level " << s.level << " type " << s.type);
        buildCase(s.level, s.type);
        play(howtoa203);
        // The explanations must match as a complete list in order, while the rows below need only
        // occur somewhere. A row is plain text, so a raised 2 appears as an ordinary digit: "(7)2"
        // is 7 squared.
        EXPECT_EQ(messages(), s.steps);
        for (const std::string& row : s.someRows) EXPECT_TRUE(hasRow(row)) << row;
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(EvaluateExpressionsTest, SolutionValueLinesPerLevel)
{
    // Levels 1, 2 and 5: the three letters at the left edge under the problem; levels 6 and 7:
    // the two points in a column at the first eighth; levels 3, 4 and 8: none.
    auto runsStartingWith = [](const std::string& start) {
        std::vector<platform::DrawOp> found;
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        // The runs are copied in the order they were drawn, which the checks on lines[0] to
        // lines[2] depend on.
        for (const platform::DrawOp& op : LF->pbox.drawRecord())
            if (op.kind == platform::DrawKind::Text && op.text.rfind(start, 0) == 0) found.push_back(op);
        return found;
    };
    for (std::int32_t lvl : {1, 2, 5}) {
        buildCase(lvl, 1);
        play(howtoa203);
        const auto lines = runsStartingWith("   ");
        ASSERT_GE(lines.size(), 3u) << lvl;
        EXPECT_EQ(lines[0].text, "   a=" + platform::Str(a0));
        EXPECT_EQ(lines[1].text, "   b=" + platform::Str(b0));
        EXPECT_EQ(lines[2].text, "   c=" + platform::Str(c0));
        // The three blanks belong to the text, so the run itself starts at the very edge.
        EXPECT_EQ(lines[0].x, 0);
        EXPECT_NEAR(lines[1].y - lines[0].y, lines[2].y - lines[1].y, 1);
    }
    for (std::int32_t lvl : {6, 7}) {
        buildCase(lvl, lvl == 6 ? 4 : 0);
        play(howtoa203);
        // x1 first, in black, at the first eighth; the first step stands beside it.
        const auto x1 = runsStartingWith("x");
        ASSERT_FALSE(x1.empty());
        // Other runs can begin with an x as well, so the first black one is taken as the line that
        // states x1.
        const auto firstLine = std::find_if(x1.begin(), x1.end(), [](const auto& op) { return op.color == 0; });
        ASSERT_NE(firstLine, x1.end());
        EXPECT_NEAR(firstLine->x, LF->pbox.ScaleWidth() / 8, 1);
        // The first step is y2-y1 for level 6, here -2 minus 2, and x2-x1 for level 7, here 8
        // minus -4. Equal y means that it stands on the same line as x1.
        EXPECT_EQ(firstLine->y, runOf(lvl == 6 ? "(-2)-2" : "[(8)-(-4)]").y) << lvl;
    }
    for (std::int32_t lvl : {3, 4, 8}) {
        buildCase(lvl, 1);
        play(howtoa203);
        EXPECT_TRUE(runsStartingWith("   a=").empty()) << lvl;
    }
}

TEST_F(EvaluateExpressionsTest, SolutionEdgeCases)
{
    // -a squared with a = -3: the minus is written once, outside the base.
    ASSERT_NE(seedWhere(a203, 1, 2, [] { return a0 == -3; }), 0u);
    // No build is needed here: the search above leaves the problem it found in place, and the
    // solution works on that.
    play(howtoa203);
    EXPECT_TRUE(hasRow("-(-3)(-3)"));
    EXPECT_TRUE(hasRow("-9"));

    // (a - b) squared with b negative: b keeps its sign in the substitution, then its size adds.
    buildCase(3, 4);
    play(howtoa203);
    EXPECT_TRUE(hasRow("([-5]-[-4])2"));
    EXPECT_TRUE(hasRow("(-5+4)2"));
    // The substituted values in red.
    EXPECT_EQ(runOf("[-4]").color, 255);

    // Distance: the first computed line is not cleaned; the answer is aligned in column "=tab2".
    buildCase(7, 0);
    play(howtoa203);
    EXPECT_EQ(runOf("( 12)").color, 0);
    EXPECT_NEAR(runOf("16.3").x, LF->pbox.ScaleWidth() / 4, 1);

    // The quadratic formula's minus form: the root enters with its sign.
    buildCase(8, 4);
    play(howtoa203);
    EXPECT_EQ(SYMBOL, "-");
    // For a=3, b=-9, c=6 the root is that of 81-72=9, and the minus form stores it as -3. The plus
    // form below, with a=2, b=-7, c=3, has 49-24=25 and stores 5, which leads to (7+5)/-4=-3.
    EXPECT_EQ(D0, -3);
    buildCase(8, 3);
    play(howtoa203);
    EXPECT_EQ(SYMBOL, "+");
    EXPECT_EQ(D0, 5);

    // A level outside the section only hides the button.
    level = 9;
    // The level is assigned directly because a build would turn 9 into 8. The steps of the level 8
    // solution played before must be gone as well.
    play(howtoa203);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(EvaluateExpressionsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // A longer run: VOVEVEZ_SOLUTION_SEEDS=1000.
    const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
    // The list holds one entry per level. Without the variable each run uses 25 seeds; a value
    // that does not start with a number is read as 0.
    sweep(a203, howtoa203, {4, 3, 4, 5, 3, 6, 1, 4}, asked ? std::strtoull(asked, nullptr, 10) : 25);
}

// Pictures for the eye, mid-way and at the end, under /tmp/shots.
TEST_F(EvaluateExpressionsTest, Screenshots)
{
    shootMidAndEnd(a203, howtoa203, 8, 2, 802, 4, "s203_level8");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(EvaluateExpressionsTest, AnswersInTheNotationsStudentsWrite)
{
    // This local table hides the larger one of the same name. The three numbers are level, type
    // and seed, so rows that share them judge the same problem. For the answer -1/2 the minus may
    // stand above or below the line, but -2/4 is refused because it is not reduced; a trailing
    // zero, as in 10.60, does no harm.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-62", "right"},
        {1, 1, 1, "62", "wrong"},
        {7, 0, 1, "10.60", "right"},
        {7, 0, 1, "10.5", "wrong"},
        {8, 1, 1, "-1/2", "right"},
        {8, 1, 1, "1/-2", "right"},
        {8, 1, 1, "-2/4", "wrong"},
        {8, 1, 1, "-.5", "wrong"},  // a decimal where a fraction is asked for
    };
    testing::expectNotationVerdicts(a203, cases);
}

}  // namespace
}  // namespace vovevez
