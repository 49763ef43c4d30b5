// Section 2.1: inequality symbols and combining signed numbers. Eight levels: the smaller or
// larger of two signed numbers, the symbol < or > between them, an absolute value, the symbol
// between two absolute values, the sum of two and of five or more signed numbers, the sum of two
// signed fractions, and the sum of six signed decimals (in s01_decimal_sums.cpp). Every attempt
// starts from nine fresh numbers from 1 to 8, most of them negative; a rejected draw starts over
// with the type choice. What the worked solution needs is kept in ch02::signedNumbers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch02/ch02.h"
#include "chapters/ch02/s01_signed_numbers.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using texts::num;
using texts::plusSigned;

// The signed text of a number: +7, -3 (and " 0" for zero, which blank2PLUS leaves alone).
std::string signedText(std::int64_t value) { return plusSigned(num(value)); }

// The signs of two numbers by type, as levels 1, 2 and 5 share them: types 1 and 2 positive,
// 3 and 4 the first negative, 5 and 6 the second, 7 and 8 both.
void signsByType()
{
    if (TIPE == 3 || TIPE == 4 || TIPE >= 7) X(1) = -X(1);
    if (TIPE == 5 || TIPE == 6 || TIPE >= 7) X(2) = -X(2);
    G(1) = signedText(X(1));
    G(2) = signedText(X(2));
}

// Two different whole numbers from 1 to 10 into X(1), X(2); false when they are equal.
bool twoDifferentNumbers()
{
    X(1) = randomWhole(1, 10);
    X(2) = randomWhole(1, 10);
    return X(1) != X(2);
}

bool smallerOrLargerLevel()
{
    maxTIPE = 8;
    getTIPE();
    if (!twoDifferentNumbers()) return false;
    signsByType();
    if (platform::Rnd() < 0.6) {
        AMT1 = 1;
        p = "smaller";
        getMIN(X(1), X(2));
        Q = MIN == X(1) ? "<" : ">";
    } else {
        p = "larger";
        AMT1 = 2;
        getMAX(X(1), X(2));
        Q = MAX == X(1) ? ">" : "<";
    }
    ANS = level == 2 ? Q : v;
    CPT = texts::cleaned(ANS);
    if (level == 1) {
        PROBLEM = platform::Rnd() < 0.5 ? G(2) + " or " + G(1) : G(1) + " or " + G(2);
        INSTRUCTIONS = "Which of the two numbers is " + p + "?";
    } else {
        PROBLEM = G(1) + "  ?  " + G(2);
        INSTRUCTIONS = "Which is the correct symbol _ (< or >) to place between the 2 numbers  ?";
    }
    return true;
}

void absoluteValueLevel()
{
    INSTRUCTIONS = "Evaluate the absolute value expression.";
    maxTIPE = 5;
    getPROGtipe();
    std::int32_t answer = 0;
    switch (TIPE) {
    case 1:
    case 2:
        X(1) = TIPE == 1 ? std::abs(X(1)) : -std::abs(X(1));
        PROBLEM = "|" + signedText(X(1)) + "|";
        answer = std::abs(X(1));
        break;
    case 3:
        X(1) = 0;
        PROBLEM = "|0|";
        break;
    default:
        X(1) = TIPE == 4 ? std::abs(X(1)) : -std::abs(X(1));
        PROBLEM = "-|" + signedText(X(1)) + "|";
        answer = -std::abs(X(1));
        break;
    }
    CPT = texts::cleaned(num(answer));
    ANS = CPT;
}

// X(1) and X(2) exchanged when `firstSmaller` and |X(1)| > |X(2)|, or when not `firstSmaller`
// and |X(1)| < |X(2)|.
void orderBySize(bool firstSmaller)
{
    const bool smallerFirst = std::abs(X(1)) < std::abs(X(2));
    if (smallerFirst != firstSmaller) SWAP(X(1), X(2));
}

