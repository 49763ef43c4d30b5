// Section 8.12: word problems with a quadratic equation. The area of a rectangle whose length is
// described by its width (a0 times the width plus or minus b0): level 1 gives the area, level 2
// changes both sides and gives the new area; the answer is the original width. The equation in the
// width x factors over whole numbers with the width as its only positive root, and the worked
// solution sets it up, factors it and rejects the negative root.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch08/ch08.h"
#include "chapters/ch08/side_changes.h"
#include "core/built_text.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "render/pbox_print.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using texts::bare;
using texts::num;
using texts::plusSigned;
using texts::signedClean;

// The words of the size of the length's addend b0 (0 to 4).
const char* const numberWords[] = {"", "one", "two", "three", "four"};

// True when the two whole numbers share a factor above 1 (the toolkit's nocf).
bool shareAFactor(std::int32_t first, std::int32_t second)
{
    N0 = first;
    D0 = second;
    nocf();
    return v == "yes";
}

// One pass of the draw: false when the problem of the level cannot be made from it.
bool areaAttempt()
{
    a0 = randomWhole(1, 4);
    b0 = randomWhole(1, 4);
    if (a0 == b0) return false;
    if (level == 1) {
        maxTIPE = 3;
        getTIPE();
        if (TIPE == 1) a0 = 1;
        if (TIPE == 2) {
            b0 = 0;
            if (a0 == 1) return false;
        }
        if (TIPE == 3 && (a0 == 1 || shareAFactor(a0, b0))) return false;
    } else {
        maxTIPE = 2;
        getTIPE();
        if (TIPE == 1) a0 = 1;
        if (TIPE == 2 && a0 == 1) return false;
    }
    X(1) = randomWhole(7, 13);
    X(2) = a0 * X(1) + b0;
    // The area limit takes the addend before its sign is drawn.
    if (X(2) == X(1) || X(1) * X(2) > 200) return false;
    T1 = ch08::multiplierWord(a0);
    P1 = bare(a0);
    T2 = numberWords[b0];
    if (b0 != 0) {
        if (platform::Rnd() < 0.4) {
            b0 = -b0;
            T2 += " less than ";
        } else {
            T2 += " more than ";
        }
    }
    X(2) = a0 * X(1) + b0;
    FACTOR2 = signedClean(num(a0) + "x" + (b0 != 0 ? num(b0) : ""));
    p = bare(X(1) * X(2));
    if (level == 1) {
        PROBLEM = "The area of a rectangle is " + p + ". If the length is " + T2 + T1 + " the width, find the width.";
        return true;
    }
    redrawWhile(RedrawRule::keepAnswerRight, [] { ch08::drawSideChange(a1, T3); }, [] { return a1 + b0 == 0; });
    FACTOR3 = signedClean("x" + num(a1));
    redrawWhile(RedrawRule::keepAnswerRight, [] { ch08::drawSideChange(b1, T4); }, [] { return b1 == std::abs(a1); });
    FACTOR4 = signedClean(num(a0) + "x" + (b0 + b1 != 0 ? num(b0 + b1) : ""));
    if (shareAFactor(a0, b0 + b1)) return false;
    // The new length stays a length, and the other root of the quadratic, -(a0(W + a1) + b0 + b1)
    // over a0, stays negative: the explanation rejects it as a negative width.
    if (X(2) + b1 < 1 || a0 * (X(1) + a1) + b0 + b1 <= 0) return false;
    d1 = (X(1) + a1) * (X(2) + b1);
    p = bare(d1);
    PROBLEM = "The length of a rectangle is " + T2 + T1 + " the width. If the width is " + T3 + " and the length is " +
              T4 + " then the " + "area is " + p + ". Find the width of " + "the original rectangle.";
    return true;
}

// A line in a column of the problem box.
void at(const char* column, const std::string& text)
{
    CENTER = column;
    steps::printLine(text);
}

// The same on the row of the line before.
void besideAt(const char* column, const std::string& text)
{
    BACK1line();
    at(column, text);
}

void lengthInTermsOfWidth()
{
    steps::explain(" Now, the length is " + T2 + T1 + " the width." + "Since the width = x, we have " +
                   " the length is " + T2 + T1 + " x ... " + "so let " + FACTOR2 + " = the length.");
}

void areaFormula()
{
    steps::printLine("LW=A");
    steps::explain(" The problem uses the Area of a rectangle. Start " "with the formula LW=A");
    steps::printLine("LW=" + p);
    steps::explain("  Replace A with" + p);
}

