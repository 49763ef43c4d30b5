// Section 8.1: number word problems. Seven levels: the sum of three consecutive integers,
// consecutive integers tied by a relation, one-number sentences, products of a sum or a
// difference, a total split into two parts (levels 5 and 6, in words about numbers and about
// pieces) and two numbers in a ratio. Every answer is built backwards from whole numbers; a draw
// that gives an unusable problem starts the whole pass again, type choice included. The numbers,
// the multipliers and the equation stay in the shared state for the worked solution.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch08/ch08.h"
#include "core/built_text.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using texts::bare;
using texts::cleaned;
using texts::num;
using texts::signedClean;

const std::string LB = "\r";

// A whole number from `lowest` to `highest`, drawn again while it equals `other`.
std::int32_t wholeOtherThan(std::int32_t lowest, std::int32_t highest, std::int32_t other)
{
    // The range must hold a value besides `other`, or no draw is accepted; the narrowest one used
    // here, 2 to 4, has three.
    std::int32_t drawn = 0;
    redrawWhile(
        RedrawRule::keepAnswerRight, [&] { drawn = randomWhole(lowest, highest); }, [&] { return drawn == other; });
    return drawn;
}

// The numbers every pass starts with: three given numbers and the number x of levels 3 and 4,
// negative in six problems of ten.
void drawStartNumbers()
{
    // Redone on each pass, because the level functions overwrite some of these entries. X(3)
    // differs from X(2) but may equal X(1).
    X(1) = randomWhole(2, 21);
    X(2) = wholeOtherThan(2, 21, X(1));
    X(3) = wholeOtherThan(2, 21, X(2));
    X(4) = randomWhole(2, 21);
    // X(4) is drawn as 2 or more, so it is not zero with either sign and oneNumber can divide by
    // it.
    if (platform::Rnd() < 0.6) X(4) = -X(4);
}

// X(1) is the middle integer and X(0) the first, so the sum is 3 * X(1). A draw of 4 for type 3
// gives X(1) = 1 - 8 = -7, X(0) = -9, the answer -9,-7,-5 and the sum -21. Types 1 and 4 take
// plain integers, 3 and 5 odd ones, the others even ones; p is set for the odd and even types and
// is read again by the solution.
std::string sumOfThree()
{
    maxTIPE = 6;
    getTIPE();
    std::int32_t step = 2;
    switch (TIPE) {
    case 1: X(1) = -randomWhole(1, 20); step = 1; break;
    case 4: X(1) = randomWhole(1, 20); step = 1; break;
    case 3:
    case 5: X(1) = 1 - 2 * randomWhole(1, 20); p = "ODD"; break;
    default: X(1) = 2 * randomWhole(1, 20); p = "EVEN"; break;
    }
    X(0) = X(1) - step;
    const std::int32_t first = X(0);
    ANS = cleaned(num(first) + "," + num(first + step) + "," + num(first + 2 * step));
    // "Find the 3 integers" names no order: the three may be listed in any order.
    ANYorder = "yes";
    if (step == 1) return "The sum of 3 consecutive integers is " + num(3 * X(1)) + ". Find the 3 integers.";
    return "The sum of 3 consecutive " + p + " integers is " + num(3 * X(1)) + ". Find the 3 integers.";
}

