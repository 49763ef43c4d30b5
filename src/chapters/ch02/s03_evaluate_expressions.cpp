// Section 2.3: evaluating variable expressions. The problem is an expression in letters, the
// instructions give the letters' values and the student types the value. Eight levels: sums of
// terms and the discriminant, fractions with a whole value, (a - b) squared, a quadratic
// polynomial, the square root of the discriminant, the slope and the distance of two points, and
// one part of the quadratic formula. The letters' values stay in a0, b0, c0, X and Y for the
// worked solution, which puts the values in for the letters and works the value out term by term.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "boxes/box_renderers.h"
#include "chapters/ch02/ch02.h"
#include "chapters/ch02/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/number_format.h"
#include "core/points_lines.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch02::cleaned;
using ch02::filtered;
using ch02::negatedWithChance;
using ch02::numText;

// The order of these constants matters: strings in one file are initialised from top to bottom,
// and evaluateWhen is built from lineBreak.
const std::string lineBreak = "\r";
// The literals are split on purpose. A \x escape takes in every hex digit that follows it, so
// "\x1E2" would be read as one escape and the raised 2 would be lost.
const std::string raised2 = "\x1E" "2" "\x1F";
const std::string evaluateWhen = "Evaluate the variable expression when " + lineBreak;

// "a= 3,b=-2,c=-4": the values of the letters as the instructions state them.
std::string abcValues() { return "a=" + numText(a0) + ",b=" + numText(b0) + ",c=" + numText(c0); }

// "x1= 3, y1=-2, x2= ..., y2= ...": the two points of levels 6 and 7.
std::string pointValues()
{
    return "x1=" + numText(X(1)) + ", y1=" + numText(Y(1)) + ", x2=" + numText(X(2)) + ", y2=" + numText(Y(2));
}

// An exact comparison is enough here: the square root of a perfect square comes out exactly, so 49
// gives 7.0 and passes, while 5 gives 2.236... and fails.
bool isWhole(double value) { return value == std::floor(value); }

// The start of every attempt: X(0..8) from 1 to 8, and a, b, c from 2 to 5 in three different
// sizes, each negative with chance one half.
void drawStart()
{
    // These are only starting values. The levels give them signs or draw some of them again, and
    // several rely on their being positive and never 0 at this point.
    for (int n = 0; n <= 8; ++n) X(n) = randomWhole(1, 8);
    a0 = negatedWithChance(randomWhole(2, 5), 0.5);
    // Sizes are compared, not values, because a0 already has its sign: with a0 = -3 a drawn 3 is
    // refused. Different sizes also mean that c0 - a0 cannot be 0, which the third fraction type
    // of level 2 divides by.
    redrawWhile(RedrawRule::keepAnswerRight, [] { b0 = randomWhole(2, 5); },
                [] { return std::abs(b0) == std::abs(a0); });
    b0 = negatedWithChance(b0, 0.5);
    // Two of the four sizes are already taken, so two always remain for c0. b0 must have its final
    // size before this test.
    redrawWhile(RedrawRule::keepAnswerRight, [] { c0 = randomWhole(2, 5); },
                [] { return std::abs(c0) == std::abs(a0) || std::abs(c0) == std::abs(b0); });
    c0 = negatedWithChance(c0, 0.5);
}

// Stores a computed value as the expected answer. ANS and CPT get the same text here; levels that
// need the two to differ, or that round or reduce first, set them themselves.
void answerIs(double value)
{
    ANS = filtered(numText(value));
    CPT = ANS;
}

