// Section 1.6: least common multiples, greatest common factors and the forms of a fraction. Eight
// levels: the least common multiple of two and of three numbers, the greatest common factor of
// two and of three numbers, improper fractions and mixed numbers, a missing term of an
// equivalent fraction, the simplest form, and "<", "=" or ">" between two fractions. A draw that
// breaks a rule starts the level over, type included; at levels 2 to 4 a problem whose answer
// repeats the previous one is built anew too. The numbers stay in X, N0, D0, n1, n2, d1, AMT1,
// gcf, p and R for the worked solution.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/fitted_rows.h"
#include "chapters/ch01/fraction_forms.h"
#include "core/comparison_form.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch01::digitsText;

bool coinFlip() { return platform::Rnd() < 0.5; }

// One of the primes 2, 3, 5, 7 and 11 held in s(1..5), each with equal chance.
std::int32_t randomPrime() { return static_cast<std::int32_t>(platform::Val(s(randomWhole(1, 5)))); }

// 2 or 3, from s(1..2).
std::int32_t twoOrThree() { return static_cast<std::int32_t>(platform::Val(s(randomWhole(1, 2)))); }

void sortTwo()
{
    if (X(1) > X(2)) SWAP(X(1), X(2));
}

void sortThree()
{
    if (X(1) > X(2)) SWAP(X(1), X(2));
    if (X(2) > X(3)) SWAP(X(2), X(3));
    if (X(1) > X(2)) SWAP(X(1), X(2));
}

// Two different primes in X(1) < X(2).
void twoDifferentPrimes()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            X(1) = randomPrime();
            X(2) = randomPrime();
        },
        [] { return X(1) == X(2); });
    sortTwo();
}

// The largest number from `from` down to 2 that divides every one of `numbers`; 0 when none does.
std::int32_t greatestCommonFactor(std::int32_t from, std::initializer_list<std::int32_t> numbers)
{
    for (std::int32_t candidate = from; candidate >= 2; --candidate) {
        bool dividesAll = true;
        for (std::int32_t number : numbers) dividesAll = dividesAll && number % candidate == 0;
        if (dividesAll) return candidate;
    }
    return 0;
}

// "\numerator/denominator\": one stacked fraction between segment marks.
std::string stacked(const std::string& numerator, const std::string& denominator)
{
    return "\\" + numerator + "/" + denominator + "\\";
}

bool lcmOfTwo()
{
    maxTIPE = 9;
    getPROGtipe();
    const std::int32_t group = (TIPE - 1) % 3;  // a prime and its multiple, a common factor, two primes
    if (group == 0) {
        X(1) = randomPrime();
        AMT1 = randomWhole(2, 10);
        X(2) = X(1) * AMT1;
    } else {
        twoDifferentPrimes();
        if (group == 1) {
            AMT1 = twoOrThree();
            X(1) *= AMT1;
            X(2) *= AMT1;
        }
    }
    // The least common multiple is the larger number or one of its first five multiples; a
    // smaller prime of 7 (7 and 11, 14 and 22, 21 and 33) has none there.
    X(0) = 0;
    if (X(2) % X(1) == 0) {
        X(0) = X(2);
    } else {
        for (AMT1 = 2; AMT1 <= 5; ++AMT1) {
            if (X(2) * AMT1 % X(1) == 0) {
                X(0) = X(2) * AMT1;
                break;
            }
        }
    }
    if (X(0) == 0) return false;
    PROBLEM = digitsText(X(1)) + " and " + digitsText(X(2));
    ANS = digitsText(X(0));
    CPT = ANS;
    v = "Find the LCM of the given numbers.";
    return true;
}

