// Section 9.7: exponential and logarithmic equations solved for x. Level 1 the same base on both
// sides, level 2 a right base that is a power of the left one, levels 3 to 5 equations that need
// common logarithms, level 6 equal logarithms, level 7 a logarithm equal to a whole number and
// level 8 a sum of two logarithms equal to the logarithm of a number. Inexact answers are rounded
// to thousandths; an equation whose only candidate needs the logarithm of zero or a negative
// amount answers "none". The numbers stay in BASE, X, EXP1 (and at level 8 in c, G, FACTOR1 and
// FACTOR2) for the worked solution.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "chapters/ch09/ch09.h"
#include "chapters/ch09/common.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch09::baseText;
using ch09::cleaned;
using ch09::explain;
using ch09::log10Of;
using ch09::kHardBlank;
using ch09::num;
using ch09::numberText;
using ch09::printLine;
using ch09::signedClean;
using ch09::sup;
using ch09::withoutBlanks;

const std::string hb(1, kHardBlank);
const std::string sub0 = "\x14";
const std::string sub1 = "\x15";

std::string plain(double value) { return platform::LTrim(numberText(value)); }

// `value` to four decimals without a zero before the point.
std::string tenThousandths(double value) { return ch09::rounded(value, TENthousandth); }

// Characters after the point of `text`, or its whole length when it has none.
std::int32_t decimalsOf(const std::string& text)
{
    const std::size_t point = text.find('.');
    return static_cast<std::int32_t>(point == std::string::npos ? text.size() : text.size() - point - 1);
}

// Ending of levels 1, 2 and 7: `v` holds the solution; four or more places are cut to three.
void exactOrThousandths()
{
    if (decimalsOf(v) >= 4) thousandTH();
    CPTval = "yes";
    FILTER();
    ANS = v;
    CPT = v;
}

// Ending of levels 3 to 5: the solution always to thousandths; false when it shows as 0 or 1.
bool roundedSolution(double x)
{
    v = numberText(x);
    thousandTH();
    ANS = v;
    CPT = v;
    CPTval = "yes";
    const double shown = platform::Val(ANS);
    return shown != 0 && shown != 1;
}

std::string linearText(std::int32_t m, std::int32_t k) { return num(m) + "x" + num(k); }

std::string logOfBase() { return "log" + sub0 + baseText() + sub1; }

bool sameBase()
{
    maxTIPE = 4;
    getTIPE();
    // Type 1 keeps the drawn base: a base of 1 would make every x a solution.
    if (TIPE >= 2) BASE = TIPE;
    PROBLEM = signedClean(baseText() + sup(linearText(X(1), X(2))) + "=" + baseText() + sup(linearText(X(3), X(4))));
    Amt = static_cast<double>(X(4) - X(2)) / (X(1) - X(3));
    v = numberText(Amt);
    exactOrThousandths();
    return true;
}

bool powerBase()
{
    maxTIPE = 3;
    getTIPE();
    EXP1 = TIPE + 1;
    if (std::pow(BASE, EXP1) > 1000) return false;
    PROBLEM = signedClean(baseText() + sup(linearText(X(1), X(2))) + "=" + numberText(ch09::basePower(EXP1)) +
                          sup(linearText(X(3), X(4))));
    if (X(1) == X(3) * EXP1) return false;
    Amt = static_cast<double>(X(4) * EXP1 - X(2)) / (X(1) - X(3) * EXP1);
    v = withoutBlanks(numberText(Amt));
    exactOrThousandths();
    return true;
}

// N of levels 3 and 4, drawn by type.
void drawRightSide()
{
    maxTIPE = 3;
    getTIPE();
    if (TIPE == 1) X(1) = randomWhole(1, 20);
    else if (TIPE == 2) X(1) = platform::CLng((20 * platform::Rnd() + 1) * 100 / 10);
    else X(1) = platform::CLng((20 * platform::Rnd() + 1) * 10 / 10);
}

bool powerEquals()
{
    drawRightSide();
    PROBLEM = signedClean(baseText() + sup("x") + "=" + num(X(1)));
    return roundedSolution(std::log(X(1)) / std::log(BASE));
}

