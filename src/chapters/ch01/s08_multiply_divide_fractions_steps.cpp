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

// The factors 1..`factors` in tall parentheses, from G(1)...
std::string factorsLine(int factors)
{
    std::string line = "\\(!\\" + G(1) + "\\)!";
    for (int f = 2; f <= factors; ++f) line += "\\(!\\" + G(f) + "\\)!";
    return line + "\\";
}

// G(1)..G(factors) from the current numbers; the pair of `step` divided by `g`, and marked with
// the step's colour, the division sign and `g` when `marked`.
void factorTexts(const CancelStep& step, int factors, std::int32_t g, bool marked)
{
    auto number = [&](std::int32_t value, bool cancelled) {
        if (!cancelled) return digitsText(value);
        if (!marked) return digitsText(value / g);
        return digitsText(value) + step.colour + DIV + digitsText(g) + "D";
    };
    for (int f = 1; f <= factors; ++f)
        G(f) = number(numeratorOf(f), f == step.top) + "/" + number(denominatorOf(f), f == step.bottom);
}

// Runs one cancel step over `factors` factors; `third` is the unchanged third factor that the
// two-factor steps show after the line (empty for none).
void cancelStep(const CancelStep& step, int factors, const std::string& third)
{
    std::int32_t& m = numeratorOf(step.top);
    std::int32_t& n = denominatorOf(step.bottom);
    i1 = m;
    i2 = n;
    findGCD2();
    if (gcf != "yes") return;
    const std::int32_t g = GCD;
    const std::string thirdPart = third.empty() ? "" : "(!\\" + third + "\\)!\\";
    factorTexts(step, factors, g, true);
    std::string line = factorsLine(factors) + thirdPart;
    factorTexts(step, factors, g, false);
    line += "=" + factorsLine(factors) + thirdPart;
    fraction_products::columnLine(line, 1, true, true);
    explain(step.message + digitsText(g));
    m /= g;
    n /= g;
    FLAG1 = "yes";
}

}  // namespace

void CANCELpairs()
{
    static const CancelStep steps[] = {
        {1, 1, "Rb", " In the 1st fraction, divide each term by "},
        {2, 2, "R", "In the 2nd fraction, divide each term by "},
        {1, 2, "Rg", " Divide the 1st numerator and the 2nd denominator by "},
        {2, 1, "Rb", "Divide the 2nd numerator and the 1st denominator by "},
    };
    FLAG1.clear();
    for (const CancelStep& step : steps) cancelStep(step, 2, G(3));
}

void CANCELthird()
{
    static const CancelStep steps[] = {
        {3, 3, "Rb", " In the 3rd fraction, divide each term by "},
        {1, 3, "Rb", " Divide the 1st numerator and the 3rd denominator by "},
        {3, 1, "Rb", "Divide the 3rd numerator and the 1st denominator by "},
        {2, 3, "Rb", " Divide the 2nd numerator and the 3rd denominator by "},
        {3, 2, "Rb", "Divide the 3rd numerator and the 2nd denominator by "},
    };
    for (const CancelStep& step : steps) cancelStep(step, 3, "");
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