bool lcmOfThree()
{
    maxTIPE = 6;
    getTIPE();
    if (TIPE <= 3) {
        // The two smallest of three different primes, and their product or twice it.
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [] {
                X(1) = randomPrime();
                X(2) = randomPrime();
                X(3) = randomPrime();
            },
            [] { return X(1) == X(2) || X(1) == X(3) || X(2) == X(3); });
        sortThree();
        AMT1 = randomWhole(1, 2);
        X(3) = X(1) * AMT1 * X(2);
        X(0) = X(3);
    } else {
        X(1) = randomWhole(2, 11);
        X(2) = randomWhole(2, 11);
        X(3) = randomWhole(2, 11);
        if (X(1) == X(2) || X(1) == X(3) || X(2) == X(3)) return false;
        sortThree();
        // The multiplier of the largest number that makes the least common multiple tells the
        // types apart: up to 3, 4 to 6, 7 or more.
        std::int32_t multiplier = 0;
        for (std::int32_t m = 1; m <= 9 && multiplier == 0; ++m)
            if (X(3) * m % X(1) == 0 && X(3) * m % X(2) == 0) multiplier = m;
        if (multiplier == 0) return false;
        AMT1 = multiplier;
        X(0) = X(3) * AMT1;
        if (TIPE == 4 && AMT1 > 3) return false;
        if (TIPE == 5 && (AMT1 < 4 || AMT1 > 6)) return false;
        if (TIPE == 6 && AMT1 < 7) return false;
    }
    PROBLEM = digitsText(X(1)) + " and " + digitsText(X(2)) + " and " + digitsText(X(3));
    ANS = digitsText(X(0));
    CPT = ANS;
    v = "Find the LCM of the given numbers.";
    return true;
}

// Odd types ask for a common factor up to 9, even types for one of 9 or more that is not the
// smaller number itself. The factor is in AMT1 and gcf, the problem's answer.
bool commonFactorFitsType()
{
    if (TIPE % 2 == 1 ? AMT1 > 9 : AMT1 < 9 || AMT1 == X(1)) return false;
    ANS = gcf;
    CPT = ANS;
    v = "Find the GCF of the numbers.";
    return true;
}

bool gcfOfTwo()
{
    maxTIPE = 12;
    getTIPE();
    X(1) = 1;
    X(2) = 1;
    for (int pass = 0; pass < 3; ++pass) {
        if (coinFlip()) X(1) *= 2;
        if (coinFlip()) X(2) *= 2;
        if (coinFlip()) X(1) *= 3;
        if (coinFlip()) X(2) *= 3;
    }
    if (std::abs(X(1) - X(2)) > 50 || X(1) == X(2)) return false;
    sortTwo();
    AMT1 = greatestCommonFactor(X(1), {X(1), X(2)});
    if (AMT1 == 0) return false;
    gcf = digitsText(AMT1);
    PROBLEM = digitsText(X(1)) + " and " + digitsText(X(2));
    return commonFactorFitsType();
}

bool gcfOfThree()
{
    maxTIPE = 12;
    getTIPE();
    X(1) = 1;
    X(2) = 1;
    X(3) = 1;
    // The third number, when its flips come up, is twice the second as the second stands then.
    for (int pass = 0; pass < 3; ++pass) {
        if (coinFlip()) X(1) *= 2;
        if (coinFlip()) X(2) *= 2;
        if (coinFlip()) X(3) = X(2) * 2;
        if (coinFlip()) X(1) *= 3;
        if (coinFlip()) X(2) *= 3;
        if (coinFlip()) X(3) = X(2) * 2;
    }
    if (X(1) == X(2) || X(1) == X(3) || X(2) == X(3)) return false;
    sortThree();
    if (X(2) - X(1) > 50 || X(3) - X(2) > 50) return false;
    AMT1 = greatestCommonFactor(X(1), {X(1), X(2), X(3)});
    if (AMT1 == 0) return false;
    gcf = digitsText(AMT1);
    PROBLEM = digitsText(X(1)) + " and " + digitsText(X(2)) + " and " + digitsText(X(3));
    return commonFactorFitsType();
}