bool negativePowerEquals()
{
    drawRightSide();
    Amt = X(1);
    PROBLEM = signedClean(baseText() + sup("-x") + "=" + numberText(Amt));
    return roundedSolution(-std::log(Amt) / std::log(BASE));
}

bool linearExponent()
{
    maxTIPE = 2;
    getTIPE();
    X(2) = randomWhole(5, 24);
    const double lnB = std::log(BASE);
    if (TIPE == 1) {
        PROBLEM = signedClean(baseText() + sup(linearText(X(1), X(2))) + "=" + num(X(3)));
        return roundedSolution((std::log(X(3)) - X(2) * lnB) / (X(1) * lnB));
    }
    PROBLEM = signedClean(baseText() + sup(linearText(X(1), X(2))) + "=" + num(X(3)) + sup("x"));
    // b^m = N makes both sides' growth equal: no solution. Tested on the whole numbers, where the
    // logarithms would differ in their last bit.
    if (std::pow(BASE, X(1)) == X(3)) return false;
    return roundedSolution(-X(2) * lnB / (X(1) * lnB - std::log(X(3))));
}

// The value m*x + k at x = (l - k) / (m - n), as numerator over the positive denominator.
struct Ratio {
    std::int64_t top, bottom;
};
Ratio argumentAtSolution(std::int32_t m, std::int32_t k, std::int32_t n, std::int32_t l)
{
    std::int64_t top = static_cast<std::int64_t>(m) * (l - k) + static_cast<std::int64_t>(k) * (m - n);
    std::int64_t bottom = m - n;
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    return {top, bottom};
}

bool equalLogarithms()
{
    if (platform::Rnd() < 0.5) X(1) = -X(1);
    if (platform::Rnd() < 0.5) X(3) = -X(3);
    PROBLEM = signedClean(logOfBase() + "{" + linearText(X(1), X(2)) + "}=" + logOfBase() + "{" +
                          linearText(X(3), X(4)) + "}");
    const std::int32_t top = X(4) - X(2), bottom = X(1) - X(3);
    Amt = static_cast<double>(top) / bottom;
    const std::string text = plain(Amt);
    const std::size_t point = text.find('.');
    if (point != std::string::npos && point + 2 != text.size()) return false;
    maxTIPE = 8;
    getTIPE();
    if (top == 0) return false;
    const bool whole = top % bottom == 0;
    const bool positive = Amt > 0;
    const bool valid = argumentAtSolution(X(1), X(2), X(3), X(4)).top > 0;
    const std::int32_t fits = (whole ? 1 : 5) + (positive ? 0 : 1) + (valid ? 0 : 2);
    if (fits != TIPE) return false;
    v = valid ? withoutBlanks(numberText(Amt)) : "none";
    if (valid) CPTval = "yes";
    ANS = v;
    CPT = v;
    return true;
}

bool logarithmEquals()
{
    maxTIPE = 4;
    getTIPE();
    EXP1 = randomWhole(1, 3);
    if (X(1) == 1) X(1) = static_cast<std::int32_t>(platform::Int(4 * platform::Rnd())) + X(1) + 1;
    PROBLEM = signedClean(logOfBase() + "{" + linearText(X(1), X(2)) + "}=" + num(EXP1));
    Amt = (ch09::basePower(EXP1) - X(2)) / X(1);
    v = withoutBlanks(numberText(Amt));
    const std::int32_t d = decimalsOf(v);
    const bool whole = Amt == std::floor(Amt);
    bool fits = false;
    switch (TIPE) {
    case 1: fits = Amt >= 0 && whole; break;
    case 2: fits = Amt >= 0 && !whole && d < 4; break;
    case 3: fits = Amt >= 0 && !whole && d > 4; break;
    default: fits = Amt < 0; break;
    }
    if (!fits) return false;
    exactOrThousandths();
    return true;
}

std::string letterWith(std::int32_t constant) { return signedClean(G(1) + (constant != 0 ? num(constant) : "")); }

std::string rootText(std::int32_t root) { return cleaned(num(root)); }