// Level 2; false when the drawn numbers give no problem of the chosen type.
bool consecutiveRelation(std::string& text)
{
    Q1 = randomWhole(2, 4);
    Q2 = wholeOtherThan(2, 4, Q1);
    TIPE1 = randomWhole(1, 3);
    std::int32_t& x = X(1);
    std::int32_t step = 1;
    if (TIPE1 == 1) {
        p = " consecutive ";
        Q = "1";
    } else {
        p = TIPE1 == 2 ? " consecutive ODD " : " consecutive EVEN ";
        Q = "2";
        step = 2;
        // Moves x to the parity asked for: an even x goes up by one for ODD, an odd x for EVEN, so
        // 8 becomes 9 in an ODD problem.
        if ((TIPE1 == 2) == (x % 2 == 0)) x += 1;
    }
    maxTIPE = 4;
    getTIPE();
    const auto relation = [](std::int32_t k) {
        if (k > 0) return num(k) + " more than ";
        if (k < 0) return num(std::abs(k)) + " less than ";
        return std::string();
    };
    const std::string two = cleaned(num(x) + "," + num(x + step));
    const std::string three = cleaned(num(x) + "," + num(x + step) + "," + num(x + 2 * step));
    std::int32_t& k = X(0);
    switch (TIPE) {
    case 1:
        // k is what the left side has over the right side. With x = 9, step 2, Q1 = 3 and Q2 = 2
        // it is 27 - 22 = 5, read as 3 times the first is 5 more than 2 times the second.
        k = Q1 * x - Q2 * (x + step);
        text = "Find two  " + p + "integers " + "such that" + num(Q1) + " times the first is " + relation(k) + num(Q2) +
               " times the second.";
        ANS = two;
        EQuation = signedClean(num(Q1) + "x=" + num(Q2) + "(x+" + Q + ")" + num(k));
        return true;
    case 2:
        // Twice the middle integer equals the sum of the first and third for any x, so a
        // multiplier of 2 would leave nothing to solve.
        if (Q1 == 2) Q1 = 3;
        k = Q1 * (x + step) - (2 * step + 2 * x);
        text = "Find three " + p + "integers " + "such that" + num(Q1) + " times the " + "middle integer is " +
               relation(k) + "the sum of the first and third.";
        ANS = three;
        EQuation = signedClean(num(Q1) + "(x" + num(step) + ")=" + "x+(x" + num(2 * step) + ")" + num(k));
        return true;
    case 3:
        k = Q1 * (x + step) - (2 * step + x);
        text = "Find three " + p + "integers " + "such that" + num(Q1) + " times the " + "middle integer is " +
               relation(k) + "the largest.";
        ANS = three;
        EQuation = signedClean(num(Q1) + "(x" + num(step) + ")=" + "(x" + num(2 * step) + ")" + num(k));
        return true;
    default: {
        // Here the second multiplier follows from the numbers and must be whole and not 1. With Q1
        // = 4, x = 3 and step 1 it is 12 / 4 = 3, so 4 times 3 equals 3 times 4. Otherwise the
        // pass is refused and a801 draws anew.
        z1 = static_cast<double>(Q1) * x / (x + step);
        if (z1 != std::floor(z1) || z1 == 1) return false;
        const auto z = static_cast<std::int32_t>(z1);
        text = "Find two " + p + "integers " + "such that" + num(Q1) + " times the first is " + num(z) +
               " times the second.";
        ANS = two;
        EQuation = signedClean(num(Q1) + "x=" + num(z) + "(x+" + Q + ")");
        return true;
    }
    }
}

std::string oneNumber()
{
    maxTIPE = 5;
    getTIPE();
    // a and x are references, so types 4 and 5 change X(1) and X(4) themselves and the solution
    // reads the changed numbers.
    std::int32_t& a = X(1);
    std::int32_t& x = X(4);
    const std::int32_t c = X(3);
    std::string text;
    switch (TIPE) {
    case 1:
        text = "The difference between a number and " + num(a) + " is " + num(x - a);
        EQuation = signedClean("x" + num(-a) + "=" + num(x - a));
        break;
    case 2:
        text = "The difference between" + num(a) + " and a number  is " + num(a - x);
        EQuation = signedClean(num(a) + "-x=" + num(a - x));
        break;
    case 3:
        text = "The product of " + num(a) + " and a " + "number  is " + num(x * a);
        EQuation = signedClean(num(a) + "x=" + num(x * a));
        break;
    case 4:
        // The dividend is built from the quotient, so the division is exact: x = -3 and c = 7 give
        // a = -21 and the quotient 7.
        a = x * c;
        text = "The quotient of " + num(a) + " and a " + "number  is " + num(a / x);
        EQuation = signedClean(num(a) + "\\x=" + num(a / x));
        break;
    default:
        x = c * a;
        text = "The quotient of a number and " + num(a) + " is " + num(x / a);
        EQuation = signedClean("x\\" + num(a) + "=" + num(x / a));
        break;
    }
    ANS = bare(x);
    return text;
}

