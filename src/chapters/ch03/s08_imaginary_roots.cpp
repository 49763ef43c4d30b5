// Section 3.8: quadratic equations whose roots are complex conjugates. Levels 1 to 3 take the
// square root of a negative number (g² = -n, a²g² = -n, (g + h)² = -n, written also with 0 on the
// right), level 4 completes the square of x² + bx + c, levels 5 to 8 use the quadratic formula on
// the forms of levels 1 to 4. The imaginary coefficient k is c(2) (c(4) = -k), the shift c(5), the
// primes under the radicals AMT1 and AMT5; at levels 4 and 8 the roots are X(1) ± X(2)·i(·√X(3)).
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/filter.h"
#include "core/fractions.h"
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
using ch03::replacedAll;
using ch03::wholeRoot;

// Two hard blanks of the display notation.
const std::string hh = "``";

// The text holds six two-digit entries, and entry k starts at position 2k-1: k = 4 reads position
// 7 and gives "07". The result is text with a leading zero, so callers pass it through Val to get
// 7.
std::string prime() { return platform::Mid("020305071113", 2 * randomWhole(1, 6) - 1, 2); }

// --- The generator ----------------------------------------------------------------------------

void monic()
{
    // The builders use the product c(1)·c(3) as the coefficient of the square, so both factors
    // have to become 1 together.
    c(1) = 1;
    c(3) = 1;
}

// Takes G(1) and c(5) as they stand at the call, so the letter and the shift must be settled
// first.
void buildFactor() { FACTOR1 = "(" + ch03::signedAndCleaned(G(1) + n(c(5))) + ")"; }

// Levels 4 and 8: x² + bx + c with the roots X(1) ± X(2)·i, or X(1) ± X(2)·i·√X(3).
std::string completingSquareProblem()
{
    // Works backwards from the roots, so b is even and the discriminant is -4·X(2)²·X(3), which is
    // negative. Roots 3 ± 2i give b = -6 and c = 9 + 4 = 13; with X(3) = 5 they give c = 9 + 4·5 =
    // 29. TIPE must be chosen before the call.
    X(1) = randomWhole(1, 5);
    X(2) = randomWhole(1, 5);
    // X(3) is drawn for type 2 only. Type 1 leaves an older value in it, so readers have to test
    // TIPE first.
    if (TIPE == 2) X(3) = static_cast<std::int32_t>(platform::Val(platform::Mid("235", randomWhole(1, 3), 1)));
    // From here c(1), c(2), c(3) are the coefficients a, b, c of the trinomial, not the factor
    // numbers the other levels keep in them.
    c(1) = 1;
    c(2) = -2 * X(1);
    c(3) = X(1) * X(1) + X(2) * X(2) * (TIPE == 2 ? X(3) : 1);
    Term(1) = "x" + SQUARE;
    Term(2) = n(c(2)) + "x";
    Term(3) = n(c(3));
    return ch03::signedAndCleaned(Term(1) + Term(2) + Term(3)) + "=0";
}

// With c(4) = -c(2) the product c(2)·c(4) is -k², the number on the right of the solved form; the
// forms with 0 on the right print it negated. The changes made here to c and AMT2 are read again
// by answerKey and the worked solution.
std::string squareRootProblem()
{
    const std::string& g = G(1);
    const std::int32_t p1 = AMT1;
    if (level == 1) {
        if (TIPE <= 2) monic();
        c(5) = 0;
        // Odd types put the negative number on the right and even types put its opposite on the
        // left: k = 3 gives g² = -9 or g² + 9 = 0. Types 3 and 4 keep the drawn coefficient of g².
        if (TIPE % 2 == 1) return n(c(1) * c(3)) + g + SQUARE + "=" + n(c(2) * c(4));
        return n(c(1) * c(3)) + g + SQUARE + n(-c(2) * c(4)) + "=0";
    }
    if (level == 2) {
        monic();
        buildFactor();
        if (TIPE == 1) return FACTOR1 + SQUARE + "=" + n(c(2) * c(4));
        return FACTOR1 + SQUARE + n(-c(2) * c(4)) + "=0";
    }
    switch (TIPE) {
    case 1:
        monic();
        c(5) = 0;
        // With k reduced to 1 the radicand is the prime alone. c(2) and c(4) change together,
        // because the later steps take the root of -c(2)·c(4).
        c(2) = 1;
        c(4) = -1;
        return n(c(1) * c(3)) + g + SQUARE + "=" + n(c(2) * p1 * c(4));
    case 2:
        monic();
        c(5) = 0;
        return n(c(1) * c(3)) + g + SQUARE + n(-c(2) * p1 * c(4)) + "=0";
    case 3:
    case 4:
        monic();
        // The solution for types 3 to 5 prints AMT2 as the factor before the square, so it has to
        // be 1 where the problem shows none.
        AMT2 = 1;
        buildFactor();
        if (TIPE == 3) return FACTOR1 + SQUARE + "=" + n(c(2) * p1 * c(4));
        return FACTOR1 + SQUARE + n(-c(2) * p1 * c(4)) + "=0";
    default:
        // Both terms are multiplied by AMT2, which leaves the roots alone. With AMT2 = 2, k = 3
        // and the prime 5 the problem is 2(g + h)² + 90 = 0.
        AMT2 = randomWhole(2, 6);
        monic();
        buildFactor();
        return n(AMT2) + FACTOR1 + SQUARE + n(-AMT2 * p1 * c(2) * c(4)) + "=0";
    }
}