bool improperAndMixed()
{
    N0 = randomWhole(10, 49);
    D0 = randomWhole(1, 10);
    maxTIPE = 8;
    getTIPE();
    if (TIPE == 2 || TIPE == 4) {
        N0 = randomWhole(2, 11) * D0;  // a whole value, shown unreduced
    } else {
        REDUCEit();
        if (N0 % D0 == 0) return false;
    }
    const std::int32_t whole = N0 / D0;
    const std::int32_t remainder = N0 % D0;
    if (TIPE <= 4) {
        PROBLEM = digitsText(N0) + "/" + digitsText(D0);
        ANS = remainder == 0 ? digitsText(whole) : ch01::shownMixedNumber(N0, D0);
        // The comparison form keeps the whole part apart from the fraction, so that 3 2/5 is
        // right and 32/5 is not.
        ansTOcpt();
        v = "Change the improper fraction into a mixed number or a whole number. "
            "Use a space and slash in your answer. Example 5 3/7";
    } else {
        R = digitsText(remainder);
        PROBLEM = "\\" + digitsText(whole) + stacked(R, digitsText(D0));
        ANS = digitsText(N0) + "\\" + digitsText(D0);
        CPT = ANS;
        v = "Change the mixed number into an improper fraction. Use a slash in your answer. Example: 23/5";
    }
    return true;
}

bool missingTerm()
{
    N0 = randomWhole(1, 20);
    D0 = randomWhole(1, 20);
    REDUCEit();
    maxTIPE = 12;
    getTIPE();
    if (TIPE % 2 == 1) {
        if (D0 == 1) return false;
        if (N0 > D0) SWAP(N0, D0);
    } else {
        D0 = 1;  // the given number is the whole number N0
    }
    AMT1 = randomWhole(2, 11);
    n1 = static_cast<std::int16_t>(N0 * AMT1);
    d1 = D0 * AMT1;
    const std::string given = TIPE % 2 == 1 ? "\\" + digitsText(N0) + "/" + digitsText(D0) : "\\" + digitsText(N0);
    if (TIPE <= 6) {
        PROBLEM = given + "\\=\\?\?/" + digitsText(d1) + "\\";
        ANS = digitsText(n1);
    } else {
        PROBLEM = given + "\\=\\" + digitsText(n1) + "/??\\";
        ANS = digitsText(d1);
    }
    CPT = ANS;
    v = "Find the missing number of an equivalent fraction with the given denominator.";
    return true;
}

bool simplestForm()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            N0 = randomWhole(2, 21);
            D0 = randomWhole(2, 21);
        },
        [] { return N0 == D0; });
    REDUCEit();
    if (N0 > D0) SWAP(N0, D0);
    maxTIPE = 12;
    getTIPE();
    p.clear();
    if (TIPE >= 9) {
        AMT1 = randomWhole(1, 10);
        p = platform::Mid("abcdexyzwt", AMT1, 1);
    }
    switch (TIPE) {
    case 1:
    case 9:
        if (N0 % D0 == 0) return false;
        break;
    case 2:
    case 4:
    case 10:
    case 12:
        if (D0 % N0 != 0) return false;  // a unit fraction
        break;
    case 3:
    case 11:
        N0 = 0;
        p.clear();
        break;
    case 5:
        SWAP(N0, D0);
        if (N0 % D0 == 0) return false;
        break;
    case 6:
    case 8:
        SWAP(N0, D0);
        if (N0 % D0 != 0) return false;  // a whole number
        break;
    default:  // 7
        SWAP(N0, D0);
        N0 = 0;
        break;
    }
    AMT1 = randomWhole(2, 11);
    gcf = digitsText(AMT1);
    n1 = static_cast<std::int16_t>(AMT1 * N0);
    d1 = AMT1 * D0;
    PROBLEM = digitsText(n1) + p + "/" + digitsText(d1);
    if (N0 % D0 == 0) {
        ANS = digitsText(N0 / D0) + p;
    } else {
        // The clean-up drops a numerator 1 before a letter: one x-fifth is answered x\5.
        v = digitsText(N0) + p + "\\" + digitsText(D0);
        FILTER();
        ANS = v;
    }
    CPT = ANS;
    v = "Write the fraction in simplest form.";
    return true;
}

