// Section 3.6: quadratic equations solved by the square root property and by completing the
// square. Levels 1 to 3 isolate a square (a·x², (a·x + h)², or a multiple of (x + h)²) equal to a
// number, whose roots are rational at levels 1 and 2 and carry a prime radical at level 3. Level 4
// asks for the term that completes x² + bx, or for the binomial it makes; level 5 solves a
// factorable trinomial by completing the square, level 6 one with irrational or no real roots.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch03::explain;
using ch03::line;
using ch03::n;
using ch03::plusMinus;
using ch03::reducedWithBar;
using ch03::replacedAll;
using ch03::wholeRoot;

// --- The generator ----------------------------------------------------------------------------

void squareLevels()
{
    // Must come first, because the branches below read the numbers it leaves in c. They count on
    // -c(2)*c(4) being a perfect square, whose root wholeRoot takes later.
    retryUntil(RedrawRule::keepAnswerRight, ch03::squareAndShiftDraw);
    x1 = randomWhole(1, 16);
    G(1) = platform::Mid("defgjkmnpstuvwxy", x1, 1);
    // Reads a two-digit group at position 1, 3, 5 and so on up to 11, giving 2, 3, 5, 7, 11 or 13.
    // A prime cannot be simplified further under the radical.
    AMT1 = static_cast<std::int32_t>(platform::Val(platform::Mid("020305071113", 2 * randomWhole(1, 6) - 1, 2)));
    maxTIPE = level == 3 ? 5 : 4;
    getPROGtipe();

    const std::string& g = G(1);
    const auto monic = [] {
        c(1) = 1;
        c(3) = 1;
    };
    // Leaves the binomial in the shared FACTOR1, where the worked solution of level 2 picks it up
    // again.
    const auto factor = [](const std::string& inner) { FACTOR1 = "(" + ch03::signedAndCleaned(inner) + ")"; };
    std::string text;
    if (level == 1) {
        if (TIPE <= 2) monic();
        // With no shift, the root formula further down serves levels 1 and 2 alike. For 9x² = 25,
        // from c(1) = c(3) = 3, c(2) = 5 and c(4) = -5, it gives -5\3 and 5\3.
        c(5) = 0;
        if (TIPE % 2 == 1) text = n(c(1) * c(3)) + g + SQUARE + "=" + n(-c(2) * c(4));
        else text = n(c(1) * c(3)) + g + SQUARE + n(c(2) * c(4)) + "=0";
    } else if (level == 2) {
        if (TIPE <= 2) {
            monic();
            factor(g + n(c(5)));
        } else {
            factor(n(c(1)) + g + n(c(5)));
        }
        // Odd types show the square already alone, even ones with the number on the left and 0 on
        // the right. The solution's TIPE tests follow this same split.
        if (TIPE % 2 == 1) text = FACTOR1 + SQUARE + "=" + n(-c(2) * c(4));
        else text = FACTOR1 + SQUARE + n(c(2) * c(4)) + "=0";
    } else {
        switch (TIPE) {
        case 1:
            monic();
            c(5) = 0;
            // This pair makes -c(2)*c(4) equal to 1, so the equation is just x² = AMT1 and the
            // answer has no number in front of the radical.
            c(2) = 1;
            c(4) = -1;
            text = n(c(1) * c(3)) + g + SQUARE + "=" + n(-(c(2) * AMT1) * c(4));
            break;
        case 2:
            monic();
            c(5) = 0;
            text = n(c(1) * c(3)) + g + SQUARE + n(c(2) * AMT1 * c(4)) + "=0";
            break;
        case 3:
        case 4:
            monic();
            // levelThree multiplies by AMT2 for types 3 to 5, so these two need a 1 here; types 1
            // and 2 do not use it.
            AMT2 = 1;
            factor(g + n(c(5)));
            if (TIPE == 3) text = FACTOR1 + SQUARE + "=" + n(-(c(2) * AMT1) * c(4));
            else text = FACTOR1 + SQUARE + n(c(2) * AMT1 * c(4)) + "=0";
            break;
        default:
            // The outside number multiplies the constant too, so dividing by it leaves the same
            // square as in the other types. With AMT2 = 3, AMT1 = 5, c(2) = 2 and c(4) = -2 the
            // constant is -60, and (x + h)² = 20.
            AMT2 = randomWhole(2, 6);
            monic();
            factor(g + n(c(5)));
            text = n(AMT2) + FACTOR1 + SQUARE + n(AMT2 * AMT1 * c(2) * c(4)) + "=0";
            break;
        }
    }
    PROBLEM = ch03::signedAndCleaned(text);

    if (level <= 2) {
        // Taking the root gives c(1)·x + c(5) = -c(2) or -c(4), the two being opposite numbers.
        // For (2x + 1)² = 9 with c(2) = 3 the roots are -(1 + 3)/2 = -2 and -(1 - 3)/2 = 1.
        p = reducedWithBar(-(c(5) + c(2)), c(1));
        Q = reducedWithBar(-(c(5) + c(4)), c(3));
        ANS = p + "," + Q;
        CPT = replacedAll(ANS, '\\', "/");
        altCPT = replacedAll(Q + "," + p, '\\', "/");
    } else {
        // The answer is one text with both signs in it, so there is no second order to accept as
        // at levels 1 and 2. A shift of 3, a square of 4 and the prime 5 give -3, the plus-minus
        // sign and 2[5]. delBLANKS and FILTER work on v, which is why it is assembled there.
        v = (TIPE <= 2 ? std::string() : n(-c(5))) + plusMinus + n(wholeRoot(-c(2) * c(4))) + "[" + n(AMT1) + "]";
        delBLANKS();
        FILTER();
        p = v;
        ANS = p;
        CPT = replacedAll(ANS, '[', "sqr[");
    }
    INSTRUCTIONS = "Solve the equation using the square root property. ";
    // Tests the finished CPT, so it has to stay after both branches. The radical answers contain
    // no comma and get no such hint.
    if (CPT.find(',') != std::string::npos) INSTRUCTIONS += "Separate each solution with a comma.";
}