// Besides the problem text this sets a1, b1 and c1, from which a308 writes the standard form and
// formulaLevels does its arithmetic.
std::string formulaProblem()
{
    const std::string& g = G(1);
    // Levels 5 and 7 have no linear term and keep this zero; levels 6 and 8 replace it.
    b1 = 0;
    switch (level) {
    case 5:
        if (TIPE <= 2) monic();
        a1 = c(3) * c(1);
        c1 = -c(4) * c(2);
        if (TIPE % 2 == 1) return n(a1) + g + SQUARE + n(c1) + "=0";
        return n(a1) + g + SQUARE + "=" + n(-c1);
    case 6: {
        monic();
        a1 = 1;
        // Expanding (g + h)² + k² gives b = 2h and c = h² + k². For h = 3 and k = 2 that is 6 and
        // 13, with the discriminant 36 - 52 = -16 = -(2k)².
        b1 = 2 * c(5);
        c1 = c(5) * c(5) + c(2) * c(2);
        buildFactor();
        const std::string problem = TIPE == 1 ? FACTOR1 + SQUARE + n(-c(4) * c(2)) + "=0"
                                              : FACTOR1 + SQUARE + "=" + n(c(4) * c(2));
        // The expanded square is kept with h² and k² still apart, as steps between the problem and
        // the standard form. EQuation3, with the negative number still on the right, exists for
        // type 2 only.
        const std::string expanded = g + SQUARE + n(2 * c(5)) + g + n(c(5) * c(5));
        EQuation2 = ch03::signedAndCleaned(expanded + n(c(2) * c(2)) + "=0");
        if (TIPE == 2) EQuation3 = ch03::signedAndCleaned(expanded + "=" + n(c(4) * c(2)));
        return problem;
    }
    case 7:
        monic();
        if (TIPE == 2) {
            c(2) = 1;
            c(4) = -1;
        }
        a1 = c(3) * c(1);
        c1 = -c(2) * AMT5 * c(4);
        if (TIPE == 1) return n(a1) + g + SQUARE + n(c1) + "=0";
        return n(a1) + g + SQUARE + "=" + n(-c1);
    default:
        // completingSquareProblem writes its terms in x, and a308 builds EQuation1 from G(1), so
        // both must use the same letter.
        G(1) = "x";
        {
            const std::string problem = completingSquareProblem();
            // Type 2 needs the number under the radical here for the solution. In type 1 the root
            // comes out whole and formulaLevels returns before it reads AMT5.
            AMT5 = TIPE == 1 ? c(2) : X(3);
            a1 = 1;
            b1 = c(2);
            c1 = c(3);
            return problem;
        }
    }
}

// The key with "[" for the radical; the comparison form with "sqr[".
void radicalKey(const std::string& front, std::int32_t coefficient, std::int32_t radicand)
{
    // delBLANKS and FILTER work on the shared text v, so the key is put there first and copied out
    // afterwards.
    v = front + plusMinus + n(coefficient) + "i[" + n(radicand) + "]";
    delBLANKS();
    FILTER();
    p = v;
    ANS = p;
    CPT = replacedAll(ANS, '[', "sqr[");
}

