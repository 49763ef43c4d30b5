// Section 1.8, levels 7 and 8 of the generator: sums inside products. Level 7 joins three
// fractions with a plus sign and a multiplication or division, with or without tall
// parentheses, so that the order of operations decides what comes first. Level 8 is a complex
// fraction: the sum of two fractions or mixed numbers over the sum of two others. Both keep the
// common denominators at most 200 (150 for the upper sum of level 8) and the answer's terms at
// most 99.
#include <cstdint>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/fraction_forms.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "core/fractions.h"
#include "core/shared_state.h"
#include "core/text_edit.h"

namespace vovevez::fraction_products {

namespace {

using ch01::digitsText;
using ch01::reduceInPlace;
using ch01::setANSWER;

// All signs "+", their factors 1, and the whole parts of the first `terms` numbers set to `whole`.
void plainSigns(std::int32_t terms, std::int32_t whole)
{
    for (int n = 1; n <= 9; ++n) {
        SIGNe(n) = "+";
        c(n) = 1;
    }
    for (int n = 1; n <= terms; ++n) k(n) = whole;
}

// X(n)/Y(n) as plain digits.
std::string fractionDigits(std::int32_t n) { return digitsText(X(n)) + "/" + digitsText(Y(n)); }

// LEAST, LCD = the least common denominator of `first` and `second` (through d1, d2); false when
// it is above 200.
bool commonDenominator(std::int32_t first, std::int32_t second)
{
    d1 = first;
    d2 = second;
    findLCD();
    return LEAST <= 200;
}

// N0/D0 = numerator1/denominator1 + numerator2/denominator2 over LEAST, reduced; AMT1 and AMT2
// are the two numerators over LEAST.
void sumOverLeast(std::int32_t numerator1, std::int32_t denominator1, std::int32_t numerator2,
                  std::int32_t denominator2)
{
    AMT1 = numerator1 * LEAST / denominator1;
    AMT2 = numerator2 * LEAST / denominator2;
    SUM = static_cast<float>(AMT1 + AMT2);
    N0 = AMT1 + AMT2;
    D0 = LEAST;
    REDUCEit();
}

// N0/D0 = the product of the two fractions, reduced; false when it is a whole number.
bool reducedProduct(std::int32_t numerator, std::int32_t denominator)
{
    N0 = numerator;
    D0 = denominator;
    REDUCEit();
    return D0 != 1;
}

// The value of the problem of TIPE in N0/D0; false when the draw has to start over.
bool sumAndProductValue()
{
    switch (TIPE) {
    case 1:  // (F1 + F2)(F3)
    case 2:  // (F1 + F2) / (F3)
        if (!commonDenominator(Y(1), Y(2))) return false;
        sumOverLeast(X(1), Y(1), X(2), Y(2));
        if (TIPE == 1) {
            N0 *= X(3);
            D0 *= Y(3);
        } else {
            N0 *= Y(3);
            D0 *= X(3);
        }
        REDUCEit();
        return REDUCE == "YES";  // the last product always has something to cancel
    case 5:  // F1 (F2 + F3)
    case 6:  // F1 / (F2 + F3)
        if (!commonDenominator(Y(2), Y(3))) return false;
        sumOverLeast(X(2), Y(2), X(3), Y(3));
        if (TIPE == 5) {
            N0 *= X(1);
            D0 *= Y(1);
        } else {
            n1 = static_cast<std::int16_t>(N0);
            d1 = D0;
            N0 = d1 * X(1);
            D0 = n1 * Y(1);
        }
        REDUCEit();
        return REDUCE == "YES";
    case 3:  // F1 F2 + F3
        if (!reducedProduct(X(1) * X(2), Y(1) * Y(2))) return false;
        if (!commonDenominator(D0, Y(3))) return false;
        sumOverLeast(N0, D0, X(3), Y(3));
        return true;
    case 4:  // F1 + F2 F3
        if (!reducedProduct(X(2) * X(3), Y(2) * Y(3))) return false;
        if (!commonDenominator(D0, Y(1))) return false;
        sumOverLeast(N0, D0, X(1), Y(1));
        return true;
    case 7:  // F1 + F2 / F3
        if (!reducedProduct(X(2) * Y(3), Y(2) * X(3))) return false;
        if (!commonDenominator(D0, Y(1))) return false;
        sumOverLeast(N0, D0, X(1), Y(1));
        return true;
    default:  // F1 / F2 + F3
        if (!reducedProduct(X(1) * Y(2), Y(1) * X(2))) return false;
        if (!commonDenominator(D0, Y(3))) return false;
        sumOverLeast(N0, D0, X(3), Y(3));
        return true;
    }
}

std::string sumAndProductProblem()
{
    const std::string& s4 = SIGNe(4);
    const std::string& s7 = SIGNe(7);
    switch (TIPE) {
    case 1: return "\\(!\\" + G(1) + "\\" + s4 + "\\" + G(2) + "\\)!\\" + "\\(!\\" + G(3) + "\\)!\\";
    case 2: return "\\(!\\" + G(1) + "\\" + s4 + "\\" + G(2) + "\\)!\\" + DIV + "\\(!\\" + G(3) + "\\)!\\";
    case 3: return "\\" + G(1) + "\\" + DOT + "\\" + G(2) + "\\" + "\\" + s7 + "\\" + G(3) + "\\\\";
    case 4: return "\\" + G(1) + "\\" + s4 + "\\" + G(2) + "\\" + "\\" + DOT + "\\" + G(3) + "\\\\";
    case 5: return "\\" + G(1) + "\\(!" + "\\" + G(2) + "\\" + "\\" + s7 + "\\" + G(3) + "\\)!\\";
    case 6: return "\\" + G(1) + "\\" + DIV + "\\(!" + "\\" + G(2) + "\\" + "\\" + s7 + "\\" + G(3) + "\\)!\\";
    case 7: return "\\" + G(1) + "\\" + s4 + "\\" + G(2) + "\\" + "\\" + DIV + "\\" + G(3) + "\\\\";
    default: return "\\" + G(1) + "\\" + DIV + "\\" + G(2) + "\\" + "\\" + s7 + "\\" + G(3) + "\\\\";
    }
}

// Reduces X(n)/Y(n); false when it is a whole number.
bool reducedFraction(std::int32_t n)
{
    reduceInPlace(X(n), Y(n));
    return Y(n) != 1;
}

// The upper (first = 1) or lower (first = 3) pair of level 8: proper fractions in lowest terms
// with different denominators; false when one is a whole number.
bool reducedPair(std::int32_t first)
{
    const std::int32_t second = first + 1;
    if (!reducedFraction(first) || !reducedFraction(second)) return false;
    if (Y(second) == Y(first)) {
        ++Y(second);
        if (!reducedFraction(second)) return false;
    }
    return true;
}

// The numerator of the improper fraction of number n (whole part k(n), fraction X(n)/Y(n)).
std::int32_t improperNumerator(std::int32_t n) { return k(n) * Y(n) + X(n); }

// "\", the whole part's digits, "\" for a mixed number; nothing for a plain fraction.
std::string wholePartSegment(std::int32_t n) { return k(n) == 0 ? "" : "\\" + digitsText(k(n)) + "\\"; }

}  // namespace

bool sumAndProductLevel()
{
    plainSigns(3, 0);
    if (Y(1) == X(1)) ++Y(1);
    if (Y(2) == X(2)) ++Y(2);
    if (Y(1) == Y(2)) ++Y(2);
    if (Y(1) < X(1)) SWAP(X(1), Y(1));
    if (Y(2) < X(2)) SWAP(X(2), Y(2));
    for (int n = 1; n <= 3; ++n) {
        if (!reducedFraction(n)) return false;
        G(n) = fractionDigits(n);
    }
    if (!sumAndProductValue()) return false;
    if (N0 > 99 || D0 > 99) return false;
    setANSWER();
    PROBLEM = sumAndProductProblem();
    return true;
}

bool complexFractionLevel()
{
    plainSigns(4, 1);
    if (Y(1) == X(1)) ++Y(1);
    if (Y(2) == X(2)) ++Y(2);
    if (Y(1) == Y(2)) ++Y(2);
    if (Y(3) == X(3)) ++Y(3);
    if (Y(4) == X(4)) ++Y(4);
    if (Y(3) == Y(4)) ++Y(4);
    for (int n = 1; n <= 4; ++n)
        if (Y(n) < X(n)) SWAP(X(n), Y(n));
    if (!reducedPair(1) || !reducedPair(3)) return false;
    for (int n = 1; n <= 4; ++n) G(n) = fractionDigits(n);

    // The plain fractions of each type (k = 0); the others are mixed numbers with whole part 1.
    static const char* const plainFractions[] = {"1234", "123", "124", "134", "234", "13", "24", ""};
    for (const char* n = plainFractions[TIPE - 1]; *n != '\0'; ++n) k(*n - '0') = 0;
    for (int n = 1; n <= 4; ++n) G(4 + n) = digitsText(improperNumerator(n)) + "/" + digitsText(Y(n));

    d1 = Y(1);
    d2 = Y(2);
    findLCD();
    if (LEAST > 150) return false;
    Least1 = LEAST;
    Lcd1 = LCD;
    d1 = Y(3);
    d2 = Y(4);
    findLCD();
    if (LEAST > 200) return false;
    Least2 = LEAST;
    Lcd2 = LCD;
    AMT1 = (X(1) * Least1 / Y(1) + k(1) * Least1) * c(3);
    AMT2 = (X(2) * Least1 / Y(2) + k(2) * Least1) * c(6);

    // The upper sum n1/d1 over Y(1) Y(2), the lower n2/d2 over Y(3) Y(4); their quotient.
    n1 = static_cast<std::int16_t>(improperNumerator(1) * Y(2) + improperNumerator(2) * Y(1));
    d1 = Y(1) * Y(2);
    n2 = static_cast<std::int16_t>(improperNumerator(3) * Y(4) + improperNumerator(4) * Y(3));
    d2 = Y(3) * Y(4);
    N0 = n1 * d2;
    D0 = n2 * d1;
    REDUCEit();
    if (N0 > 99 || D0 > 99) return false;
    setANSWER();

    const std::string& s4 = SIGNe(4);
    const std::string& s7 = SIGNe(7);
    PROBLEM = wholePartSegment(1) + "\\" + G(1) + "\\" + s4 + "\\" + wholePartSegment(2) + G(2) + "\\cf\\" +
              wholePartSegment(3) + "\\" + G(3) + "\\" + s7 + "\\" + wholePartSegment(4) + G(4) + "\\";
    THING = "\\" + G(5) + "\\" + s4 + "\\" + G(6) + "\\cf\\" + "\\" + G(7) + "\\" + s7 + "\\" + G(8) + "\\";
    return true;
}

}  // namespace vovevez::fraction_products