void compareFractions()
{
    maxTIPE = 6;
    getTIPE();
    switch ((TIPE - 1) % 3) {
    case 0:
        X(1) = randomPrime();
        X(2) = X(1) * randomWhole(2, 10);
        X(0) = X(2);
        break;
    case 1:
        twoDifferentPrimes();
        AMT1 = twoOrThree();
        X(1) *= AMT1;
        X(2) *= AMT1;
        X(0) = X(1) * X(2) / AMT1;
        break;
    default:
        twoDifferentPrimes();
        X(0) = X(1) * X(2);
        break;
    }
    redrawWhile(RedrawRule::keepAnswerRight, [] { n1 = static_cast<std::int16_t>(randomWhole(1, X(1))); },
                [] { return n1 == X(1); });
    redrawWhile(RedrawRule::keepAnswerRight, [] { n2 = static_cast<std::int16_t>(randomWhole(1, X(2))); },
                [] { return n2 == X(2); });
    X(3) = X(0) / X(1);
    X(4) = X(0) / X(2);
    PROBLEM = stacked(digitsText(n1), digitsText(X(1))) + "`???`" + stacked(digitsText(n2), digitsText(X(2)));
    AMT1 = X(3) * n1 - X(4) * n2;
    ANS = AMT1 > 0 ? ">" : AMT1 < 0 ? "<" : "=";
    CPT = ANS;
    v = TIPE <= 3 ? "Use the LCM to choose the correct symbol, < ,=, or > to use between the two fractions."
                  : "Change each fraction to a decimal, then choose the correct symbol, < ,=, or > to use "
                    "between the two fractions.";
}

bool buildLevel()
{
    static const char* const primes[] = {"2", "3", "5", "7", "11"};
    for (int n = 1; n <= 5; ++n) s(n) = primes[n - 1];
    switch (level) {
    case 1: return lcmOfTwo();
    case 2: return lcmOfThree();
    case 3: return gcfOfTwo();
    case 4: return gcfOfThree();
    case 5: return improperAndMixed();
    case 6: return missingTerm();
    case 7: return simplestForm();
    default: compareFractions(); return true;
    }
}

}  // namespace

void a106()
{
    ch01::setLevels(8);
    if (level >= 2 && level <= 4) {
        // Two problems in a row do not share their answer; a problem that would is built anew.
        retryUntil(RedrawRule::avoidRepeat, [] {
            retryUntil(RedrawRule::keepAnswerRight, buildLevel);
            return ANS != PREV;
        });
        PREV = ANS;
    } else {
        retryUntil(RedrawRule::keepAnswerRight, buildLevel);
    }
    INSTRUCTIONS = v;
}

}  // namespace vovevez

