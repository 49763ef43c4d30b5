// Section 5.8: simplifying complex fractions. Every problem is a fraction whose numerator and
// denominator are sums holding fractions over x, x^2, a binomial L, or x and L. It is built
// backwards from its answer, a quotient of two first-degree texts: multiplying numerator and
// denominator by their least common denominator gives the answer's numerator and denominator,
// at levels 2, 4, 5, 6 and 7 each times a common binomial that then cancels. The numbers stay in
// X and Y, the factor texts in FACTOR1 to FACTOR8 for the worked solution.
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>

#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch05::binomial;
using ch05::cleaned;
using ch05::factorText;
using ch05::num;

std::string sign(std::int32_t n) { return n > 0 ? "+" : "-"; }
std::string fsign(std::int32_t n) { return n > 0 ? "\\+\\" : "\\-\\"; }

// A pair drawn with the first value from 1 to 9 and the second from 1 to 9 with a random sign,
// then divided by their common factor.
void drawWidePair(decltype(X)& pair, std::int32_t n)
{
    pair(n) = randomWhole(1, 9);
    pair(n + 1) = randomWhole(1, 9);
    if (platform::Rnd() < 0.5) pair(n + 1) = -pair(n + 1);
    N0 = pair(n);
    D0 = pair(n + 1);
    nocf();
    pair(n) = N0;
    pair(n + 1) = D0;
}

// The answer F1 over F3.
void standardAnswer()
{
    ANS = FACTOR1 + "/" + FACTOR3;
    CPT = "\\" + FACTOR1 + "\\/\\" + FACTOR3 + "\\";
}

// True when ax+b over cx+d is not in lowest terms: a common number factor of all four
// coefficients, or a common root.
bool reducible(std::int32_t a, std::int32_t b, std::int32_t cc, std::int32_t d)
{
    if (std::gcd(std::gcd(a, b), std::gcd(cc, d)) > 1) return true;
    return a != 0 && cc != 0 && static_cast<std::int64_t>(a) * d == static_cast<std::int64_t>(cc) * b;
}

bool levelOne()
{
    const std::int32_t a = X(1), b = X(2), cc = Y(1), d = Y(2);
    LCD = "RxD";
    GCF1 = GCF2 = "1";
    if (a == cc && b == d) return false;
    FACTOR1 = binomial(a, b);
    FACTOR3 = binomial(cc, d);
    standardAnswer();
    p = "\\" + num(a) + "\\" + sign(b) + "\\" + num(std::abs(b)) + "/x\\";
    Q = "\\" + num(cc) + "\\" + sign(d) + "\\" + num(std::abs(d)) + "/x\\";
    PROBLEM = p + "\\cf\\" + Q;
    return true;
}

bool levelTwo()
{
    X(1) = Y(1) = X(3) = Y(3) = 1;
    X(2) = 0;
    const std::int32_t d = Y(2);
    LCD = "Rx" + SQUARE + "D";
    GCF1 = GCF2 = "1";
    FACTOR1 = binomial(1, 0);
    FACTOR3 = binomial(1, d);
    Y(4) = -d;
    FACTOR4 = binomial(1, -d);
    X(3) = 1;
    X(4) = -d;
    FACTOR2 = binomial(1, -d);
    standardAnswer();
    p = "\\" + num(1) + "\\" + sign(-d) + "\\" + num(std::abs(d)) + "/x\\";
    Q = cleaned("\\" + num(1) + "\\-\\" + num(d * d) + "/x" + SQUARE + "\\");
    PROBLEM = p + "\\cf\\" + Q;
    return true;
}

