// Section 1.8: multiplying and dividing fractions and mixed numbers. Eight levels of eight types:
// the product of two fractions (1), zero, undefined and whole-number factors (2), three fractions
// (3), mixed numbers (4), the quotient of two fractions (5), a quotient written with mixed
// numbers (6), three fractions with a sum (7) and complex fractions (8). Levels 1 to 6 start from
// small fractions in lowest terms and show them made larger by the factors n1, n2 (n3), placed by
// type so that the student has different pairs to cancel. A draw that does not fit starts the
// problem over, the choice of type included. Levels 7 and 8 are built in the generator's second
// file.
#include <cstdint>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/fraction_forms.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "core/comparison_form.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using ch01::digitsText;
using ch01::reduceInPlace;
using ch01::setANSWER;
using platform::Str;

// The displayed fractions of levels 1, 5 and 6: the core fractions X(1)/Y(1), X(2)/Y(2) made
// larger by n1 and n2 where the type puts them. False for a type 7 draw with a fraction 1/1.
bool placeFactors()
{
    const std::int32_t m = n1;
    const std::int32_t n = n2;
    switch (TIPE) {
    case 2: a1 = m * X(1); b1 = n * Y(1); a2 = n * X(2); b2 = m * Y(2); break;
    case 3: a1 = m * X(1); b1 = m * Y(1); a2 = X(2); b2 = Y(2); break;
    case 4: a1 = X(1); b1 = Y(1); a2 = m * X(2); b2 = m * Y(2); break;
    case 5: a1 = m * X(1); b1 = Y(1); a2 = X(2); b2 = m * Y(2); break;
    case 6: a1 = X(1); b1 = m * Y(1); a2 = m * X(2); b2 = Y(2); break;
    case 7:
        if (X(1) * Y(1) == 1 || X(2) * Y(2) == 1) return false;
        a1 = X(1); b1 = Y(1); a2 = X(2); b2 = Y(2);
        break;
    default: a1 = m * X(1); b1 = m * Y(1); a2 = n * X(2); b2 = n * Y(2); break;  // types 1 and 8
    }
    return true;
}

// "numerator/denominator" in signed number texts.
std::string fractionText(std::int32_t numerator, std::int32_t denominator)
{
    return Str(numerator) + "/" + Str(denominator);
}

std::string productOfTwo(const std::string& sign) { return "\\\\" + G(1) + "\\\\" + sign + "\\" + G(2) + "\\"; }

bool twoFractionProduct()
{
    crossREDUCE();
    N0 = X(1) * X(2);
    D0 = Y(1) * Y(2);
    REDUCEit();
    if (D0 == 1) return false;  // the product is never a whole number here
    setANSWER();
    if (!placeFactors()) return false;
    G(1) = fractionText(a1, b1);
    G(2) = fractionText(a2, b2);
    PROBLEM = productOfTwo(DOT);
    return true;
}

// Levels 5 and 6 up to the displayed numbers: the divisor shown is b2/a2, the inverse of the
// second factor, so that a1/b1 divided by b2/a2 is the product of the two core fractions.
bool quotientNumbers()
{
    if (X(2) < Y(2)) SWAP(X(2), Y(2));
    crossREDUCE();
    N0 = X(1) * X(2);
    D0 = Y(1) * Y(2);
    REDUCEit();
    setANSWER();
    return placeFactors();
}

bool twoFractionQuotient()
{
    if (!quotientNumbers()) return false;
    G(1) = fractionText(a1, b1);
    G(2) = fractionText(b2, a2);
    PROBLEM = productOfTwo(DIV);
    return true;
}

// Reduces numerator/denominator in place and returns the number as it is written with a whole
// part: the whole part's digits ("" for none), then "\", the remainder, "/" and the denominator
// when there is a fraction part. `whole` receives the whole part's text.
std::string mixedNumberText(std::int32_t& numerator, std::int32_t& denominator, std::string& whole)
{
    i1 = numerator % denominator;
    i2 = denominator;
    findGCD2();
    if (gcf == "yes") {
        numerator /= GCD;
        denominator /= GCD;
    }
    const std::int32_t wholePart = numerator / denominator;
    const std::int32_t rest = numerator % denominator;
    whole = wholePart == 0 ? "" : digitsText(wholePart);
    std::string text = whole;
    if (rest != 0) text += "\\" + digitsText(rest) + "/" + digitsText(denominator);
    return text;
}

bool mixedNumberQuotient()
{
    if (!quotientNumbers()) return false;
    G(1) = mixedNumberText(a1, b1, v1);
    G(2) = mixedNumberText(b2, a2, v2);
    // At least one whole part, never a whole part 1, and at least one fraction part.
    if (v1.empty() && v2.empty()) return false;
    if (v1 == "1" || v2 == "1") return false;
    if (G(1).find('/') == std::string::npos && G(2).find('/') == std::string::npos) return false;
    PROBLEM = productOfTwo(DIV);
    return true;
}

// The signed number text of a factor, with "/" and its denominator unless that is 1.
std::string factorText(std::int32_t numerator, std::int32_t denominator)
{
    return denominator == 1 ? Str(numerator) : fractionText(numerator, denominator);
}

