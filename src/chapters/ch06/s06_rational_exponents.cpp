// Section 6.6: rational exponents. Level 1 takes the 1/2 and 1/3 powers of perfect squares and
// cubes, level 2 the same powers of negative numbers (the square root imaginary, the cube root
// real), level 3 the -1/2 and -1/3 powers, level 4 the 3/2 and 2/3 powers, level 5 the 2/3 and 3/2
// powers of a fraction, level 6 the product, quotient and power of powers of one letter with
// fractional exponents, level 7 a product of two letters raised to the common denominator of its
// exponents. The exponent fractions stay in X(1), Y(1), X(2), Y(2), d1 and LEAST, the letters in
// BASE1 and BASE2, for the worked solution.
#include <cstdint>
#include <string>
#include <utility>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch06::cleaned;
using ch06::expo;
using ch06::num;
using ch06::sup;

constexpr char raise = '\x1E';
constexpr char slashInside = '\xDD';  // prints "/" without making a fraction

// A fraction in lowest terms, the sign on the numerator.
void reduce(std::int32_t& numerator, std::int32_t& denominator)
{
    N0 = numerator;
    D0 = denominator;
    REDUCEit();
    numerator = N0;
    denominator = D0;
}

// The numbers every attempt draws, in this order, with the first exponent fraction in lowest
// terms and its denominator at least 2, and the letter pair.
void drawNumbers()
{
    X(1) = randomWhole(1, 8);
    redrawWhile(RedrawRule::keepAnswerRight, [] { Y(1) = randomWhole(1, 8); }, [] { return Y(1) == X(1); });
    X(2) = randomWhole(1, 8);
    redrawWhile(RedrawRule::keepAnswerRight, [] { Y(2) = randomWhole(1, 8); }, [] { return Y(2) == X(2); });
    std::int32_t top = X(1), bottom = Y(1);
    reduce(top, bottom);
    X(1) = top;
    Y(1) = bottom;
    if (Y(1) == 1) std::swap(X(1), Y(1));
    k0 = randomWhole(1, 4);
    A = std::string(1, "abxyrsmn"[2 * (k0 - 1)]);
    B = std::string(1, "abxyrsmn"[2 * (k0 - 1) + 1]);
}

// A number raised to the fraction `exponent` ("1\2"), the raise left open at the end.
std::string numberPower(const std::string& base, const std::string& exponent)
{
    return cleaned(base + raise + exponent + raise);
}

// Levels 1 to 5: a number (or a fraction) to a fractional power, two types each.
void numberPowers()
{
    maxTIPE = 2;
    getTIPE();
    const std::int32_t n = X(1), square = n * n, cube = n * n * n;
    switch (level) {
    case 1:
        PROBLEM = TIPE == 1 ? numberPower(num(square), "1\\2") : numberPower(num(cube), "1\\3");
        ANS = cleaned(num(n));
        CPT = ANS;
        break;
    case 2:
        if (TIPE == 1) {
            PROBLEM = numberPower("(" + num(-square) + ")", "1\\2");
            ANS = cleaned(num(n) + "i");
        } else {
            PROBLEM = numberPower("(" + num(-cube) + ")", "1\\3");
            ANS = cleaned(num(-n));
        }
        CPT = ANS;
        break;
    case 3:
        PROBLEM = TIPE == 1 ? numberPower(num(square), "-1\\2") : numberPower(num(cube), "-1\\3");
        ANS = cleaned("1\\" + num(n));
        CPT = cleaned("1/" + num(n));
        if (n == 1) ANS = CPT = "1";
        break;
    case 4:
        PROBLEM = TIPE == 1 ? numberPower(num(square), "3\\2") : numberPower(num(cube), "2\\3");
        ANS = cleaned(num(TIPE == 1 ? cube : square));
        CPT = ANS;
        break;
    default: {
        // A stacked fraction in tall parentheses, raised to e1/e2 in a segment of its own.
        const std::int32_t power = TIPE == 1 ? 3 : 2, result = TIPE == 1 ? 2 : 3;
        const auto toThe = [](std::int32_t base, std::int32_t exponent) {
            std::int32_t out = 1;
            for (std::int32_t k = 0; k < exponent; ++k) out *= base;
            return out;
        };
        v1 = cleaned(num(toThe(X(1), power)));
        v2 = cleaned(num(toThe(Y(1), power)));
        PROBLEM = cleaned("\\()#" + v1 + "/" + v2 + "\\" + raise + std::to_string(result) + slashInside +
                          std::to_string(power) + "\x1F" + "/\\");
        ANS = cleaned(num(toThe(X(1), result)) + "\\" + num(toThe(Y(1), result)));
        CPT = cleaned(num(toThe(X(1), result)) + "/" + num(toThe(Y(1), result)));
        break;
    }
    }
}

