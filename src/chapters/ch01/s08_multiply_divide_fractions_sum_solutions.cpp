// Section 1.8, the worked solutions of levels 7 and 8, whose problems hold sums. Level 7 follows
// the order of operations in two columns: what comes first (the sum in parentheses, or the
// product or quotient) below the problem, the rest from the top of the middle column. Level 8
// turns the complex fraction into a division of its two sums, laid out side by side: the
// rewritten fractions along the top, the two additions below, the multiplication under the
// division in the middle column.
#include <cstdint>
#include <numeric>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "core/fractions.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::fraction_products {

namespace {

using ch01::digitsText;
using ch01::explain;
using platform::Str;

// The size of level 7's first lines and of its sums; level 8 adds at the normal size.
constexpr double largeSize = 1.5;
constexpr double normalSize = 1;

std::string digitsFraction(std::int32_t numerator, std::int32_t denominator)
{
    return digitsText(numerator) + "/" + digitsText(denominator);
}

std::string signedFraction(std::int32_t numerator, std::int32_t denominator)
{
    return Str(numerator) + "/" + Str(denominator);
}

// "\first\operation\second\"
std::string operation(const std::string& first, const std::string& sign, const std::string& second)
{
    return "\\" + first + "\\" + sign + "\\" + second + "\\";
}

// G(first) and G(second) in tall parentheses side by side: a product.
std::string twoFactors(int first = 1, int second = 2)
{
    return "\\(!\\" + G(first) + "\\)!" + "\\(!\\" + G(second) + "\\)!\\";
}

void setFirst(std::int32_t numerator, std::int32_t denominator)
{
    a1 = numerator;
    b1 = denominator;
}

void setSecond(std::int32_t numerator, std::int32_t denominator)
{
    a2 = numerator;
    b2 = denominator;
}

// The text rows that COMBINEfractions fills at `size` for two fractions with these
// denominators: the raised fractions and the fractions over the common denominator unless both
// already have it, then the numerators together.
double combineRows(std::int32_t first, std::int32_t second, double size)
{
    const std::int32_t least = std::lcm(first, second);
    return 2 * size * (first == least && second == least ? 1 : 3);
}

// The rows of a cancel-and-multiply with the factors a1/b1, a2/b2 as they stand.
double productRows() { return 2.0 * static_cast<double>(cancelLinesAhead(false).size()) + 2; }

// The rows of the last line, "answer = ", two lines below a line of `size`.
double answerRows(double size) { return 2 * size + 1; }

// A line at the top of the middle column: beside the problem, or on the first row below it once
// the solution's first column stands there.
void printAtTop(const std::string& text)
{
    pbY = platform::CLng(problemBoxTopRow());
    CENTER = "tab3";
    columnLine(text);
}

// a1/b1 plus a2/b2 over their least common denominator; the sum in N0/D0.
void combine(double size)
{
    d1 = b1;
    d2 = b2;
    findLCD();
    COMBINEfractions(size);
}

// The two factors a1/b1 and a2/b2 cancelled and multiplied across.
void cancelAndMultiply(bool finalEnding)
{
    G(3).clear();
    CANCELpairs();
    MULTacross(finalEnding);
}

// Types 1 and 2: (F1 + F2) times or divided by F3. The sum first, then the product at the top.
void sumThenThird()
{
    openColumn(beforeColumn("tab3"), combineRows(Y(1), Y(2), largeSize), pbY);
    setFirst(X(1), Y(1));
    setSecond(X(2), Y(2));
    combine(largeSize);

    const bool product = TIPE == 1;
    setFirst(N0, D0);
    if (product) setSecond(X(3), Y(3));
    else setSecond(Y(3), X(3));
    openColumn(boxRightEdge(), 3 + (product ? 0 : 2) + productRows() + answerRows(normalSize), problemBoxTopRow(),
               cancelLinesAhead(false), "tab3");
    if (product) {
        G(1) = digitsFraction(N0, D0);
        printAtTop(operation(G(1), DOT, G(3)));
        explain("Now, multiply by the 3rd fraction.");
        skip1line();
    } else {
        G(1) = signedFraction(N0, D0);
        printAtTop(operation(G(1), DIV, G(3)));
        explain("Now, divide by the 3rd fraction.");
        skip1line();
        G(2) = signedFraction(a2, b2);
        columnLine(twoFactors(), 1, false, true);
        explain("Invert the SECOND fraction and multiply.");
    }
    cancelAndMultiply(true);
}

// Types 5 and 6: F1 times or divided by (F2 + F3). The sum first, then the product at the top.
void firstThenSum()
{
    const bool product = TIPE == 5;
    openColumn(beforeColumn("tab3"), 3 + combineRows(Y(2), Y(3), largeSize), pbY);
    G(0) = G(1);
    columnLine(operation(G(2), SIGNe(7), G(3)), largeSize);
    explain(product ? "First combine, then multiply." : "First combine, then divide.");
    setFirst(X(2), Y(2));
    setSecond(X(3), Y(3));
    combine(largeSize);

    // The sum again, from the two fractions, reduced when it can be.
    setFirst(X(1), Y(1));
    setSecond(X(2) * Y(3) + X(3) * Y(2), Y(2) * Y(3));
    N0 = a2;
    D0 = b2;
    REDUCEit();
    if (!REDUCE.empty()) setSecond(N0, D0);
    const std::string sum = digitsFraction(a2, b2);
    if (!product) SWAP(a2, b2);
    openColumn(boxRightEdge(), 3 + (product ? 0 : 3) + productRows() + answerRows(normalSize), problemBoxTopRow(),
               cancelLinesAhead(false), "tab3");
    if (!product) SWAP(a2, b2);
    printAtTop(operation(G(0), product ? DOT : DIV, sum));
    if (product) {
        explain("Now, multiply by the 1st fraction.");
        skip1line();
    } else {
        explain("Now, divide with the 1st fraction.");
        skip1line();
        SWAP(a2, b2);
        columnLine(operation(G(0), DOT, digitsFraction(a2, b2)));
        explain("Invert the second fraction and multiply.");
        skip1line();
    }
    cancelAndMultiply(true);
}

// Types 3, 4, 7 and 8: the product or quotient first, then its sum with the remaining fraction
// at the top.
void productThenSum()
{
    const bool productFirst = TIPE == 3 || TIPE == 8;  // the product is the sum's first term
    const bool quotient = TIPE == 7 || TIPE == 8;
    switch (TIPE) {
    case 3: setFirst(X(1), Y(1)); setSecond(X(2), Y(2)); break;
    case 4: setFirst(X(2), Y(2)); setSecond(X(3), Y(3)); break;
    case 7: setFirst(X(2), Y(2)); setSecond(Y(3), X(3)); break;
    default: setFirst(X(1), Y(1)); setSecond(Y(2), X(2)); break;
    }
    openColumn(beforeColumn("tab3"), 3 + (quotient ? 2 : 0) + productRows(), pbY, cancelLinesAhead(false));
    switch (TIPE) {
    case 3:
        columnLine(operation(G(1), DOT, G(2)), largeSize);
        explain("First multiply, then combine.");
        a3 = X(3);
        b3 = Y(3);
        G(0) = G(3);
        break;
    case 4:
        columnLine(operation(G(2), DOT, G(3)), largeSize);
        explain("First multiply, then combine.");
        G(0) = G(1);
        break;
    case 7:
        columnLine(operation(G(2), DIV, G(3)), largeSize);
        explain("First divide, then combine.");
        a3 = Y(3);
        b3 = X(3);
        G(3) = signedFraction(a3, b3);
        columnLine(twoFactors(2, 3), 1, false, true);
        explain("Invert the SECOND fraction and multiply.");
        G(0) = G(1);
        break;
    default:  // type 8
        columnLine(operation(G(1), DIV, G(2)), largeSize);
        explain("First divide, then combine.");
        G(2) = signedFraction(Y(2), X(2));
        columnLine(twoFactors(), 1, false, true);
        explain("Invert the SECOND fraction and multiply.");
        a3 = X(3);
        b3 = Y(3);
        G(0) = G(3);
        break;
    }
    cancelAndMultiply(false);
    // The product of the cancelled factors is in lowest terms.
    if (productFirst) {
        setFirst(a1 * a2, b1 * b2);
        setSecond(a3, b3);
    } else {
        setSecond(a1 * a2, b1 * b2);
        setFirst(X(1), Y(1));
    }
    d1 = b1;
    d2 = b2;
    findLCD();
    openColumn(boxRightEdge(), 3 + combineRows(b1, b2, largeSize) + answerRows(largeSize), problemBoxTopRow());
    if (productFirst) {
        printAtTop(operation(digitsFraction(a1, b1), SIGNe(7), G(0)));
        explain("Now, combine with the 3rd fraction.");
    } else {
        printAtTop(operation(G(0), SIGNe(7), digitsFraction(a2, b2)));
        explain("Now, combine with the 1st fraction.");
    }
    skip1line();
    COMBINEfractions(largeSize);
}

// The last line of levels 7 and 8: the answer, two lines below, in the middle column.
void answerLine()
{
    skip2lines();
    CENTER = "tab3";
    columnLine("answer = " + ANS);
}

}  // namespace