// False when the fraction shown beside the whole number is not in lowest terms; otherwise the
// answer X(1) X(2) / (Y(1) Y(2)), reduced, with its texts.
bool shownInLowestTermsThenAnswer(std::int32_t numerator, std::int32_t denominator)
{
    N0 = numerator;
    D0 = denominator;
    REDUCEit();
    if (REDUCE == "YES") return false;
    N0 = X(1) * X(2);
    D0 = Y(1) * Y(2);
    REDUCEit();
    setANSWER();
    return true;
}

bool specialFactors()
{
    crossREDUCE();
    n1 = static_cast<std::int16_t>(randomWhole(2, 11));
    switch (TIPE) {
    case 1:
    case 5:
        X(2) = 0;
        ANS = "0";
        CPT = "0";
        a1 = n1 * X(1); b1 = n1 * Y(1); a2 = X(2); b2 = Y(2);
        break;
    case 2:
    case 6:
        Y(2) = 0;
        ANS = "undefined";
        CPT = "undefined";
        a1 = X(1); b1 = n1 * Y(1); a2 = n1 * X(2); b2 = Y(2);
        break;
    case 3:
    case 7:
        // A whole number times a fraction in lowest terms; n1 cancels across.
        Y(1) = 1;
        X(2) = randomWhole(2, 6);
        if (X(1) == Y(2)) return false;
        if (!shownInLowestTermsThenAnswer(X(2), n1 * Y(2))) return false;
        a1 = n1 * X(1); b1 = 1; a2 = X(2); b2 = n1 * Y(2);
        break;
    default:
        // A fraction in lowest terms times a whole number, a multiple of its denominator.
        Y(2) = 1;
        X(1) = randomWhole(2, 6);
        X(2) = Y(1);
        if (!shownInLowestTermsThenAnswer(X(1), n1 * Y(1))) return false;
        a1 = X(1); b1 = n1 * Y(1); a2 = n1 * X(2); b2 = 1;
        break;
    }
    G(1) = factorText(a1, b1);
    G(2) = factorText(a2, b2);
    PROBLEM = productOfTwo(DOT);
    return true;
}

bool threeFractionProduct()
{
    crossREDUCE();
    // Every numerator coprime with every denominator, so that the product is in lowest terms.
    reduceInPlace(X(3), Y(3));
    reduceInPlace(X(1), Y(3));
    reduceInPlace(X(2), Y(3));
    reduceInPlace(X(3), Y(1));
    reduceInPlace(X(3), Y(2));
    n3 = static_cast<std::int16_t>(randomWhole(2, 11));
    N0 = X(1) * X(2) * X(3);
    D0 = Y(1) * Y(2) * Y(3);
    REDUCEit();
    if (D0 == 1) return false;
    setANSWER();

    const std::int32_t p = n1, q = n2, r = n3;
    std::int32_t f[7] = {0, 1, 1, 1, 1, 1, 1};  // the factors of a1, b1, a2, b2, a3, b3
    switch (TIPE) {
    case 1: f[1] = p; f[2] = r; f[3] = q; f[4] = q; f[5] = r; f[6] = p; break;
    case 2: f[1] = p; f[2] = p; f[3] = q; f[4] = r; f[5] = r; f[6] = q; break;
    case 3:
        if (Y(1) == 1) return false;
        f[1] = q; f[3] = p; f[4] = q; f[6] = p;
        break;
    case 4:
        if (Y(1) == 1 || Y(2) == 1) return false;
        f[5] = p; f[6] = p;
        break;
    case 5:
        if (Y(3) == 1) return false;
        f[1] = p; f[2] = q; f[4] = p; f[5] = q;
        break;
    case 6:
        if (Y(3) == 1) return false;
        f[1] = p; f[2] = p; f[3] = q; f[4] = q;
        break;
    case 7: f[1] = p; f[2] = p; f[3] = q; f[4] = q; f[5] = r; f[6] = r; break;
    default:
        if (Y(1) == 1 || Y(2) == 1 || Y(3) == 1) return false;
        break;
    }
    a1 = f[1] * X(1); b1 = f[2] * Y(1);
    a2 = f[3] * X(2); b2 = f[4] * Y(2);
    a3 = f[5] * X(3); b3 = f[6] * Y(3);
    G(1) = fractionText(a1, b1);
    G(2) = fractionText(a2, b2);
    G(3) = fractionText(a3, b3);
    PROBLEM = "\\\\" + G(1) + "\\\\" + DOT + "\\" + G(2) + "\\\\" + DOT + "\\" + G(3) + "\\";
    return true;
}

// A proper fraction X(n)/Y(n) in lowest terms with a denominator from 2 to 11.
void drawProperFraction(std::int32_t n)
{
    Y(n) = randomWhole(2, 11);
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [n] {
            X(n) = randomWhole(1, 10);
            i1 = X(n);
            i2 = Y(n);
            findGCD2();
        },
        [n] { return X(n) >= Y(n) || v == "yes"; });
}