// Level 1: the length in x times the width x equals the area.
void givenArea()
{
    const std::int32_t W = X(1), L = X(2), A = X(1) * X(2);
    Y0 = pbY;
    areaFormula();
    steps::printLine("L(x)=" + p);
    steps::explain(" Since the length is described in terms of the " "width, let x=the width.");
    steps::printLine("(" + FACTOR2 + ")(x)=" + p);
    lengthInTermsOfWidth();
    Q = signedClean(num(a0) + "x" + SQUARE + (b0 != 0 ? num(b0) + "x" : ""));
    steps::printLine(Q + "=" + p);
    steps::explain(" Simplify the equation. Remove parentheses.");
    steps::explain("Solve the resulting quadratic equation.");
    pbY = Y0;
    CENTER = "tab3";
    steps::printLine(Q + bare(-A) + "=0");
    steps::explain("Get the right side =0");
    switch (TIPE) {
    case 1:
        steps::printLine(plusSigned("(x" + bare(-W) + ")" + "(x" + num(L) + ")") + "=0");
        steps::explain("Factor");
        at("tab3", "x" + bare(-W) + "=0");
        besideAt("tab3.5", plusSigned("x" + num(L) + "=0"));
        steps::explain("Set each factor=0");
        at("tab3", "x=" + bare(W));
        besideAt("tab3.5", signedClean("x=" + bare(-L)));
        break;
    case 2:
        steps::printLine(bare(a0) + "(x" + SQUARE + bare(-A / a0) + ")=0");
        steps::explain("Factor out the gcf=" + bare(a0));
        steps::printLine(plusSigned(bare(a0) + "(x" + num(-W) + ")" + "(x" + num(W) + ")") + "=0");
        steps::explain("Factor the difference of squares");
        at("tab3", "x" + bare(-W) + "=0");
        besideAt("tab3.5", plusSigned("x" + num(W) + "=0"));
        steps::explain("Set each factor (with x) =0");
        at("tab3", "x=" + bare(W));
        besideAt("tab3.5", signedClean("x=" + bare(-W)));
        break;
    default:
        steps::printLine(plusSigned("(x" + bare(-W) + ")" + "(" + bare(a0) + "x" + num(L) + ")") + "=0");
        steps::explain("Factor");
        at("tab3", "x" + bare(-W) + "=0");
        besideAt("tab3.5", plusSigned(bare(a0) + "x" + num(L) + "=0"));
        steps::explain("Set each factor=0");
        at("tab3", "x=" + bare(W));
        besideAt("tab3.5", signedClean(bare(a0) + "x=" + bare(-L)));
        at("tab3.5", signedClean("x=" + bare(-L) + "\\" + bare(a0)));
        break;
    }
}

// Level 2: both sides changed, the new area given. The product (x + a1)(a0 x + b0 + b1) less the
// new area is a0 x^2 + K x + C, which factors as (x - W)(a0 x + k).
void changedArea()
{
    const std::int32_t W = X(1), A = d1;
    const std::int32_t sum = b0 + b1;
    const std::int32_t M = sum * a1, K = a0 * a1 + sum, C = M - A;
    const std::int32_t k = -C / W;
    Y0 = pbY;
    steps::printLine("Original Width=x");
    steps::explain(" Since the length is described in terms of the " "width, let x=the width.");
    steps::printLine("Original Length=" + FACTOR2);
    lengthInTermsOfWidth();
    steps::printLine("New Width = " + FACTOR3);
    steps::explain(" Now, the original width x is " + T3);
    steps::printLine(signedClean("New`Length=" + FACTOR2 + num(b1)) + "=" + FACTOR4);
    steps::explain(" And the original length is " + T4);
    pbY = Y0;
    CENTER = "tab3";
    areaFormula();
    steps::printLine("(" + FACTOR3 + ")(" + FACTOR4 + ")=" + p);
    steps::explain("Replace the Length and Width with their expressions");
    steps::printLine(signedClean(num(a0) + "x" + SQUARE + num(a0 * a1) + "x" + num(sum) + "x" + (sum != 0 ? num(M) : "")) +
                     "=" + p);
    steps::explain(" Simplify the equation. Remove parentheses.");
    if (sum != 0) {
        steps::printLine(signedClean(num(a0) + "x" + SQUARE + num(K) + "x" + num(M)) + "=" + p);
        steps::explain("Combine like terms");
    }
    steps::printLine(signedClean(num(a0) + "x" + SQUARE + num(K) + "x" + (sum != 0 ? num(M) : "") + num(-A) + "=0"));
    steps::explain("Transpose. Right side must =0");
    X(0) = C;
    if (sum != 0) {
        steps::printLine(signedClean(num(a0) + "x" + SQUARE + num(K) + "x" + num(C) + "=0"));
        steps::explain("Combine on the left side.");
    }
    steps::printLine(signedClean("(x" + num(-W) + ")(" + num(a0) + "x" + num(k) + ")=0"));
    steps::explain("Factor");
    at("tab3", plusSigned("x" + num(-W) + "=0"));
    besideAt("tab3.5", signedClean(num(a0) + "x" + num(k) + "=0"));
    steps::explain("Set each factor=0");
    at("tab3", "x=" + bare(W));
    besideAt("tab3.5", signedClean(num(a0) + "x=" + bare(-k)));
    if (TIPE == 2) at("tab3.5", signedClean("x=" + bare(-k) + "\\" + num(a0)));
}

}  // namespace

void a812()
{
    steps::setLevels(2);
    retryUntil(RedrawRule::keepAnswerRight, areaAttempt);
    ANS = CPT = bare(X(1));
}

void howtoa812()
{
    if (level != 1 && level != 2) {
        steps::endSolution();
        return;
    }
    if (level == 1)
        givenArea();
    else
        changedArea();
    steps::explain("Solve each EQUATION.");
    // Under the negative root; when the box has no row left there, beside it.
    if (pbY + PBOXTH <= LFface->pbox.ScaleHeight()) {
        at("tab3.5", "reject !!");
    } else {
        besideAt("tab4", "reject !!");
    }
    steps::explain("Reject the negative solution. " "We are looking for the width and it cannot be negative.");
    steps::endSolution();
}

}  // namespace vovevez