namespace vovevez {

namespace {

using ch01::digitsText;
using ch01::explain;
using ch01::printAt;
using ch01::printLine;

// "1/a and 1/b" (and "and 1/c"): the numbers as the denominators whose LCD the LCM is.
std::string unitFractions(std::int32_t count)
{
    std::string text = "\\1/" + digitsText(X(1)) + " \\and\\1/" + digitsText(X(2)) + "\\";
    if (count == 3) text += " \\and\\1/" + digitsText(X(3)) + "\\";
    return text;
}

// "Multiples of n:   n,2n,...,kn,..." at the column "tab1": one and a half times the normal size,
// or smaller when the list of larger multiples would not fit on one row at that size.
void printMultiples(std::int32_t n, std::int32_t count, double scale = 1)
{
    std::string text = "Multiples of " + digitsText(n) + ":   ";
    for (std::int32_t m = 1; m <= count; ++m) text += digitsText(n * m) + ",";
    text += "...";
    CENTER = "tab1";
    // Measured at the normal size of 16 points, whatever size the last line left in the box.
    auto& box = LFface->pbox;
    const double keptSize = box.FontSize;
    box.FontSize = 16;
    const double size = ch01::fittingSize(text, 1.5) * scale;
    box.FontSize = keptSize;
    printLine(text, size);
}

std::string divisionTest(std::int32_t multiple, std::int32_t divisor)
{
    return digitsText(multiple) + DIV + digitsText(divisor);
}

void lcmOfTwoSolution()
{
    printAt("tab3", unitFractions(2));
    explain("Finding the LCM (Least Common Multiple) is like finding the LCD (Least Common denominator).");
    BACKSKIP(1);
    printMultiples(X(2), 7);
    explain("List the multiples of the largest number:" + digitsText(X(2)));
    explain("The LCM is either the largest number or a multiple of the largest number.");
    // Each multiple of the larger number in turn, until the smaller one divides it.
    auto test = [](std::int32_t multiple) {
        const bool found = multiple % X(1) == 0;
        printLine(divisionTest(multiple, X(1)) +
                  (found ? " yes !!! " + digitsText(multiple) + " is the LCM (and also the LCD)" : " no"));
        return found;
    };
    const bool first = test(X(2));
    explain("Start with the smallest multiple of " + digitsText(X(2)) +
            " and test if it divides the smaller number EVENLY.");
    if (!first) {
        for (std::int32_t k = 2; k <= 5; ++k)
            if (test(X(2) * k)) break;
        explain("Continue to test successive multiples of " + digitsText(X(2)) +
                " until you find a multiple that divides the smaller number EVENLY.");
    }
    explain("The LCM (LCD) is " + ANS + " because it divides the smaller number. That is, BOTH numbers go into " +
            ANS + " evenly.");
}

// The rows of the tests by the two smaller numbers that lcmOfThreeSolution prints, and whether
// the row that names the LCM follows them.
std::int32_t testRowsOfThree(bool& namesTheLcm)
{
    namesTheLcm = false;
    std::int32_t rows = 1;
    if (X(3) % X(1) == 0 && X(3) % X(2) == 0) return rows;
    for (std::int32_t k = 2; k <= 9; ++k) {
        ++rows;
        if ((X(3) * k) % X(2) == 0 && X(0) == X(3) * k) {
            namesTheLcm = true;
            break;
        }
    }
    return rows;
}

void lcmOfThreeSolution()
{
    // The rows start at the top of the box, beside the problem, and go below it where they would
    // run through it; there all of them, down to the row that names the LCM, have to fit into the
    // box, and they are drawn smaller where they would not.
    const std::int32_t belowProblem = pbY;
    bool namesTheLcm = false;
    const std::int32_t tests = testRowsOfThree(namesTheLcm);
    std::vector<ch01::SizedRow> rows = {{unitFractions(3), 1}, {"Multiples of " + digitsText(X(3)), 1.5}};
    for (std::int32_t n = 0; n < tests; ++n) rows.push_back({divisionTest(X(3) * 9, X(1)) + " yes ", 1});
    if (namesTheLcm) rows.push_back({ANS + " is the LCM (LCD).", 2});
    const double scale = ch01::scaleToFit(rows, belowProblem);

    pbY = 0;
    printAt("tab3", unitFractions(3), scale);
    explain("Finding the LCM (Least Common Multiple) is like finding the LCD (Least Common denominator).");
    printMultiples(X(3), 9, scale);
    explain("List the multiples of the largest number:" + digitsText(X(3)));
    explain("The LCM is either the largest number or a multiple of the largest number.");
    // The tests by the two smaller numbers side by side on one row; true when both divide.
    auto testRow = [scale](std::int32_t multiple, const char* noBySecond) {
        const bool byFirst = multiple % X(1) == 0;
        const bool bySecond = multiple % X(2) == 0;
        printAt("tab1", divisionTest(multiple, X(1)) + (byFirst ? " yes " : " no "), scale);
        BACKSKIP(-1);
        printAt("tab3", divisionTest(multiple, X(2)) + (bySecond ? " yes " : noBySecond), scale);
        return byFirst && bySecond;
    };
    const bool first = testRow(X(3), " no ");
    explain("Start with the smallest multiple " + digitsText(X(3)) + " and test if it divides BOTH smaller numbers EVENLY.");
    if (!first) {
        for (std::int32_t k = 2; k <= 9; ++k) {
            testRow(X(3) * k, " no");
            if ((X(3) * k) % X(2) == 0 && X(0) == X(3) * k) {
                printAt("tab2", ANS + " is the LCM (LCD).", 2 * scale);
                break;
            }
        }
        explain("Continue to test successive multiples of " + digitsText(X(3)) +
                " until you find a multiple that divides BOTH smaller numbers EVENLY.");
    }
    explain("The LCM (LCD) is " + ANS + " because it divides BOTH smaller numbers. That is, BOTH of the the smaller "
            "numbers go into " + ANS + " evenly.");
}

// The prime factors of n in ascending order, joined by the multiplication dot.
std::string factorization(std::int32_t n)
{
    std::string factors;
    std::int32_t rest = n;
    for (std::int32_t divisor = 2; divisor <= n; ++divisor) {
        while (rest % divisor == 0) {
            factors += digitsText(divisor) + DOT;
            rest /= divisor;
        }
    }
    if (!factors.empty()) factors.erase(factors.size() - DOT.size());
    return factors;
}

void gcfSolution()
{
    const std::int32_t count = level == 3 ? 2 : 3;
    skip2lines();
    for (std::int32_t j = 1; j <= count; ++j) {
        printAt("", "The factorization of  " + digitsText(X(j)) + " is: " + factorization(X(j)));
        explain("List the factors of  " + digitsText(X(j)));
    }
    const std::string common = factorization(static_cast<std::int32_t>(platform::Val(ANS)));
    skip1line();
    printAt("tab1", std::string(count == 2 ? "Both " : "All three ") + "numbers have these common factors: " + common, 2);
    printLine("gcf = " + ANS, 2);
    explain("Multiply the common factors to get the gcf.");
}

void improperAndMixedSolution()
{
    const std::int32_t whole = N0 / D0;
    const std::int32_t remainder = N0 % D0;
    const std::int32_t problemRow = pbY;
    if (TIPE <= 4) {
        printAt("tab2", PROBLEM, 2);
        skip1line();
        printAt("tab1.5",
                digitsText(N0) + DIV + digitsText(D0) + "=" +
                    (remainder != 0 ? digitsText(whole) + " r " + digitsText(remainder) : ANS),
                2);
        explain("Divide the numerator " + digitsText(N0) + " by the denominator " + digitsText(D0) + ".");
        if (remainder != 0) {
            explain(" The result is:" + digitsText(whole) + " with a remainder of:" + digitsText(remainder) + ".");
            pbY = problemRow;
            printAt("tab3", "\\" + digitsText(whole) + "\\" + digitsText(remainder) + "/" + digitsText(D0) + "\\", 2);
            explain("Put the reaminder over the denominator:" + digitsText(D0) + ".");
        } else {
            explain("The result is a whole number:" + ANS);
        }
        // Two lines down, or fewer where the answer would run past the bottom of the box.
        ch01::rowsDownWithin(2, 1);
    } else {
        printAt("tab1", PROBLEM, 2);
        pbY = problemRow;
        printAt("tab2", digitsText(D0) + DOT + digitsText(whole) + "+" + R + "/" + digitsText(D0), 2);
        explain("Multiply the whole number by the denominator and add the numerator to the product. Put that answer "
                "over the denominator.");
        pbY = problemRow;
        printAt("tab3", digitsText(whole * D0) + "+" + R + "/" + digitsText(D0), 2);
        pbY = problemRow;
        printAt("tab4", digitsText(N0) + "/" + digitsText(D0), 2);
        explain("Simplify the fraction.");
    }
    ch01::rowsDownWithin(1, 1);
    printAt("tab2", "Answer is:" + ANS, 2);
    explain("Use a slash in the answer.");
}

void missingTermSolution()
{
    const bool numeratorMissing = TIPE <= 6;
    const std::string given = digitsText(N0);
    const std::string factor = DOT + digitsText(AMT1);
    const std::string right = numeratorMissing ? "\\=\\?\?/" + digitsText(d1) + "\\" : "\\=\\" + digitsText(n1) + "/??\\";
    if (TIPE % 2 == 0) {
        skip1line();
        printLine("\\" + given + "/1" + right);
        explain("Make the whole number into a fraction. Put it over 1.");
    }
    const std::string firstStep = numeratorMissing
                                      ? "\\" + given + "/" + digitsText(D0) + "R" + factor + "D" + right
                                      : "\\" + given + "R" + factor + "D/" + digitsText(D0) + right;
    const std::string secondStep = numeratorMissing
                                       ? "\\" + given + "R" + factor + "D/" + digitsText(D0) + "R" + factor + "D" + right
                                       : "\\" + given + "R" + factor + "D/" + digitsText(D0) + "R" + factor + right;
    // The rows start at the top of the box, beside the problem, and go below it (and below the
    // whole number's row) where they would run through it; there they are drawn smaller where the
    // box has no room for them at double size.
    const double size = 2 * ch01::scaleToFit({{firstStep, 2, true}, {"", 2}, {secondStep, 2, true}, {"", 2},
                                             {"?? = " + ANS, 2}},
                                            pbY);
    pbY = 0;
    printAt("tab2", firstStep, size, true);
    if (numeratorMissing) explain("The first denominator " + digitsText(D0) + " was multiplied by " + digitsText(AMT1));
    else explain("The first numerator " + given + " was multiplied by " + digitsText(AMT1));
    skip1line();
    printAt("tab2", secondStep, size, true);
    if (numeratorMissing) explain("Multiply the first numerator " + given + " also by " + digitsText(AMT1));
    else explain("Multiply the first denominator " + digitsText(D0) + " also by " + digitsText(AMT1));
    skip1line();
    printAt("tab2", "?? = " + ANS, size);
    explain(digitsText(numeratorMissing ? N0 : D0) + factor + " = " + ANS);
}

void simplestFormSolution()
{
    if (ANS != "0") {
        printAt("tab2", "\\" + digitsText(n1) + p + DIV + gcf + "/" + digitsText(d1) + DIV + gcf + "\\", 2);
        explain("Both terms of the fraction have a common factor of " + gcf +
                ". Divide the numerator and the denominator by " + gcf + ".");
        NEXTO();
        printLine("\\=\\" + digitsText(N0) + p + "/" + digitsText(D0) + "\\", 2);
    } else {
        explain("Since the numerator is zero, the fraction is equal to 0.");
    }
    skip1line();
    printLine("answer = " + ANS, 2);
    explain("Use a slash in your answer.");
}

// A fraction as a decimal with four places, as TENthousandth writes it.
std::string fourPlaces(double value)
{
    v = platform::Str(value);
    TENthousandth();
    return v;
}

void compareSolution()
{
    const std::string first = digitsText(X(3) * n1);
    const std::string second = digitsText(X(4) * n2);
    const std::string lcm = digitsText(X(0));
    if (TIPE <= 3) {
        skip1line();
        printLine("\\RX" + first + "D/" + lcm + "\\???\\RX" + second + "D/" + lcm + "\\", 1.5, true);
        explain("The LCM is:" + lcm);
        skip1line();
        const std::int32_t equivalentRow = pbY;
        printLine("\\" + first + "/" + lcm + "\\???\\" + second + "/" + lcm + "\\", 1.5);
        explain("Change each fraction to equivalent fractions with the LCM");
        // The symbol takes the place of the question marks on the same row.
        pbY = equivalentRow;
        printAt("tab3", "\\" + first + "/" + lcm + "\\" + ANS + "\\" + second + "/" + lcm + "\\", 1.5);
        explain("Look at the numerators to choose the correct inequality symbol.");
        return;
    }
    DEC1 = static_cast<double>(n1) / X(1);
    p = fourPlaces(DEC1);
    printLine("\\" + digitsText(n1) + "/" + digitsText(X(1)) + "\\=\\" + p + "\\", 1.5);
    explain("Change the first fraction to a decimal");
    // Each row a line below the last, or closer where the rows below would leave the box: the
    // second fraction (two lines), the decimals and the fractions with the symbol (two lines).
    ch01::rowsDownWithin(1, 5);
    DEC2 = static_cast<double>(n2) / X(2);
    Q = fourPlaces(DEC2);
    printLine("\\" + digitsText(n2) + "/" + digitsText(X(2)) + "\\=\\" + Q + "\\", 1.5);
    explain("Change the second fraction to a decimal");
    ch01::rowsDownWithin(1, 3);
    printLine(p + ANS + Q, 1.5);
    ch01::rowsDownWithin(1, 2);
    printLine("\\" + digitsText(n1) + "/" + digitsText(X(1)) + "\\" + ANS + "\\" + digitsText(n2) + "/" +
                  digitsText(X(2)) + "\\",
              1.5);
    explain("Choose the same inequality symbol that is used for the decimals.");
}

}  // namespace

void howtoa106()
{
    switch (level) {
    case 1: lcmOfTwoSolution(); break;
    case 2: lcmOfThreeSolution(); break;
    case 3:
    case 4: gcfSolution(); break;
    case 5: improperAndMixedSolution(); break;
    case 6: missingTermSolution(); break;
    case 7: simplestFormSolution(); break;
    case 8: compareSolution(); break;
    default: break;
    }
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