bool absoluteComparisonLevel()
{
    if (!twoDifferentNumbers()) return false;
    maxTIPE = 9;
    getTIPE();
    switch (TIPE) {
    case 1: orderBySize(true); break;
    case 2: orderBySize(false); break;
    case 3: X(1) = -X(1); orderBySize(true); break;
    case 4: X(1) = -X(1); orderBySize(false); break;
    case 5: orderBySize(true); X(2) = -X(2); break;
    case 6: orderBySize(false); X(2) = -X(2); break;
    case 7: X(2) = -X(1); break;
    case 8: X(1) = -X(1); X(2) = -X(2); orderBySize(true); break;
    default: X(1) = -X(1); X(2) = -X(2); orderBySize(false); break;
    }
    G(1) = signedText(X(1));
    G(2) = signedText(X(2));
    const std::int32_t first = std::abs(X(1)), second = std::abs(X(2));
    ANS = first == second ? "=" : first < second ? "<" : ">";
    CPT = texts::cleaned(ANS);
    PROBLEM = "|" + G(1) + "|" + "  ?  " + "|" + G(2) + "|";
    INSTRUCTIONS = "Which is the correct symbol  (<, >, or =) to place between the 2 absolutes? ";
    return true;
}

bool twoNumbersSumLevel()
{
    maxTIPE = 8;
    getTIPE();
    if (!twoDifferentNumbers()) return false;
    signsByType();
    SUM = static_cast<float>(X(1) + X(2));
    PROBLEM = G(1) + G(2);
    ANS = texts::cleaned(num(X(1) + X(2)));
    CPT = ANS;
    INSTRUCTIONS = "Combine the signed numbers.";
    return true;
}

// Appends one term to the level-6 list and counts its sign.
void appendTerm(std::int32_t value)
{
    ++amt3;
    X(amt3) = value;
    if (value < 0) ++AMT1;
    else ++AMT2;
}

bool manyNumbersSumLevel()
{
    AMT1 = AMT2 = 0;
    SUM1 = SUM2 = 0;
    maxTIPE = 5;
    getPROGtipe();
    const std::int32_t drawn = randomWhole(5, 6);
    amt3 = 0;
    for (std::int32_t n = 1; n <= drawn; ++n) {
        std::int32_t value = randomWhole(1, 10);
        if (TIPE == 2) value = -value;
        else if (TIPE >= 3 && platform::Rnd() < 0.6) value = -value;
        appendTerm(value);
    }
    if (TIPE >= 3) {
        // A mixed problem has at least two terms of each sign.
        while (AMT1 < 2) appendTerm(-randomWhole(1, 5));
        while (AMT2 < 2) appendTerm(randomWhole(1, 5));
    }
    std::int64_t total = 0;
    for (std::int32_t n = 1; n <= amt3; ++n) total += X(n);
    if (TIPE == 4) {
        if (total != 0) appendTerm(static_cast<std::int32_t>(-total));
    } else if (total == 0) {
        return false;
    }

    std::string text;
    std::int64_t negatives = 0, positives = 0;
    total = 0;
    for (std::int32_t n = 1; n <= amt3; ++n) {
        if (X(n) < 0) negatives += X(n);
        else positives += X(n);
        total += X(n);
        text += num(X(n));
    }
    SUM1 = static_cast<float>(negatives);
    SUM2 = static_cast<float>(positives);
    SUM = static_cast<float>(total);
    if (TIPE == 5) {
        // The same sum written as additions and subtractions of numbers in parentheses.
        text.clear();
        Q.clear();
        for (std::int32_t n = 1; n <= amt3; ++n) {
            Y(n) = X(n);
            if (platform::Rnd() < 0.6) {
                Q += "-";
                Y(n) = -Y(n);
                text += "-(" + num(Y(n)) + ")";
            } else {
                Q += "+";
                text += "+(" + num(Y(n)) + ")";
            }
        }
        PROBLEM = plusSigned(text);
    } else {
        PROBLEM = texts::signedClean(text);
    }
    ANS = signedText(total);
    CPT = texts::cleaned(ANS);
    INSTRUCTIONS = "Combine the signed numbers.";
    return true;
}

