// Section 1.8, the step blocks of the worked solution: cancelling common factors one pair at a
// time, multiplying two or three fractions across, and adding two fractions over their least
// common denominator. Each cancellation is one line in the problem box, the factors with the
// cancelled numbers marked, "=" and the factors after the division, and one explanation.
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/fraction_forms.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch01::digitsText;
using ch01::explain;
using platform::Str;

std::string digitsFraction(std::int32_t numerator, std::int32_t denominator)
{
    return digitsText(numerator) + "/" + digitsText(denominator);
}

// A widely spaced "=" segment: two hard blanks on each side and a blank.
const std::string equalsPiece = "\\``=`` \\";

std::int32_t& numeratorOf(int factor) { return factor == 1 ? a1 : factor == 2 ? a2 : a3; }
std::int32_t& denominatorOf(int factor) { return factor == 1 ? b1 : factor == 2 ? b2 : b3; }

// One cancel step: the numerator of factor `top` against the denominator of factor `bottom`.
struct CancelStep {
    int top;
    int bottom;
    const char* colour;
    const char* message;
};

const CancelStep pairSteps[] = {
    {1, 1, "Rb", " In the 1st fraction, divide each term by "},
    {2, 2, "R", "In the 2nd fraction, divide each term by "},
    {1, 2, "Rg", " Divide the 1st numerator and the 2nd denominator by "},
    {2, 1, "Rb", "Divide the 2nd numerator and the 1st denominator by "},
};

const CancelStep thirdSteps[] = {
    {3, 3, "Rb", " In the 3rd fraction, divide each term by "},
    {1, 3, "Rb", " Divide the 1st numerator and the 3rd denominator by "},
    {3, 1, "Rb", "Divide the 3rd numerator and the 1st denominator by "},
    {2, 3, "Rb", " Divide the 2nd numerator and the 3rd denominator by "},
    {3, 2, "Rb", "Divide the 3rd numerator and the 2nd denominator by "},
};

// The numbers of up to three factors (entries 1 to 3).
struct Factors {
    std::int32_t top[4];
    std::int32_t bottom[4];
};

Factors currentFactors() { return {{0, a1, a2, a3}, {0, b1, b2, b3}}; }

// The greatest common factor of a step's pair, 0 when there is none above 1.
std::int32_t commonFactorOf(const Factors& factors, const CancelStep& step)
{
    i1 = factors.top[step.top];
    i2 = factors.bottom[step.bottom];
    findGCD2();
    return gcf == "yes" ? GCD : 0;
}

// The text of factor f: the pair of `step` divided by `g`, or marked with the step's colour, the
// division sign and `g` when `marked`.
std::string factorText(const Factors& factors, int f, const CancelStep& step, std::int32_t g, bool marked)
{
    auto number = [&](std::int32_t value, bool cancelled) {
        if (!cancelled) return digitsText(value);
        if (!marked) return digitsText(value / g);
        return digitsText(value) + step.colour + DIV + digitsText(g) + "D";
    };
    return number(factors.top[f], f == step.top) + "/" + number(factors.bottom[f], f == step.bottom);
}

// The factors 1..`count` in tall parentheses.
std::string factorsLine(const Factors& factors, int count, const CancelStep& step, std::int32_t g, bool marked)
{
    std::string line;
    for (int f = 1; f <= count; ++f) line += "\\(!\\" + factorText(factors, f, step, g, marked) + "\\)!";
    return line + "\\";
}

// A cancel step's line: the factors with the pair marked, "=", the factors after the division;
// `third`, when not empty, is the unchanged third factor that the two-factor steps show after
// each half.
std::string cancelLine(const Factors& factors, int count, const CancelStep& step, std::int32_t g,
                       const std::string& third)
{
    const std::string thirdPart = third.empty() ? "" : "(!\\" + third + "\\)!\\";
    return factorsLine(factors, count, step, g, true) + thirdPart + "=" + factorsLine(factors, count, step, g, false) +
           thirdPart;
}

// Runs the steps over `count` factors.
template <std::size_t N>
void cancelSteps(const CancelStep (&steps)[N], int count, const std::string& third)
{
    for (const CancelStep& step : steps) {
        const Factors factors = currentFactors();
        const std::int32_t g = commonFactorOf(factors, step);
        if (g == 0) continue;
        const std::string line = cancelLine(factors, count, step, g, third);
        // G(1)..G(count) keep the factors after the division.
        for (int f = 1; f <= count; ++f) G(f) = factorText(factors, f, step, g, false);
        fraction_products::columnLine(line, 1, true, true);
        explain(step.message + digitsText(g));
        numeratorOf(step.top) /= g;
        denominatorOf(step.bottom) /= g;
        FLAG1 = "yes";
    }
}

// The lines that the steps will show, worked out on `factors`, which they divide.
template <std::size_t N>
void linesAhead(const CancelStep (&steps)[N], int count, const std::string& third, Factors& factors,
                std::vector<std::string>& lines)
{
    for (const CancelStep& step : steps) {
        const std::int32_t g = commonFactorOf(factors, step);
        if (g == 0) continue;
        lines.push_back(cancelLine(factors, count, step, g, third));
        factors.top[step.top] /= g;
        factors.bottom[step.bottom] /= g;
    }
}

}  // namespace

void CANCELpairs()
{
    FLAG1.clear();
    cancelSteps(pairSteps, 2, G(3));
}

