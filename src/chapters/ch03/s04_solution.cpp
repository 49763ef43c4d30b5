// Section 3.4's worked solution: the equation multiplied by the LCM of its denominators (levels 1,
// 3 and 4, level 4 after factoring the last denominator) or cross multiplied (levels 2 and 5), the
// denominators cancelled, and the equation left solved for x; level 5 sets its quadratic equation
// to 0, takes out the common factor, factors it and solves each factor.
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "chapters/ch03/s04_fraction_equations.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch03::explain;
using ch03::fractionEquation;
using ch03::line;
using ch03::binomial;
using ch03::n;
using ch03::polynomial;

// The solution's own copies of the texts it rewrites as it goes.
struct Working {
    // howtoa304 first puts this in parentheses if it has none, then adds R and D around it. Rows
    // built after that show the marked text, while the record keeps the generator's plain one.
    std::string lcd;
    // Level 4 replaces den(3) by the factored LCM, and levels 2 and 5 put den(1) and den(2) in
    // parentheses before cross multiplying.
    platform::List<std::string, 0, 3> NUM{}, den{};
};

// a·x = b closed: x = b/a when the answer is a fraction or a is not 1, then the answer when it
// reads otherwise.
void closingRows(std::int32_t a, std::int32_t b)
{
    // With a equal to 1 and a whole answer, the caller's last row already reads as the solved
    // equation, so another row would only repeat it.
    if (ANS.find('\\') == std::string::npos && a == 1) return;
    // For a = 3 and b = 6 this row is x=6\3 and the answer row x=2 follows. For b = 7 the answer
    // is the same fraction, and the comparison with the text returned by line keeps it from
    // appearing twice.
    const std::string previous = line("x=" + n(b) + "\\" + n(a), "F P");
    const std::string answer = ch03::cleaned("x=" + ANS);
    if (answer != previous) line(answer, "P");
}

// The sign between the first fraction and the whole number at level 3.
std::string levelThreeSign() { return fractionEquation.Y(2) >= 0 ? "+" : "-"; }

void solveLevelOne(const Working& s)
{
    const auto& e = fractionEquation;
    const auto& X = e.X;
    const auto& Y = e.Y;
    const std::int32_t least = e.least;
    if (TIPE == 1 || TIPE == 2) {
        // Multiplying by least before dividing keeps the integer division exact, since least is a
        // multiple of the denominator: 3x over 4 with least 12 gives 3*12/4 = 9. The minus between
        // the fractions goes into z2, so the x terms are combined by adding. At type 1 the right
        // side is multiplied only, having no denominator to cancel.
        const std::int32_t z1 = (TIPE == 1 ? X(2) : X(1)) * least / Y(2);
        const std::int32_t z2 = -(TIPE == 1 ? X(4) : X(3)) * least / Y(4);
        const std::int32_t z3 = TIPE == 1 ? X(6) * least : X(6) * least / Y(6);
        line(ch03::cleaned(n(z1) + "x") + ch03::cleaned(n(z2) + "x") + "=" + ch03::cleaned(n(z3)), "P");
        explain(" Cancel all the denominators and simplify.");
        explain(" Solve the equation for x.");
        line(ch03::signedAndCleaned(n(z1 + z2) + "x=" + n(z3)), "P");
        closingRows(z1 + z2, z3);
        return;
    }
    line(n(least / Y(2)) + s.NUM(1) + ch03::cleaned(n(-least / Y(4)) + s.NUM(2)) + "=" +
             ch03::cleaned(n(least / Y(6)) + s.NUM(3)),
         "P");
    explain(" Cancel all the denominators and simplify.");
    explain(" Solve the equation for x.");
    // Each binomial numerator is multiplied out by what the LCM leaves of its denominator. With
    // least 6, x + 3 over 2 gives a1 = 3 and b1 = 9. The second pair carries the minus of the
    // subtraction on both its terms, so a0 and b0 are plain sums.
    const std::int32_t a1 = X(1) * least / Y(2), b1 = X(2) * least / Y(2);
    const std::int32_t a2 = -X(3) * least / Y(4), b2 = -X(4) * least / Y(4);
    const std::int32_t a0 = a1 + a2, b0 = b1 + b2, c0 = X(6) * least / Y(6);
    pbX = 0;
    line(ch03::cleaned(binomial(a1, b1)) + ch03::cleaned(binomial(a2, b2)) + "=" + ch03::cleaned(n(c0)), "P");
    pbX = 0;
    line(ch03::cleaned(binomial(a0, b0) + "=" + n(c0)), "P");
    // The constant is first shown moved across with its sign changed, and the next row carries out
    // the subtraction. Both use the same b0, so closingRows must get c0 - b0 as well.
    line(ch03::signedAndCleaned(n(a0) + "x=" + n(c0) + n(-b0)), "P");
    line(ch03::cleaned(n(a0) + "x=" + n(c0 - b0)), "P");
    closingRows(a0, c0 - b0);
}