// Levels 4 and 5: x² + bx (+ c) from the factors (x + c(2))(x + c(4)), b even and not 0.
bool evenMiddleAttempt()
{
    c(1) = 1;
    c(3) = 1;
    if (platform::Rnd() < 0.5) c(2) = -c(2);
    if (platform::Rnd() < 0.5) c(4) = -c(4);
    // Half of this sum is used as a whole number throughout levels 4 and 5, so an odd sum is
    // refused and new numbers are drawn. 3 and -7 give -4 and pass; 3 and 4 give 7 and fail. A sum
    // of 0 would leave no x term to complete.
    AMT1 = c(4) * c(1) + c(2) * c(3);
    return AMT1 != 0 && AMT1 % 2 == 0;
}

void drawFourSmall()
{
    for (int k = 1; k <= 4; ++k) c(k) = randomWhole(1, 10);
}

void completeTheSquareLevels()
{
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawFourSmall();
        return evenMiddleAttempt();
    });
    if (level == 4) {
        PROBLEM = ch03::signedAndCleaned(n(c(3) * c(1)) + "x" + SQUARE + n(AMT1) + "x");
        // The level has two types; taking the type from the chooser lets the lesson mark both.
        maxTIPE = 2;
        getTIPE();
        // Exact because only even sums are accepted. For x² - 6x half is -3, so type 1 expects 9
        // and type 2 expects x-3.
        const std::int32_t half = AMT1 / 2;
        ANS = ch03::signedAndCleaned(TIPE == 1 ? n(half * half) : "x" + n(half));
        CPT = ANS;
        INSTRUCTIONS = TIPE == 1 ? "What must be added to complete the square?"
                                 : "What binomial results when you complete the square?";
        return;
    }
    G(1) = "x";
    G(2).clear();
    // gcfk1 is shared with section 3.5, which can leave a common factor in it. makeTRINOMIAL also
    // leaves Term(1) and Term(2), which levelFive prints.
    gcfk1 = 1;
    makeTRINOMIAL();
    PROBLEM = v + "=0";
    p = reducedWithBar(-c(4), c(3));
    Q = reducedWithBar(-c(2), c(1));
    ANS = p + "," + Q;
    CPT = Q + "," + p;
    altCPT = p + "," + Q;
}

