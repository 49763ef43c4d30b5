// Section 6.9: multiplying and dividing complex numbers. Level 1 multiplies two square roots of
// negative numbers (type 1 ends in a whole number, type 2 in a radical), level 2 a monomial in i by
// a binomial, level 3 two binomials, level 4 asks for the conjugate, level 5 multiplies a binomial
// by its conjugate, level 6 divides a binomial by a multiple of i and level 7 divides two binomials
// whose quotient is a whole complex number. The binomials' numbers stay in c(1) to c(4), level 1's
// in X(0), X(1) and AMT1, for the worked solution.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch06::num;
using ch06::signedTerms;

// The numbers every attempt draws: for each i from 0 to 8 a whole number 1..3 into X(i) and one
// of 1..5 into c(i), which a fresh fraction below one half makes negative (c(1) stays positive).
void drawNumbers()
{
    for (std::int32_t n = 0; n <= 8; ++n) {
        X(n) = randomWhole(1, 3);
        c(n) = randomWhole(1, 5);
        if (platform::Rnd() < 0.5 && n != 1) c(n) = -c(n);
    }
}

// A complex number re + im i from its two parts, a part of 0 left out (the real number alone when
// the imaginary part is 0).
std::string complexText(std::int64_t re, std::int64_t im)
{
    if (im == 0) return signedTerms(num(re));
    return signedTerms((re == 0 ? "" : num(re)) + num(im) + "i");
}

// Level 1: the product of two square roots of negative numbers.
void rootProduct()
{
    maxTIPE = 2;
    getPROGtipe();
    if (TIPE == 1) {
        const std::int32_t n = X(0) = randomWhole(2, 15);
        // The largest divisor of n^2 below n^2.
        for (AMT1 = n * n - 1; AMT1 > 2 && (n * n) % AMT1 != 0; --AMT1) {}
        PROBLEM = ch06::cleaned("[" + num(-AMT1) + "][" + num(-(n * n / AMT1)) + "]");
        ANS = ch06::cleaned(num(-n));
        CPT = ANS;
        return;
    }
    // The radicand of the answer is 2 or 3, so the answer always keeps its radical.
    X(1) = randomWhole(2, 3);
    redrawWhile(RedrawRule::keepAnswerRight, [] { X(0) = randomWhole(2, 11); }, [] { return X(0) == X(1); });
    const std::int32_t n = X(0), r = X(1);
    PROBLEM = ch06::cleaned("[" + num(-(n * r)) + "][" + num(-n) + "]");
    ANS = ch06::cleaned(num(-n) + "[" + num(r) + "]");
    CPT = ch06::cleaned(num(-n) + "sqr[" + num(r) + "]");
}

std::string binomial(std::int64_t re, std::int64_t im) { return signedTerms(num(re) + num(im) + "i"); }

bool buildProblem()
{
    drawNumbers();
    switch (level) {
    case 1: rootProduct(); break;
    case 2:
        PROBLEM = signedTerms(num(c(2)) + "i(" + num(c(3)) + num(c(4)) + "i)");
        ANS = binomial(-(c(4) * c(2)), c(3) * c(2));
        break;
    case 3:
        if (c(4) == -c(2) && c(3) == c(1)) return false;
        p = binomial(c(1), c(2));
        Q = binomial(c(3), c(4));
        PROBLEM = "(" + p + ")(" + Q + ")";
        ANS = complexText(c(3) * c(1) - c(4) * c(2), c(3) * c(2) + c(4) * c(1));
        break;
    case 4:
        p = binomial(c(1), c(2));
        PROBLEM = "(" + p + ")";
        ANS = binomial(c(1), -c(2));
        break;
    case 5:
        c(3) = c(1);
        c(4) = -c(2);
        p = binomial(c(1), c(2));
        Q = binomial(c(3), c(4));
        PROBLEM = "(" + p + ")(" + Q + ")";
        ANS = signedTerms(num(c(2) * c(2) + c(1) * c(1)));
        break;
    case 6:
        PROBLEM = signedTerms(num(c(3) * c(2)) + num(c(4) * c(2)) + "i/" + num(c(2)) + "i");
        ANS = binomial(c(4), -c(3));
        break;
    case 7:
        c(3) = std::abs(c(3));
        if (c(4) == -c(2) && c(3) == c(1)) return false;
        Amt = c(3) * c(3) + c(4) * c(4);
        if (Amt == 0 || Amt > 10) return false;
        Q = binomial(c(3), c(4));
        X(1) = c(4) * c(2) + c(3) * c(1);
        X(2) = c(3) * c(2) - c(4) * c(1);
        ANS = complexText(X(1), X(2));
        // The numerator scaled by c3^2 + c4^2, so that the quotient is whole.
        c(1) = c(1) * static_cast<std::int32_t>(Amt);
        c(2) = c(2) * static_cast<std::int32_t>(Amt);
        p = binomial(c(1), c(2));
        PROBLEM = "\\" + p + "/" + Q + "\\";
        break;
    default: return true;
    }
    if (level >= 2) CPT = ANS;
    return true;
}

}  // namespace