// Has to run after the problem is built, because the builders change c(1) to c(5) and the level 5
// case reads a1 and c1.
void answerKey()
{
    const auto plain = [](const std::string& text) {
        ANS = ch03::cleaned(text);
        CPT = ANS;
    };
    // The key carries the fraction with a backslash and the comparison form with a slash: 3 over 2
    // gives ±3i\2 and ±3i/2.
    const auto over = [](std::int32_t top, std::int32_t bottom) {
        ANS = ch03::cleaned(plusMinus + n(top) + "i\\" + n(bottom));
        CPT = ch03::cleaned(plusMinus + n(top) + "i/" + n(bottom));
    };
    switch (level) {
    case 1:
        // squareRootProblem has set c(5) to 0 at this level, so the difference is -c(4), which is
        // k.
        if (TIPE <= 2) plain(plusMinus + n(c(5) - c(4)) + "i");
        else over(wholeRoot(-c(4) * c(2)), wholeRoot(c(3) * c(1)));
        break;
    case 2:
    case 6:
        plain(n(-c(5)) + plusMinus + n(c(2)) + "i");
        break;
    case 3:
        // Types 1 and 2 have no shift, so nothing stands before the ± sign. The others begin with
        // -h, the value that makes the square zero.
        radicalKey(TIPE <= 2 ? std::string() : n(-c(5)), wholeRoot(-c(4) * c(2)), AMT1);
        break;
    case 5:
        if (TIPE <= 2) plain(plusMinus + n(wholeRoot(c1)) + "i");
        else over(wholeRoot(c1), wholeRoot(a1));
        break;
    case 7:
        radicalKey("", wholeRoot(-c(4) * c(2)), AMT5);
        break;
    default:
        // Levels 4 and 8 share this case, since both draw their roots in completingSquareProblem.
        if (TIPE == 1) {
            plain(n(X(1)) + plusMinus + n(X(2)) + "i");
        } else {
            ANS = ch03::cleaned(n(X(1)) + plusMinus + n(X(2)) + "i" + "[" + n(X(3)) + "]");
            CPT = replacedAll(ANS, '[', "sqr[");
        }
        break;
    }
}

// --- The worked solution ----------------------------------------------------------------------

void shown(const std::string& text, const std::string& column = "=tab3") { line(text, "B F " + column + " P"); }
void filtered(const std::string& text, const std::string& column = "=tab3") { line(text, "F " + column + " P"); }
void beside(const std::string& text)
{
    NEXTO();
    line(text, "F P");
}