// Levels 3 and 8: the answer's two binomials (top and bottom coefficients), each written as its
// whole-number factor times the binomial after the two factors lose their common factor. False
// when the binomials lose their x term or are equal or opposite: the answer would not be a
// quotient of two first-degree binomials in lowest terms.
bool factoredAnswer(std::int32_t topX, std::int32_t topC, std::int32_t bottomX, std::int32_t bottomC)
{
    N0 = topX;
    D0 = topC;
    nocf();
    const std::int32_t n1x = N0, n1c = D0;
    gcfk1 = GCD;
    N0 = bottomX;
    D0 = bottomC;
    nocf();
    const std::int32_t n2x = N0, n2c = D0;
    gcfk2 = GCD;
    if (n1x == 0 || n2x == 0) return false;
    if ((n1x == n2x && n1c == n2c) || (n1x == -n2x && n1c == -n2c)) return false;
    p = binomial(n1x, n1c);
    Q = binomial(n2x, n2c);
    N0 = gcfk1;
    D0 = gcfk2;
    nocf();
    gcfk1 = N0;
    gcfk2 = D0;
    p = cleaned(num(gcfk1) + "(" + p + ")");
    Q = cleaned(num(gcfk2) + "(" + Q + ")");
    ANS = p + "/" + Q;
    CPT = "\\" + p + "\\/\\" + Q + "\\";
    return true;
}

bool levelThree()
{
    X(1) = X(3) = X(5) = X(7) = 0;
    Y(1) = Y(2) = Y(6) = 0;
    Y(3) = 1;
    Y(7) = 1;
    Y(8) = Y(4);
    X(2) = std::abs(X(2));
    X(6) = std::abs(X(6));
    const std::int32_t a = X(2), b = X(4), cc = X(6), e = X(8), d = Y(4);
    FACTOR1 = binomial(X(1), X(2));
    FACTOR2 = binomial(X(3), X(4));
    FACTOR3 = binomial(Y(1), Y(2));
    FACTOR4 = binomial(Y(3), Y(4));
    FACTOR5 = binomial(X(5), X(6));
    FACTOR6 = binomial(X(7), X(8));
    FACTOR7 = binomial(Y(5), Y(6));
    FACTOR8 = binomial(Y(7), Y(8));
    p = "\\" + num(a) + "\\" + sign(b) + "\\" + num(std::abs(b)) + "/" + FACTOR4 + "\\";
    Q = "\\" + num(cc) + "\\" + sign(e) + "\\" + num(std::abs(e)) + "/" + FACTOR8 + "\\";
    const std::string problem = p + "\\cf\\" + Q;
    if (!factoredAnswer(a, a * d + b, cc, cc * d + e)) return false;
    PROBLEM = problem;
    return true;
}

bool levelsFourAndFive()
{
    if (level == 4) X(1) = X(3) = Y(1) = Y(3) = 1;
    Y(3) = X(3);
    Y(4) = X(4);
    if (platform::Rnd() < 0.5) {
        X(1) = X(3);
        X(4) = -X(2);
    }
    if (platform::Rnd() < 0.5) Y(1) = Y(3);
    Y(3) = X(3);
    Y(4) = X(4);
    if (std::abs(X(1) * X(2) * X(4) * X(4)) > 100) return false;
    if (std::abs(Y(1) * Y(2) * Y(4) * Y(4)) > 100) return false;
    if (X(1) == Y(1) && X(2) == Y(2)) return false;
    // The setting of the leading coefficients can leave the two answer binomials with a common
    // factor ((x+1)/(2x+2)); such a key would not be in lowest terms.
    if (reducible(X(1), X(2), Y(1), Y(2))) return false;
    FACTOR1 = binomial(X(1), X(2));
    FACTOR2 = binomial(X(3), X(4));
    FACTOR3 = binomial(Y(1), Y(2));
    FACTOR4 = binomial(Y(3), Y(4));
    LCD = "Rx" + SQUARE + "D";
    GCF1 = GCF2 = "1";
    standardAnswer();
    const auto part = [](decltype(X)& pair) {
        const std::int32_t a = pair(3) * pair(1), b = pair(3) * pair(2) + pair(4) * pair(1), cc = pair(4) * pair(2);
        std::string out = "\\" + num(a);
        if (b != 0) out += "\\" + sign(b) + "\\" + num(std::abs(b)) + "/x";
        return out + "\\" + sign(cc) + "\\" + num(std::abs(cc)) + "/x" + SQUARE + "\\";
    };
    p = part(X);
    Q = part(Y);
    PROBLEM = p + "\\cf\\" + Q;
    return true;
}