// Reduces X(numerator) / X(denominator) in place.
void reduceFraction(int numerator, int denominator)
{
    N0 = X(numerator);
    D0 = X(denominator);
    REDUCEit();
    X(numerator) = N0;
    X(denominator) = D0;
}

bool fractionsSumLevel()
{
    INSTRUCTIONS = "Combine the fractions. Be sure to reduce your answer, if possible. Use a slash. Example: 4/5";
    X(1) = randomWhole(1, 10);
    X(2) = randomWhole(1, 10);
    X(3) = randomWhole(2, 21);
    X(4) = randomWhole(2, 21);
    reduceFraction(1, 3);
    reduceFraction(2, 4);
    d1 = X(3);
    d2 = X(4);
    findLCD();
    if (LEAST > 50) return false;
    if (X(3) == 1 || X(3) == X(1) || X(4) == 1 || X(4) == X(2)) return false;
    maxTIPE = 3;
    getPROGtipe();
    const bool oneDividesTheOther = X(4) % X(3) == 0 || X(3) % X(4) == 0;
    switch (TIPE) {
    case 1:
        // Like denominators; LEAST, a multiple of X(4), still serves as a common denominator.
        X(3) = X(4);
        break;
    case 2:
        if (oneDividesTheOther) return false;
        break;
    default:
        if (!oneDividesTheOther || X(3) == X(4)) return false;
        break;
    }
    for (int n = 1; n <= 2; ++n) {
        G(n) = num(X(n)) + "/" + num(X(n + 2));
        if (platform::Rnd() < 0.5) {
            k(n) = -1;
            G(n) = "\\-\\" + G(n);
        } else {
            k(n) = 1;
            G(n) = "\\+\\" + G(n);
        }
    }
    PROBLEM = G(1) + G(2) + "\\";
    const std::int32_t numerator = X(2) * k(2) * LEAST / X(4) + X(1) * k(1) * LEAST / X(3);
    SUM = static_cast<float>(numerator);
    N0 = numerator;
    D0 = LEAST;
    REDUCEit();
    if (D0 == 1) return false;
    if (numerator == 0) {
        CPT = "0";
        ANS = "0";
    } else {
        v = num(N0) + "\\" + num(D0);
        blank2PLUS();
        FILTER();
        ANS = v;
        CPT = v;
    }
    return true;
}

bool signedNumbersAttempt()
{
    // The drawing start of every attempt.
    for (int n = 1; n <= 9; ++n) {
        X(n) = randomWhole(1, 8);
        if (platform::Rnd() < 0.8) X(n) = -X(n);
        G(n) = signedText(X(n));
    }
    switch (level) {
    case 1:
    case 2: return smallerOrLargerLevel();
    case 3: absoluteValueLevel(); return true;
    case 4: return absoluteComparisonLevel();
    case 5: return twoNumbersSumLevel();
    case 6: return manyNumbersSumLevel();
    case 7: return fractionsSumLevel();
    case 8: return ch02::decimalSumsProblem();
    default: return true;
    }
}

// What the worked solution reads, copied where nothing else writes.
void keepForTheSolution()
{
    ch02::SignedNumbersRecord& kept = ch02::signedNumbers;
    for (int n = 0; n <= 20; ++n) {
        kept.x[n] = X(n);
        kept.y[n] = Y(n);
    }
    kept.sign = {0, k(1), k(2)};
    kept.amt1 = AMT1;
    kept.amt2 = AMT2;
    kept.amt3 = amt3;
    kept.q = Q;
    if (level != 8) {
        kept.sum = platform::CLng(SUM);
        kept.sum1 = platform::CLng(SUM1);
        kept.sum2 = platform::CLng(SUM2);
    }
}

}  // namespace

void a201()
{
    TOPlevel = 8;
    AMT1 = 0;
    AMT2 = 0;
    SUM = 0;
    if (level < 1 || level > 8) return;
    retryUntil(RedrawRule::keepAnswerRight, signedNumbersAttempt);
    keepForTheSolution();
}

}  // namespace vovevez