void CANCELthird() { cancelSteps(thirdSteps, 3, ""); }

std::vector<std::string> fraction_products::cancelLinesAhead(bool third, const std::string& unchangedThird)
{
    const std::int32_t keepI1 = i1, keepI2 = i2, keepGCD = GCD;
    const std::string keepGcf = gcf, keepV = v;
    Factors factors = currentFactors();
    std::vector<std::string> lines;
    linesAhead(pairSteps, 2, unchangedThird, factors, lines);
    if (third) linesAhead(thirdSteps, 3, "", factors, lines);
    i1 = keepI1;
    i2 = keepI2;
    GCD = keepGCD;
    gcf = keepGcf;
    v = keepV;
    return lines;
}

void MULTacross(bool finalEnding)
{
    using namespace fraction_products;
    const std::string products =
        "\\(!\\" + Str(a1) + DOT + Str(a2) + "/" + Str(b1) + DOT + Str(b2) + "\\" + "\\)!\\";
    p = digitsText(a1 * a2) + "/" + digitsText(b1 * b2);
    const std::string product = equalsPiece + p + "\\";
    // The answer beside the product, half a line lower, and its explanation.
    std::string answer, message;
    if (finalEnding) {
        if (ANS == "0") {
            answer = " = 0";
            message = "0 divided by any number (except 0) equals 0.";
        } else if (ANS == "undefined") {
            answer = " = undefined";
            message = "When 0 appears in the denominator the quotient is 'undefined.'";
        } else if (!WholeNum.empty()) {
            answer = " = " + ANS;
            message = "Change to a whole number.";
        } else if (!Mixed.empty()) {
            answer = " = " + ANS;
            message = "Change to a mixed number.";
        }
    }
    std::vector<std::string> row = {products, product};
    if (!answer.empty()) row.push_back(answer);
    fitRow(row);
    columnLine(products, 1, false, true);
    explain("  Multiply across the numerators.  Multiply across the denominators.");
    besideLine(product);
    explain("  Simplify.");
    if (!answer.empty()) {
        besideLine(answer, 1, false, 0.5);
        explain(message);
    }
    endRow();
}

std::vector<std::string> MULT3acrossLines()
{
    return {equalsPiece + "(!\\" + Str(X(1)) + DOT + Str(X(2)) + DOT + Str(X(3)) + "/" + Str(Y(1)) + DOT + Str(Y(2)) +
                DOT + Str(Y(3)) + "\\" + "\\)!\\",
            equalsPiece + digitsText(X(1) * X(2) * X(3)) + "/" + digitsText(Y(1) * Y(2) * Y(3)) + "\\", " = " + ANS};
}

void MULT3across()
{
    using fraction_products::besideLine;
    const std::vector<std::string> lines = MULT3acrossLines();
    besideLine(lines[0]);
    explain("  Multiply across the numerators.  Multiply across the denominators.");
    p = digitsText(X(1) * X(2) * X(3)) + "/" + digitsText(Y(1) * Y(2) * Y(3));
    besideLine(lines[1]);
    besideLine(lines[2], 1, false, 0.5);
    explain("  Simplify.");
}

void COMBINEfractions(double scale)
{
    using namespace fraction_products;
    const std::string& sign = SIGNe(6);
    if (b1 != LEAST || b2 != LEAST) {
        const std::string mark1 = ch01::raisingMark(b1, LEAST);
        const std::string mark2 = ch01::raisingMark(b2, LEAST);
        columnLine("\\\\" + digitsText(a1) + mark1 + "/" + digitsText(b1) + mark1 + "\\" + sign + "\\" +
                       digitsText(a2) + mark2 + "/" + digitsText(b2) + mark2 + "\\",
                   scale, true);
        explain("Combine the fractions.");
        columnLine("\\" + digitsText(a1 * LEAST / b1) + "/" + LCD + "\\" + sign + "\\" + digitsText(a2 * LEAST / b2) +
                       "/" + LCD + "\\",
                   scale);
        explain(" Combine the whole parts and the fractions.");
    }
    AMT1 = c(3) * a1 * LEAST / b1;
    AMT2 = c(6) * a2 * LEAST / b2;
    v = "\\" + digitsText(AMT1) + Str(AMT2) + "/" + LCD + "\\";
    blank2PLUS();
    FILTER();
    const std::string together = v;
    const std::string sum = "\\=\\" + digitsText(AMT1 + AMT2) + "/" + LCD + "\\";
    // The sum and its reduced form stand beside the numerators put together.
    const std::int32_t common = std::gcd(AMT1 + AMT2, LEAST);
    std::vector<std::string> row = {together, sum};
    if (common > 1) row.push_back("\\=\\" + digitsFraction((AMT1 + AMT2) / common, LEAST / common) + "\\");
    fitRow(row, scale);
    columnLine(together, scale);
    explain(" Put the numerators together over the LCD using the  sign between the fractions.");
    besideLine(sum, scale);
    explain(" Combine the numerators. ");
    N0 = AMT1 + AMT2;
    D0 = static_cast<std::int32_t>(platform::Val(LCD));
    REDUCEit();
    if (!REDUCE.empty()) {
        p = digitsText(N0) + "/" + digitsText(D0);
        besideLine("\\=\\" + p + "\\", scale);
        explain("Reduce.");
    }
    endRow();
}

}  // namespace vovevez