bool levelsSixAndSeven()
{
    Y(3) = X(3);
    Y(4) = X(4);
    if (level == 6) X(1) = Y(1) = X(3) = Y(3) = 1;
    FACTOR1 = binomial(X(1), X(2));
    FACTOR2 = binomial(X(3), X(4));
    FACTOR3 = binomial(Y(1), Y(2));
    FACTOR4 = binomial(Y(3), Y(4));
    const std::int32_t lead = X(3) * X(1), constant = X(3) * X(2) + X(4) * X(1), m = X(4) * X(2);
    k(1) = lead;
    k(0) = constant;
    if (std::abs(m) > 10 || lead > 5 || constant > 75) return false;
    FACTOR6 = binomial(lead, constant);
    a0 = Y(1) * Y(3);
    b0 = Y(4) * Y(1) + Y(2) * Y(3);
    c0 = Y(2) * Y(4);
    // The denominator's product divided by L: only a whole quotient shows a problem that equals
    // the answer.
    if (a0 % lead != 0) return false;
    Y(5) = a0 / lead;
    if ((b0 - Y(5) * constant) % lead != 0) return false;
    Y(6) = (b0 - Y(5) * constant) / lead;
    FACTOR5 = binomial(Y(5), Y(6));
    if (FACTOR5.find('x') == std::string::npos) return false;
    Y(7) = c0 - Y(6) * constant;
    if (std::abs(Y(7)) > 50) return false;
    p = "\\x" + fsign(m) + num(std::abs(m)) + "/" + FACTOR6;
    if (Y(7) == 0) return false;
    Q = "\\" + FACTOR5 + fsign(Y(7)) + num(std::abs(Y(7))) + "/" + FACTOR6 + "\\";
    PROBLEM = "\\" + p + "\\cf\\" + Q + "\\";
    if (FACTOR3 == FACTOR1) return false;
    standardAnswer();
    LCD = "R" + FACTOR6 + "D";
    return true;
}

bool levelEight()
{
    X(2) = std::abs(X(2));
    X(6) = std::abs(X(6));
    X(1) = X(3) = X(5) = X(7) = 0;
    const std::int32_t a = X(2), b = X(4), cc = X(6), e = X(8);
    FACTOR1 = binomial(Y(1), Y(2));
    Y(3) = 1;
    Y(4) = 0;
    Y(5) = 1;
    Y(6) = 0;
    Y(7) = Y(1);
    Y(8) = Y(2);
    p = "\\" + num(a) + "/" + FACTOR1 + fsign(b) + num(std::abs(b)) + "/x\\";
    Q = "\\" + num(cc) + "/x" + fsign(e) + num(std::abs(e)) + "/" + FACTOR1 + "\\";
    const std::string problem = p + "\\cf\\" + Q;
    if (!factoredAnswer(Y(1) * b + a, Y(2) * b, Y(5) * e + Y(7) * cc, Y(8) * cc)) return false;
    PROBLEM = problem;
    return true;
}

bool complexAttempt()
{
    for (std::int32_t n : {1, 3, 5, 7}) {
        drawWidePair(X, n);
        drawWidePair(Y, n);
    }
    for (std::int32_t n = 1; n <= 8; ++n) factorText(n).clear();
    GCF1.clear();
    GCF2.clear();
    switch (level) {
    case 1: return levelOne();
    case 2: return levelTwo();
    case 3: return levelThree();
    case 4:
    case 5: return levelsFourAndFive();
    case 6:
    case 7: return levelsSixAndSeven();
    default: return levelEight();
    }
}

}  // namespace