bool sumOfLogarithms()
{
    c(2) = ch09::randomSigned(1, 10);
    c(4) = ch09::randomSigned(1, 10);
    x1 = randomWhole(1, 16);
    G(1) = std::string("defgjkmnpstuvwxy").substr(static_cast<std::size_t>(x1 - 1), 1);
    SUM = static_cast<float>(c(2) + c(4));
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            c(5) = ch09::randomSigned(1, 7);
            c(6) = static_cast<std::int32_t>(SUM) - c(5);
        },
        [] { return c(5) * c(6) == c(2) * c(4); });
    maxTIPE = 2;
    getTIPE();
    std::int32_t n = 0;
    if (TIPE == 1) {
        p = "(" + letterWith(c(5)) + ")";
        Q = "(" + letterWith(c(6)) + ")";
        n = c(6) * c(5) - c(4) * c(2);
        v = "log" + hb + p + "+log" + hb + Q + "=log" + num(n);
        if (n < 0) return false;
        PROBLEM = v;
        p = c(5) - c(2) < 1 ? "" : rootText(-c(2));
        Q = c(6) - c(4) < 1 ? "" : rootText(-c(4));
    } else {
        p = G(1);
        c(5) = c(2) + c(4);
        Q = "(" + letterWith(c(5)) + ")";
        n = -c(4) * c(2);
        v = "log" + hb + p + "+log" + hb + Q + "=log" + num(n);
        if (n < 0) return false;
        PROBLEM = v;
        p = -c(2) < 1 ? "" : rootText(-c(2));
        Q = c(5) - c(4) < 1 ? "" : rootText(-c(4));
    }
    v = p + "," + Q;
    if (v.front() == ',') v.front() = ' ';
    if (v.back() == ',') v.back() = ' ';
    FILTER();
    ANS = v;
    CPT = ANS;
    FACTOR1 = "(" + signedClean(G(1) + num(c(2))) + ")";
    FACTOR2 = "(" + signedClean(G(1) + num(c(4))) + ")";
    return true;
}

bool equationAttempt()
{
    if (level == 8) return sumOfLogarithms();
    BASE = randomWhole(2, 11);
    for (int n = 1; n <= 4; ++n) X(n) = randomWhole(1, 5);
    if (X(1) == X(3)) return false;
    if (platform::Rnd() < 0.5) X(2) = -X(2);
    if (platform::Rnd() < 0.5) X(4) = -X(4);
    switch (level) {
    case 1: return sameBase();
    case 2: return powerBase();
    case 3: return powerEquals();
    case 4: return negativePowerEquals();
    case 5: return linearExponent();
    case 6: return equalLogarithms();
    default: return logarithmEquals();
    }
}

}  // namespace

void a907()
{
    ch09::setLevels(8);
    retryUntil(RedrawRule::keepAnswerRight, equationAttempt);
    INSTRUCTIONS = "Solve for x. If necessary round the answer to the nearest thousandth . Check your solutions. "
                   "Reject a solution if it would mean the logarithm of a negative number. If there is no solution "
                   "type: none";
}