// Each type computes the stated result from x and leaves the drawn numbers unchanged, so the
// solution can rebuild it. With a = 3, b = 5 and x = -4, type 1 states 5 * -4 - 3 = -23 and type 4
// states (-8 - 5) * 3 = -39.
std::string productOfSum()
{
    maxTIPE = 4;
    getTIPE();
    const std::int32_t a = X(1), b = X(2), x = X(4);
    std::string text;
    switch (TIPE) {
    case 1:
        text = num(a) + " less than " + num(b) + " times a number is " + num(b * x - a);
        EQuation = signedClean(num(b) + "x" + num(-a) + "=" + num(b * x - a));
        break;
    case 2:
        text = num(a) + " times the sum of a number and" + num(b) + " is " + num((x + b) * a);
        EQuation = signedClean(num(a) + "(x" + num(b) + ")=" + num((x + b) * a));
        break;
    case 3:
        text = num(a) + " times the sum of twice a number and" + num(b) + " is " + num((2 * x + b) * a);
        EQuation = signedClean(num(a) + "(2x" + num(b) + ")=" + num((2 * x + b) * a));
        break;
    default:
        text = num((2 * x - b) * a) + " is" + num(a) + " times the difference of twice " + "a number and" + num(b);
        EQuation = signedClean(num((2 * x - b) * a) + "=" + num(a) + "(2x" + num(-b) + ")");
        break;
    }
    ANS = bare(x);
    return text;
}

// Levels 5 and 6; false when the drawn numbers give no problem of the chosen type.
bool splitTotal(std::string& text)
{
    maxTIPE = 6;
    getTIPE();
    const std::int32_t most = 3 * X(1);
    X(0) = randomWhole(2, most + 1);
    X(4) = wholeOtherThan(4, most + 3, X(0));
    // X(0) has to be the smaller part from here on, as the wording and the equation both take it
    // as x.
    if (X(0) > X(4)) SWAP(X(0), X(4));
    Q1 = randomWhole(2, 6);
    Q2 = wholeOtherThan(2, 6, Q1);
    X(5) = Q1 * X(0) - Q2 * X(4);
    if (TIPE <= 2) {
        // Types 1 and 2 need equal products, so the drawn larger part is dropped and rebuilt. X(0)
        // = 4 and Q1 = 3 give the product 12, whose largest divisor below itself is 6; Q2 becomes
        // 12 / 6 = 2 and the larger part 12 / 2 = 6, so 3 * 4 = 2 * 6.
        X(4) = Q1 * X(0);
        // The smallest divisor from 2 up: X(4) over its largest divisor below itself.
        std::int32_t divisor = X(4) - 1;
        while (divisor > 2 && X(4) % divisor != 0) --divisor;
        Q2 = X(4) % divisor == 0 ? X(4) / divisor : X(4);
        // Q2 equal to Q1 would make both parts equal, and Q2 equal to X(0) would merely swap the
        // factors, as in 5 times 2 equals 2 times 5. Past this test Q2 is below Q1, which keeps
        // X(4) above X(0).
        if (Q2 == X(0) || Q2 == Q1) return false;
        X(4) = X(4) / Q2;
        X(5) = 0;
        w = " equals";
    } else if (TIPE <= 4) {
        // The difference has to match the wording of the type and stay within 30, otherwise the
        // pass is refused. X(0) = 5, X(4) = 8, Q1 = 6 and Q2 = 3 give 30 - 24 = 6, which fits
        // "more than".
        if (X(5) < 1 || X(5) > 30) return false;
        w = " is" + num(std::abs(X(5))) + " more than";
    } else {
        if (X(5) < -30 || X(5) > -1) return false;
        w = " is" + num(std::abs(X(5))) + " less than";
    }
    const std::int32_t sum = X(0) + X(4);
    X(1) = sum;
    const bool odd = TIPE % 2 == 1;
    if (level == 5)
        text = odd ? "The sum of two numbers is" + num(sum) + ". Find the numbers if " + num(Q1) + " times the smaller"
                   : "Split " + num(sum) + " into 2 parts such that" + num(Q1) + " times the smaller";
    else
        text = odd ? "A" + num(sum) + " inch board is cut into 2 pieces. " + " Find both pieces if " + num(Q1) +
                         " times the shorter piece"
                   : "A" + num(sum) + "cm wire is cut into 2 pieces." + " Find both pieces if " + num(Q1) +
                         " times the shorter piece";
    text += w + num(Q2) + " times the larger.";
    ANS = cleaned(num(X(0)) + "," + num(X(4)));
    altANS = cleaned(num(X(4)) + "," + num(X(0)));
    altCPT = altANS;
    EQuation = signedClean(num(Q1) + "x=" + num(Q2) + "(" + num(sum) + "-x)" + (X(5) != 0 ? num(X(5)) : ""));
    return true;
}