void termsLevel()
{
    INSTRUCTIONS = evaluateWhen + abcValues();
    maxTIPE = 4;
    getTIPE();
    // The signs are given only here, so the coefficients of type 1 may be negative. A second term
    // such as -2b brings its own minus, which is why PROBLEM joins the terms without an operator.
    for (int n = 1; n <= 8; ++n) X(n) = negatedWithChance(X(n), 0.5);
    // The type of this second choice counts.
    maxTIPE = 4;
    getTIPE();
    switch (TIPE) {
    case 1:
        PROBLEM = cleaned(numText(X(1)) + "a" + numText(X(2)) + "b");
        answerIs(X(1) * a0 + X(2) * b0);
        break;
    case 2:
        PROBLEM = "-a" + raised2;
        // The minus stays outside the square: a = -3 gives -9, not 9.
        answerIs(-(a0 * a0));
        break;
    case 3:
        PROBLEM = "b" + raised2 + "-a" + raised2;
        answerIs(b0 * b0 - a0 * a0);
        break;
    default:
        PROBLEM = "b" + raised2 + "-4ac";
        // With a = 2, b = 3 and c = -4 this is 9 + 32 = 41. A negative product of a and c raises
        // the value.
        answerIs(b0 * b0 - 4 * a0 * c0);
        break;
    }
}

// Level 2: each type searches for a value of a letter that makes the fraction whole; after nine
// tries without one the problem starts over.
bool fractionLevel()
{
    maxTIPE = 3;
    getTIPE();
    // Tests the remainder in whole numbers and leaves the quotient in k9. The search stops at the
    // first success, so after a find k9 belongs to the accepted letters. The denominator must not
    // be 0, which each type below ensures in its own way.
    auto quotientIsWhole = [](std::int32_t numerator, std::int32_t denominator) {
        k9 = static_cast<double>(numerator) / denominator;
        return numerator % denominator == 0;
    };
    bool found = false;
    for (std::int32_t attempt = 1; attempt <= 9 && !found; ++attempt) {
        switch (TIPE) {
        case 1:
            // Only c0 is searched, while a0 and b0 keep their drawn values. With X(3) = 2, X(4) =
            // 3, b0 = 4 and c0 = 6 the denominator would be 12 - 12 = 0; c0 becomes 7 and it is 14
            // - 12 = 2.
            c0 = randomWhole(1, 10);
            // The denominator is then X(3), never 0.
            if (X(3) * c0 == X(4) * b0) c0 += 1;
            found = quotientIsWhole(X(1) * a0 - X(2) * b0, X(3) * c0 - X(4) * b0);
            break;
        case 2:
            c0 = randomWhole(1, 15);
            // The denominator is a product of two letters drawn from 2 to 5 in size, so it is
            // never 0. With a = 4, b = -2 and c = 4 the fraction is 16/8 = 2.
            found = quotientIsWhole(2 * a0 - c0 * b0, -a0 * b0);
            if (!found) {
                c0 = -c0;
                found = quotientIsWhole(2 * a0 - c0 * b0, -a0 * b0);
            }
            break;
        default:
            // This type searches for b instead of c, since the denominator c - a is already
            // settled by the start's draws. With a = 2 and c = 4, b = -2 gives (2 - 4)/2 = -1.
            b0 = -randomWhole(1, 5);
            found = quotientIsWhole(a0 - b0 * b0, c0 - a0);
            break;
        }
    }
    // Some draws have no solution, so the search has to be bounded. In type 2 with a = 5 and b =
    // 3, 10 - 3c is never a multiple of 15. Returning false makes a203 draw new letters and a new
    // type.
    if (!found) return false;
    switch (TIPE) {
    case 1:
        // The subtracted coefficients are negated before they are written, so the text carries the
        // minus that the calculation applies: X(2) = 4 is shown as -4b.
        PROBLEM = cleaned(numText(X(1)) + "a" + numText(-X(2)) + "b/" + numText(X(3)) + "c" + numText(-X(4)) + "b");
        break;
    case 2: PROBLEM = "2a-bc/-ab"; break;
    default: PROBLEM = "a-b" + raised2 + "/c-a"; break;
    }
    answerIs(k9);
    // The instructions are written after the search because it changes b0 or c0; earlier they
    // would state values that do not fit the answer.
    INSTRUCTIONS = evaluateWhen + abcValues();
    return true;
}

