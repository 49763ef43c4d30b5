/*
 * Checks the routines that round, trim and rewrite numbers held as text. Many of them work in
 * place on the shared text v: a test stores a number there, calls the routine and compares what v
 * holds afterwards, with side results in registers such as v1 and EXP1. Tables of cases run
 * through one helper where v is the only result. Percent differs in reading three numeric
 * registers, and needsENotation in taking its value as an argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/number_format.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using NumberFormatTest = testing::SharedStateTest;

// The name is kept beside the function pointer because a pointer alone would not tell a reader of
// a failure message which routine it was.
struct Case {
    void (*routine)();
    const char* name;
    const char* input;
    const char* result;
};

void expectFormatted(const std::initializer_list<Case>& cases)
{
    // v is set anew for each case, so no case works on the result of the one before.
    for (const auto& c : cases) {
        v = c.input;
        c.routine();
        EXPECT_EQ(v, c.result) << c.name << " of \"" << c.input << "\"";
    }
}

TEST_F(NumberFormatTest, DecimalPlacesRoundHalvesAwayFromZero)
{
    // The number of places is fixed: short numbers are filled with zeros (-7 to -7.000), and a
    // carry may reach the whole part (12.95 to 13.0). An empty text counts as zero, and a negative
    // number that rounds to zero keeps its sign, as in -.0.
    expectFormatted({
        {tenTH, "tenTH", "2.45", "2.5"},
        {tenTH, "tenTH", "-2.45", "-2.5"},
        {tenTH, "tenTH", "2.44", "2.4"},
        {tenTH, "tenTH", "0", ".0"},
        {tenTH, "tenTH", ".04", ".0"},
        {tenTH, "tenTH", "-.04", "-.0"},
        {tenTH, "tenTH", "12.95", "13.0"},
        {tenTH, "tenTH", "", ".0"},
        {hundredTH, "hundredTH", "3.14159", "3.14"},
        {hundredTH, "hundredTH", "2.995", "3.00"},
        {thousandTH, "thousandTH", "1.2", "1.200"},
        {thousandTH, "thousandTH", "-7", "-7.000"},
        {TENthousandth, "TENthousandth", "2.71828", "2.7183"},
        {MILLIONth, "MILLIONth", ".0000125", ".000013"},   // through E notation and back
        {MILLIONth, "MILLIONth", "-.0000125", "-.000013"},
        {MILLIONth, "MILLIONth", "0", ".000000"},
    });
}

TEST_F(NumberFormatTest, HundredthsAlsoGiveTheFormWithLeadingZero)
{
    const struct {
        const char* input;
        const char* result;
        const char* withZero;
    } cases[] = {
        {"3.14159", "3.14", "3.14"},
        {".5", ".50", "0.50"},
        {"-.5", "-.50", "-0.50"},
        {"2.995", "3.00", "3.00"},
    };
    // Only v1 has a zero before the point, and it goes after the minus sign: -.5 gives -.50 in v
    // but -0.50 in v1. From 1 upwards the two texts agree.
    for (const auto& c : cases) {
        v = c.input;
        hundredTH();
        EXPECT_EQ(v, c.result) << c.input;
        EXPECT_EQ(v1, c.withZero) << c.input;
    }
}

TEST_F(NumberFormatTest, WholeNumbersAndWholePlaces)
{
    // The larger places round a count of units and then show its zeros: 1250 is 12.5 hundreds,
    // which rounds to 13 and reads 1300. By the same rule 49 is 0 hundreds and reads 00, not 0.
    // Unlike the decimal routines, WHOLE drops the minus of a result that is zero.
    expectFormatted({
        {WHOLE, "WHOLE", "2.5", "3"},
        {WHOLE, "WHOLE", "-2.5", "-3"},
        {WHOLE, "WHOLE", "0", "0"},
        {WHOLE, "WHOLE", ".3", "0"},
        {WHOLE, "WHOLE", "-.3", "0"},
        {WHOLE, "WHOLE", "1234.49", "1234"},
        {TEN, "TEN", "1234", "1230"},
        {TEN, "TEN", "1235", "1240"},
        {HUNDRED, "HUNDRED", "49", "00"},
        {HUNDRED, "HUNDRED", "1250", "1300"},
        {THOUSAND, "THOUSAND", "1500", "2000"},
        {TenTHOUSAND, "TenTHOUSAND", "123456", "120000"},
        {HundredTHOUSAND, "HundredTHOUSAND", "1250000", "1300000"},
    });
}

TEST_F(NumberFormatTest, TrimmingAndMoney)
{
    // The two trimming routines differ at the point: TRIMit removes a bare point and turns .0 into
    // an empty text, while trimZEROS leaves 12. with its point and keeps one zero in .0. Zeros of
    // a whole number such as 300 stay. money fills up to two places but does not round, so 12.345
    // keeps its third.
    expectFormatted({
        {TRIMit, "TRIMit", "2.500", "2.5"},
        {TRIMit, "TRIMit", "3.000", "3"},
        {TRIMit, "TRIMit", "300", "300"},
        {TRIMit, "TRIMit", ".0", ""},
        {trimZEROS, "trimZEROS", "12.340", "12.34"},
        {trimZEROS, "trimZEROS", "-.000", "-.0"},
        {trimZEROS, "trimZEROS", ".000", ".0"},
        {trimZEROS, "trimZEROS", "12.000", "12."},
        {trimZEROS, "trimZEROS", " 1.50 ", "1.5"},
        {money, "money", "12", "12.00"},
        {money, "money", "12.5", "12.50"},
        {money, "money", "12.345", "12.345"},
        {money, "money", " 0.5", ".50"},
        {TRUNKexp, "TRUNKexp", "1.23456", "1.2346"},
        {TRUNKexp, "TRUNKexp", "1.23999E-03", ".0012"},  // mantissa cut to 1.23 before rounding
    });
}

TEST_F(NumberFormatTest, ScientificNotationToDecimal)
{
    // The point moves by the exponent, with zeros added where the digits run out:
    // 1.58601345231343E+15 has 14 decimals, so one zero follows them. EXP1 receives the size of
    // the exponent without its sign, 5 for E-05, so the direction cannot be read from it. The E+20
    // case is beyond the range of a 64-bit integer.
    const struct {
        const char* input;
        const char* result;
        std::int32_t exponent;
    } cases[] = {
        {"1.5E-05", ".000015", 5},
        {"-2.5E-06", "-.0000025", 6},
        {"1E-05", ".00001", 5},
        {"1E+15", "1000000000000000", 15},
        {"2.5E-06", ".0000025", 6},
        {"1.58601345231343E+15", "1586013452313430", 15},
        {"1.25E+3", "1250", 3},
        {"1.2345E+2", "123.45", 2},
        {"-1.5E+20", "-150000000000000000000", 20},
        {" 4.5E+00", "4.5", 0},
    };
    for (const auto& c : cases) {
        v = c.input;
        SCItoDEC();
        EXPECT_EQ(v, c.result) << c.input;
        EXPECT_EQ(EXP1, c.exponent) << c.input;
    }
}

// Separators go between every three digits at any length: ten-digit numbers reach this routine.
TEST_F(NumberFormatTest, ThousandsSeparatorsAtAnyLength)
{
    // Groups count from the right, so the first may have one to three digits, and a text of three
    // digits or fewer gets no separator.
    expectFormatted({
        {ADDcommas, "ADDcommas", "", ""},
        {ADDcommas, "ADDcommas", "123", "123"},
        {ADDcommas, "ADDcommas", "1234", "1,234"},
        {ADDcommas, "ADDcommas", "1234567", "1,234,567"},
        {ADDcommas, "ADDcommas", "123456789", "123,456,789"},
        {ADDcommas, "ADDcommas", "1600000000", "1,600,000,000"},
        {ADDcommas, "ADDcommas", "12345678901234", "12,345,678,901,234"},
    });
}

TEST_F(NumberFormatTest, PercentGivesRatesAndPercentTexts)
{
    pct1 = 0.06;
    pct2 = 1;
    pct3 = 0;
    Percent();
    EXPECT_EQ(rate1, ".06");
    EXPECT_EQ(P1, " 6% ");
    EXPECT_EQ(rate2, "1.00");
    EXPECT_EQ(P2, " 100% ");
    EXPECT_EQ(rate3, ".00");
    EXPECT_EQ(P3, " 0% ");

    // The rate text has no fixed width: .5 is filled up to .50, .125 keeps three places and 1.5
    // stays as it is. The percent text is the rate times 100 with a blank on both sides.
    pct1 = 0.5;
    pct2 = 0.125;
    pct3 = 1.5;
    Percent();
    EXPECT_EQ(rate1, ".50");
    EXPECT_EQ(P1, " 50% ");
    EXPECT_EQ(rate2, ".125");
    EXPECT_EQ(P2, " 12.5% ");
    EXPECT_EQ(rate3, "1.5");
    EXPECT_EQ(P3, " 150% ");
}

// A value a generator may not show as a plain decimal: E notation, or too many places for 15.
TEST_F(NumberFormatTest, ENotationIsNeededWhereFifteenDecimalsCannotHoldTheValue)
{
    // At 15 significant digits e^-2 is .135335283236613 and just fits 15 places, but e^-3 is
    // .0497870683678639 and needs 16. Short values such as .05 fit despite the zero after the
    // point. The sign makes no difference.
    const struct {
        const char* name;
        double value;
        bool needed;
    } cases[] = {
        {"e^-1", std::exp(-1.0), false}, {"e^-2", std::exp(-2.0), false}, {".05", .05, false},
        {".01", .01, false},             {".0001", .0001, false},         {"-.05", -.05, false},
        {"0", 0, false},                 {"e^7", std::exp(7.0), false},   {"e^-3", std::exp(-3.0), true},
        {"-e^-3", -std::exp(-3.0), true}, {"10^-1.5", std::pow(10.0, -1.5), true}, {"1.5E-05", 1.5E-05, true},
        {"1E+15", 1E+15, true},
    };
    for (const auto& c : cases) EXPECT_EQ(needsENotation(c.value), c.needed) << c.name;
}

}  // namespace
}  // namespace vovevez
