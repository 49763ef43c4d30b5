// Section 1.8, the worked solution: the school method for products. Mixed and whole numbers
// become fractions, a division becomes a multiplication by the reciprocal of the divisor, every
// common factor of a numerator and a denominator is cancelled, the fractions are multiplied
// across, and the product is written as a whole or mixed number when it is one. Levels 7 and 8,
// whose problems hold sums, are played by the paths of the solution's second file.
#include <cstdint>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace fraction_products {

namespace {

using ch01::explain;
using platform::Str;

std::string fractionText(std::int32_t numerator, std::int32_t denominator)
{
    return Str(numerator) + "/" + Str(denominator);
}

// G(1) and G(2) side by side in tall parentheses, with `between` between them.
std::string twoFactors(const std::string& between = "")
{
    return "\\(!\\" + G(1) + "\\)!" + between + "\\(!\\" + G(2) + "\\)!\\";
}

// One column under the problem for `lines` lines of fractions besides the cancel steps of the
// two factors.
void columnUnderProblem(int lines)
{
    const std::vector<std::string> cancelLines = cancelLinesAhead(false);
    openColumn(boxRightEdge(), 2.0 * (lines + static_cast<double>(cancelLines.size())), pbY, cancelLines);
}

// Level 2: a factor 0, a denominator 0, or a whole number written over 1.
void specialFactorsPath()
{
    switch (TIPE) {
    case 3:
    case 7:
        G(1) = Str(n1 * X(1)) + "/1";
        G(2) = fractionText(X(2), n1 * Y(2));
        break;
    case 4:
    case 8:
        skip1line();
        G(1) = fractionText(X(1), n1 * Y(1));
        G(2) = Str(n1 * X(2)) + "/1";
        break;
    default:  // a numerator or a denominator 0: only the product
        skip1line();
        openColumn(boxRightEdge(), 2, pbY);
        MULTacross();
        return;
    }
    columnUnderProblem(2);
    columnLine(twoFactors(), 1, false, true);
    explain("Rewrite with a denominator = 1");
    CANCELpairs();
    MULTacross();
}

void threeFractionPath()
{
    const std::vector<std::string> cancelLines = cancelLinesAhead(true, G(3));
    openColumn(boxRightEdge(), 2.0 * static_cast<double>(cancelLines.size()) + 2.5, pbY, cancelLines);
    CANCELpairs();
    CANCELthird();
    if (FLAG1.empty()) explain("No cancelling is possible !!");
    skipHALFline();
    CENTER = "tab1.5";
    X(1) = a1;
    X(2) = a2;
    X(3) = a3;
    Y(1) = b1;
    Y(2) = b2;
    Y(3) = b3;
    // The factors after cancelling and the products beside them make one row.
    const std::string factors = "\\(!\\" + G(1) + "\\)!\\" + "\\(!\\" + G(2) + "\\)!\\" + "\\(!\\" + G(3) + "\\)!\\";
    std::vector<std::string> row = MULT3acrossLines();
    row.insert(row.begin(), factors);
    fitRow(row);
    columnLine(factors, 1, false, true);
    explain(" Simplify.");
    MULT3across();
    endRow();
}

}  // namespace

void productPath()
{
    switch (level) {
    case 2: specialFactorsPath(); return;
    case 3: threeFractionPath(); return;
    case 4:
        columnUnderProblem(2);
        G(1) = fractionText(a1, b1);
        G(2) = fractionText(a2, b2);
        columnLine(twoFactors("\\"), 1, false, true);
        explain("Change each mixed number to a fraction.");
        break;
    case 5:
        columnUnderProblem(2);
        G(2) = fractionText(a2, b2);
        columnLine(twoFactors(), 1, false, true);
        explain("Invert the SECOND fraction and multiply.");
        break;
    case 6:
        columnUnderProblem(3);
        G(1) = fractionText(a1, b1);
        G(2) = fractionText(b2, a2);
        columnLine(twoFactors("\\" + DIV), 1, false, true);
        explain("Change each mixed number to a fraction.");
        G(2) = fractionText(a2, b2);
        columnLine(twoFactors(), 1, false, true);
        explain("Invert the SECOND fraction and multiply.");
        break;
    default:  // level 1: the product as the problem shows it
        columnUnderProblem(1);
        break;
    }
    CANCELpairs();
    if (FLAG1.empty()) explain("No cancelling is possible !!!");
    MULTacross();
}

}  // namespace fraction_products

void howtoa108()
{
    skip1line();
    switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: fraction_products::productPath(); break;
    case 7: fraction_products::sumAndProductPath(); break;
    case 8: fraction_products::complexFractionPath(); break;
    default: break;
    }
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