std::string ratio()
{
    // The draws are 3 or more, so an N0 of 1 can arise only from nocf cancelling a common factor,
    // as in 3 to 6; such a ratio is drawn again.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            N0 = randomWhole(3, 6);
            D0 = wholeOtherThan(3, 6, N0);
            nocf();
        },
        [] { return N0 == 1; });
    // AMT1 is the common factor that the solution calls x. A draw of 4 to 6 reduced to 2 to 3,
    // with AMT1 = 7, gives the numbers 14 and 21, the sum 35 and the answer 14.
    AMT1 = randomWhole(5, 12);
    X(1) = AMT1 * N0;
    X(2) = AMT1 * D0;
    d1 = X(1) + X(2);
    ANS = bare(X(1));
    return "Two numbers are in the ratio of " + num(N0) + " to" + num(D0) + ". If their sum is" + num(d1) +
           ", find the first number.";
}

}  // namespace

void a801()
{
    steps::setLevels(7);
    std::string text;
    // A pass that returns false is repeated from drawStartNumbers on, so entries changed by a
    // refused pass are drawn afresh. Levels 2, 5 and 6 can refuse; the others accept their first
    // pass.
    retryUntil(RedrawRule::keepAnswerRight, [&] {
        drawStartNumbers();
        switch (level) {
        case 1: text = sumOfThree(); return true;
        case 2: return consecutiveRelation(text);
        case 3: text = oneNumber(); return true;
        case 4: text = productOfSum(); return true;
        case 5:
        case 6: return splitTotal(text);
        default: text = ratio(); return true;
        }
    });
    PROBLEM = text;
    CPT = ANS;
    INSTRUCTIONS = ANS.find(',') != std::string::npos ? "Find the numbers. Separate the numbers with a comma."
                                                        : "Find the number.";
}