void a508()
{
    TOPlevel = 8;
    if (level >= 1 && level <= 8) retryUntil(RedrawRule::keepAnswerRight, complexAttempt);
    for (std::int32_t n = 1; n <= 4; ++n)
        if (!factorText(n).empty()) factorText(n) = "(" + factorText(n) + ")";
    INSTRUCTIONS = "Simplify the fraction.";
}

namespace {

using texts::signedClean;

// The rows of levels 6 to 8 are printed smaller.
double rowSize() { return level >= 6 ? 0.8 : 1; }

// The "=" rows of the level's result column, one under the other, and the lines skipped between
// them.
struct ResultColumn {
    int rows = 1, skips = 0;
};

ResultColumn resultColumn()
{
    switch (level) {
    case 2:
    case 4:
    case 5: return {3, 0};
    case 3: return {2, 1};
    case 6:
    case 7: return {4, 0};
    case 8: return {3, 1};
    default: return {1, 0};
    }
}

// How far the working reaches below the first row's top, as far as the result column goes: it
// starts a line lower, and its rows are each one fraction high.
double workingHeight()
{
    v = "\\=\\x/x\\";
    FSF = rowSize();
    const double resultRowHeight = PBOXrowAdvance();
    FSF = 1;
    const ResultColumn column = resultColumn();
    return PBOXTH + column.rows * resultRowHeight + column.skips * resultRowHeight / 2;
}

// The first row: the complex fraction with every term times the coloured LCD, one line below the
// top of the box in the column `column`; then the message that says why. The result column
// stands level with it, wholly on one side of the bar under the statement: when it does not fit
// beside the statement, the working starts below the bar, in the same places.
void firstRow(const std::string& column, const std::string& text)
{
    pbY = 0;
    skip1line();
    keepBlockOffTheBar(workingHeight());
    CENTER = column;
    ch05::printLine(text, rowSize(), true);
    ch05::explain(" To clear ALL the denominators in Complex Fraction's numerator and the Complex Fraction's "
                  "denominator we must  multiply everything with " +
                      LCD,
                  true);
}

// The first "=" row: two lines below the top of the box, level with the main fraction bar.
void resultRow(const std::string& column, const std::string& text, bool colour = false)
{
    pbY = 0;
    skip2lines();
    CENTER = column;
    ch05::printLine(text, rowSize(), colour);
}

void nextRow(const std::string& text) { ch05::printLine(text, rowSize()); }
void besideRow(const std::string& text) { ch05::printBeside(text, rowSize()); }

std::string fractionRow(const std::string& top, const std::string& bottom) { return "\\=\\" + top + "/" + bottom + "\\"; }

// The numerator or denominator of levels 4 and 5 with every term times the LCD.
std::string quadraticTerms(std::int32_t a, std::int32_t b, std::int32_t cc)
{
    std::string out = "\\" + num(a) + LCD;
    if (b != 0) out += "\\" + sign(b) + "\\" + num(std::abs(b)) + LCD + "/x";
    return out + "\\" + sign(cc) + "\\" + num(std::abs(cc)) + LCD + "/x" + SQUARE + "\\";
}

void levelEightEnd()
{
    N0 = Y(1) * X(4) + X(2);
    D0 = Y(2) * X(4);
    nocf();
    gcfk1 = GCD;
    n1 = static_cast<std::int16_t>(N0);
    d1 = D0;
    N0 = Y(5) * X(8) + Y(7) * X(6);
    D0 = Y(8) * X(6);
    nocf();
    gcfk2 = GCD;
    n2 = static_cast<std::int16_t>(N0);
    d2 = D0;
    if (gcfk1 * gcfk2 == 1) return;
    p = signedClean(num(gcfk1) + "(" + num(n1) + "x" + num(d1) + ")");
    Q = signedClean(num(gcfk2) + "(" + num(n2) + "x" + num(d2) + ")");
    besideRow(fractionRow(p, Q));
    ch05::explain(" Factor.");
    N0 = gcfk1;
    D0 = gcfk2;
    nocf();
    if (GCD == 1) return;
    besideRow("\\=\\" + ANS + "\\");
    ch05::explain(" Cancel.");
}

}  // namespace