void a609()
{
    TOPlevel = 7;
    if (level > 7) level = 7;
    retryUntil(RedrawRule::keepAnswerRight, buildProblem);
    INSTRUCTIONS = level == 4 ? "What is the conjugate of the binomial?"
                   : level == 5 ? "Multiply the binomial by its conjugate."
                                : "Simplify";
}

namespace {

// "Replace i² with -1" and its ending.
std::string replaceISquared(const std::string& ending) { return "Replace i" + SQUARE + " with -1" + ending; }

// One formula line at `column`: as built, after FILTER, or after blank2PLUS and FILTER.
void asBuilt(const std::string& column, const std::string& text, bool colour = false)
{
    ch06::printRow(column, text, colour);
}
void filtered(const std::string& column, const std::string& text) { asBuilt(column, ch06::cleaned(text)); }
void plusJoined(const std::string& column, const std::string& text, bool colour = false)
{
    asBuilt(column, signedTerms(text), colour);
}
// The same continuing the row of the last line.
void plusJoinedBeside(const std::string& text, bool colour = false)
{
    steps::printBeside(signedTerms(text), 1, colour);
}

// Level 1: i taken out of both roots, i² replaced by -1, the radicands multiplied and the root
// simplified.
void rootProductSteps()
{
    const std::int64_t n = X(0);
    const std::int64_t first = TIPE == 1 ? AMT1 : n * X(1), second = TIPE == 1 ? n * n / AMT1 : n;
    const std::string a = num(first), b = num(second);
    filtered("tab2", "=i[" + a + "]``i[" + b + "]");
    ch06::explain("Remove each negative and replace each with an i on the outside.");
    filtered("tab2", "=i" + SQUARE + "[" + a + "][" + b + "]");
    ch06::explain("Multiply the imaginary numbers.");
    filtered("tab2", "=-[" + a + "][" + b + "]");
    ch06::explain(replaceISquared("."));
    filtered("tab2", "=-[(" + a + ")(" + b + ")]");
    ch06::explain(" Put both radicands under one radical.");
    filtered("tab2", "=-[" + num(first * second) + "]");
    ch06::explain(" Multiply.");
    if (TIPE == 1) {
        asBuilt("tab2", "=" + ANS);
        ch06::explain(" Simply the square root.");
        return;
    }
    const std::string r = num(X(1));
    filtered("=tab2", "=-[(" + num(n * n) + ")(" + r + ")]");
    ch06::explain("Factor the radicand using the largest square possible.");
    filtered("=tab2", "=-[" + num(n * n) + "][" + r + "]");
    ch06::explain("Split into 2 radicals.");
    filtered("=tab2", "=" + num(-n) + "[" + r + "]");
    ch06::explain("Simplify the first radical.");
}

// Level 2: the monomial distributed over the binomial.
void distributeSteps()
{
    const std::int64_t real = c(3) * c(2), imaginary = c(4) * c(2);
    plusJoined("=tab2", "=" + num(real) + "i" + num(imaginary) + "i" + SQUARE);
    ch06::explain("Distribute. Multiply each term of the binomial by " + num(c(2)) + "i");
    plusJoined("=tab2", "=" + num(real) + "i" + num(imaginary) + "(-1)");
    ch06::explain(replaceISquared("."));
    plusJoined("=tab2", "=" + num(real) + "i" + num(-imaginary));
    ch06::explain("Simplify.");
    asBuilt("=tab2", "=" + ANS);
    ch06::explain("Rewrite starting with the REAL part and ending the imaginary part.");
}

// The problem text with two colour spans laid on it: positions counted from 1, each span from its
// first position up to, not including, its second; the second span is given in the text before
// the first was laid.
std::string withSpans(std::int32_t from1, std::int32_t to1, std::int32_t from2, std::int32_t to2)
{
    v = PROBLEM;
    i1 = from1;
    i2 = to1;
    insertRD();
    i1 = from2 + 2;
    i2 = to2 + 2;
    insertRD();
    return v;
}

// Levels 3 and 5: the two binomials multiplied by the letters of FOIL, each pair of terms
// coloured, then the middle terms combined and i² replaced.
void foilSteps()
{
    const bool conjugates = level == 5;
    ch06::explain(std::string(conjugates ? "If you multiply by the conjugate you eliminate i and get a real number. "
                                         : "") +
                  "Use the word FOIL to multiply 2 binomials.");
    // The first binomial's real part is its first character (one digit); the second binomial's
    // real part runs from its first character for the length of its text, a sign included.
    k1 = 2;
    k2 = 3;
    k3 = static_cast<std::int32_t>(PROBLEM.find(')')) + 1;
    k4 = static_cast<std::int32_t>(PROBLEM.find('(', k2 - 1)) + 2;
    k5 = k4 + static_cast<std::int32_t>(texts::bare(c(3)).size());
    k6 = static_cast<std::int32_t>(PROBLEM.size());
    const std::int64_t first = c(3) * c(1), outer = c(4) * c(1), inner = c(3) * c(2), last = c(4) * c(2);
    const auto foilLine = [](const std::string& label, const std::string& spanned, const std::string& product) {
        plusJoined("tab2", label + spanned + "=" + product, true);
    };
    foilLine("RFDirst`terms:````", withSpans(k1, k2, k4, k5), num(first));
    ch06::explain(" Start with the letter F for the first terms.");
    foilLine("RODuter`terms:````", withSpans(k1, k2, k5, k6), num(outer) + "i");
    ch06::explain(" Next use O and multiply the outer terms.");
    foilLine("RIDnner`terms:````", withSpans(k2, k3, k4, k5), num(inner) + "i");
    ch06::explain(" Continue with I and multiply the inner terms.");
    foilLine("RLDast`terms:````", withSpans(k2, k3, k5, k6), num(last) + "i" + SQUARE);
    skip1line();
    asBuilt("tab2", PROBLEM + "=" + signedTerms(num(first) + num(outer) + "i" + num(inner) + "i" + num(last) + "i" +
                                                SQUARE));
    ch06::explain(" Finish with L and multiply the last terms.");
    const std::int64_t middle = inner + outer;
    asBuilt("tab2", PROBLEM + "=" + signedTerms(num(first) + "R" + num(middle) + "iD" + num(last) + "i" + SQUARE),
            true);
    ch06::explain(std::string(" Combine the 2 middle terms. ") + (conjugates ? "They cancel out each other !" : ""));
    const std::string kept = conjugates ? "" : "R" + num(middle) + "iD";
    asBuilt("tab2", PROBLEM + "=" + signedTerms(num(first) + kept + num(last) + "(-1)"), true);
    ch06::explain(replaceISquared(""));
    const std::string simplified = conjugates ? "" : num(middle) + "i";
    asBuilt("tab2", PROBLEM + "=" + signedTerms(num(first) + simplified + num(-last)), true);
    ch06::explain("Simplify.");
    asBuilt("tab2", PROBLEM + "=" + ANS);
}

// The binomial re + im i in parentheses with its middle sign coloured; the binomial is kept in p.
void middleSignColoured(std::int64_t re, std::int64_t im)
{
    v = binomial(re, im);
    p = v;
    where = static_cast<std::int32_t>(v.find('+')) + 1;
    if (where == 0) where = static_cast<std::int32_t>(v.find('-')) + 1;
    w = v.substr(static_cast<std::size_t>(where - 1), 1);
    asBuilt("tab2", "(" + v.substr(0, static_cast<std::size_t>(where - 1)) + "R" + w + "D" +
                        v.substr(static_cast<std::size_t>(where)) + ")",
            true);
}

// Level 4: the conjugate has the opposite middle sign.
void conjugateSteps()
{
    middleSignColoured(c(1), c(2));
    ch06::explain("Change the sign in the middle.");
    skip1line();
    middleSignColoured(c(1), -c(2));
    ch06::explain("The conjugate has the opposite sign in the middle.");
}

// Level 6: numerator and denominator multiplied by i.
void divideByISteps()
{
    const std::int64_t real = c(3) * c(2), imaginary = c(4) * c(2);
    plusJoined("tab1", "\\RiD(" + num(real) + num(imaginary) + "i)/" + num(c(2)) + "iRiD\\", true);
    ch06::explain("The fraction needs to be simplified because the denominator has i. Eliminate the imaginary number "
                  "i in the denominator. Multiply both parts of the fraction by i");
    plusJoinedBeside("\\=\\" + num(real) + "i" + num(imaginary) + "i" + SQUARE + "/" + num(c(2)) + "i" + SQUARE + "\\");
    ch06::explain("Simplify.");
    plusJoinedBeside("\\=\\" + num(real) + "i" + num(imaginary) + "(-1)/" + num(c(2)) + "(-1)\\");
    ch06::explain(replaceISquared(""));
    skip1line();
    plusJoined("tab1", "\\=\\" + num(-imaginary) + num(real) + "i/" + num(-c(2)) + "\\");
    ch06::explain("Simplify");
    skip1line();
    plusJoined("tab1", "=" + ANS);
    ch06::explain("Divide.");
}

// Level 7: numerator and denominator multiplied by the denominator's conjugate.
void divideByBinomialSteps()
{
    const std::int64_t C1 = c(1), C2 = c(2), c3 = c(3), c4 = c(4);
    const std::string conjugate = "R(" + num(c3) + num(-c4) + "i)D";
    plusJoinedBeside("\\=\\(" + num(C1) + num(C2) + "i)" + conjugate + "/(" + num(c3) + num(c4) + "i)" + conjugate +
                         "\\",
                     true);
    ch06::explain("The fraction needs to be simplified because the denominator has i. Multiply the numerator and the "
                  "denominator by the conjugate of " +
                  Q);
    const std::string foiled = num(c3 * C1) + num(-(c4 * C1)) + "i" + num(c3 * C2) + "i" + num(-(c4 * C2));
    plusJoinedBeside("\\=\\" + foiled + "i" + SQUARE + "/" + num(c3 * c3) + num(-(c4 * c4)) + "i" + SQUARE + "\\");
    ch06::explain("Use FOIL for the numerator. The denominator is the difference of squares.");
    skip1line();
    plusJoined(CENTER, "\\=\\" + foiled + "(-1)/" + num(c3 * c3) + num(-(c4 * c4)) + "(-1)\\");
    ch06::explain(replaceISquared(" and simplify."));
    const std::int64_t denominator = c3 * c3 + c4 * c4;
    plusJoinedBeside("\\=\\" + num(c3 * C1) + num(-(c4 * C1)) + "i" + num(c3 * C2) + "i" + num(c4 * C2) + "/" +
                     num(denominator) + "\\");
    ch06::explain("Simplify.");
    plusJoinedBeside("\\=\\" + num(c4 * C2 + c3 * C1) + num(c3 * C2 - c4 * C1) + "i/" + num(denominator) + "\\");
    ch06::explain("Combine like terms.");
    CENTER = "tab3.5";
    skip1line();
    plusJoined(CENTER, "=" + ANS);
    ch06::explain("Divide.");
}

}  // namespace

void howtoa609()
{
    switch (level) {
    case 1:
        if (TIPE == 1 || TIPE == 2) rootProductSteps();
        break;
    case 2: distributeSteps(); break;
    case 3:
    case 5: foilSteps(); break;
    case 4: conjugateSteps(); break;
    case 6: divideByISteps(); break;
    case 7: divideByBinomialSteps(); break;
    default: break;
    }
    ch06::endSolution();
}

}  // namespace vovevez