namespace {

// A line printed with its colour spans shown.
void colourLine(const std::string& text) { printLine(text, 1, true); }
// A whole line in colour.
void wrappedLine(const std::string& text) { colourLine("R" + text + "D"); }

// The last lines of levels 1 and 2: mx = l over m, x as its value, and the rounded answer.
void divideOut(std::int32_t coefficient, std::int32_t right)
{
    if (coefficient != 1) printLine(signedClean("x=" + num(right) + "\\" + num(coefficient)));
    Amt = static_cast<double>(right) / coefficient;
    v = numberText(Amt);
    FILTER();
    PREV = v;
    if (coefficient != 1) printLine("x=" + PREV);
    explain("Transpose, combine and divide.");
    if (PREV != ANS) printLine("x=" + ANS);
}

void sameBaseSteps()
{
    colourLine(signedClean(baseText() + "R" + sup(linearText(X(1), X(2))) + "D=" + baseText() + "R" +
                           sup(linearText(X(3), X(4))) + "D"));
    wrappedLine(signedClean(linearText(X(1), X(2)) + "=" + linearText(X(3), X(4))));
    explain("Since the bases are the same solve by equating the exponents.");
    printLine(signedClean(num(X(1)) + "x" + num(-X(3)) + "x=" + num(X(4)) + num(-X(2))));
    printLine(signedClean(num(X(1) - X(3)) + "x=" + num(X(4) - X(2))));
    divideOut(X(1) - X(3), X(4) - X(2));
}

void powerBaseSteps()
{
    const std::string left = baseText() + sup(linearText(X(1), X(2)));
    colourLine(signedClean(left + "=R" + numberText(ch09::basePower(EXP1)) + "D" + sup(linearText(X(3), X(4)))));
    colourLine(signedClean(left + "=R" + baseText() + "\x1E" + num(EXP1) + "D(" + linearText(X(3), X(4)) + ")\x1F"));
    explain("Rewrite the second base so it is the same as the first.");
    colourLine(signedClean(left + "=" + baseText() + sup(linearText(X(3) * EXP1, X(4) * EXP1))));
    explain("Simplify the exponent on the right.");
    wrappedLine(signedClean(linearText(X(1), X(2)) + "=" + linearText(X(3) * EXP1, X(4) * EXP1)));
    explain("Since the bases are the same solve by equating the exponents.");
    printLine(signedClean(num(X(1)) + "x" + num(-X(3) * EXP1) + "x=" + num(X(4) * EXP1) + num(-X(2))));
    printLine(signedClean(num(X(1) - X(3) * EXP1) + "x=" + num(X(4) * EXP1 - X(2))));
    divideOut(X(1) - EXP1 * X(3), X(4) * EXP1 - X(2));
}

// A common logarithm (or a value made of them) as levels 3 to 5 show it: to four decimals, the
// places of a table, or to `places` decimals; no zero before the point.
std::string toPlaces(double value, int places)
{
    if (places == 4) return tenThousandths(value);
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    std::string out = text;
    if (out.rfind("0.", 0) == 0) out.erase(0, 1);
    else if (out.rfind("-0.", 0) == 0) out.erase(1, 1);
    return out;
}

// The places at which levels 3 to 5 show their logarithms: four, unless the last fraction, read
// back from the texts it shows at four places, divides out to another thousandth than the answer
// (.4771-10.1166 over 3.89075625191822 is -2.4775, not the answer -2.477); then the fewest
// further places at which it divides out to the answer. The answer stays the exact one.
int placesForAnswer(const std::function<double(int)>& quotientShown)
{
    int places = 4;
    while (places < 12 && ch09::rounded(quotientShown(places), thousandTH) != ANS) ++places;
    return places;
}

// The rounded answer beside the last quotient, half a row lower.
void answerBeside(const std::string& why)
{
    NEXTO();
    skipHALFline();
    printLine("=" + ANS);
    explain(why);
}

void powerEqualsSteps(bool negative)
{
    Amt = X(1);
    const std::string x = negative ? "-x" : "x";
    printLine(cleaned("log" + baseText() + sup(x) + "=log" + (negative ? hb : "") + numberText(Amt)));
    explain("Take the common log of each side of the equation.");
    printLine(cleaned(x + hb + "log" + baseText() + "=log" + numberText(Amt)));
    explain("Rewrite using the power property of logs.");
    printLine("\\x=\\" + std::string(negative ? "-" : "") + "log" + numberText(Amt) + "/log" + baseText() + "\\");
    explain("Solve for x.");
    const auto top = [negative](int places) { return toPlaces((negative ? -1 : 1) * log10Of(Amt), places); };
    const int places = placesForAnswer(
        [&top](int n) { return platform::Val(top(n)) / platform::Val(toPlaces(log10Of(BASE), n)); });
    v = "\\=\\" + top(places) + " / " + toPlaces(log10Of(BASE), places) + "\\";
    FILTER();
    NEXTO();
    PBOXprint();
    explain("Evaluate each common log.");
    answerBeside("Divide and round.");
}

// -log N to `places` decimals, written -0 when N is 1.
std::string minusLogOfN(int places)
{
    const std::string text = toPlaces(-log10Of(X(3)), places);
    return platform::Val(text) == 0 ? "-0" : text;
}

void linearExponentSteps()
{
    const std::string b = baseText();
    const std::string exponent = linearText(X(1), X(2));
    const std::string logB = hb + "log" + b;
    if (TIPE == 1) {
        printLine(signedClean("log" + b + sup(exponent) + "=log" + num(X(3))));
        explain("Take the common log of each side of the equation.");
        printLine(signedClean("(" + exponent + ")log" + b + "=log" + num(X(3))));
        explain("Rewrite using the power property of logs.");
        printLine(signedClean(num(X(1)) + "x" + logB + num(X(2)) + logB + "=log" + num(X(3))));
        explain("Distribute on the left side.");
        printLine(signedClean(num(X(1)) + "x" + logB + "=log" + num(X(3)) + num(-X(2)) + logB));
        explain("Transpose.");
        const std::string k = ch09::plusSigned(num(-X(2)));
        printLine("\\x=\\log" + num(X(3)) + k + logB + "/" + num(X(1)) + "log" + b + "\\");
        explain("Solve for x.");
        // The last fraction: log N, the rounded log b times -k, over m log b with all its digits.
        const std::string bottom = numberText(X(1) * log10Of(BASE));
        const auto product = [](int places) {
            return numberText(platform::Val(toPlaces(log10Of(BASE), places)) * -X(2));
        };
        const int places = placesForAnswer([&](int n) {
            return (platform::Val(toPlaces(log10Of(X(3)), n)) + platform::Val(product(n))) / platform::Val(bottom);
        });
        const std::string a = toPlaces(log10Of(X(3)), places), rb = toPlaces(log10Of(BASE), places);
        printLine(signedClean("\\=\\" + a + num(-X(2)) + "(" + rb + ")/" + num(X(1)) + "(" + rb + ")\\"));
        explain("Evaluate each common log.");
        printLine(signedClean("\\=\\" + a + product(places) + "/" + bottom + "\\"));
        explain("Simplify.");
    } else {
        printLine(signedClean("log" + b + sup(exponent) + "=log" + num(X(3)) + sup("x")));
        explain("Take the common log of each side of the equation.");
        printLine(signedClean("(" + exponent + ")log" + b + "=x" + hb + "log" + num(X(3))));
        explain("Rewrite using the power property of logs.");
        printLine(signedClean(num(X(1)) + "x" + logB + num(X(2)) + logB + "=x" + hb + "log" + num(X(3))));
        explain("Distribute on the left side.");
        printLine(signedClean(num(X(1)) + "x" + logB + "- x" + hb + "log" + num(X(3)) + "=" + num(-X(2)) + logB));
        explain("Transpose.");
        printLine(signedClean("x(" + num(X(1)) + logB + "-" + hb + "log" + num(X(3)) + ")=" + num(-X(2)) + logB));
        explain("Factor out the x on the left side");
        const std::string k = ch09::plusSigned(num(-X(2)));
        printLine("\\x=\\" + k + logB + "/" + num(X(1)) + "log" + b + "-log" + num(X(3)) + "\\");
        explain("Solve for x.");
        // Each simplified value is the product or the sum of the logarithms shown before it, so
        // that every line follows from the one above with the digits it shows.
        struct Shown {
            std::string rb, c3, a, b, d;
        };
        const auto shownAt = [](int n) {
            Shown t{toPlaces(log10Of(BASE), n), minusLogOfN(n), "", "", ""};
            t.a = plain(platform::Val(t.rb) * -X(2));
            t.b = plain(platform::Val(t.rb) * X(1));
            t.d = plain(platform::Val(t.b) + platform::Val(t.c3));
            return t;
        };
        const int places = placesForAnswer([&shownAt](int n) {
            const Shown t = shownAt(n);
            return platform::Val(t.a) / platform::Val(t.d);
        });
        const Shown t = shownAt(places);
        printLine(signedClean("\\x=\\" + num(-X(2)) + "(" + t.rb + ")/" + num(X(1)) + "(" + t.rb + ")" + t.c3 + "\\"));
        explain("Evaluate each common log.");
        printLine(signedClean("\\=\\" + t.a + "/" + t.b + t.c3 + "\\"));
        printLine(signedClean("\\=\\" + t.a + "/" + t.d + "\\"));
        explain("Simplify.");
    }
    answerBeside("Simplify both parts of the fraction and divide.");
}

// m times the solution x = (l - k) / (m - n), and that plus k, as number texts.
std::string productText(std::int32_t m)
{
    return numberText(static_cast<double>(m) * (X(4) - X(2)) / (X(1) - X(3)));
}
std::string argumentText(std::int32_t m, std::int32_t k)
{
    const std::int64_t bottom = X(1) - X(3);
    return numberText(static_cast<double>(static_cast<std::int64_t>(m) * (X(4) - X(2)) + k * bottom) / bottom);
}

void equalLogarithmsSteps()
{
    const std::string five(5, kHardBlank);
    colourLine(signedClean(logOfBase() + "R" + linearText(X(1), X(2)) + "D=" + logOfBase() + "R" +
                           linearText(X(3), X(4)) + "D"));
    wrappedLine(signedClean(linearText(X(1), X(2)) + "=" + linearText(X(3), X(4))));
    explain("Since the logs and bases are the same solve by equating the amounts.");
    printLine(signedClean(num(X(1)) + "x" + num(-X(3)) + "x=" + num(X(4)) + num(-X(2))));
    printLine(signedClean(num(X(1) - X(3)) + "x=" + num(X(4) - X(2))));
    if (X(1) - X(3) != 1) printLine(signedClean("x=" + num(X(4) - X(2)) + "\\" + num(X(1) - X(3))));
    Amt = static_cast<double>(X(4) - X(2)) / (X(1) - X(3));
    v = numberText(Amt);
    FILTER();
    PREV = v;
    if (X(1) - X(3) != 1) printLine("x=" + PREV);
    explain("Transpose, combine and divide.");
    skip1line();
    const std::string x = plain(Amt);
    explain("You can NOT take a log of a negative amount or zero. Substitute x=" + x +
            " into either of the 2 expressions in x to check for negative amounts (or zero).");
    wrappedLine(signedClean(linearText(X(1), X(2)) + five + platform::LTrim(num(X(3))) + "x" + num(X(4))));
    wrappedLine(signedClean(num(X(1)) + "(" + x + ")" + num(X(2)) + five + platform::LTrim(num(X(3))) + "(" + x + ")" +
                            num(X(4))));
    wrappedLine(signedClean(productText(X(1)) + num(X(2)) + five + platform::LTrim(productText(X(3))) + num(X(4))));
    colourLine("R" + platform::LTrim(argumentText(X(1), X(2))) + five + platform::LTrim(argumentText(X(3), X(4))) + "D");
    // The answer follows the values at once: with the quotient lines a further blank row would
    // take the solution past the bottom of the problem box.
    printLine("x=" + ANS);
    const std::int64_t sign = argumentAtSolution(X(1), X(2), X(3), X(4)).top;
    const std::string w = sign == 0 ? "a zero" : "a negative";
    if (ANS != "none")
        explain("Since neither expression evaluates to a negative (or zero), the answer is: x=" + ANS);
    else
        explain("Each amount is " + w + ". But, you can NOT take the log of " + w + ".Thus, the answer is 'none'");
}

void logarithmEqualsSteps()
{
    ZEROexp = "yes";
    ONEexp = "yes";
    const std::string power = numberText(ch09::basePower(EXP1));
    printLine(signedClean(baseText() + sup(num(EXP1)) + "=" + linearText(X(1), X(2))));
    explain("Rewrite as an exponential.");
    printLine(signedClean(power + "=" + linearText(X(1), X(2))));
    printLine(signedClean(linearText(X(1), X(2)) + "=" + power));
    explain("Simplify the exponential.");
    printLine(signedClean(num(X(1)) + "x=" + power + num(-X(2))));
    const std::string difference = numberText(ch09::basePower(EXP1) - X(2));
    printLine(signedClean(num(X(1)) + "x=" + difference));
    printLine(signedClean("x=" + difference + "\\" + num(X(1))));
    explain("Solve for x.");
    printLine("x=" + ANS);
    explain("Divide.");
}

// One root checked in the third column: the root, the amounts written out, their values, and
// REJECT when one of them is zero or negative. The right side stays the logarithm of N, as in
// the equation: the sum of the two logarithms is log N, not N.
void checkRoot(std::int32_t root, std::int32_t first, std::int32_t second, const std::string& n, bool lastClean)
{
    const std::string r = num(root);
    const std::string logN = "=log" + hb + platform::LTrim(n);
    printLine(G(1) + "=" + r);
    if (TIPE == 1)
        printLine(signedClean("log" + hb + "{" + r + num(c(5)) + "}+log" + hb + "{" + r + num(c(6)) + "}" + logN));
    else
        printLine(signedClean("log" + hb + "{" + r + "}+log" + hb + "{" + r + num(c(5)) + "}" + logN));
    const std::string values = "log" + hb + num(first) + "+log" + hb + num(second) + logN;
    printLine(lastClean ? cleaned(values) : values);
    if (first <= 0 || second <= 0) printLine("REJECT" + r);
}

void sumOfLogarithmsSteps()
{
    const std::int32_t firstRow = pbY;
    ZEROexp = "yes";
    ONEexp = "yes";
    const std::string n = num(TIPE == 1 ? c(6) * c(5) - c(4) * c(2) : -c(4) * c(2));
    if (TIPE == 1) {
        p = "(" + letterWith(c(5)) + ")";
        Q = "(" + letterWith(c(6)) + ")";
        printLine("log" + hb + p + Q + "=log" + n);
        explain("Combine the logs on the left.");
        printLine(signedClean(p + Q + "=" + n));
        explain("Since the logs are the same equate the amounts.");
        PREV = G(1) + SQUARE + num(c(6) + c(5)) + G(1) + num(c(6) * c(5));
        printLine(signedClean(PREV + "=" + n));
        explain(" Clear the parentheses. Multiply the binomials.");
        printLine(signedClean(PREV + num(c(4) * c(2) - c(6) * c(5)) + "=0"));
        explain(" Get the equation =0. Transpose the constant term from the right side.");
        printLine(signedClean(G(1) + SQUARE + num(c(4) + c(2)) + G(1) + num(c(4) * c(2)) + "=0"));
        explain(" Combine on the left side.");
    } else {
        p = signedClean(G(1));
        Q = "(" + signedClean(G(1) + num(c(5))) + ")";
        printLine(signedClean("log" + hb + p + Q + "=log" + n));
        explain("Combine the logs on the left.");
        printLine(signedClean(p + Q + "=" + n));
        explain("Since the logs are the same equate the amounts.");
        PREV = G(1) + SQUARE + num(c(5)) + G(1);
        printLine(signedClean(PREV + "=" + n));
        explain(" Clear the parentheses. Multiply the binomials.");
        printLine(signedClean(PREV + num(c(4) * c(2)) + "=0"));
        explain(" Get the equation =0. Transpose the constant term from the right side.");
    }
    printLine(signedClean(FACTOR1 + FACTOR2 + "=0"));
    explain("Factor the trinomial.");
    CENTER = "tab1";
    printLine(cleaned(cleaned(FACTOR1) + "=0"));
    NEXTO();
    CENTER = "tab2";
    printLine(cleaned(std::string(3, kHardBlank) + cleaned(FACTOR2) + "=0"));
    explain(" Put each factor equal to zero.");
    CENTER = "tab1";
    printLine(cleaned(G(1) + "=" + num(-c(2))));
    NEXTO();
    CENTER = "tab2";
    printLine(cleaned(std::string(4, kHardBlank) + G(1) + "=" + num(-c(4))));
    explain("Solve for " + G(1));
    // The check goes in a third column from the solution's first row, below the statement's bar.
    CENTER = "tab3";
    pbY = firstRow;
    const bool one = TIPE == 1;
    checkRoot(-c(2), one ? c(5) - c(2) : -c(2), one ? c(6) - c(2) : c(5) - c(2), n, true);
    skip1line();
    checkRoot(-c(4), one ? c(5) - c(4) : -c(4), one ? c(6) - c(4) : c(5) - c(4), n, false);
    skip1line();
    printLine("answer=" + ANS);
    explain("Replace the variable with each solution. Reject a solution if it would mean the logarithm of a "
            "negative number.");
}

}  // namespace

void howtoa907()
{
    CENTER = "tab.5";
    switch (level) {
    case 1: sameBaseSteps(); break;
    case 2: powerBaseSteps(); break;
    case 3: powerEqualsSteps(false); break;
    case 4: powerEqualsSteps(true); break;
    case 5: linearExponentSteps(); break;
    case 6: equalLogarithmsSteps(); break;
    case 7: logarithmEqualsSteps(); break;
    case 8: sumOfLogarithmsSteps(); break;
    default: break;
    }
    ch09::endSolution();
    ZEROexp = "";
    ONEexp = "";
}

}  // namespace vovevez