// The letters a and b stand for X(1) and X(2) here, not for a0 and b0. Both arrive positive from
// drawStart, so the type alone decides the signs: type 1 none, 2 the first, 3 the second, 4 both.
// With 3 and -5 the answer is 8 squared, 64.
void squareOfDifferenceLevel()
{
    // The raised text is left open: the 2 ends the problem.
    PROBLEM = "(a-b)\x1E" "2";
    maxTIPE = 4;
    getPROGtipe();
    if (TIPE == 2 || TIPE == 4) X(1) = -X(1);
    if (TIPE == 3 || TIPE == 4) X(2) = -X(2);
    answerIs((X(1) - X(2)) * (X(1) - X(2)));
    INSTRUCTIONS = evaluateWhen + "a=" + numText(X(1)) + ",b=" + numText(X(2));
}

void polynomialLevel()
{
    maxTIPE = 5;
    getPROGtipe();
    // X(0) is the value of x and is drawn again from 0 to 3 to keep the square small. At 0 only
    // the constant X(3) is left as the answer.
    X(0) = negatedWithChance(randomWhole(0, 3), 0.7);
    if (TIPE == 3 || TIPE == 4) X(1) = -X(1);
    if (TIPE == 2 || TIPE == 4 || TIPE == 5) X(2) = -X(2);
    if (TIPE == 5) X(3) = -X(3);
    PROBLEM = cleaned(numText(X(1)) + "x" + SQUARE + numText(X(2)) + "x" + numText(X(3)));
    // With x = -2 and coefficients 3, -4 and 5 this is 12 + 8 + 5 = 25.
    answerIs(X(0) * X(0) * X(1) + X(2) * X(0) + X(3));
    INSTRUCTIONS = evaluateWhen + "x=" + numText(X(0));
}

// a0, b0, c0 = the coefficients of (X(1)x + X(2))(X(3)x + X(4)), whose discriminant is the
// square of X(3)X(2) - X(4)X(1).
void coefficientsOfAProduct()
{
    // Type 1 of level 5 and all of level 8 depend on this for a whole root. Factors 1, 2, 3, -1
    // give a = 3, b = 5, c = -2 and a discriminant of 25 + 24 = 49, the square of 3*2 + 1*1 = 7.
    a0 = X(3) * X(1);
    b0 = X(3) * X(2) + X(4) * X(1);
    c0 = X(4) * X(2);
}

std::int32_t discriminant() { return b0 * b0 - 4 * a0 * c0; }

// Type 1 builds the letters from a product so that the root is whole; types 2 and 3 draw them
// directly and refuse whole roots, so that rounding or the radical form is really needed.
void squareRootLevel()
{
    PROBLEM = "[b" + raised2 + "-4ac]";
    maxTIPE = 3;
    getTIPE();
    if (TIPE == 1) {
        for (int n = 1; n <= 4; ++n) X(n) = negatedWithChance(randomWhole(1, 3), 0.5);
        coefficientsOfAProduct();
        k1 = static_cast<std::int32_t>(std::lround(std::sqrt(discriminant())));
        answerIs(k1);
    } else {
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [] {
                for (int n = 1; n <= 3; ++n) X(n) = negatedWithChance(randomWhole(1, 3), 0.5);
                a0 = X(1);
                b0 = X(2);
                c0 = X(3);
                z0 = discriminant();
                // z1 is updated only for a discriminant of at least 0. The redraw test therefore
                // has to check z0 < 0 first, or it would judge a root left over from an earlier
                // draw.
                if (z0 >= 0) z1 = std::sqrt(z0);
            },
            [] { return z0 < 0 || isWhole(z1); });
        if (TIPE == 2) {
            // tenTH and FILTER work on the shared v, so the text goes in and comes out through it.
            // For a = 1, b = 3, c = 1 the discriminant 5 gives 2.236..., which becomes 2.2.
            v = numText(z1);
            tenTH();
            FILTER();
            ANS = v;
            CPT = ANS;
        } else {
            // The radical stays unevaluated: for a discriminant of 5 ANS is "[5]" and CPT is
            // "sqr[5]".
            ANS = "[" + platform::CStr(z0) + "]";
            CPT = "sqr[" + platform::CStr(z0) + "]";
        }
    }
    // v is reused here for the instructions, so the answer must already have been copied to ANS.
    v = evaluateWhen + " " + abcValues();
    if (TIPE == 2) v += " Round your answer to the nearest tenth.";
    if (TIPE == 3) v += " Leave your answer in radical form.";
    INSTRUCTIONS = v;
}