namespace {

void line(const std::string& text, double size = 1, bool colour = false) { steps::printLine(text, size, colour); }
void cleanLine(const std::string& text) { line(signedClean(text)); }
void filteredLine(const std::string& text) { line(cleaned(text)); }
void step(const std::string& text) { steps::explain(text); }
// The next line starts in a new column beside the line printed last.
void besideLast(const char* column)
{
    CENTER = column;
    pbY = pbY0;
}

void sumOfThreeSolution()
{
    const bool plain = TIPE == 1 || TIPE == 4;
    const std::int32_t s = plain ? 1 : 2, m3 = 3 * X(1), x0 = X(0);
    const std::string second = plain ? "x+1" : "x+2", third = plain ? "x+2" : "x+4";
    CENTER = "tab2";
    line("x," + second + "," + third, 1.5);
    step(plain ? "NOTE: 3 consecutive integers are x,x+1,x+2" : "NOTE: 3 consecutive " + p + " integers are x,x+2,x+4");
    line("xR+D(" + second + ")R+D(" + third + ")R=" + num(m3), 1.5, true);
    step(" Translate: The sum is " + num(m3));
    line("x+" + second + "+" + third + "=" + num(m3), 1.5);
    skip1line();
    // x stands for the first integer, so the sum is 3x plus 3 or, with steps of 2, plus 6. For
    // -9,-7,-5 the lines run 3x+6=-21, 3x=-27, x=-9.
    const std::string constant = plain ? "3" : "6";
    line("3x+" + constant + "=" + num(m3));
    step(" Simplify the equation.");
    line("3x=" + num(m3) + "-" + constant);
    line("3x=" + num(m3 - 3 * s));
    besideLast("tab3");
    line("x=" + num(m3 - 3 * s) + "\\3");
    line("x=" + num(x0));
    step(" Solve the equation.");
    line("#" + ANS);
    const std::string gap(plain ? 5 : 4, ' ');
    const auto named = [&](const std::string& term, std::int32_t add) {
        return term + "=" + num(x0) + "+" + bare(add) + "=" + num(x0 + add);
    };
    step((plain ? " List the 3 numbers" : " List the 3 integers.") + LB + "x=" + num(x0) + gap + named(second, s) + gap +
         named(third, 2 * s));
}

void consecutiveRelationSolution()
{
    // Q holds the step as text, "1" or "2", as consecutiveRelation left it; std::stoi throws on a
    // text without a number.
    const std::int32_t x = X(1), s = std::stoi(Q), k = X(0);
    const bool two = TIPE == 1 || TIPE == 4;
    skip1line();
    CENTER = "";
    if (two)
        line(" Let x=The first integer." + LB + " Let x+" + Q + "= The second " + p + "integer");
    else
        line(" Let x=The first integer." + LB + " Let x+" + Q + "= The second (middle) " + p + "integer" + LB +
             " Let x+" + bare(2 * s) + "= The third (largest) " + p + "integer");
    if (two) {
        skip1line();
        step("Identify the 2 missing numbers using an expression in x for both.");
    } else {
        step("Identify the 3 missing numbers using an expression in x for each.");
        skip1line();
    }
    // Marks the row where the equation starts; the list of integers returns to it later, in a
    // second column beside the algebra.
    pbyLAST = static_cast<std::int16_t>(pbY);
    line(EQuation);
    step(" Translate to get the equation.");
    if (two) skip1line();
    switch (TIPE) {
    case 1:
        // Collecting x leaves (Q1 - Q2)x = Q2 * s + k; with multipliers 3 and 2, s = 2 and k = 5
        // that is x = 4 + 5 = 9.
        cleanLine(num(Q1) + "x=" + num(Q2) + "x" + num(Q2 * s) + num(k));
        cleanLine(num(Q1) + "x" + num(-Q2) + "x= " + num(Q2 * s) + num(k));
        cleanLine(num(Q1 - Q2) + "x= " + num(Q2 * s + k));
        line("x=" + num(x));
        step(" Solve for the first integer.");
        break;
    case 2:
        X(4) = 2 * s + k;
        X(5) = -Q1 * s;
        cleanLine(num(Q1) + "x" + num(Q1 * s) + "=" + "2x" + num(2 * s) + num(k));
        cleanLine(num(Q1) + "x-2x=" + num(2 * s + k) + num(-Q1 * s));
        // Q1 is at least 3 here, so the coefficient Q1 - 2 is not zero. x = 5, s = 1 and Q1 = 3
        // had k = 18 - 12 = 6, and 2 + 6 - 3 brings back 5.
        cleanLine(num(Q1 - 2) + "x=" + num(2 * s + k - Q1 * s));
        line("x = " + bare(x));
        step("Solve for the first integer.");
        break;
    case 3:
        cleanLine(num(Q1) + "x" + num(Q1 * s) + "=" + "x" + num(2 * s) + num(k));
        cleanLine(num(Q1) + "x" + " -x =" + num(2 * s) + num(k) + num(-Q1 * s));
        cleanLine(num(Q1 - 1) + "x=" + num(2 * s + k - Q1 * s));
        break;
    default: {
        const auto z = static_cast<std::int32_t>(std::lround(z1));
        cleanLine(num(Q1) + "x=" + num(z) + "x" + num(z * s));
        cleanLine(num(Q1) + "x" + num(-z) + "x=" + num(z * s));
        cleanLine(num(Q1 - z) + "x=" + num(z * s));
        // A coefficient of 1 has already given x on the line above, as for Q1 = 4 and z = 3.
        if (Q1 - z != 1) line("x= " + num(x));
        step(" Solve for the first integer.");
        break;
    }
    }
    pbY = pbyLAST;
    CENTER = "tab2.5";
    line("1st integer x=" + num(x));
    line("2nd " + p + " integer x+" + Q + " = " + bare(x) + "+" + Q + "=" + bare(x + s));
    if (!two) {
        line("3nd " + p + " integer x+" + bare(2 * s) + " = " + bare(x) + "+" + bare(2 * s) + "=" + bare(x + 2 * s));
        if (TIPE == 2) step("Compute the other 2 " + p + "integers.");
    }
    skip1line();
    CENTER = "tab3";
    line("#" + ANS);
    step((two ? " List the 2 " : " List the 3 ") + p + " integers");
}

void oneNumberSolution()
{
    const std::int32_t a = X(1), x = X(4);
    line(EQuation);
    step(" Translate the sentence into an equation.");
    switch (TIPE) {
    case 1: cleanLine("x=" + num(x - a) + num(a)); break;
    case 2:
        cleanLine("-x=" + num(a - x) + num(-a));
        cleanLine("-x=" + num(-x));
        break;
    case 3: cleanLine("x=" + num(x * a) + "\\" + num(a)); break;
    case 4: {
        // Exact, because oneNumber built a as x times the quotient; the steps then divide, for
        // example, -21 by 7 to reach -3.
        const std::int32_t c = a / x;
        filteredLine(num(a) + "=" + num(c) + "x");
        cleanLine(num(a) + "\\" + num(c) + "=x");
        break;
    }
    default: cleanLine("x=" + num(x / a) + "(" + num(a) + ")"); break;
    }
    line("x=" + ANS);
    step(" Solve the equation.");
}

void productOfSumSolution()
{
    const std::int32_t a = X(1), b = X(2), x = X(4);
    CENTER = "tab2";
    line(EQuation);
    step(" Translate the sentence into an equation.");
    switch (TIPE) {
    case 1:
        cleanLine(num(b) + "x=" + num(b * x - a) + num(a));
        cleanLine(num(b) + "x=" + num(b * x));
        cleanLine("x=" + num(b * x) + "\\" + num(b));
        break;
    case 2:
        cleanLine(num(a) + "x" + num(b * a) + "=" + num((x + b) * a));
        cleanLine(num(a) + "x=" + num((x + b) * a) + num(-b * a));
        cleanLine(num(a) + "x=" + num(x * a));
        cleanLine("x=" + num(x * a) + "\\" + num(a));
        break;
    case 3: {
        // With a = 3, b = 5 and x = -4, n is (-8 + 5) * 3 = -9; the lines give 6x+15=-9, then
        // 6x=-24, then x=-24\6.
        const std::int32_t n = (2 * x + b) * a;
        X(0) = n;
        X(5) = n - b * a;
        cleanLine(num(2 * a) + "x" + num(b * a) + "=" + num(n));
        cleanLine(num(2 * a) + "x=" + num(n) + num(-b * a));
        cleanLine(num(2 * a) + "x=" + num(n - b * a));
        cleanLine("x=" + num(n - b * a) + "\\" + num(2 * a));
        besideLast("tab3");
        break;
    }
    default: {
        // The unknown stays on the right, as the sentence names the result first: -39=6x-15
        // becomes -39+15=6x, so -24=6x.
        const std::int32_t n = (2 * x - b) * a;
        X(0) = n;
        cleanLine(num(n) + "=" + num(2 * a) + "x" + num(-b * a));
        cleanLine(num(n) + num(b * a) + "=" + num(2 * a) + "x");
        cleanLine(num(b * a + n) + "=" + num(2 * a) + "x");
        break;
    }
    }
    line("x=" + ANS);
    step(" Solve the equation.");
}

void splitTotalSolution()
{
    const std::int32_t sum = X(1), d = X(5);
    const std::string difference = d != 0 ? num(d) : "";
    CENTER = "tab2";
    const std::string names = "x=smaller number   " + num(sum) + "-x=larger number";
    line(names);
    if (TIPE == 1)
        step("The sum is" + num(sum) + " means that the smaller is x and the " + "larger is the sum-x or" + num(sum) +
             "-x.");
    else if (TIPE == 2)
        step("We split" + num(sum) + " using x for the smaller and " + num(sum) + "-x  for the larger.");
    else
        step(names);
    line(EQuation);
    step(" Translate the sentence into an equation.");
    cleanLine(num(Q1) + "x=" + num(sum * Q2) + num(-Q2) + "x" + difference);
    cleanLine(num(Q1) + "x" + num(Q2) + "x=" + num(sum * Q2) + difference);
    // Moving Q2 times x to the left adds the multipliers. For the parts 5 and 8 with Q1 = 6, Q2 =
    // 3 and d = 6 this is 9x = 39 + 6 = 45, so x = 5, the smaller part.
    cleanLine(num(Q1 + Q2) + "x=" + num(sum * Q2 + d));
    besideLast("tab3");
    cleanLine("x=" + num(sum * Q2 + d) + "\\" + num(Q1 + Q2));
    filteredLine("x=" + num(X(0)));
    step(" Solve the equation.");
    line("#" + ANS);
    step(" List the 2 numbers.");
}

void ratioSolution()
{
    step(" Since the ratio of the numbers is" + num(N0) + " to" + num(D0) + " we can write " +
         "this algebraically as: " + num(N0) + "x to" + num(D0) + "x" + ". Let the first number be " + num(N0) +
         "x and " + "the second number" + num(D0) + "x");
    line("1st number=" + num(N0) + "x");
    line("2nd number=" + num(D0) + "x");
    PAWS();
    cleanLine(num(N0) + "x" + num(D0) + "x = " + num(d1));
    step(" Translate 'their sum is " + num(d1) + " as an equation.");
    step(" Now, we solve for x.");
    filteredLine(num(D0 + N0) + "x = " + num(d1));
    filteredLine("x=" + num(d1) + "\\" + num(D0 + N0));
    filteredLine("x=" + num(AMT1));
    PAWS();
    besideLast("tab3");
    // The solved x is the common factor, not the answer: with the ratio 2 to 3 and x = 7 the first
    // number is 2(7) = 14, which is CPT.
    filteredLine("first=" + num(N0) + "(" + num(AMT1) + ")=" + CPT);
    step(" We're not done yet. x=" + num(AMT1) + ". However, the 1st number is not x, it's" + num(N0) + "x, that is " +
         num(N0) + "(" + num(AMT1) + ")=" + CPT + ". 1st number=" + CPT);
    filteredLine("second=" + num(D0) + "(" + num(AMT1) + ")=" + num(AMT1 * D0));
    cleanLine(num(AMT1 * N0) + num(AMT1 * D0) + "=" + num(AMT1 * (D0 + N0)));
    step(" We can check, if we compute the second number " + std::string("and then the sum."));
}

}  // namespace

// Plays the solution for the current level and relies on the shared numbers, multipliers, TIPE and
// EQuation still being those of the last a801 call.
void howtoa801()
{
    switch (level) {
    case 1: sumOfThreeSolution(); break;
    case 2: consecutiveRelationSolution(); break;
    case 3: oneNumberSolution(); break;
    case 4: productOfSumSolution(); break;
    case 5:
    case 6: splitTotalSolution(); break;
    case 7: ratioSolution(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