void solveLevelTwo()
{
    const auto& e = fractionEquation;
    const auto& X = e.X;
    const auto& Y = e.Y;
    if (TIPE == 1 || TIPE == 2) {
        line(ch03::signedAndCleaned(n(X(1) * Y(4)) + "x" + n(X(2) * Y(4))) + "=" +
                 ch03::signedAndCleaned(n(Y(1) * X(4)) + "x" + n(Y(2) * X(4))),
             "P");
    } else if (TIPE == 3) {
        // Both sides are products of two binomials. The middle coefficient on each side adds the
        // outer and inner products, X(1)*Y(4) and X(2)*Y(3) on the left.
        line(polynomial(X(1) * Y(3), X(1) * Y(4) + X(2) * Y(3), X(2) * Y(4)) + "=" +
                 polynomial(1, X(3) * Y(2) + X(4) * Y(1), X(4) * Y(2)),
             "P");
    } else if (TIPE == 4) {
        line(ch03::signedAndCleaned(n(X(1) * Y(4)) + "x") + "=" + ch03::signedAndCleaned(n(X(4) * Y(2))), "P");
    }
    explain(" Multiply.");
    explain(" Solve the equation for x.");
    if (TIPE == 1 || TIPE == 2) {
        line(ch03::signedAndCleaned(n(X(1) * Y(4)) + "x" + n(-X(4) * Y(1)) + "x" + "=" + n(X(4) * Y(2)) +
                                    n(-X(2) * Y(4))),
             "P");
        // Terms in x are collected on the left and numbers on the right. For (3x + 1)/(x + 5) =
        // 4/2 this gives a0 = 3*2 - 1*4 = 2 and c0 = 5*4 - 1*2 = 18, so x = 9.
        const std::int32_t a0 = X(1) * Y(4) - Y(1) * X(4), c0 = Y(2) * X(4) - X(2) * Y(4);
        line(ch03::cleaned(n(a0) + "x=" + n(c0)), "P");
        closingRows(a0, c0);
    } else if (TIPE == 3) {
        // The two sides are rebuilt without their constants, which go into T3. T2 has all its
        // signs reversed because it comes over from the right side.
        const std::string T1 = polynomial(X(1) * Y(3), X(1) * Y(4) + X(2) * Y(3), 0);
        const std::string T2 = polynomial(-X(3) * Y(1), -X(3) * Y(2) - X(4) * Y(1), 0);
        const std::string T3 = ch03::signedAndCleaned(n(-X(2) * Y(4)) + n(X(4) * Y(2)));
        line(ch03::cleaned(T1 + T2 + "=" + T3), "P");
        // The x² terms do not enter a0, so the linear result holds only for numbers where
        // X(1)*Y(3) equals X(3)*Y(1) and the squares cancel.
        const std::int32_t a0 = Y(3) * X(2) + X(1) * Y(4) - X(3) * Y(2) - Y(1) * X(4);
        const std::int32_t c0 = -Y(4) * X(2) + Y(2) * X(4);
        line(ch03::cleaned(n(a0) + "x=" + n(c0)), "P");
        closingRows(a0, c0);
    } else if (TIPE == 4) {
        // nocf works on the shared N0 and D0, so both are set before the call and the unreduced
        // row is printed first. For 6 over 4 the second row reads x=3\2; with a GCD of 1 it would
        // repeat the first.
        N0 = X(4) * Y(2);
        D0 = X(1) * Y(4);
        line(ch03::cleaned("x=" + n(N0) + "\\" + n(D0)), "P");
        nocf();
        if (GCD != 1) line(ch03::cleaned("x=" + n(N0) + "\\" + n(D0)), "P");
    }
}