// Level 6: x² + bx + c with (b/2)² - c = AMT2·Amt, never a perfect square; no real roots when Amt
// is negative.
void irrationalLevel()
{
    drawFourSmall();
    AMT2 = static_cast<std::int32_t>(platform::Val(platform::Mid("235", randomWhole(1, 3), 1)));
    c(2) = 1;
    // Doubling a nonzero number keeps the x coefficient even and different from 0, so its half is
    // whole.
    AMT1 = ch03::randomSigned(1, 10, 0.5) * 2;
    c(1) = AMT1;
    const std::int32_t root = randomWhole(1, 10);
    Amt = platform::Rnd() < 0.5 ? -root * root : root * root;
    const auto amount = static_cast<std::int32_t>(Amt);
    // Chosen so that (b/2)² - c comes out as AMT2 times a signed square. With b = 6, AMT2 = 3 and
    // root 2, c is 9 - 12 = -3 and the roots are -3 plus or minus 2[3]. With the negative square c
    // is 21, which leaves -12 under the radical and no real root.
    c(0) = (AMT1 / 2) * (AMT1 / 2) - AMT2 * amount;
    PROBLEM = ch03::signedAndCleaned(n(c(2)) + "x" + SQUARE + n(AMT1) + "x" + n(c(0))) + "=0";
    const std::int32_t half = c(1) / 2;
    if (half * half - c(0) < 0) {
        ANS = "no";
        CPT = "no";
        return;
    }
    X0 = half * half - c(0);
    // The division is exact and gives back the square drawn above, so its whole root can stand
    // before the radical.
    v = n(-half) + plusMinus + n(wholeRoot(X0 / AMT2)) + "[" + n(AMT2) + "]";
    FILTER();
    ANS = v;
    CPT = replacedAll(ANS, '[', "sqr[");
}

// --- The worked solution ----------------------------------------------------------------------

// A line cleaned (blank2PLUS, FILTER) or filtered at the usual column.
void shown(const std::string& text) { line(text, "B F =tab3 P"); }
void filtered(const std::string& text) { line(text, "F =tab3 P"); }

// The flag says that the problem was given with its square already alone. The problem itself is
// then the first row, and the isolated form is not shown as a separate step.
void isolateStep(const std::string& square, const std::string& isolated, bool alreadyAlone)
{
    if (alreadyAlone) {
        shown(PROBLEM);
        explain(" The equation is solved for " + square);
    } else {
        shown(isolated);
        explain(" Solve the equation for " + square);
    }
}

void levelOne()
{
    const std::string& g = G(1);
    const std::int32_t a = c(1) * c(3), right = -c(2) * c(4);
    if (TIPE <= 2) {
        isolateStep(g + SQUARE, n(a) + g + SQUARE + "=" + n(right), TIPE == 1);
        shown("[" + n(a) + g + SQUARE + "]=" + plusMinus + "[" + n(right) + "]");
        explain(ch03::squareRootMessage);
        filtered(g + "=" + plusMinus + n(wholeRoot(right)));
    } else {
        // Type 4 was given with 0 on the right and first needs its number moved over; type 3
        // starts directly with the division by a.
        if (TIPE == 4) shown(n(a) + g + SQUARE + "=" + n(right));
        shown(g + SQUARE + "=" + n(right) + "\\" + n(a));
        explain(" Solve the equation for " + g + SQUARE);
        shown("[" + g + SQUARE + "]=" + plusMinus + "[" + n(right) + "\\" + n(a) + "]");
        explain(ch03::squareRootMessage);
        // The root is taken of numerator and denominator separately, both being perfect squares:
        // 25\9 becomes 5\3.
        filtered(g + "=" + plusMinus + n(wholeRoot(right)) + "\\" + n(wholeRoot(a)));
    }
    skip1line();
    filtered(g + "=" + ANS);
    explain(" Simplify both sides.");
}