void sumAndProductPath()
{
    switch (TIPE) {
    case 1:
    case 2: sumThenThird(); break;
    case 5:
    case 6: firstThenSum(); break;
    default: productThenSum(); break;
    }
    answerLine();
}

void complexFractionPath()
{
    // The rewritten complex fraction: at the top, clear of the problem.
    if (k(1) != 0 || k(2) != 0 || k(3) != 0 || k(4) != 0) {
        pbY = 0;
        skipHALFline();
        openColumn(beforeColumn("tab2.5"), 5, pbY);
        placeColumnClearOf("tab1.5", rightOfText(LFface->pbox.ScaleHeight()));
        columnLine(THING);
        explain("Change mixed numbers to fractions.");
    }
    // The four numbers as fractions, and the least common denominator of each pair.
    std::int32_t* const numerators[] = {&a1, &a2, &a3, &a4};
    std::int32_t* const denominators[] = {&b1, &b2, &b3, &b4};
    for (int n = 1; n <= 4; ++n) {
        *numerators[n - 1] = k(n) * Y(n) + X(n);
        *denominators[n - 1] = Y(n);
    }
    d1 = Y(1);
    d2 = Y(2);
    findLCD();
    Lcd1 = LCD;
    Least1 = LEAST;
    d1 = Y(3);
    d2 = Y(4);
    findLCD();
    Lcd2 = LCD;
    Least2 = LEAST;

    // The numerator's sum and the denominator's sum start on the same row, side by side.
    LCD = Lcd1;
    LEAST = Least1;
    explain("First, combine the fractions in the numerator.");
    skip1line();
    const std::int32_t sumsRow = pbY;
    CENTER = "";
    openColumn(beforeColumn("tab2"), combineRows(b1, b2, normalSize), sumsRow);
    COMBINEfractions(normalSize);
    G(1) = signedFraction(N0, D0);
    n1 = static_cast<std::int16_t>(N0);
    d1 = D0;

    setFirst(a3, b3);
    setSecond(a4, b4);
    CENTER = "tab2";
    pbY = sumsRow;
    LCD = Lcd2;
    LEAST = Least2;
    explain("Now, combine the fractions in the denominator.");
    openColumn(beforeColumn("tab3"), combineRows(b1, b2, normalSize), sumsRow);
    COMBINEfractions(normalSize);
    G(2) = signedFraction(N0, D0);
    n2 = static_cast<std::int16_t>(N0);
    d2 = D0;

    // The complex fraction of the two sums, on the first row below the problem, clear of the sums
    // beside it.
    pbY = platform::CLng(problemBoxTopRow());
    skipHALFline();
    openColumn(beforeColumn("tab3"), 5, pbY);
    placeColumnClearOf("tab2.5", rightOfText(LFface->pbox.ScaleHeight(), pbY));
    columnLine("\\" + G(1) + "\\cf\\" + G(2) + "\\");

    // The upper sum divided by the lower one, then times its reciprocal.
    setFirst(n1, d1);
    setSecond(d2, n2);
    G(1) = signedFraction(a1, b1);
    G(2) = signedFraction(b2, a2);
    // The division's column keeps clear of the complex fraction, which the sums beside it may have
    // pushed into the room before the column.
    const double top = problemBoxTopRow();
    openColumn(boxRightEdge(), 4 + productRows() + answerRows(normalSize), top, cancelLinesAhead(false), "tab3",
               clearOfLastLine("tab3"));
    pbY = platform::CLng(top);
    CENTER = "tab3";
    columnLine("\\(!\\" + G(1) + "\\)!" + "\\" + DIV + "\\(!\\" + G(2) + "\\)!\\", 1, false, true);
    explain("Rewrite the complex fraction as a division problem.");
    G(2) = signedFraction(a2, b2);
    columnLine(twoFactors(), 1, false, true);
    explain("Invert the SECOND fraction and multiply.");
    G(3).clear();
    CENTER = "tab3";
    CANCELpairs();
    MULTacross();
    answerLine();
}

}  // namespace vovevez::fraction_products