const std::string slopeFraction = "y\x1C" "2\x1D" "-y\x1C" "1\x1D" "/x\x1C" "2\x1D" "-x\x1C" "1\x1D";

bool slopeLevel()
{
    for (int n = 1; n <= 4; ++n) {
        // The two coordinates of a point must differ in size, since this test runs before the
        // signs are given.
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [n] {
                X(n) = randomWhole(1, 8);
                Y(n) = randomWhole(1, 8);
            },
            [n] { return X(n) == Y(n); });
        X(n) = negatedWithChance(X(n), 0.5);
        Y(n) = negatedWithChance(Y(n), 0.5);
    }
    maxTIPE = 6;
    getTIPE();
    switch (TIPE) {
    case 1:
        Y(2) = Y(1);  // a zero slope
        // Equal x values would make the fraction 0/0 instead of a zero slope, so the draw is
        // rejected.
        if (X(2) == X(1)) return false;
        break;
    case 2:
        X(1) = std::abs(X(1));
        X(2) = -X(2);
        break;
    case 3:
        X(2) = X(1);  // an undefined slope
        // With equal y values as well the two points would coincide, so this draw is rejected too.
        if (Y(2) == Y(1)) return false;
        break;
    case 4:
        // Opposite y values make the numerator -2 times Y(1): Y(1) = 3 gives -3 - 3 = -6.
        Y(1) = std::abs(Y(1));
        Y(2) = -Y(1);
        break;
    case 5:
        Y(1) = std::abs(Y(1));
        Y(2) = Y(1);
        break;
    default:
        // Both points get two negative coordinates, so every subtraction in the expression takes
        // away a negative number.
        for (int n = 1; n <= 2; ++n) {
            X(n) = -std::abs(X(n));
            Y(n) = -std::abs(Y(n));
        }
        break;
    }
    N0 = Y(2) - Y(1);
    D0 = X(2) - X(1);
    // A vertical line must not reach REDUCEit with a zero denominator; its answer is the word the
    // instructions ask for. Otherwise N0 and D0 are the input and ANSv is the reduced result, so 6
    // over 2 gives 3.
    if (D0 != 0) {
        REDUCEit();
        v = ANSv;
    } else {
        v = "undefined";
    }
    FILTER();
    CPT = v;
    ANS = v;
    INSTRUCTIONS = "Evaluate this expression (used to find the slope of a line) when " + pointValues() +
                   " For a fraction use a slash (i.e. -4/3)" + " If necessary, type 'undefined.'";
    PROBLEM = slopeFraction;
    return true;
}

// Level 7 chooses no type: the lesson cycle counts it as one.
void distanceLevel()
{
    PROBLEM = "[{x\x1C" "2\x1D" "-x\x1C" "1\x1D" "}" + raised2 + "+{y\x1C" "2\x1D" "-y\x1C" "1\x1D" "}" + raised2 + "]";
    for (int n = 1; n <= 4; ++n) {
        X(n) = randomWhole(1, 8);
        Y(n) = randomWhole(1, 8);
        X(n) = negatedWithChance(X(n), 0.5);
        Y(n) = negatedWithChance(Y(n), 0.5);
    }
    // The points (1,2) and (4,-2) give 3 and -4, so the distance is 5. Nothing keeps the points
    // apart: if they coincide, the distance is 0.
    const double dx = X(2) - X(1);
    const double dy = Y(2) - Y(1);
    v = numText(std::sqrt(dx * dx + dy * dy));
    tenTH();
    ANS = v;
    CPT = ANS;
    INSTRUCTIONS = "Evaluate to the nearest TENTH when " + pointValues();
}

