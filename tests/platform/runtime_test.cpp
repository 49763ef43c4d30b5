/*
 * Pins down the runtime functions by worked examples: numbers to text and back, rounding, text
 * slicing, bounded lists, variants, random numbers and the clock. Most cases are tables of input
 * and exact result, so a changed digit, blank or error number fails the test. The random seed and
 * the fixed clock are shared state, and the tests that force them release them at the end.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace vovevez::platform {
namespace {

// Str puts a blank where a minus sign would stand and drops the zero before the point. Fifteen
// significant digits are kept, so 2/3 ends in 7 and 0.1 + 0.2 gives .3. A whole number of fifteen
// digits stays plain, while 1e15 turns to an exponent; so does 0.000015, though 0.0001 does not.
TEST(NumberText, DoubleFormsMatchTheRuntime)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2, " 2"},
        {-0.5, "-.5"},
        {1.0 / 3.0, " .333333333333333"},
        {0.000015, " 1.5E-05"},
        {0.0001, " .0001"},
        {0, " 0"},
        {-0.0, " 0"},
        {12.5, " 12.5"},
        {-3, "-3"},
        {100, " 100"},
        {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"},
        {-2.5e-6, "-2.5E-06"},
        {1e-100, " 1E-100"},
        {0.1 + 0.2, " .3"},
        {2.0 / 3.0, " .666666666666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

// 1234567 just fits in seven digits; 12345678 has eight, so it is rounded to 1.234568 and gets an
// exponent.
TEST(NumberText, SingleKeepsSevenDigits)
{
    EXPECT_EQ(StrSingle(0.1f), " .1");
    EXPECT_EQ(StrSingle(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(StrSingle(1234567.0f), " 1234567");
    EXPECT_EQ(StrSingle(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(CStrSingle(-2.5f), "-2.5");
}

TEST(NumberText, IntegersAndJoinedNumbers)
{
    EXPECT_EQ(Str(std::int32_t{4}), " 4");
    EXPECT_EQ(Str(std::int32_t{-4}), "-4");
    EXPECT_EQ(CStr(std::int32_t{4}), "4");
    EXPECT_EQ(CStr(0.5), ".5");
    EXPECT_EQ(CStr(-0.5), "-.5");
}

// Val reads as far as the text still makes a number and skips blanks even between digits, so "1 2
// 3" is 123 and "- 5" is -5. It stops at the comma in "1,234", drops the unfinished exponent of
// "-2.5e", reads &H as hexadecimal, and gives 0 when no number starts the text.
TEST(NumberValue, LeadingNumberBlanksIgnored)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {".5", 0.5},   {"3x", 3},     {"", 0},         {" -2.5e", -2.5}, {"1 2 3", 123},
        {"abc", 0},    {"-.5", -0.5}, {"1.5E-05", 1.5e-5}, {"2e3x", 2000}, {"1,234", 1},
        {"+7", 7},     {"--5", 0},    {"&H1F", 31},   {"1.2.3", 1.2},   {"- 5", -5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    // A number too large for a double fails instead of becoming infinity.
    EXPECT_THROW(Val("1e999"), RuntimeFailure);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        int rounded;
    };
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(CLng(c.value), c.rounded) << c.value;
    }
    // Int goes down to the next whole number, Fix cuts towards zero; they differ only below zero.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    // 0.125 and 0.375 are exact in binary, so both are true halves at the second decimal: one goes
    // down to the even 2, the other up to the even 8.
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(0.375, 2), 0.38);
    try {
        CInt(40000);
        FAIL() << "no overflow";
    } catch (const RuntimeFailure& failure) {
        EXPECT_EQ(failure.number(), 6);
    }
}

// A length past the end is cut to what is there, and a start just past the end gives an empty
// text, but a start of 0 or a negative count fails. InStr with a start still counts from the
// beginning of the whole text, hence 5 and not 2, and 0 means not found.
TEST(TextSlicing, CountsFromOne)
{
    EXPECT_EQ(Mid("banana", 2, 3), "ana");
    EXPECT_EQ(Mid("banana", 5), "na");
    EXPECT_EQ(Mid("banana", 7, 1), "");
    EXPECT_EQ(Left("banana", 10), "banana");
    EXPECT_EQ(Right("banana", 2), "na");
    EXPECT_EQ(InStr("banana", "na"), 3);
    EXPECT_EQ(InStr(4, "banana", "na"), 5);
    EXPECT_EQ(InStr(7, "banana", "a"), 0);
    EXPECT_EQ(InStr("banana", "x"), 0);
    EXPECT_EQ(InStr("banana", ""), 1);
    EXPECT_EQ(InStrRev("banana", "a"), 6);
    EXPECT_THROW(Mid("banana", 0, 1), RuntimeFailure);
    EXPECT_THROW(Left("banana", -1), RuntimeFailure);
    std::string s = "banana";
    // Overwrites in place: the second letter, a, becomes o.
    MidAssign(s, 2, 1, "o");
    EXPECT_EQ(s, "bonana");
    // 213 lies above 127, so a char read back as signed would give a negative number.
    EXPECT_EQ(Asc(Chr(213)), 213);
    EXPECT_EQ(Trim("  x y  "), "x y");
}

TEST(List, IndexOutsideBoundsIsSubscriptOutOfRange)
{
    // Both bounds belong to the list, so this one has 21 elements; the loop tries one below, one
    // above and one far out.
    List<int, 0, 20> list;
    list[0] = 1;
    list[20] = 2;
    EXPECT_EQ(list(20), 2);
    for (long long bad : {-1LL, 21LL, 1000LL}) {
        try {
            list[bad] = 3;
            FAIL() << "index " << bad << " accepted";
        } catch (const RuntimeFailure& failure) {
            EXPECT_EQ(failure.number(), 9);
            EXPECT_EQ(failure.description(), "Subscript out of range");
        }
    }
    List<std::string, 1, 9> based;
    EXPECT_THROW(based[0], RuntimeFailure);
}

TEST(Variant, HoldsNothingANumberOrAText)
{
    Variant empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.num(), 0);
    EXPECT_EQ(empty.str(), "");
    Variant number(2.5);
    EXPECT_EQ(number.str(), "2.5");
    EXPECT_DOUBLE_EQ(static_cast<double>(number) + 1, 3.5);
    Variant text("12");
    EXPECT_EQ(text.num(), 12);
    Variant word("abc");
    // A text that is no number fails here, whereas Val("abc") gives 0.
    EXPECT_THROW(word.num(), RuntimeFailure);
}

TEST(Chance, SameSeedSameSequence)
{
    Randomize(42);
    const double a = Rnd();
    const double b = Rnd();
    Randomize(42);
    EXPECT_EQ(Rnd(), a);
    EXPECT_EQ(Rnd(), b);
    EXPECT_EQ(lastSeed(), 42u);
    for (int n = 0; n < 10000; ++n) {
        const double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // With a seed forced, Randomize without an argument starts the same sequence every time.
    forceSeed(7);
    Randomize();
    const double forced = Rnd();
    Randomize();
    EXPECT_EQ(Rnd(), forced);
    forceSeed(std::nullopt);
}

TEST(Clock, FixedClockForTests)
{
    DateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 4;
    t.hour = 1;
    t.minute = 2;
    t.second = 3;
    setFixedClock(t);
    EXPECT_EQ(DateText(Now()), "03-04-2026");
    EXPECT_EQ(TimeText(Now()), "01:02:03");
    // Seconds since midnight: 3600 + 120 + 3.
    EXPECT_DOUBLE_EQ(Timer(), 3723.0);
    setFixedClock(std::nullopt);
}

}  // namespace
}  // namespace vovevez::platform