void solveLevelThree(const Working& s)
{
    const auto& e = fractionEquation;
    const auto& Y = e.Y;
    const std::int32_t c1 = e.c1, c0 = e.c0;
    Color = "yes";
    // The whole number had no denominator to cancel, so it is the one term that keeps the LCM as a
    // factor.
    line(ch03::cleaned(s.NUM(1) + levelThreeSign() + s.NUM(2) + s.lcd + "=" + s.NUM(3)), "P");
    skip1line();
    explain(" Cancel all the denominators and simplify.");
    explain(" Solve the equation for x.");
    line(ch03::signedAndCleaned(n(Y(1)) + n(c1 * Y(2)) + "x" + n(Y(2) * c0) + "=" + n(Y(3))), "P");
    line(ch03::signedAndCleaned(n(c1 * Y(2)) + "x=" + n(Y(3)) + n(-Y(1)) + (c0 != 0 ? n(-Y(2) * c0) : "")), "P");
    // Equals the right side of the row just printed. With Y(1) = 5, Y(2) = 2, Y(3) = 17, c1 = 3
    // and c0 = 1 it is 17 - 5 - 2 = 10, so 6x = 10 and the answer reduces from 10\6.
    const std::int32_t right = Y(3) - Y(1) - c0 * Y(2);
    if (c1 * Y(2) != 1) {
        line(ch03::signedAndCleaned(n(c1 * Y(2)) + "x=" + n(right)), "P");
        line(ch03::signedAndCleaned("x=" + n(right) + "\\" + n(c1 * Y(2))), "P");
    }
    skip1line();
    line("x=" + ANS, "P");
}

void solveLevelFour(const Working& s)
{
    const auto& e = fractionEquation;
    const auto& X = e.X;
    const auto& Y = e.Y;
    line(s.NUM(1) + "(" + s.den(2) + ")" + "-" + s.NUM(2) + "(" + s.den(1) + ")" + "=" + ch03::cleaned(s.NUM(3)),
         "P");
    explain(" Cancel all the denominators and simplify.");
    explain(" Solve the equation for x.");
    // The LCM is the product of the first two denominators, so each numerator is multiplied by the
    // other fraction's denominator. 3/(x + 2) - 1/(2x - 1) gives 6x - 3 and -x - 2, hence a0 = 5
    // and b0 = -5.
    const std::int32_t a1 = X(2) * Y(3), b1 = X(2) * Y(4);
    const std::int32_t a2 = -X(4) * Y(1), b2 = -X(4) * Y(2);
    const std::int32_t a0 = a1 + a2, b0 = b1 + b2, c0 = X(6);
    pbX = 0;
    line(ch03::cleaned(binomial(a1, b1)) + ch03::cleaned(binomial(a2, b2)) + "=" + ch03::cleaned(n(c0)), "P");
    pbX = 0;
    line(ch03::cleaned(binomial(a0, b0) + "=" + n(c0)), "P");
    // Without a constant on the left the row above already has the form a0·x = c0, and these two
    // would repeat it.
    if (b0 != 0) {
        line(ch03::signedAndCleaned(n(a0) + "x=" + n(c0) + n(-b0)), "P");
        line(ch03::cleaned(n(a0) + "x=" + n(c0 - b0)), "P");
    }
    closingRows(a0, c0 - b0);
}

void solveLevelFive()
{
    const auto& e = fractionEquation;
    // Copies, because the common factors are divided out of them further down while the record
    // must keep the equation's own numbers.
    std::int32_t X1 = e.X(1), X2 = e.X(2), X3 = e.X(3), X4 = e.X(4);
    line(polynomial(X3 * X1, e.amt1, 0) + "=" + polynomial(0, -e.amt2, -X4 * X2), "P");
    explain(" Multiply.");
    explain(" Solve the equation for x.");
    line(ch03::signedAndCleaned(n(X3 * X1) + "x" + SQUARE + n(e.amt1) + "x" + n(e.amt2) + "x" + n(X4 * X2)) + "=0", "P");
    explain("Get the right side =0");
    line(ch03::signedAndCleaned(n(X3 * X1) + "x" + SQUARE + n(e.amt2 + e.amt1) + "x" + n(X4 * X2)) + "=0", "P");
    explain("Simplify the left side");
    // nocfs takes its three numbers from these shared variables and leaves the factor in GCD, so
    // the row below shows the reduced coefficients. 4x² + 10x + 6 becomes 2(2x² + 5x + 3).
    AMT1 = X3 * X1;
    AMT2 = e.amt2 + e.amt1;
    amt3 = X4 * X2;
    nocfs();
    if (GCD != 1) {
        line(ch03::signedAndCleaned(n(GCD) + "(" + n(AMT1) + "x" + SQUARE + n(AMT2) + "x" + n(amt3) + ")") + "=0", "P");
        explain("Remove the GCF");
    }
    // A number factor does not change the roots, so it is dropped from each binomial: (2x + 2)(2x
    // + 3) continues as (x + 1)(2x + 3). The binomials match the trinomial only if amt1 + amt2
    // equals X1*X4 + X2*X3 for the numbers in the record.
    ch03::divideOutCommonFactor(X1, X2);
    ch03::divideOutCommonFactor(X3, X4);
    std::string p = ch03::signedAndCleaned(n(X1) + "x" + n(X2));
    std::string Q = ch03::signedAndCleaned(n(X3) + "x" + n(X4));
    line("(" + p + ")(" + Q + ")=0", "P");
    explain("Factor the trinomial.");
    line(p + "=0" + "````" + Q + "=0", "P");
    explain("Set each factor = 0");
    p = ch03::signedAndCleaned(n(X1) + "x=" + n(-X2));
    Q = ch03::signedAndCleaned(n(X3) + "x=" + n(-X4));
    line(p + "```" + Q, "P");
    if (X1 != 1) p = ch03::signedAndCleaned("x=" + n(-X2) + "\\" + n(X1));
    if (X3 != 1) Q = ch03::signedAndCleaned("x=" + n(-X4) + "\\" + n(X3));
    // When both coefficients are 1 the row above already gives the roots. If only one is, its text
    // stays as it was and just the other turns into a fraction.
    if (X1 * X3 != 1) line(p + "```" + Q, "P");
    explain("Solve each equation.");
    v = ANS;
    w = "/";
    khr = "\\";
    changeCHR();
    line("#answer:" + v, "P");
}

}  // namespace