// The greatest common factor of two numbers, 1 when they are coprime.
std::int32_t commonFactor(std::int32_t first, std::int32_t second)
{
    i1 = first;
    i2 = second;
    findGCD2();
    return gcf == "yes" ? GCD : 1;
}

bool mixedNumberProduct()
{
    drawProperFraction(1);
    W1 = static_cast<std::int16_t>(randomWhole(1, 5));
    drawProperFraction(2);
    W2 = static_cast<std::int16_t>(randomWhole(1, 5));
    if (TIPE == 3) {
        W1 = 0;
        n1 = static_cast<std::int16_t>(randomWhole(2, 6));
        Y(1) = n1 * X(1);
    } else if (TIPE == 4) {
        W2 = 0;
        n1 = static_cast<std::int16_t>(randomWhole(2, 6));
        Y(2) = n1 * X(2);
    }
    a1 = W1 * Y(1) + X(1);
    b1 = Y(1);
    a2 = W2 * Y(2) + X(2);
    b2 = Y(2);
    h1 = static_cast<std::int16_t>(commonFactor(a1, b1));
    h2 = static_cast<std::int16_t>(commonFactor(a2, b2));
    d1 = commonFactor(a1, b2);
    d2 = commonFactor(a2, b1);
    X(4) = a1 % b1;
    X(5) = a2 % b2;

    switch (TIPE) {
    case 1:
    case 5:
        if (!(d1 != 1 && d2 == 1)) return false;
        break;
    case 2:
        if (!(d1 != 1 && d2 != 1)) return false;
        n1 = static_cast<std::int16_t>(d1);
        n2 = static_cast<std::int16_t>(d2);
        X(1) = a1 / d1;
        X(2) = a2 / d2;
        Y(1) = b1 / d2;
        Y(2) = b2 / d1;
        break;
    case 3:
        if (!(h1 != 1 && h2 == 1)) return false;
        X(1) = a1 / h1;
        Y(1) = b1 / h1;
        X(2) = a2;
        Y(2) = b2;
        n1 = h1;
        break;
    case 4:
        if (!(h1 == 1 && h2 != 1)) return false;
        break;
    case 7:
        if (!(d1 == 1 && d2 == 1)) return false;
        X(1) = a1;
        X(2) = a2;
        break;
    default:  // types 6 and 8
        if (!(d1 == 1 && d2 != 1)) return false;
        n1 = static_cast<std::int16_t>(d2);
        X(2) = a2 / d2;
        X(1) = a1;
        Y(1) = b1 / d2;
        break;
    }
    G(1) = X(4) == 0 ? "" : digitsText(X(4)) + "/" + digitsText(b1);
    G(2) = X(5) == 0 ? "" : digitsText(X(5)) + "/" + digitsText(b2);
    N0 = a1 * a2;
    D0 = b1 * b2;
    REDUCEit();
    if (D0 == 1) return false;
    setANSWER();
    const std::string whole1 = W1 == 0 ? "" : digitsText(W1);
    const std::string whole2 = W2 == 0 ? "" : digitsText(W2);
    PROBLEM = "\\" + whole1 + "\\" + G(1) + "\\\\" + DOT + whole2 + "\\" + G(2) + "\\";
    return true;
}

}  // namespace

void crossREDUCE()
{
    reduceInPlace(X(1), Y(1));
    reduceInPlace(X(1), Y(2));
    reduceInPlace(X(2), Y(1));
    reduceInPlace(X(2), Y(2));
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            n1 = static_cast<std::int16_t>(randomWhole(2, 11));
            n2 = static_cast<std::int16_t>(randomWhole(2, 11));
            N0 = n1;
            D0 = n2;
            REDUCEit();
            n1 = static_cast<std::int16_t>(N0);
            n2 = static_cast<std::int16_t>(D0);
        },
        [] { return N0 == D0 || N0 == 1 || D0 == 1; });
}

void a108()
{
    TOPlevel = 8;
    retryUntil(RedrawRule::keepAnswerRight, [] {
        for (int n = 1; n <= 6; ++n) G(n).clear();
        for (int n = 1; n <= 4; ++n) {
            X(n) = randomWhole(1, 15);
            Y(n) = randomWhole(1, 15);
        }
        SIGNe(1) = "+";
        SIGNe(2) = "+";
        SIGNe(3) = "+";
        SIGNe(0) = "+";
        maxTIPE = 8;
        getTIPE();
        switch (level) {
        case 1: return twoFractionProduct();
        case 2: return specialFactors();
        case 3: return threeFractionProduct();
        case 4: return mixedNumberProduct();
        case 5: return twoFractionQuotient();
        case 6: return mixedNumberQuotient();
        case 7: return fraction_products::sumAndProductLevel();
        case 8: return fraction_products::complexFractionLevel();
        default: return true;  // no problem outside the section's levels
        }
    });
    INSTRUCTIONS = "Multiply. If your answer is a fraction then use a slash. "
                   "Example: 1/3. If possible, change to a whole "
                   "number or a mixed number.";
}

}  // namespace vovevez
