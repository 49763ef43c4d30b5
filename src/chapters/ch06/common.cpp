/*
 * Draws the random numbers of the chapter's problems, writes them as radical texts and prints
 * solution rows. The numbers land in shared variables such as X, k1 and AMT1, so each new draw
 * overwrites the last. Several text helpers load the shared v, run an editing routine on it and
 * return v, which means a caller's own v does not survive them. For a binomial problem the order
 * is drawBinomialNumbers, then shapeBinomials with TIPE already set, then binomialText.
 */
#include "chapters/ch06/common.h"

#include <algorithm>

#include "boxes/box_renderers.h"
#include "core/filter.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch06 {

namespace {

constexpr platform::Color red = 255;
constexpr platform::Color black = 0;

}  // namespace

std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance)
{
    const std::int32_t value = randomWhole(lowest, highest);
    return platform::Rnd() < chance ? -value : value;
}

std::int32_t randomBaseRadicand()
{
    k1 = randomWhole(1, 3);
    return "235"[k1 - 1] - '0';
}

void drawRadicalNumbers()
{
    X(0) = randomWhole(2, 9);
    redrawWhile(RedrawRule::keepAnswerRight, [] { X(2) = randomWhole(2, 9); }, [] { return X(2) == X(0); });
    X(1) = randomBaseRadicand();
    // The two radicands must differ, or terms meant to be unlike could be combined.
    redrawWhile(RedrawRule::keepAnswerRight, [] { X(3) = randomBaseRadicand(); }, [] { return X(3) == X(1); });
    AMT1 = randomSigned(2, 10, 0.2);
    AMT2 = randomSigned(2, 10, 0.8);
    amt3 = randomSigned(2, 10, 0.5);
}

std::string shownRoot(const std::string& radicand) { return "[" + radicand + "]"; }

std::string comparedRoot(const std::string& radicand) { return "sqr[" + radicand + "]"; }

std::int32_t randomSquareFreeRadicand(std::int32_t& index)
{
    index = randomWhole(1, 8);
    // Every radicand takes two digits, so index 6 reads from offset 10 and gives "10"; stoi drops
    // the leading zero of "02".
    return std::stoi(std::string("0203050607101113").substr(2 * (index - 1), 2));
}

std::string radicalTerm(std::int64_t c, std::int64_t radicand)
{
    if (radicand == 1) return num(c);
    // The explicit "+" keeps a term with coefficient 1 separated when it is joined behind another
    // term.
    return (c == 1 ? std::string("+") : c == -1 ? std::string("-") : num(c)) + "[" + num(radicand) + "]";
}

std::string squaredRootProduct(std::int64_t c, std::int64_t radicand)
{
    if (radicand == 1) return withoutBlanks(num(c));
    // Unlike radicalTerm, a coefficient 1 leaves no "+", since this product can stand alone.
    return (c == 1 ? std::string() : c == -1 ? std::string("-") : withoutBlanks(num(c))) + "(" + texts::bare(radicand) + ")";
}

void drawBinomialNumbers(std::int32_t& index)
{
    // The same index is passed for each draw, so afterwards it holds only the place of X(8).
    for (const int n : {2, 4, 6, 8}) X(n) = randomSquareFreeRadicand(index);
    for (const int n : {1, 3, 5, 7}) X(n) = randomWhole(2, 4);
    if (platform::Rnd() < 0.5) X(3) = -X(3);
    if (platform::Rnd() < 0.5) X(7) = -X(7);
}

void shapeBinomials()
{
    // A radicand set to 1 turns its term into a plain number. In type 2, X(1)=3, X(2)=5 and
    // X(3)=-2 give 3[5]-2 as the first binomial. Types 3 and 4 copy X(4) into X(8) so that both
    // roots match.
    switch (TIPE) {
    case 1: X(1) = 1, X(4) = 1, X(5) = 1, X(6) = X(2), X(8) = 1; break;
    case 2: X(4) = 1, X(6) = X(2), X(8) = 1; break;
    case 3:
        X(2) = 1, X(3) = X(3) < 0 ? -1 : 1, X(6) = 1, X(8) = X(4);
        X(7) = X(7) < 0 ? -1 : 1;
        break;
    default: X(2) = 1, X(6) = 1, X(8) = X(4); break;
    }
}

std::string binomialText(std::int32_t first)
{
    return "(" + signedTerms(radicalTerm(X(first), X(first + 1)) + radicalTerm(X(first + 2), X(first + 3))) + ")";
}

std::string comparedRoots(const std::string& text)
{
    v = text;
    w = "[";
    khr = "sqr[";
    changeCHR();
    return v;
}

std::string oneTerm(const std::string& text)
{
    v = text;
    delBLANKS();
    FILTER();
    return v;
}

void printRow(const std::string& column, const std::string& text, bool colour)
{
    CENTER = column;
    if (colour) Color = "yes";
    v = text;
    PBOXprint();
}

std::string withPlus(const std::string& text)
{
    v = text;
    firstPLUS();
    return v;
}

void continueRunningRow(const std::string& product)
{
    pbX = static_cast<std::int32_t>(x9);
    pbY = static_cast<std::int32_t>(y9);
    printRow("", product, true);
    NEXTO();
    // Saving the position after NEXTO lets the next call carry on behind this product.
    x9 = pbX;
    y9 = pbY;
}

std::string largestSquareFactorNote(std::int64_t radicand, std::int64_t square)
{
    return num(radicand) + " is NOT a square. However, it has a factor which is a square.\r The LARGEST factor of " +
           num(radicand) + " which is a square is " + num(square) + ".";
}

void squaresTable(std::int32_t marked, std::int32_t top)
{
    // The table stands wholly on one side of the bar under the statement: ten rows do not fit
    // beside it, so a table that starts there starts below the bar.
    pbY = top;
    v = num(1) + SQUARE + "=" + num(1);
    keepBlockOffTheBar(10 * PBOXrowAdvance());
    for (const auto& [first, column] : {std::pair{1, "=tab3.5"}, std::pair{11, "=tab4.5"}}) {
        pbY = top;
        // The loop counts in the shared k1, so a value left there by randomBaseRadicand is lost.
        for (k1 = first; k1 < first + 10; ++k1) {
            if (k1 == marked) LFface->pbox.ForeColor = red;
            printRow(column, num(k1) + SQUARE + "=" + num(k1 * k1));
            // Black is restored after each row, which keeps the red to the marked one.
            LFface->pbox.ForeColor = black;
        }
    }
}

}  // namespace vovevez::ch06