bool quadraticFormulaLevel()
{
    // X(1) and X(3) stay positive, so a0 lies between 1 and 9 and the denominator -2a can never be
    // 0.
    X(1) = randomWhole(1, 3);
    X(2) = negatedWithChance(randomWhole(1, 3), 0.6);
    // The chance for the sign is taken before X(3) and X(4) are drawn. Moving it would change
    // which numbers a given random sequence produces.
    const bool fourthNegative = platform::Rnd() < 0.6;
    X(3) = randomWhole(1, 3);
    X(4) = randomWhole(1, 3);
    if (fourthNegative) X(4) = -X(4);
    coefficientsOfAProduct();
    maxTIPE = 4;
    getTIPE();
    // The letters come from a product, so the root is exact and the numerator stays a whole
    // number.
    const std::int32_t root = static_cast<std::int32_t>(std::lround(std::sqrt(discriminant())));
    if (TIPE == 1 || TIPE == 3) {
        PROBLEM = "\\-b+[b" + SQUARE + "-4ac]/-2a\\";
        // With a = 1, b = -1 and c = -6 the root is 5, the numerator 5 + 1 = 6 and the denominator
        // -2, which gives -3.
        N0 = root - b0;
    } else {
        PROBLEM = "\\-b-[b" + SQUARE + "-4ac]/-2a\\";
        N0 = -b0 - root;
    }
    D0 = -2 * a0;
    REDUCEit();
    CPT = ANSv;
    where = platform::InStr(v, "/");
    // InStr counts from 1 and returns 0 when nothing is found, hence the test and the -1. CPT was
    // taken before this change; ANS gets the backslash form, and the type test below looks for
    // that backslash.
    if (where > 0) v[static_cast<std::size_t>(where - 1)] = '\\';
    FILTER();
    ANS = v;
    // Types 1 and 2 ask for a fraction, types 3 and 4 for a whole number.
    const bool fraction = ANS.find('\\') != std::string::npos;
    // Whether the fraction reduces to a whole number is known only after REDUCEit. The result -3
    // from a = 1, b = -1, c = -6 suits type 3 but is rejected for type 1, and a203 then draws
    // again.
    if (fraction != (TIPE <= 2)) return false;
    INSTRUCTIONS = evaluateWhen + abcValues() + " Use a slash (/) for a fraction.";
    return true;
}

}  // namespace

// Builds one problem for the current level. The level functions that can meet an unusable draw
// return false; the others accept every draw and report true here.
void a203()
{
    ch02::setLevels(8);
    // A rejected draw starts over from the start's draws, the type choice included.
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawStart();
        switch (level) {
        case 1: termsLevel(); return true;
        case 2: return fractionLevel();
        case 3: squareOfDifferenceLevel(); return true;
        case 4: polynomialLevel(); return true;
        case 5: squareRootLevel(); return true;
        case 6: return slopeLevel();
        case 7: distanceLevel(); return true;
        case 8: return quadraticFormulaLevel();
        default: return true;  // below level 1 nothing is built
        }
    });
}

}  // namespace vovevez