// The exponent n/d of one letter: raised in the display, "\" inside the braces in the comparison.
void letterPower(const std::string& exponent)
{
    ANS = cleaned(A + sup(exponent));
    CPT = cleaned(A + expo(exponent));
}

// Level 6: one letter with exponents over the common denominator d1.
bool oneLetter()
{
    maxTIPE = 3;
    getTIPE();
    d1 = Y(1);
    if (X(2) == d1 || X(1) == d1) return false;
    const std::string first = num(X(1)), second = num(X(2)), d = num(d1);
    switch (TIPE) {
    case 1:
        PROBLEM = cleaned(A + sup(first + "\\" + d) + A + sup(second + "\\" + d));
        N0 = X(1) + X(2);
        D0 = d1;
        REDUCEit();
        letterPower(ANSv);
        break;
    case 2:
        PROBLEM = cleaned("\\" + A + raise + first + slashInside + d + "\x1F" + "/" + A + raise + second + slashInside +
                          d + "\x1F" + "\\");
        N0 = X(1) - X(2);
        D0 = d1;
        REDUCEit();
        letterPower(ANSv);
        // x^0 is 1, whatever the clean-up makes of it.
        if (X(1) == X(2)) altCPT = "1";
        break;
    default:
        PROBLEM = cleaned("(" + A + sup(first + "\\" + d) + ")" + sup(num(X(2) * d1)));
        N0 = X(1) * X(2);
        letterPower(num(N0));
        break;
    }
    return true;
}

// Level 7: two letters with reduced fractional exponents, raised to their common denominator.
bool twoLetters()
{
    std::int32_t top = X(1), bottom = Y(1);
    reduce(top, bottom);
    X(1) = top;
    Y(1) = bottom;
    top = X(2);
    bottom = Y(2);
    reduce(top, bottom);
    X(2) = top;
    Y(2) = bottom;
    if (Y(1) == 1 || Y(2) == 1) return false;
    d1 = Y(1);
    d2 = Y(2);
    findLCD();
    PROBLEM = cleaned("(" + A + sup(num(X(1)) + "\\" + num(Y(1))) + B + sup(num(X(2)) + "\\" + num(Y(2))) + ")" +
                      sup(num(LEAST)));
    n1 = static_cast<std::int16_t>(X(1) * LEAST / Y(1));
    n2 = static_cast<std::int16_t>(X(2) * LEAST / Y(2));
    ANS = cleaned(A + sup(num(n1)) + B + sup(num(n2)));
    CPT = cleaned(A + expo(num(n1)) + B + expo(num(n2)));
    return true;
}

}  // namespace

void a606()
{
    ch06::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawNumbers();
        if (level <= 5) {
            numberPowers();
            return true;
        }
        return level == 6 ? oneLetter() : twoLetters();
    });
    INSTRUCTIONS = "Simplify.";
    PREV = CPT;
    BASE1 = A;
    BASE2 = B;
}

