// Section 8.11: word problems with two unknowns, solved by substitution. The first sentence states
// one unknown in terms of the other (y = c1·x + c3), the second a total (c4·x + c5·y = c6): the
// sum or the difference of two numbers, supplementary or complementary angles, the perimeter of a
// rectangle, the value of a coin collection. One kind per level; the answer is x,y with x < y,
// never the same pair twice in a row. The numbers stay in cptX1, cptY1 and c(1) to c(6).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch08/ch08.h"
#include "core/built_text.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using texts::cleaned;
using texts::num;
using texts::signedClean;

// The coin kind of a level-6 problem (1 nickels and dimes, 2 dimes and quarters, 3 nickels and
// quarters), which the worked solution's hint names.
std::int32_t coinKind = 0;

// x and y of the level, unequal, x the smaller.
void drawUnknowns()
{
    // The whole draw is repeated while the numbers are equal, since equal numbers would leave no
    // smaller one to call x.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            switch (level) {
            case 1:
            case 2:
                cptX1 = randomWhole(1, 50);
                cptY1 = randomWhole(1, 10);
                break;
            case 3:
                cptX1 = randomWhole(1, 120);
                // The second angle is what is left of 180, so the pair fits the sentence by
                // itself; 90 and 90 is refused by the test below.
                cptY1 = 180 - cptX1;
                break;
            case 4:
                cptX1 = randomWhole(1, 70);
                cptY1 = 90 - cptX1;
                break;
            case 5:
                cptX1 = randomWhole(1, 30);
                // Only y is drawn again here, and x keeps its value.
                redrawWhile(
                    RedrawRule::keepAnswerRight, [] { cptY1 = randomWhole(1, 30); }, [] { return cptY1 == cptX1; });
                break;
            default:
                cptX1 = randomWhole(1, 10);
                cptY1 = randomWhole(1, 10);
                break;
            }
        },
        [] { return cptX1 == cptY1; });
    // Swapping comes after the draw and leaves sums intact: 120 and 60 become 60 and 120. As x is
    // at least 1 and below y, the quotient in buildProblem is above 1.
    if (cptX1 > cptY1) SWAP(cptX1, cptY1);
}

// Turns the pair into the sentence y = c(1) times x plus c(3), then into the total that suits the
// level. Everything howtoa811 needs is left in the shared variables.
void buildProblem()
{
    drawUnknowns();
    const std::int32_t x = cptX1, y = cptY1;
    QUO = static_cast<double>(y) / x;
    REMAINDER = static_cast<std::int16_t>(y - static_cast<std::int32_t>(std::floor(QUO)) * x);
    // A whole quotient needs no addend: 5 and 20 give "4 times".
    if (REMAINDER == 0) {
        c(1) = y / x;
        c(3) = 0;
    } else {
        // Rounding the quotient up makes c(3) negative, which is why the phrase can say "less
        // than" in each such case. For 7 and 30 the quotient 4.28 becomes 5 and c(3) is 30 - 35 =
        // -5: "5 less than 5 times".
        c(1) = static_cast<std::int32_t>(std::floor(QUO)) + 1;
        c(3) = y - c(1) * x;
        REMAINDER = static_cast<std::int16_t>(c(3));
    }
    es = (c(3) != 0 ? num(std::abs(c(3))) + " less than " : "") + num(c(1)) + " times ";
    // Plain sum of x and y, as levels 1, 3 and 4 use it; the other levels replace one or both
    // coefficients.
    c(4) = 1;
    c(5) = 1;
    switch (level) {
    case 1:
        c(6) = x + y;
        Term(1) = "1st number";
        PROBLEM = "One number is " + es + " another. If the sum " + "of the numbers is " + num(c(6)) + ", find " +
                  "both numbers.";
        break;
    case 2:
        c(5) = -1;
        // The difference is taken as x - y and so is negative: 7 and 30 give -23.
        c(6) = x - y;
        Term(1) = "1st number";
        PROBLEM = "One number is " + es + " another. If the difference " + "of the numbers is " + num(c(6)) +
                  ", find " + "both numbers.";
        break;
    case 3:
        c(6) = 180;
        Term(1) = "1st angle";
        PROBLEM = "One angle is " + es + " another. If the angles " + "are supplementary, find both angles.";
        break;
    case 4:
        c(6) = 90;
        Term(1) = "1st angle";
        PROBLEM = "One angle is " + es + " another. If the angles " + "are complementary, find both angles.";
        break;
    case 5:
        c(4) = 2;
        c(5) = 2;
        c(6) = 2 * y + 2 * x;
        Term(1) = "length";
        Term(2) = "width";
        PROBLEM = "The width of a rectangle is " + es + " the length. " + "If the perimeter is " + num(c(6)) +
                  ", find both " + "dimensions.";
        break;
    default: {
        // Kept outside this function because the hint in howtoa811 depends on it. The table below
        // is in the order of the kinds, counted from 1.
        coinKind = randomWhole(1, 3);
        static const struct {
            std::int32_t smaller, larger;
            const char *first, *second;
        } coins[] = {{5, 10, "nickels", "dimes"}, {10, 25, "dimes", "quarters"}, {5, 25, "nickels", "quarters"}};
        const auto& kind = coins[coinKind - 1];
        c(4) = kind.smaller;
        c(5) = kind.larger;
        // The value is in cents: 3 dimes and 8 quarters make 25*8 + 10*3 = 230.
        c(6) = kind.larger * y + kind.smaller * x;
        Term(1) = kind.first;
        Term(2) = kind.second;
        PROBLEM = "In a coin collection, the amount of " + Term(2) + es + " the " + Term(1) +
                  ". If the value of the coins is" + num(c(6)) + ", find how many of each type there is.";
        break;
    }
    }
    EQuation1 = signedClean("y=" + num(c(1)) + "x" + (c(3) != 0 ? num(c(3)) : ""));
    EQuation2 = signedClean(num(c(4)) + "x" + num(c(5)) + "y" + "=" + num(c(6)));
    ANS = cleaned(num(x) + "," + num(y));
    CPT = ANS;
    // Names the unknown that comes first in the answer, so the order x,y is clear to the student.
    INSTRUCTIONS = "Solve for both unknowns. Let x=the " + Term(1);
}

}  // namespace