namespace vovevez {

namespace {

using ch02::explain;
using ch02::withPlusSigns;
using ch02::printLine;

// Puts each letter's value in parentheses in place of a, b and c in `v`.
void replaceLetters()
{
    // replaceCHR takes its input from shared variables: v is the text, w the letter and k1 the
    // value. Each call works on the result of the one before, and k1 and w keep the values for c
    // afterwards.
    k1 = a0;
    w = "a";
    replaceCHR();
    k1 = b0;
    w = "b";
    replaceCHR();
    k1 = c0;
    w = "c";
    replaceCHR();
}

// Overwrites v, k1 and w. The result is returned as a copy, so later steps may use v again.
std::string withLettersReplaced(const std::string& text)
{
    v = text;
    replaceLetters();
    return v;
}

void termsSteps()
{
    BACKSKIP(3);
    CENTER = "tab2.5";
    switch (TIPE) {
    case 1:
        printLine(withLettersReplaced(PROBLEM));
        explain(" Replace the variables.");
        // The products carry their own signs, and withPlusSigns supplies the plus before a
        // positive second term. For 3a-2b with a = 2 and b = -4 the terms are 6 and 8.
        printLine(withPlusSigns(numText(X(1) * a0) + numText(X(2) * b0)));
        explain(" Simplify each term.");
        printLine(ANS);
        explain(" Combine.");
        break;
    case 2:
        printLine("-aa");
        explain(" Write the factor a twice. Note that the negative is not part of the base and so is only "
                "written once.");
        // Only a occurs in this problem, so the replacement is done directly on v, which PBOXprint
        // then prints.
        v = "-aa";
        k1 = a0;
        w = "a";
        replaceCHR();
        PBOXprint();
        explain(" Replace the variable a.");
        printLine(ANS);
        explain(" Multiply. ");
        break;
    case 3:
        printLine("bb-aa");
        explain(" Write each factor a twice. ");
        printLine(withLettersReplaced("bb-aa"));
        explain(" Replace the variables.");
        // The second term is already the negative of the square, because -a0 * a0 multiplies -a0
        // by a0: for a0 = -3 it is 3 * -3 = -9.
        printLine(withPlusSigns(numText(b0 * b0) + numText(-a0 * a0)));
        explain(" Simplify each term (multiply). ");
        printLine(ANS);
        explain(" Finally, Combine.");
        break;
    default:
        printLine("bb-4ac");
        explain(" Write the b factor twice. ");
        printLine(withLettersReplaced("bb-4ac"));
        explain(" Replace the variables.");
        printLine(withPlusSigns(numText(b0 * b0) + numText(-4 * a0 * c0)));
        explain(" Simplify each term (multiply). ");
        printLine(ANS);
        explain(" Finally, Combine.");
        break;
    }
}

// Joins the two parts of a fraction: "4" and "2" become \4/2\.
std::string stacked(const std::string& numerator, const std::string& denominator)
{
    return "\\" + numerator + "/" + denominator + "\\";
}

void fractionSteps()
{
    CENTER = "tab2.5";
    printLine(withLettersReplaced("\\" + PROBLEM + "\\"));
    explain(" Replace the variables.");
    switch (TIPE) {
    case 1:
        printLine(cleaned(stacked(numText(X(1) * a0) + numText(-X(2) * b0), numText(X(3) * c0) + numText(-X(4) * b0))));
        explain(" Simplify each term.");
        printLine(withPlusSigns(stacked(numText(X(1) * a0 - X(2) * b0), numText(X(3) * c0 - X(4) * b0))));
        explain(" Combine in the numerator and in the denominator");
        break;
    case 2:
        printLine(cleaned(stacked(numText(2 * a0) + numText(-b0 * c0), numText(-a0 * b0))));
        explain(" Simplify each term.");
        CENTER = "=tab2.5";
        printLine(cleaned(stacked(numText(2 * a0 - b0 * c0), numText(-a0 * b0))));
        explain(" Combine in the numerator.");
        break;
    default:
        // b shows its square in place of b; b0 is left at its size.
        b0 = b0 * b0;
        v = withLettersReplaced("\\a-b/c-a\\");
        // From b0 = -3 the line above shows 9, and 3 comes back here. The lines below use only b0
        // * b0, so they are the same for either sign.
        b0 = static_cast<std::int32_t>(std::lround(std::sqrt(b0)));
        printLine(cleaned(v));
        explain(" Simplify each term.");
        printLine(cleaned(stacked(numText(a0) + numText(-b0 * b0), numText(c0) + numText(-a0))));
        printLine(cleaned(stacked(numText(a0 - b0 * b0), numText(c0 - a0))));
        explain(" Combine in the numerator and in the denominator.");
        break;
    }
    printLine(ANS);
    explain(" Divide.");
}

void squareOfDifferenceSteps()
{
    CENTER = "tab2.5";
    printLine("a=" + numText(X(1)) + " b=" + numText(X(2)));
    printLine(cleaned("(R{" + numText(X(1)) + "}D-R{" + numText(X(2)) + "}D)" + SQUARE), true);
    explain("Substitute for the letters a and b.");
    // Removing the brackets merges the two signs by negating X(2): 3 - (-5) becomes 3 + 5.
    printLine(cleaned("(R" + numText(X(1)) + numText(-X(2)) + "D)" + SQUARE), true);
    explain("Simply by removing the brackets.");
    printLine(cleaned("(" + numText(X(1) - X(2)) + ")" + SQUARE), true);
    explain("Simplify inside parentheses (combine).");
    printLine(ANS);
    explain(" Finally, square");
}

void polynomialSteps()
{
    CENTER = "tab2.5";
    // The colour is on before the clean-up, which then keeps the spans' signs apart.
    Color = "yes";
    printLine(cleaned(numText(X(1)) + "R(" + numText(X(0)) + ")D" + SQUARE + numText(X(2)) + "R(" + numText(X(0)) +
                      ")D" + numText(X(3))));
    explain("Substitute " + numText(X(0)) + " for each instance of x.");
    Color = "yes";
    // Only the squared x is worked out here; the x of the middle term stays in parentheses until
    // the next line.
    printLine(cleaned(numText(X(1)) + "R(" + numText(X(0) * X(0)) + ")D" + numText(X(2)) + "(" + numText(X(0)) + ")" +
                      numText(X(3))));
    explain("Simplify the square.");
    printLine(cleaned(numText(X(1) * X(0) * X(0)) + numText(X(2) * X(0)) + numText(X(3))));
    explain("Evaluate each term.");
    printLine(ANS);
    explain(" Finally, combine all three terms.");
}

void squareRootSteps()
{
    CENTER = "tab2.5";
    printLine("[bb-4ac]");
    explain(" Write the b factor twice. ");
    printLine(withLettersReplaced("[bb-4ac]"));
    explain(" Replace the variables.");
    printLine(cleaned("[" + numText(b0 * b0) + numText(-4 * a0 * c0) + "]"));
    explain(" Simplify each term (multiply). ");
    printLine(cleaned("[" + numText(b0 * b0 - 4 * a0 * c0) + "]"));
    explain(" Combine.");
    // Type 3 has no further step, because the combined radical printed above is already its
    // answer.
    if (TIPE == 1) {
        printLine(ANS);
        explain(" Finally, simplify the square root.");
    } else if (TIPE == 2) {
        printLine(ANS);
        explain(" Finally, evaluate the square root to the nearest tenth.");
    }
}

// replaceXY works on the shared v, so the text passes through v and comes back as a copy.
std::string withPointsReplaced(const std::string& text)
{
    v = text;
    replaceXY();
    return v;
}

void slopeSteps()
{
    CENTER = "tab2.5";
    printLine(withPointsReplaced("\\" + PROBLEM + "\\"));
    explain(" Replace the variables.");
    printLine(cleaned(stacked(numText(Y(2)) + numText(-Y(1)), numText(X(2)) + numText(-X(1)))));
    explain(" Remove the parentheses.");
    printLine(cleaned(stacked(numText(Y(2) - Y(1)), numText(X(2) - X(1)))));
    explain(" Combine in the numerator and in the denominator");
    printLine(ANS);
    std::string last = " Divide. ";
    // The last sentence is chosen by the stored answer text, so these words must match what
    // slopeLevel put in ANS.
    if (ANS == "undefined") last += "Since the denominator is 0 the result is undefined.";
    else if (ANS == "0") last += "Since the numerator=0 the result=0.";
    explain(last);
}

void distanceSteps()
{
    CENTER = "tab2";
    printLine(withPointsReplaced(PROBLEM));
    explain(" Replace the variables.");
    // The differences are kept as whole numbers so that the squares and their sum are shown
    // exactly; only the final answer is rounded.
    const std::int32_t dx = X(2) - X(1);
    const std::int32_t dy = Y(2) - Y(1);
    printLine("[(" + numText(dx) + ")" + SQUARE + "+(" + numText(dy) + ")" + SQUARE + "]");
    explain(" Simplify inside parentheses.");
    printLine(filtered("[" + numText(dx * dx) + "+" + numText(dy * dy) + "]"));
    explain(" Square.");
    printLine(filtered("[" + numText(dx * dx + dy * dy) + "]"));
    explain(" Combine.");
    CENTER = "=tab2";
    printLine(ANS);
    explain(" Evaluate the square root to the nearest tenth.");
}

void quadraticFormulaSteps()
{
    CENTER = "tab2.5";
    // The odd types have the plus before the radical and the even types the minus, as in
    // quadraticFormulaLevel.
    SYMBOL = (TIPE == 1 || TIPE == 3) ? "+" : "-";
    explain("This expression is part of the quadratic formula, which is used to find the solutions to a second "
            "degree equation.");
    printLine("\\-(" + numText(b0) + ")" + SYMBOL + "[(" + numText(b0) + ")" + SQUARE + "-4(" + numText(a0) + ")(" +
              numText(c0) + ")]/-2(" + numText(a0) + ")\\");
    explain("Replace a,b, and c with their respective values.");
    const std::int32_t disc = b0 * b0 - 4 * a0 * c0;
    printLine(cleaned("\\" + numText(-b0) + SYMBOL + "[R" + numText(b0 * b0) + numText(-4 * a0 * c0) + "D]/" +
                      numText(-2 * a0) + "\\"),
              true);
    explain("Simplify the  first term, the 2 terms under the radical and the denominator.");
    printLine(cleaned("\\" + numText(-b0) + SYMBOL + "[R" + numText(disc) + "D]/" + numText(-2 * a0) + "\\"), true);
    explain("Combine the 2 terms under the radical.");
    // D0 is reused for the signed root, which is possible because the answer is already in ANS.
    // With b = -1, a discriminant of 25 and the minus form it becomes -5, so the numerator is 1 -
    // 5 = -4 over -2, and the answer is 2.
    D0 = static_cast<std::int32_t>(std::lround(std::sqrt(disc)));
    if (SYMBOL == "-") D0 = -D0;
    printLine(cleaned("\\" + numText(-b0) + "R" + numText(D0) + "D/" + numText(-2 * a0) + "\\"), true);
    explain("Simplify the radical.");
    printLine(cleaned(stacked(numText(-b0 + D0), numText(-2 * a0))), true);
    explain("Simplify the numerator.");
    printLine(ANS);
    explain("Reduce.");
}

}  // namespace

// Prints the worked solution from the letters, points, type and answer that a203 left behind, so
// it has to run after a203 and before those values are drawn again.
void howtoa203()
{
    platform::PictureBox& box = LFface->pbox;
    // The print position is saved because the values printed below at the left edge move it; it is
    // put back before the steps begin.
    pbX = platform::CLng(box.CurrentX);
    pbY = platform::CLng(box.CurrentY);
    box.CurrentX = 0;
    skip1line();
    if (level == 1 || level == 2 || level == 5) {
        // The letters' values at the left edge, under the problem.
        box.Print("   a=" + numText(a0));
        box.Print("   b=" + numText(b0));
        box.Print("   c=" + numText(c0));
    }
    if (level == 6 || level == 7) {
        // The two points in a column; the steps start beside them.
        CENTER = "tab1";
        // The starting height is kept in pbyLAST while the column is printed and then goes back
        // into pbY, so the steps begin level with the first coordinate.
        pbyLAST = static_cast<std::int16_t>(pbY);
        printLine("x\x1C" "1\x1D=" + numText(X(1)));
        printLine("y\x1C" "1\x1D=" + numText(Y(1)));
        printLine("x\x1C" "2\x1D=" + numText(X(2)));
        printLine("y\x1C" "2\x1D=" + numText(Y(2)));
        pbY = pbyLAST;
    }
    box.CurrentX = pbX;
    box.CurrentY = pbY;
    switch (level) {
    case 1: termsSteps(); break;
    case 2: fractionSteps(); break;
    case 3: squareOfDifferenceSteps(); break;
    case 4: polynomialSteps(); break;
    case 5: squareRootSteps(); break;
    case 6: slopeSteps(); break;
    case 7: distanceSteps(); break;
    case 8: quadraticFormulaSteps(); break;
    default: break;
    }
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