void levelTwo()
{
    const std::string& g = G(1);
    const std::int32_t right = -c(2) * c(4), root = wholeRoot(right);
    isolateStep(FACTOR1 + SQUARE, FACTOR1 + SQUARE + "=" + n(right), TIPE % 2 == 1);
    shown("[" + FACTOR1 + SQUARE + "]=" + plusMinus + "[" + n(right) + "]");
    explain(ch03::squareRootMessage);
    filtered(ch03::cleaned(FACTOR1) + "=" + plusMinus + n(root));
    explain(" Simplify both sides.");
    const std::string left = TIPE <= 2 ? g : n(c(1)) + g;
    filtered(left + "=" + n(-c(5)) + plusMinus + n(root));
    shown(left + "=" + n(-c(5)) + n(-root) + "," + n(-c(5)) + n(root));
    // With coefficient 1, combining the numbers already gives the answer printed at the end.
    // Otherwise both the sums and their division by c(1) are shown: 2x = -1 plus or minus 3 goes
    // to 2x = -4, 2 and then to -4\2, 2\2.
    if (TIPE >= 3) {
        shown(left + "=" + n(-c(5) - root) + "," + n(-c(5) + root));
        shown(g + "=" + n(-c(5) - root) + "\\" + n(c(1)) + "," + n(-c(5) + root) + "\\" + n(c(1)));
    }
    skip1line();
    filtered(g + "=" + ANS);
    explain(" Solve for " + g + ".");
}

// The radical split into a square and the prime, then the square's root taken out; nothing when
// the square is 1.
void splitRadical(const std::string& left, std::int32_t square)
{
    // With a square of 1 the row before already shows the bare prime radical. For square 4 and
    // prime 5, [20] is split into [4][5] and then becomes 2[5].
    if (square == 1) return;
    shown(left + "=" + plusMinus + "[" + n(square) + "][" + n(AMT1) + "]");
    filtered(left + "=" + plusMinus + n(wholeRoot(square)) + "[" + n(AMT1) + "]");
}

void levelThree()
{
    const std::string& g = G(1);
    const std::int32_t square = -c(2) * c(4), right = -AMT1 * c(2) * c(4);
    // Left empty for a square of 1, so that no needless 1 is printed in front of the radical.
    const std::string coefficient = square != 1 ? n(wholeRoot(square)) : std::string();
    if (TIPE <= 2) {
        const std::int32_t a = c(1) * c(3);
        isolateStep(g + SQUARE, n(a) + g + SQUARE + "=" + n(right), TIPE == 1);
        shown("[" + n(a) + g + SQUARE + "]=" + plusMinus + "[" + n(right) + "]");
        explain(ch03::squareRootMessage);
        if (square != 1) shown(g + "=" + plusMinus + "[" + n(square) + "][" + n(AMT1) + "]");
        filtered(g + "=" + plusMinus + coefficient + "[" + n(AMT1) + "]");
        explain(" Simplify.");
        skip1line();
        filtered(g + "=" + ANS);
        explain(" Solve for " + g + ".");
        return;
    }
    // Rebuilt because the cleaned form replaces FACTOR1 further down; a second run of the solution
    // would otherwise begin with that changed text.
    FACTOR1 = "(" + ch03::signedAndCleaned(g + n(c(5))) + ")";
    if (TIPE >= 4) shown(PROBLEM);
    // For types 3 and 4 AMT2 is 1 and this is already the isolated square. Type 5 needs the next
    // row, where the outside number has been divided out.
    shown(n(AMT2) + FACTOR1 + SQUARE + "=" + n(-AMT2 * AMT1 * c(2) * c(4)));
    if (TIPE == 5) shown(FACTOR1 + SQUARE + "=" + n(right));
    explain(" Solve the equation for " + FACTOR1);
    shown("[" + FACTOR1 + SQUARE + "]=" + plusMinus + "[" + n(right) + "]");
    explain(ch03::squareRootMessage);
    FACTOR1 = ch03::cleaned(FACTOR1);
    shown(FACTOR1 + "=" + plusMinus + "[" + n(right) + "]");
    explain(" Simplify both sides.");
    splitRadical(FACTOR1, square);
    filtered(g + "=" + n(-c(5)) + plusMinus + coefficient + "[" + n(AMT1) + "]");
    explain(" Solve for " + g + ".");
}