namespace {

using ch06::explain;
using steps::printBeside;
using steps::printLine;

constexpr char hardBlank = '`';

// "Note that the numerator 1 becomes the exponent of the radicand and the denominator 2 becomes
// the square root."
std::string numeratorDenominatorNote(std::int32_t numerator, std::int32_t denominator)
{
    return "Note that the numerator " + std::to_string(numerator) + " becomes the exponent of the radicand " +
           "and the denominator " + std::to_string(denominator) + " becomes the " +
           (denominator == 2 ? "square root." : "cube root.");
}

// The root with its index in red: "R[@D" (square) or "R[#D" (cube).
std::string redIndex(std::int32_t denominator) { return denominator == 2 ? "R[@D" : "R[#D"; }
// The radicand's raised red exponent: a hard blank, then the red digit.
std::string redExponent(std::int32_t exponent) { return sup(std::string(1, hardBlank) + "R" + std::to_string(exponent) + "D"); }

// A line printed at the solution's column, after FILTER.
void filteredLine(const std::string& text, bool colour = false) { printLine(cleaned(text), 1, colour); }

void rootOfNumberSteps()
{
    const std::int32_t index = TIPE == 1 ? 2 : 3;
    const std::string q = num(index == 2 ? X(1) * X(1) : X(1) * X(1) * X(1));
    const std::string rootName = index == 2 ? "square root." : "cube root.";
    filteredLine(redIndex(index) + q + redExponent(1) + "]", true);
    explain("Rewrite the 1\\" + std::to_string(index) + " power as the " + rootName);
    explain(numeratorDenominatorNote(1, index));
    printBeside(cleaned((index == 2 ? "=[" : "=[#") + q + "]=" + ANS));
    explain("Simplify.");
}

void rootOfNegativeSteps()
{
    if (TIPE == 1) {
        const std::string q = num(-X(1) * X(1));
        filteredLine("R[@D(" + q + redExponent(1) + ")]", true);
        explain("Rewrite the 1\\2 power as the square root.");
        explain(numeratorDenominatorNote(1, 2));
        printBeside(cleaned("=[" + q + "]"));
        explain("Simplify.");
        CENTER = "tab2";
        printLine(cleaned("=i[" + num(X(1) * X(1)) + "]"));
        explain("Replace the negative on the inside with an i on the outside.");
        if (X(1) == 1) printBeside("=" + num(X(1)) + "i");
        printBeside("=" + ANS);
        explain("Simplify.");
        explain("The SQUARE ROOT of a negative number is IMAGINARY. That's why the answer HAS an i");
        return;
    }
    const std::string q = num(-X(1) * X(1) * X(1));
    filteredLine("R[#D(" + q + ")" + redExponent(1) + "]", true);
    explain("Rewrite the 1\\3 power as the cube root.");
    explain(numeratorDenominatorNote(1, 3));
    printBeside(cleaned("=[#" + q + "]=" + ANS));
    explain("Simplify.");
    explain("The CUBE ROOT of a negative number is REAL. That's why the answer has NO i. ");
}

// Prints `text` beside the last line, saving where the row starts; returns that place.
std::pair<std::int32_t, std::int32_t> printBesideSaved(const std::string& text, bool colour)
{
    NEXTO();
    const std::pair<std::int32_t, std::int32_t> saved{pbX, pbY};
    printLine(text, 1, colour);
    return saved;
}

// The answer two rows below the start of the saved row.
void answerBelow(const std::pair<std::int32_t, std::int32_t>& saved)
{
    pbX = saved.first;
    pbY = saved.second;
    skip2lines();
    printLine("=" + ANS);
}

void negativeExponentSteps()
{
    const bool square = TIPE == 1;
    const std::string q = num(square ? X(1) * X(1) : X(1) * X(1) * X(1));
    filteredLine("1/" + q + raise + "R1" + slashInside + (square ? "2D" : "3D") + raise, true);
    explain("Drop the base" + q + " to the denominator and change its negative exponent to a positive.");
    const auto saved = printBesideSaved(cleaned(std::string("\\=\\1/") + (square ? "[" : "[#") + q + "]\\"), true);
    explain(square ? "The 1\\2 power means: square root. Rewrite the denominator as a square root."
                   : "The 1\\3 power means: cube root.Rewrite the denominator as a cube root. ");
    answerBelow(saved);
    explain(square ? "Simplify the square root." : "Simplify the cube root.");
}

void powerOfRootSteps()
{
    const bool square = TIPE == 1;  // 3/2 of a square, else 2/3 of a cube
    const std::int32_t power = square ? 3 : 2, index = square ? 2 : 3;
    const std::string q = num(square ? X(1) * X(1) : X(1) * X(1) * X(1));
    const std::string p = std::to_string(power);
    filteredLine("=" + redIndex(index) + q + redExponent(power) + "]", true);
    explain("Rewrite the " + p + "\\" + std::to_string(index) + " power as the " +
            (square ? "square root raised to the third power." : "cube root raised to the second power."));
    explain(numeratorDenominatorNote(power, index));
    filteredLine((square ? "=[" : "=[#") + q + "]" + sup(p));
    explain("The exponent " + p + " can be moved to outside the radical.");
    filteredLine("=" + num(X(1)) + sup(p));
    explain(square ? "Compute the square root first." : "Compute the cube root first.");
    filteredLine("=" + ANS);
    explain(square ? "Cube the result." : "Square the result.");
}

void powerOfFractionSteps()
{
    const bool cubes = TIPE == 1;  // 2/3 of cubes, else 3/2 of squares
    const std::int32_t power = cubes ? 2 : 3, index = cubes ? 3 : 2;
    const auto toThe = [](std::int32_t base, std::int32_t exponent) {
        std::int32_t out = 1;
        for (std::int32_t k = 0; k < exponent; ++k) out *= base;
        return out;
    };
    const std::string p = num(toThe(X(1), index)), q = num(toThe(Y(1), index));
    const std::string e = std::to_string(power);
    const std::string open = cubes ? "[#" : "[@";
    const auto fractionLine = [](const std::string& top, const std::string& bottom) {
        v1 = top;
        v2 = bottom;
        return cleaned("\\=\\" + v1 + "/" + v2 + "\\");
    };
    printLine(fractionLine("R" + open + "D" + p + redExponent(power) + "]", "R" + open + "D" + q + redExponent(power) + "]"),
              1, true);
    explain("Rewrite the " + e + "\\" + std::to_string(index) + " power as the " +
            (cubes ? "cube root raised to the second power " : "square root raised to the third power ") +
            "for both parts of the fraction.");
    explain(numeratorDenominatorNote(power, index));
    printBeside(fractionLine(open + p + "]" + sup(e), open + q + "]" + sup(e)));
    explain("The exponent " + e + " can be moved to outside the radical.");
    const auto saved = printBesideSaved(fractionLine(num(X(1)) + sup(e), num(Y(1)) + sup(e)), false);
    explain(cubes ? "Compute the cube roots first." : "Compute the square roots first.");
    answerBelow(saved);
    explain("Simplify.");
}

void oneLetterSteps()
{
    const std::string b = BASE1, d = num(d1);
    const bool answerIsWhole = CPT.find('\\') == std::string::npos;
    switch (TIPE) {
    case 1:
        filteredLine(b + sup(num(X(1)) + "\\" + d + "+" + num(X(2)) + "\\" + d));
        explain("Add the exponents.");
        filteredLine(b + sup(num(X(1) + X(2)) + "\\" + d));
        explain("Simplify.");
        if (answerIsWhole) {
            filteredLine(ANS);
            explain("Simplify.");
        }
        break;
    case 2:
        filteredLine(b + sup(num(X(1)) + "\\" + d + "-" + num(X(2)) + "\\" + d));
        explain("Subtract the exponents.");
        filteredLine(b + sup(num(X(1) - X(2)) + "\\" + d));
        explain("Simplify.");
        if (X(1) == X(2)) {
            printBeside("=" + b + sup("0"));
            explain("Simplify.");
            CENTER = "tab2";
        }
        if (answerIsWhole) {
            filteredLine(ANS);
            explain(CPT == "1" ? "Any base (except 0) to the zero power=1" : "Simplify.");
        }
        break;
    case 3:
        filteredLine(b + sup(num(X(2) * d1) + "\xB7" + num(X(1)) + "\\" + d));
        explain("Multiply the exponents.");
        filteredLine(b + sup(num(X(2) * X(1) * d1) + "\\" + d));
        explain("Simplify.");
        if (answerIsWhole) {
            filteredLine(ANS);
            explain("Simplify.");
        }
        break;
    default: break;
    }
}

void twoLetterSteps()
{
    const std::string a = BASE1, b = BASE2, l = num(LEAST);
    filteredLine(a + sup(l + "\xB7" + num(X(1)) + "\\" + num(Y(1))) + b + sup(l + "\xB7" + num(X(2)) + "\\" + num(Y(2))));
    explain("Multiply the exponents.");
    filteredLine(a + sup(num(X(1) * LEAST) + "\\" + num(Y(1))) + b + sup(num(X(2) * LEAST) + "\\" + num(Y(2))));
    explain("Simplify.");
    if (CPT.find('\\') == std::string::npos) {
        filteredLine(ANS);
        explain("Simplify.");
    }
}

}  // namespace

void howtoa606()
{
    CENTER = "tab2";
    const bool twoTypes = TIPE == 1 || TIPE == 2;
    switch (level) {
    case 1:
        if (twoTypes) rootOfNumberSteps();
        break;
    case 2:
        if (twoTypes) rootOfNegativeSteps();
        break;
    case 3:
        if (twoTypes) negativeExponentSteps();
        break;
    case 4:
        if (twoTypes) powerOfRootSteps();
        break;
    case 5:
        if (twoTypes) powerOfFractionSteps();
        break;
    case 6: oneLetterSteps(); break;
    case 7: twoLetterSteps(); break;
    default: break;
    }
    ch06::endSolution();
}

}  // namespace vovevez