void a811()
{
    steps::setLevels(6);
    // PREV keeps the answer of the problem before, which the next one does not repeat.
    redrawWhile(RedrawRule::avoidRepeat, buildProblem, [] { return ANS == PREV; });
    // Stored only after the loop has ended; stored within a draw, it would equal the new ANS and
    // the loop would go on.
    PREV = ANS;
}

void howtoa811()
{
    // Remembers the starting row, to which the second column returns when y is solved.
    pbyLAST = static_cast<std::int16_t>(pbY);
    if (level < 1 || level > 6) {
        steps::endSolution();
        return;
    }
    const std::int32_t x = cptX1, y = cptY1;
    const std::int32_t c1 = c(1), c3 = c(3), c4 = c(4), c5 = c(5), c6 = c(6);
    const std::string LB = "\r";
    const auto at = [](const char* column, const std::string& text, bool colour = false) {
        CENTER = column;
        steps::printLine(text, 1, colour);
    };
    steps::printLine(EQuation1);
    // Takes the right side of the first equation, the expression that replaces y below.
    p = EQuation1.substr(EQuation1.find('=') + 1);
    steps::printLine(EQuation2);
    std::string hint;
    switch (level) {
    case 3: hint = "The sum of supplementary angles is 180"; break;
    case 4: hint = "The sum of complementary angles is 90."; break;
    case 5: hint = "The perimeter of a rectangle P=2L+2W"; break;
    case 6:
        hint = coinKind == 1   ? "Multiply the nickels by 5 and the dimes by 10."
               : coinKind == 2 ? "Multiply the dimes by 10 and the quarters by 25."
                               : "Multiply the nickels by 5 and the quarters by 25.";
        break;
    default: break;
    }
    steps::explain(" Translate the first sentence into the first equation. " + LB +
                   " Translate the second sentence into the second " + "equation. " + hint);
    // From here on p carries the marks of the colour span, so it suits only coloured output.
    p = "R(" + p + ")D";
    at("=tab2", signedClean(num(c4) + "x" + num(c5) + p + "=" + num(c6)), true);
    steps::explain(" Substitute " + p + " for the y in the second equation.", true);
    // c5 is multiplied into both terms of the expression. For 3 dimes and 8 quarters, y=3x-1 turns
    // 10x+25y=230 into 10x+75x-25=230.
    at("=tab2", signedClean(num(c4) + "x" + num(c5 * c1) + "x" + num(c5 * c3) + "=" + num(c6)));
    PAWS();
    // This cannot be 0: c1 is at least 2 because y is larger than x, so even with c5=-1 the result
    // is -1 or less. In the coin example it is 85.
    const std::int32_t xCoefficient = c4 + c5 * c1;
    at("=tab2", signedClean(num(xCoefficient) + "x" + num(c5 * c3) + "=" + num(c6)));
    PAWS();
    // Without an addend there is nothing to move across. Otherwise 85x-25=230 becomes 85x=255.
    if (c3 != 0) {
        at("=tab2", signedClean(num(xCoefficient) + "x=" + num(c6) + num(-c5 * c3)));
        at("=tab2", signedClean(num(xCoefficient) + "x" + "=" + num(c6 - c5 * c3)));
    }
    steps::explain(" Solve the resulting equation for x.");
    at("=tab2", "x=" + num(x));
    steps::explain(" x=" + num(x));
    // Returns to the saved row, so the work for y stands beside the work for x.
    pbY = pbyLAST;
    at("=tab4", cleaned(EQuation2));
    at("=tab4", signedClean(num(c4) + "(" + num(x) + ")" + num(c5) + "y = " + num(c6)));
    at("=tab4", signedClean(num(c4 * x) + num(c5) + "y = " + num(c6)));
    at("=tab4", signedClean(num(c5) + "y = " + num(c6) + num(-c4 * x)));
    at("=tab4", signedClean(num(c5) + "y = " + num(c6 - c4 * x)));
    // With a coefficient of 1 the line above already gives y. Otherwise one more division is
    // shown, as from 25y=200 to y=8.
    if (c5 != 1) at("=tab4", signedClean("y=" + num(y)));
    steps::explain(" Replace x with " + num(x) + " in the 2nd equation to solve for y.");
    at("tab3", "=" + ANS);
    steps::explain(" Separate the solutions with a comma.");
    steps::endSolution();
}

}  // namespace vovevez