void levelFour()
{
    const std::string square = n(c(1) * c(3)) + "x" + SQUARE + n(AMT1) + "x";
    shown(square + "`+`?");
    explain(std::string(" We want to add a term to the expression which ") + "has 2 terms (a binomial) to make it a Perfect-" +
            "Square Trinomial.");
    // Has to run before the rows below, which print the added term from p; neither this function
    // nor the level 4 generator sets p.
    ch03::halfAndSquareSteps();
    line(square + p, "B F C =tab3 P");
    Color = "yes";
    explain(" Add the term " + p + " to make the " + "Perfect-Square Trinomial.");
    FACTOR1 = "(" + ch03::signedAndCleaned("x" + n(AMT1 / 2)) + ")";
    shown(FACTOR1 + FACTOR1);
    explain(" The trinomial can be factored.");
    shown(FACTOR1 + SQUARE);
    explain(" The trinomial written as a binomial squared.");
    line("=" + ANS, "C =tab3 P");
    if (TIPE == 1) {
        Color = "yes";
        explain(" The term that must be added is:" + p);
    } else {
        explain(" The binomial you get is:" + ANS);
    }
}

void levelFive()
{
    const std::string& g = G(1);
    const std::int32_t constant = c(2) * c(4);
    shown(Term(1) + Term(2) + "=" + n(-constant));
    line(Term(1) + Term(2) + "``R+?D``=" + n(-constant), "B F C =tab3.5 P");
    explain(std::string(" Transpose the constant term to the right side. ") + "Complete the square on the leftside.");
    // p and AMT2 are read from here on, AMT2 as the square of half the x coefficient, so this call
    // cannot move below the rows that use them.
    ch03::halfAndSquareSteps();
    BACK1line();
    line(Term(1) + Term(2) + p + "=" + n(-constant) + p, "B F C =tab3.5 P");
    Color = "yes";
    explain(" Add " + p + " to BOTH sides.");
    FACTOR1 = ch03::signedAndCleaned("x" + n(AMT1 / 2));
    // Always a perfect square, namely half the difference of c(2) and c(4), squared. For 2 and -6
    // the equation is x² - 4x = 12; adding 4 gives (x - 2)² = 16, and the roots are 2 + 4 and 2 -
    // 4.
    const std::int32_t right = AMT2 - constant, root = wholeRoot(right);
    line("(" + FACTOR1 + ")" + SQUARE + "=" + n(right), "=tab3.5 P");
    Color = "yes";
    explain(std::string(" Write the leftside as a binomial square. ") + "Simplify the rightside.");
    line("[(" + FACTOR1 + ")" + SQUARE + "]=" + plusMinus + "[" + n(right) + "]", "B F =tab3.5 P");
    explain(ch03::squareRootMessage);
    line(ch03::cleaned(FACTOR1) + "=" + plusMinus + n(root), "F =tab3.5 P");
    explain(" Simplify both sides.");
    line(g + "=" + n(-AMT1 / 2) + plusMinus + n(root), "F =tab3.5 P");
    line(g + "=" + n(-AMT1 / 2) + n(root) + "," + n(-AMT1 / 2) + n(-root), "B F =tab3.5 P");
    line(g + "=" + ANS, "F =tab3.5 P");
    explain(" Solve for " + g + ".");
}