// Used where type 1 already has the square alone on the left, so the problem itself is the first
// step; other types show the isolated form the caller passes.
void solvedOrIsolated(const std::string& square, const std::string& isolated)
{
    if (TIPE == 1) {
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
    // m is -k², so the steps print -m once the i stands outside the radical and take its root for
    // k.
    const std::int32_t a = c(1) * c(3), m = c(2) * c(4);
    if (TIPE <= 2) {
        solvedOrIsolated(g + SQUARE, n(a) + g + SQUARE + "=" + n(m));
        shown("[" + n(a) + g + SQUARE + "]=" + plusMinus + "[" + n(m) + "]");
        explain(ch03::squareRootMessage);
        shown("[" + n(a) + g + SQUARE + "]=" + plusMinus + "i[" + n(-m) + "]");
        explain(std::string("Replace the negative under the radical with ") + "an i outside.");
        filtered(g + "=" + plusMinus + n(wholeRoot(-m)) + "i");
    } else {
        // Type 4 gets one more line, moving the constant to the right before the division by a.
        // With a = 4 and m = -9 the steps run from -9/4 under the radical to ±3i/2.
        if (TIPE == 4) shown(n(a) + g + SQUARE + "=" + n(m));
        shown(g + SQUARE + "=" + n(m) + "\\" + n(a));
        explain(" Solve the equation for " + g + SQUARE);
        shown("[" + g + SQUARE + "]=" + plusMinus + "[" + n(m) + "\\" + n(a) + "]");
        explain(ch03::squareRootMessage);
        shown("[" + g + SQUARE + "]=" + plusMinus + "i" + "[" + n(-m) + "\\" + n(a) + "]");
        explain(std::string("Replace the negative inside the ") + "radical with an i on the outside.");
        filtered(g + "=" + plusMinus + n(wholeRoot(-m)) + "i" + "\\" + n(wholeRoot(a)));
    }
    skip1line();
    filtered(g + "=" + ANS);
    explain(" Simplify both sides.");
}

void levelTwo()
{
    const std::string& g = G(1);
    const std::string& f = FACTOR1;
    const std::int32_t m = c(2) * c(4);
    solvedOrIsolated(f + SQUARE, f + SQUARE + "=" + n(m));
    shown("[" + f + SQUARE + "]=" + plusMinus + "[" + n(m) + "]");
    explain(ch03::squareRootMessage);
    shown("[" + f + SQUARE + "]=" + plusMinus + "i[" + n(-m) + "]");
    explain("Replace the negative under the radical with an i outside.");
    filtered(ch03::cleaned(f) + "=" + plusMinus + n(wholeRoot(-m)) + "i");
    explain(" Simplify both sides.");
    filtered(g + "=" + n(-c(5)) + plusMinus + n(wholeRoot(-m)) + "i");
    explain(" Solve for " + g + ".");
}

void levelThree()
{
    const std::string& g = G(1);
    // q is the whole radicand with its sign, -k² times the prime. For k = 3 and the prime 5, q =
    // -45, which the steps split into 9 and 5 to reach 3i√5.
    const std::int32_t a = c(1) * c(3), m = c(2) * c(4), p1 = AMT1, q = p1 * c(2) * c(4);
    // Left empty for k = 1, so that no 1 is written before the i.
    const std::string k = m != -1 ? n(wholeRoot(-m)) : std::string();
    const std::string negativeInside = "Replace the negative inside the radical with an i outside.";
    if (TIPE <= 2) {
        const std::string root = "[" + n(a) + g + SQUARE + "]";
        solvedOrIsolated(g + SQUARE, n(a) + g + SQUARE + "=" + n(q));
        shown(root + "=" + plusMinus + "[" + n(q) + "]");
        explain(ch03::squareRootMessage);
        shown(root + "=" + plusMinus + "i[" + n(-q) + "]");
        explain(negativeInside);
        // The split radicand keeps the left side of the line before, so the line stays true.
        if (m != -1) shown(root + "=" + plusMinus + "i[" + n(-m) + "][" + n(p1) + "]");
        filtered(g + "=" + plusMinus + k + "i[" + n(p1) + "]");
        explain(" Simplify.");
        skip1line();
        filtered(g + "=" + ANS);
        explain(" Solve for " + g + ".");
        return;
    }
    const std::string f = FACTOR1;
    if (TIPE >= 4) shown(PROBLEM);
    // Type 3 starts with this line, as its AMT2 is 1 and its constant is already on the right.
    // Type 5 needs the next line as well, to divide by AMT2: 2(g + h)² = -90 becomes (g + h)² =
    // -45.
    shown(n(AMT2) + f + SQUARE + "=" + n(AMT2 * p1 * c(2) * c(4)));
    if (TIPE == 5) shown(f + SQUARE + "=" + n(q));
    explain(" Solve the equation for " + f);
    shown("[" + f + SQUARE + "]=" + plusMinus + "[" + n(q) + "]");
    explain(ch03::squareRootMessage);
    shown("[" + f + SQUARE + "]=" + plusMinus + "i[" + n(-q) + "]");
    explain(negativeInside);
    // The shared FACTOR1 is rewritten here, so the lines below print the cleaned form while f
    // keeps the earlier one.
    FACTOR1 = ch03::cleaned(FACTOR1);
    shown(FACTOR1 + "=" + plusMinus + "i[" + n(-q) + "]");
    explain(" Simplify both sides.");
    if (m != -1) {
        shown(FACTOR1 + "=" + plusMinus + "i[" + n(-m) + "][" + n(p1) + "]");
        filtered(FACTOR1 + "=" + plusMinus + n(wholeRoot(-m)) + "i[" + n(p1) + "]");
    }
    filtered(g + "=" + n(-c(5)) + plusMinus + k + "i[" + n(p1) + "]");
    explain(" Solve for " + g + ".");
}

void levelFour()
{
    // a308 leaves the coefficient b in AMT1 for this level. It is even, so the halves taken below
    // are exact.
    const std::int32_t b = AMT1;
    shown(Term(1) + Term(2) + "=" + n(-c(3)));
    line(Term(1) + Term(2) + hh + "R+?D" + hh + "=" + n(-c(3)), "B F C =tab3.5 P");
    explain(std::string(" Transpose the constant term to the right side. ") + "Complete the square on the leftside.");
    ch03::halfAndSquareSteps();
    BACK1line();
    line(Term(1) + Term(2) + p + "=" + n(-c(3)) + p, "B F C =tab3.5 P");
    Color = "yes";
    explain(" Add " + p + " to BOTH sides.");
    FACTOR1 = ch03::signedAndCleaned("x" + n(b / 2));
    // Read after halfAndSquareSteps; the printed equation holds when AMT2 is (b/2)². For x² - 6x +
    // 13 = 0 this is 9 - 13 = -4, which leads to x = 3 ± 2i.
    const std::int32_t right = AMT2 - c(3);
    line("(" + FACTOR1 + ")" + SQUARE + "=" + n(right), "=tab3.5 P");
    Color = "yes";
    explain(std::string(" Write the leftside as a binomial square. ") + "Simplify the rightside.");
    shown("[(" + FACTOR1 + ")" + SQUARE + "]=" + plusMinus + "[" + n(right) + "]", "=tab3.5");
    explain(ch03::squareRootMessage);
    shown("[(" + FACTOR1 + ")" + SQUARE + "]=" + plusMinus + "i[" + n(-right) + "]", "=tab3.5");
    explain(std::string("Replace the negative inside the radical ") + "with an i outside.");
    const std::string left = ch03::cleaned(FACTOR1);
    if (TIPE == 1) {
        filtered(left + "=" + plusMinus + n(wholeRoot(-right)) + "i", "=tab3.5");
    } else {
        // The opposite of the right side is X(2)²·X(3), so the two radicals are written from the
        // drawn numbers and need no factoring.
        filtered(left + "=" + plusMinus + "i[" + n(X(2) * X(2)) + "][" + n(X(3)) + "]", "=tab3.5");
        filtered(left + "=" + plusMinus + n(X(2)) + "i" + "[" + n(X(3)) + "]", "=tab3.5");
    }
    explain(" Simplify both sides.");
    if (TIPE == 1) filtered("x=" + n(-b / 2) + plusMinus + n(wholeRoot(-right)) + "i", "=tab3.5");
    else filtered("x=" + n(X(1)) + plusMinus + n(X(2)) + "i" + "[" + n(X(3)) + "]", "=tab3.5");
    explain(" Solve for x.");
}

// Works from a1, b1 and c1 alone, so one path serves levels 5 to 8. It forks where 4ac - b² is a
// perfect square or still has AMT5 as a factor.
void formulaLevels()
{
    // A problem already in standard form needs no rewriting. Otherwise the stored forms are
    // printed from the earliest step to the last, and the empty ones are skipped.
    if (PROBLEM != EQuation1) {
        for (const std::string* form : {&EQuation3, &EQuation2, &EQuation1})
            if (!form->empty()) line(*form, "P");
        explain("Rewrite the equation into standard or general form. ");
    }
    line("a=" + n(a1) + hh + "b=" + n(b1) + hh + "c=" + n(c1), "F P");
    explain(" Identify the 3 coefficient values of a, b and c.");
    // The formula work starts again near the top of the box, one row lower than the top row so
    // that the stacked formula stands clear of the problem and its bar.
    pbY = 0;
    skip2lines();
    line("-b" + plusMinus + "[b" + SQUARE + "-4ac]" + "/2a", "tab2.5 P");
    explain(" Use the quadratic formula.");
    skip2lines();
    filtered("-(" + n(b1) + ")" + plusMinus + "[(" + n(b1) + ")" + SQUARE + "-4(" + n(a1) + ")(" + n(c1) + ")]" + "/2(" + n(a1) +
                 ")",
             "tab1");
    explain(" Substitute for a, b and c.");
    const std::string twoA = n(2 * a1);
    // The second number brings its own minus sign, since a1 and c1 are positive here: b = 6 and c
    // = 13 print 36-52.
    beside("\\=\\" + n(-b1) + plusMinus + "[" + n(b1 * b1) + n(-4 * a1 * c1) + "]" + "/" + twoA + "\\");
    explain(" Simplify.");
    skip1line();
    filtered(n(-b1) + plusMinus + "[" + n(b1 * b1 - 4 * a1 * c1) + "]" + "/" + twoA, "tab1");
    explain(" Simplify the radicand.");
    beside("\\=\\" + n(-b1) + plusMinus + "i[" + n(4 * a1 * c1 - b1 * b1) + "]" + "/" + twoA + "\\");
    explain(std::string("Replace the negative inside ") + "the radical with an i outside.");
    // This is 4ac - b², the discriminant with its sign turned, unlike the X0 of section 3.7. For a
    // = 1, b = 6 and c = 13 it is 16, so the root is 4 and (-6 ± 4i)/2 gives -3 ± 2i.
    X0 = 4 * a1 * c1 - b1 * b1;
    const std::int32_t root = wholeRoot(X0);
    if (root * root == X0) {
        beside("\\=\\" + n(-b1) + plusMinus + n(root) + "i/" + twoA + "\\");
        explain(" Simplify.");
        skip1line();
        filtered("````answer=" + ANS, "tab2.5");
        explain(" Simplify.");
        return;
    }
    const std::int32_t p5 = AMT5;
    AMT1 = -b1;
    // Dividing out the prime leaves a perfect square. Roots 3 ± 2i√5 give b = -6, c = 29 and X0 =
    // 116 - 36 = 80; then 80/5 = 16 and AMT2 = 4.
    AMT2 = wholeRoot(static_cast<double>(X0) / p5);
    amt3 = 2 * a1;
    beside("\\=\\" + n(AMT1) + plusMinus + "i[" + n(AMT2 * AMT2) + "]" + "[" + n(p5) + "]" + "/" + n(amt3) + "\\");
    explain(" Factor the radicand.");
    beside("\\=\\" + n(AMT1) + plusMinus + n(AMT2) + "i[" + n(p5) + "]" + "/" + n(amt3) + "\\");
    explain(" Simplify the radicand");
    // Without a linear term there is no sum to factor, so level 7 goes straight to the answer.
    // Otherwise nocfs must run before the line, which prints GCD outside and the three amounts as
    // what remains: 6, 4 and 2 become 2(3 ± 2i√5)/2(1).
    if (b1 != 0) {
        nocfs();
        filtered("\\=\\" + n(GCD) + "(" + n(AMT1) + plusMinus + n(AMT2) + "i[" + n(p5) + "]" + ")/" + n(GCD) + "(" + n(amt3) +
                     ")\\",
                 "tab2");
        explain(" Factor the numerator and the denominator.");
    }
    filtered("\\=\\" + ANS + "\\", "tab2");
    explain(" Cancel.");
}

}  // namespace