void howtoa304()
{
    const auto& e = fractionEquation;
    if (level >= 1 && level <= 5) {
        Working s;
        s.lcd = e.lcd;
        s.NUM = e.NUM;
        s.den = e.den;
        // The empty test has to come first, since front() on an empty string is undefined. A plain
        // 12 becomes (12), while a text that already opens with a parenthesis is kept.
        if (s.lcd.empty() || s.lcd.front() != '(') s.lcd = "(" + s.lcd + ")";
        if (level == 4) {
            const std::string factoring = "Factor the last denominator: " + s.den(3) + "=" + s.lcd + ". ";
            // The explanation above must be built first, as it quotes the unfactored denominator
            // that is overwritten here.
            s.den(3) = s.lcd;
            pbY = pbY0;
            line("\\" + s.NUM(1) + "/" + s.den(1) + "\\" + "\\-\\" + s.NUM(2) + "/" + s.den(2) + "\\" + "\\=\\ " +
                     s.NUM(3) + "/" + s.den(3) + "\\",
                 "tab3 P");
            skip1line();
            explain(factoring);
            CENTER = "";
        }
        // R and D enclose the span to be coloured. They are added only now so that den(3) at level
        // 4 gets the LCM without them.
        s.lcd = "R" + s.lcd + "D";

        std::string row, multiplyExplanation;
        if (level == 1 || level == 3 || level == 4) {
            Color = "yes";
            explain("The LCM=" + s.lcd);
            multiplyExplanation = " Multiply the entire equation (each term) by the LCM=" + s.lcd;
            // At level 3 the middle term is a whole number, so it is multiplied by the LCM without
            // a fraction bar.
            const std::string middle = level == 3 ? levelThreeSign() + s.NUM(2) + s.lcd + "\\"
                                                  : "\\-\\" + s.lcd + s.NUM(2) + "/" + s.den(2) + "\\";
            row = "\\" + s.lcd + s.NUM(1) + "/" + s.den(1) + "\\" + middle + "\\=\\ " + s.lcd + s.NUM(3) + "/" +
                  s.den(3) + "\\";
        } else {
            explain(" The equation is a PROPORTION. That is, you see 2 fractions equal to each other.");
            multiplyExplanation = " Cross Multiply.";
            // Only the cross multiplied levels need this; solveLevelFour puts its own parentheses
            // around den(1) and den(2).
            s.den(1) = "(" + s.den(1) + ")";
            s.den(2) = "(" + s.den(2) + ")";
            row = s.NUM(1) + s.den(2) + "=" + s.NUM(2) + s.den(1);
        }
        line(row, "C P");
        Color = "yes";
        explain(multiplyExplanation);

        switch (level) {
        case 1:
            line("\\" + e.factor1 + s.NUM(1) + "/1\\" + "\\-\\" + e.factor2 + s.NUM(2) + "/1\\" + "\\=\\ " + e.factor3 +
                     s.NUM(3) + "/1\\",
                 "P");
            skip1line();
            CENTER = "";
            solveLevelOne(s);
            break;
        case 2:
            skip1line();
            CENTER = "";
            solveLevelTwo();
            break;
        case 3: solveLevelThree(s); break;
        case 4:
            skip1line();
            CENTER = "";
            solveLevelFour(s);
            break;
        default:
            skip1line();
            CENTER = "";
            solveLevelFive();
            break;
        }
    }
    ch03::endSolution();
}

}  // namespace vovevez