void levelSix()
{
    // At this level c(2), c(1) and c(0) are the coefficients of x², x and the constant, unlike
    // levels 4 and 5, where c(2) and c(4) are the numbers in the factors.
    const std::int32_t half = c(1) / 2;
    shown(n(c(2)) + "x" + SQUARE + n(c(1)) + "x=" + n(-c(0)));
    explain(" Transpose the constant term.");
    shown(n(c(2)) + "x" + SQUARE + n(c(1)) + "x" + n(half * half) + "=" + n(-c(0)) + n(half * half));
    explain(" Complete the square. Add " + n(half * half) + " to both sides.");
    FACTOR1 = ch03::signedAndCleaned("x" + n(half));
    shown("(" + FACTOR1 + ")" + SQUARE + "=" + n(-c(0) + half * half));
    explain(std::string(" Write the leftside as a binomial square. ") + "Simplify the rightside.");
    // Computed again here because the generator returns before setting X0 when there are no real
    // roots, and the next row prints it in that case too.
    X0 = -c(0) + half * half;
    shown("[(" + FACTOR1 + ")" + SQUARE + "]=" + plusMinus + "[" + n(X0) + "]");
    explain(ch03::squareRootMessage);
    // The steps below take a whole root of X0 / AMT2, which is negative here, so the solution has
    // to end first.
    if (ANS == "no") {
        line("end of solution", "P");
        line("answer=" + ANS, "P");
        explain(std::string(" There are no real solutions because the ") + "radicand is negative.");
        return;
    }
    shown(FACTOR1 + "=" + plusMinus + "[" + n(X0) + "]");
    explain(std::string(" Simplify. On the leftside the radical and the ") + "square cancel each other.");
    // Gives back the square the generator drew, so X0 = 12 with AMT2 = 3 splits into [4][3]. If it
    // is 1 there is nothing to take out of the radical.
    const std::int32_t square = X0 / AMT2;
    if (square != 1) {
        shown(FACTOR1 + "=" + plusMinus + "[" + n(square) + "]" + "[" + n(AMT2) + "]");
        filtered(FACTOR1 + "=" + plusMinus + n(wholeRoot(square)) + "[" + n(AMT2) + "]");
    }
    filtered("x=" + n(-half) + plusMinus + (square != 1 ? n(wholeRoot(square)) : std::string()) + "[" + n(AMT2) + "]");
    explain(" Solve for x.");
    skip1line();
    filtered(" x=" + ANS);
    explain(" Solve for x.");
}

}  // namespace

void a306()
{
    ch03::setLevels(6);
    if (level <= 3) {
        squareLevels();
        return;
    }
    if (level <= 5) completeTheSquareLevels();
    else irrationalLevel();
    // Level 4 is left out because its generator has already set a question that depends on the
    // type.
    if (level >= 5)
        INSTRUCTIONS = std::string("Solve by completing the square. Type no if there are ") + "no real solutions.";
}

// Works from the shared numbers and texts a306 left for the current problem, such as c, TIPE,
// AMT1, AMT2 and ANS, so it must run before another problem overwrites them.
void howtoa306()
{
    switch (level) {
    case 1:
        levelOne();
        break;
    case 2:
        levelTwo();
        break;
    case 3:
        levelThree();
        break;
    case 4:
        levelFour();
        break;
    case 5:
        levelFive();
        break;
    case 6:
        levelSix();
        break;
    default:
        break;
    }
    ch03::endSolution();
}

}  // namespace vovevez