// The order matters: the level, then the drawn numbers, then the type, then the problem, then the
// key. Each step reads shared state left by the ones before it.
void a308()
{
    ch03::setLevels(8);
    // The intermediate forms belong to the problem that sets them.
    EQuation2.clear();
    EQuation3.clear();
    // Levels 4 and 8 draw their own numbers in completingSquareProblem.
    if (level != 4 && level != 8) {
        retryUntil(RedrawRule::keepAnswerRight, ch03::squareAndShiftDraw);
        x1 = randomWhole(1, 16);
        // The sixteen letters leave out i, a, b and c, which the solutions print with meanings of
        // their own.
        G(1) = platform::Mid("defgjkmnpstuvwxy", x1, 1);
        // AMT1 serves level 3 and AMT5 serves level 7; Val turns a text such as "07" into 7.
        AMT1 = static_cast<std::int32_t>(platform::Val(prime()));
        AMT5 = static_cast<std::int32_t>(platform::Val(prime()));
    }
    // The number of types for each level, indexed by level - 1. It must agree with the cases in
    // the builders, such as the five of level 3.
    const std::int32_t types[] = {4, 2, 5, 2, 4, 2, 2, 2};
    maxTIPE = types[level - 1];
    if (level == 4 || level == 8) getTIPE();
    else getPROGtipe();

    std::string problem;
    if (level <= 3) problem = squareRootProblem();
    else if (level == 4) problem = completingSquareProblem();
    else problem = formulaProblem();
    // completingSquareProblem returns text that is already cleaned, so only the other builders'
    // text is cleaned here.
    PROBLEM = level == 4 || level == 8 ? problem : ch03::signedAndCleaned(problem);
    // Set after the problem is built, because c(2) holds b only from then on.
    if (level == 4) AMT1 = c(2);
    answerKey();

    if (level <= 3) INSTRUCTIONS = "Solve the equation using the square root property. ";
    else if (level == 4) INSTRUCTIONS = "Solve by completing the square. ";
    else INSTRUCTIONS = "Solve the equation using the quadratic formula.";
    // Only levels 5 to 8 set a1, b1 and c1 and use this form.
    if (level >= 5)
        EQuation1 = ch03::signedAndCleaned(n(a1) + G(1) + SQUARE + n(b1) + G(1) + n(c1) + "=0");
}

// Draws nothing new: the steps reuse the numbers, texts and ANS that a308 left in shared state, so
// a308 must have run for the same level and type.
void howtoa308()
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
    case 6:
    case 7:
    case 8:
        formulaLevels();
        break;
    default:
        break;
    }
    ch03::endSolution();
}

}  // namespace vovevez