void howtoa508()
{
    ch05::explain(" This is a complex fraction because it is a fraction whose numerator and denominator ALSO have "
                  "fractions.");
    const std::string answerRow = "\\=\\" + ANS + "\\";
    const std::string factoredRow = "\\=\\" + FACTOR1 + FACTOR2 + "/" + FACTOR3 + FACTOR4 + "\\";
    switch (level) {
    case 1:
        p = "\\" + num(X(1)) + LCD + "\\" + sign(X(2)) + "\\" + num(std::abs(X(2))) + LCD + "/x\\";
        Q = "\\" + num(Y(1)) + LCD + "\\" + sign(Y(2)) + "\\" + num(std::abs(Y(2))) + LCD + "/x\\";
        firstRow("tab2", p + "\\cf\\" + Q);
        resultRow("tab3", answerRow);
        ch05::explain(" Cancel all the denominators.");
        break;
    case 2:
        p = "\\" + num(X(1)) + LCD + "\\" + sign(X(4)) + "\\" + num(std::abs(X(4))) + LCD + "/x\\";
        Q = "\\" + num(Y(1)) + LCD + "\\-\\" + num(Y(4) * Y(4)) + LCD + "/x" + SQUARE + "\\";
        firstRow("tab2", "\\#\\" + p + "\\cf\\" + Q);
        v1 = signedClean("x" + SQUARE + num(X(4)) + "x");
        v2 = cleaned("x" + SQUARE + "-" + num(Y(4) * Y(4)));
        resultRow("tab3", fractionRow(v1, v2));
        ch05::explain(" Cancel all the denominators.");
        nextRow(factoredRow);
        ch05::explain(" Factor.");
        CENTER = "tab3";
        nextRow(answerRow);
        ch05::explain(" Cancel the common factor:" + FACTOR2);
        break;
    case 3:
        LCD = "R" + FACTOR4 + "D";
        p = "\\" + num(X(2)) + LCD + "\\" + sign(X(4)) + "\\" + num(std::abs(X(4))) + LCD + "/" + FACTOR4 + "\\";
        Q = "\\" + num(X(6)) + LCD + "\\" + sign(X(8)) + "\\" + num(std::abs(X(8))) + LCD + "/" + FACTOR8 + "\\";
        firstRow("tab1.5", "\\#\\" + p + "\\cf\\" + Q);
        v1 = signedClean(num(X(2)) + FACTOR4 + num(X(4)));
        v2 = signedClean(num(X(6)) + FACTOR4 + num(X(8)));
        resultRow("tab3", fractionRow(v1, v2));
        ch05::explain(" Cancel all the denominators.");
        v1 = signedClean(num(Y(3) * X(2)) + "x" + num(Y(4) * X(2)) + num(X(4)));
        v2 = signedClean(num(Y(3) * X(6)) + "x" + num(Y(4) * X(6)) + num(X(8)));
        skip1line();
        nextRow(fractionRow(v1, v2));
        ch05::explain(" Distribute.");
        besideRow(answerRow);
        ch05::explain(" Combine.");
        break;
    case 4:
    case 5:
        p = quadraticTerms(X(3) * X(1), X(3) * X(2) + X(4) * X(1), X(4) * X(2));
        Q = quadraticTerms(Y(3) * Y(1), Y(3) * Y(2) + Y(4) * Y(1), Y(4) * Y(2));
        firstRow("tab2", "\\#\\" + p + "\\cf\\" + Q);
        p = ch05::quadratic(X(1) * X(3), X(3) * X(2) + X(4) * X(1), X(4) * X(2));
        Q = ch05::quadratic(Y(1) * Y(3), Y(3) * Y(2) + Y(4) * Y(1), Y(4) * Y(2));
        resultRow("tab3.5", fractionRow(p, Q));
        ch05::explain(" Cancel.");
        nextRow(factoredRow);
        ch05::explain(" Factor.");
        nextRow(answerRow);
        ch05::explain(" Cancel.");
        break;
    case 6:
    case 7: {
        const std::int32_t m = X(4) * X(2);
        LCD = "(" + LCD + ")";
        p = "\\x" + LCD + "\\" + fsign(m) + num(std::abs(m)) + LCD + "/" + FACTOR6;
        Q = "\\(" + FACTOR5 + ")" + LCD + fsign(Y(7)) + num(std::abs(Y(7))) + LCD + "/" + FACTOR6 + "\\";
        firstRow("tab2", "\\#\\" + p + "\\cf\\" + Q);
        p = signedClean("x" + LCD + num(m));
        Q = signedClean("(" + FACTOR5 + ")" + LCD + num(Y(7)));
        resultRow("tab3.5", fractionRow(p, Q), true);
        ch05::explain(" Cancel.");
        k(1) = X(3) * X(1);
        k(0) = X(3) * X(2) + X(4) * X(1);
        X0 = k(1) * Y(6) + k(0) * Y(5);
        const std::string xTerm = X0 != 0 ? num(X0) + "x" : "";
        const std::string lead = num(k(1) * Y(5)) + "x" + SQUARE;
        p = signedClean(num(k(1)) + "x" + SQUARE + num(k(0)) + "x" + num(m));
        const std::int32_t product = Y(6) * k(0);
        Q = signedClean(lead + xTerm + (product != 0 ? num(product) : "") + num(Y(7)));
        nextRow(fractionRow(p, Q));
        ch05::explain(" Remove parentheses.");
        Q = signedClean(lead + xTerm + num(product + Y(7)));
        nextRow(fractionRow(p, Q));
        ch05::explain(" Combine.");
        nextRow(factoredRow);
        ch05::explain(" Factor.");
        besideRow(answerRow);
        ch05::explain(" Cancel.");
        break;
    }
    case 8:
        LCD = "Rx" + FACTOR1 + "D";
        p = "\\" + num(X(2)) + LCD + "/" + FACTOR1 + fsign(X(4)) + num(std::abs(X(4))) + LCD + "/x\\";
        Q = "\\" + num(X(6)) + LCD + "/x" + fsign(X(8)) + num(std::abs(X(8))) + LCD + "/" + FACTOR1 + "\\";
        firstRow("tab1.5", "\\#\\" + p + "\\cf\\" + Q);
        v1 = signedClean(num(X(2)) + "x" + num(X(4)) + FACTOR1);
        v2 = signedClean(num(X(6)) + FACTOR1 + num(X(8)) + "x");
        resultRow("tab3", fractionRow(v1, v2));
        ch05::explain(" Cancel all the denominators.");
        v1 = signedClean(num(X(2)) + "x" + num(Y(1) * X(4)) + "x" + num(Y(2) * X(4)));
        v2 = signedClean(num(Y(7) * X(6)) + "x" + num(Y(8) * X(6)) + num(Y(5) * X(8)) + "x");
        skip1line();
        nextRow(fractionRow(v1, v2));
        ch05::explain(" Distribute.");
        v1 = signedClean(num(Y(1) * X(4) + X(2)) + "x" + num(Y(2) * X(4)));
        v2 = signedClean(num(Y(5) * X(8) + Y(7) * X(6)) + "x" + num(Y(8) * X(6)));
        nextRow(fractionRow(v1, v2));
        ch05::explain(" Combine.");
        levelEightEnd();
        break;
    default: break;
    }
    ch05::endSolution();
}

}  // namespace vovevez
