// Section 5.7: combining fractions with different denominators. Every problem is the sum or the
// difference of two fractions: over the letters x and y (level 1), whole numbers times x and y
// (level 2), whole numbers times x (level 3), times powers of x (level 4) or of x and y (level 5),
// and over two binomials (level 6, and level 7 with x in the first numerator). The answer is one
// fraction over the least common denominator, in lowest terms. The numbers stay in X, Y, n1, n2,
// the exponents and the LCD for the worked solution.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch05::cleaned;
using ch05::num;
using texts::signedClean;

// These two control bytes bracket an exponent in display text: raised puts kUp before the power
// and kDown after it. The comparison text uses ^{ } instead, so the two notations must not be
// mixed in one string.
const std::string kUp = "\x1E";
const std::string kDown = "\x1F";

// `letter` raised to `power` in the display notation (FILTER drops the power 1 and the letter
// with the power 0).
std::string raised(const std::string& letter, std::int32_t power) { return letter + kUp + num(power) + kDown; }
// The same in the comparison notation.
std::string raisedPlain(const std::string& letter, std::int32_t power) { return letter + "^{" + num(power) + "}"; }

// Both numbers divided by their common factor, as 16-bit values.
void divideCommon(std::int32_t& first, std::int16_t& second)
{
    // N0 and D0 are shared working variables that nocf reduces in place, so whatever they held
    // before the call is lost. The narrowing cast loses nothing, because dividing out a factor
    // cannot make the number larger.
    N0 = first;
    D0 = second;
    nocf();
    first = N0;
    second = static_cast<std::int16_t>(D0);
}

// SYMBOL and KON1 are two forms of one choice and must change together: SYMBOL joins the fractions
// in the printed rows, while KON1 multiplies the second numerator when the answer is computed.
void signDraw()
{
    if (platform::Rnd() < 0.5) {
        SYMBOL = "+";
        KON1 = 1;
    } else {
        SYMBOL = "-";
        KON1 = -1;
    }
}

// The two fractions of the problem joined by the sign, cleaned.
void setProblem(const std::string& first, const std::string& second)
{
    PROBLEM = cleaned("\\" + first + "\\" + SYMBOL + "\\" + second + "\\");
}

// Two different exponents from 1 to 3; the larger one is returned.
std::int16_t drawExponents(std::int32_t& first, std::int32_t& second)
{
    // The draw repeats until the exponents differ, so the larger one is 2 or 3. powersProblem
    // depends on both facts: its denominator texts know just the square and the cube, and its two
    // terms never have the same power of a letter.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [&] {
            first = randomWhole(1, 3);
            second = randomWhole(1, 3);
        },
        [&] { return first == second; });
    return static_cast<std::int16_t>(first > second ? first : second);
}

// Builds levels 1 and 2 from the n1 and n2 left by combiningAttempt. Returning false rejects the
// whole attempt, and retryUntil then draws everything again.
bool twoLetterProblem()
{
    // nocf works on 32-bit N0 and D0, so n1 and n2 pass through them and are narrowed again
    // afterwards. From here the two have no common factor, which makes their least common multiple
    // simply n1 times n2.
    std::int32_t first = n1, second = n2;
    N0 = first;
    D0 = second;
    nocf();
    n1 = static_cast<std::int16_t>(N0);
    n2 = static_cast<std::int16_t>(D0);
    if (n1 == 1 || n2 == 1) return false;
    if (level == 1) {
        n1 = 1;
        n2 = 1;
    } else {
        // Each numerator is reduced against its own denominator number. That can bring a
        // denominator down to 1, as with 6 over 3, so the test for 1 is repeated after each
        // reduction.
        divideCommon(X(4), n2);
        if (n2 == 1) return false;
        divideCommon(X(2), n1);
        if (n1 == 1) return false;
    }
    // findLCD takes its input from d1 and d2 and leaves the result in LEAST, so both must be set
    // after the last change to n1 and n2.
    d1 = n1;
    d2 = n2;
    findLCD();
    // With positive numerators the drawn SYMBOL is the one sign between the fractions; a negative
    // numerator would put a second sign beside it.
    X(2) = std::abs(X(2));
    X(4) = std::abs(X(4));
    signDraw();
    setProblem(num(X(2)) + "/" + num(n1) + "x", num(X(4)) + "/" + num(n2) + "y");
    // LEAST is a multiple of n1 and n2, so the divisions are exact. For 3/4x + 2/5y, LEAST is 20,
    // a is 15 and b is 8, giving 15y+8x over 20xy. KON1 makes b negative for a difference.
    const std::int32_t a = X(2) * LEAST / n1, b = KON1 * LEAST * X(4) / n2;
    const std::int32_t bottom = n2 * n1;
    ANS = signedClean(num(a) + "y" + num(b) + "x" + "/" + num(bottom) + "xy");
    CPT = signedClean("\\" + num(a) + "y" + num(b) + "x" + "\\/\\" + num(bottom) + "xy\\");
    return true;
}

// Levels 3 to 5: the sign drawn and each fraction reduced; false when the two denominators'
// numbers are equal.
bool reducedPair()
{
    // Equal numbers are rejected before any sign is drawn, and again after the reductions, which
    // can make them equal: 6/4 and 9/6 both become 3/2. Fractions in lowest terms with different
    // denominators cannot be equal, so a level 3 difference never comes to zero.
    if (n1 == n2) return false;
    X(2) = std::abs(X(2));
    X(4) = std::abs(X(4));
    signDraw();
    divideCommon(X(2), n1);
    divideCommon(X(4), n2);
    return n1 != n2;
}

// Unlike levels 1 and 2, this level accepts a denominator number of 1. The other number is then
// itself the LCD, a case howtoa507 words separately.
bool oneLetterProblem()
{
    if (!reducedPair()) return false;
    setProblem(num(X(2)) + "/" + num(n1) + "x", num(X(4)) + "/" + num(n2) + "x");
    d1 = n1;
    d2 = n2;
    findLCD();
    // The numerators are cross-multiplied over n1 times n2, not over the LCD, and REDUCEit then
    // brings the result to lowest terms. For 3/4x - 1/6x this gives 18 - 4 = 14 over 24, so the
    // answer is 7 over 12x. The texts must be built after that call.
    N0 = KON1 * n1 * X(4) + n2 * X(2);
    D0 = n2 * n1;
    REDUCEit();
    ANS = signedClean(num(N0) + "/" + num(D0) + "x");
    CPT = signedClean("\\" + num(N0) + "\\/\\" + num(D0) + "x\\");
    return true;
}

// Builds levels 4 and 5; y and its exponents EXP3 and EXP4 take part at level 5 alone.
bool powersProblem()
{
    const bool withY = level == 5;
    MAXexpx = drawExponents(EXP1, EXP2);
    if (withY) MAXexpy = drawExponents(EXP3, EXP4);
    if (!reducedPair()) return false;
    d1 = n1;
    d2 = n2;
    findLCD();
    std::string first = num(n1) + raised("x", EXP1), second = num(n2) + raised("x", EXP2);
    if (withY) {
        first += raised("y", EXP3);
        second += raised("y", EXP4);
    }
    setProblem(num(X(2)) + "/" + first, num(X(4)) + "/" + second);
    // Each numerator is scaled by what its denominator number lacks. For 3/4x + 1/6x^3, LEAST is
    // 12, a0 is 9 and b0 is 2; the first term also gains x^2, so the answer is 9x^2+2 over 12x^3.
    a0 = X(2) * LEAST / n1;
    b0 = KON1 * LEAST * X(4) / n2;
    c0 = LEAST;
    // Display and comparison texts of numerator and denominator.
    std::string top = num(a0) + raised("x", MAXexpx - EXP1);
    std::string topPlain = num(a0) + raisedPlain("x", MAXexpx - EXP1);
    if (withY) {
        top += raised("y", MAXexpy - EXP3);
        topPlain += raisedPlain("y", MAXexpy - EXP3);
    }
    // The fraction with the larger exponent gains the power 0 of that letter, so its term does not
    // contain the letter and the letter cannot cancel. Since the x powers differ, the two terms
    // cannot be combined either.
    top += num(b0) + raised("x", MAXexpx - EXP2);
    topPlain += num(b0) + raisedPlain("x", MAXexpx - EXP2);
    if (withY) {
        top += raised("y", MAXexpy - EXP4);
        topPlain += raisedPlain("y", MAXexpy - EXP4);
    }
    const auto power = [](std::int16_t p) { return p == 2 ? SQUARE : CUBE; };
    const auto powerPlain = [](std::int16_t p) { return std::string(p == 2 ? "^{2}" : "^{3}"); };
    std::string bottom = num(c0) + "x" + power(MAXexpx);
    std::string bottomPlain = num(c0) + "x" + powerPlain(MAXexpx);
    if (withY) {
        bottom += "y" + power(MAXexpy);
        bottomPlain += "y" + powerPlain(MAXexpy);
    }
    ANS = signedClean(top + "/" + bottom);
    CPT = signedClean("\\" + topPlain + "\\/\\" + bottomPlain + "\\");
    return true;
}

bool binomialProblem()
{
    X(2) = std::abs(X(2));
    X(4) = std::abs(X(4));
    // Identical denominators would need no common denominator, so the draw is rejected.
    if (Y(1) == Y(3) && Y(2) == Y(4)) return false;
    signDraw();
    const std::string first = level == 6 ? num(X(2)) : num(X(1)) + "x";
    const std::string v1Text = signedClean(first + "/" + num(Y(1)) + "x" + num(Y(2)));
    const std::string v2Text = signedClean(num(X(4)) + "/" + num(Y(3)) + "x" + num(Y(4)));
    PROBLEM = signedClean("\\" + v1Text + "\\" + SYMBOL + "\\" + v2Text + "\\");
    std::string top, topPlain;
    if (level == 6) {
        // These are the x coefficient and the constant of X(2)(Y(3)x+Y(4)) plus or minus
        // X(4)(Y(1)x+Y(2)). For 3/(x+2) - 2/(x-1), AMT1 is 3 - 2 = 1 and k0 is -3 - 4 = -7, so the
        // numerator is x-7. A zero term is left out of the text.
        AMT1 = Y(1) * X(4) * KON1 + Y(3) * X(2);
        k0 = Y(2) * X(4) * KON1 + Y(4) * X(2);
        top = signedClean((AMT1 != 0 ? num(AMT1) + "x" : "") + (k0 != 0 ? num(k0) : ""));
        topPlain = top;
    } else {
        // The first numerator is X(1)x here, so its product with the second denominator gives an
        // x^2 term and an x term. Only the x term meets the second product, and AMT1 holds that
        // sum.
        AMT1 = X(4) * KON1 * Y(1) + Y(4) * X(1);
        const std::string middle = AMT1 != 0 ? num(AMT1) + "x" : "";
        const std::string constant = num(X(4) * KON1 * Y(2));
        top = signedClean(num(Y(3) * X(1)) + "x" + SQUARE + middle + constant);
        topPlain = signedClean(num(Y(3) * X(1)) + "x^{2}" + middle + constant);
    }
    // FACTOR1 is the first denominator and FACTOR2 the second. howtoa507 reads them, and the LCD
    // built from them, without computing them again.
    FACTOR1 = "(" + signedClean(num(Y(1)) + "x" + num(Y(2))) + ")";
    FACTOR2 = "(" + signedClean(num(Y(3)) + "x" + num(Y(4))) + ")";
    LCD = FACTOR1 + FACTOR2;
    ANS = top + "/" + LCD;
    CPT = "\\" + topPlain + "\\/\\" + LCD + "\\";
    // The order of the two denominator factors does not change the value, so the same answer is
    // also kept with them swapped.
    altCPT = "\\" + topPlain + "\\/\\" + FACTOR2 + FACTOR1 + "\\";
    return true;
}

bool combiningAttempt()
{
    for (std::int32_t n : {1, 3, 5, 7}) {
        ch05::drawPair(X, n);
        ch05::drawPair(Y, n);
    }
    // Leading coefficients are made positive here. The constants Y(2) and Y(4) keep their drawn
    // signs, while the builders that use X(2) and X(4) strip those signs themselves.
    X(1) = std::abs(X(1));
    X(3) = std::abs(X(3));
    Y(1) = std::abs(Y(1));
    Y(3) = std::abs(Y(3));
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            n1 = static_cast<std::int16_t>(randomWhole(2, 8));
            n2 = static_cast<std::int16_t>(randomWhole(2, 8));
        },
        [] { return n1 == n2; });
    // n3 and n4 never appear in the problem; they serve to take factors out of n1 and n2 below.
    // With n1 = 6 and n4 = 4, n1 becomes 3; with n1 = 2 it becomes 1.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            N0 = randomWhole(2, 8);
            D0 = randomWhole(2, 8);
            nocf();
            n3 = static_cast<std::int16_t>(N0);
            n4 = static_cast<std::int16_t>(D0);
        },
        [] { return n3 == 1 || n4 == 1; });
    // n1 loses what it shares with n4, n2 what it shares with n3.
    N0 = n1;
    D0 = n4;
    nocf();
    n1 = static_cast<std::int16_t>(N0);
    N0 = n2;
    D0 = n3;
    nocf();
    n2 = static_cast<std::int16_t>(N0);
    if (level <= 2) return twoLetterProblem();
    if (level == 3) return oneLetterProblem();
    if (level <= 5) return powersProblem();
    return binomialProblem();
}

}  // namespace

void a507()
{
    ch05::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, combiningAttempt);
    INSTRUCTIONS = "Combine.";
}

namespace {

// The missing-factor message of levels 3 and 4, where a denominator may already be the LCD.
std::string missingPart(const std::string& which, const std::string& factor, const std::string& noneText)
{
    // An empty factor is the signal that this denominator already equals the LCD, so the caller
    // must have turned a factor of 1 into an empty text first.
    return factor.empty() ? noneText : " The " + which + " denominator is missing:" + factor;
}

// Reads p and Q, so howtoa507 must set them before the call. At level 3 they cannot both be empty,
// because n1 and n2 differ and the LCD cannot equal both. With 3x and 6x, p is 2 and Q is empty,
// so just the 1st fraction is named.
std::string multiplyMessage()
{
    if (level <= 2) return " Multiply each fraction by its missing factors.";
    if (level >= 4) return " Multiply the 1st and 2nd fractions by their missing factors.";
    const bool both = !p.empty() && !Q.empty();
    return std::string(" Multiply ") + (!p.empty() ? "the 1st " : "") + (both ? "and " : "") +
           (!Q.empty() ? "the 2nd " : "") + "fraction" + (both ? "s" : "") + " by " + (both ? "their " : "its ") +
           " missing factors.";
}

// The x power (and at level 5 the y power) a term over the LCD carries.
std::string powersOver(std::int32_t xPower, std::int32_t yPower)
{
    // yPower is ignored below level 5, so level 4 callers may pass a difference of y exponents
    // that were not drawn for this problem.
    std::string out = raised("x", xPower);
    if (level == 5) out += raised("y", yPower);
    return out;
}

}  // namespace

// Draws nothing itself: it relies on the shared values a507 left at the same level. It overwrites
// p, Q, PREV, CENTER and, up to level 5, LCD.
void howtoa507()
{
    const std::int32_t least = LEAST;
    // a and b are the whole-number factors the denominators lack: with 4 and 6 under an LCD of 12
    // they are 3 and 2. Levels 6 and 7 do not compute LEAST, so both are set to 0 there and not
    // used in any row.
    const std::int32_t a = level <= 5 ? least / n1 : 0, b = level <= 5 ? least / n2 : 0;
    // 1. The LCD.
    if (level <= 2) {
        LCD = cleaned(num(least) + "xy");
    } else if (level == 3) {
        LCD = cleaned(num(least) + "x");
    } else if (level <= 5) {
        LCD = cleaned(num(least) + raised("x", MAXexpx) + (level == 5 ? raised("y", MAXexpy) : ""));
    }
    ch05::explain(" The denominators are UNLIKE. The fractions cannot be added until each is changed to a common "
                  "denominator. The Least Common Denominator or  LCD=" +
                  LCD);
    // 2. The factor each denominator is missing.
    const auto emptyWhenOne = [](const std::string& t) { return t == "1" ? std::string() : t; };
    switch (level) {
    case 1:
    case 2:
        p = cleaned(num(a) + "y");
        Q = cleaned(num(b) + "x");
        break;
    case 3:
        p = emptyWhenOne(cleaned(num(a)));
        Q = emptyWhenOne(cleaned(num(b)));
        break;
    case 4:
        // One of the two exponent differences is 0, because one fraction already has the larger
        // power. If its number factor is also 1, nothing is missing: for 6x^3 and 3x the first
        // factor is empty and the second is 2x^2.
        p = emptyWhenOne(cleaned(num(a) + raised("x", MAXexpx - EXP1)));
        Q = emptyWhenOne(cleaned(num(b) + raised("x", MAXexpx - EXP2)));
        break;
    case 5:
        p = cleaned(num(a) + raised("x", MAXexpx - EXP1) + raised("y", MAXexpy - EXP3));
        Q = cleaned(num(b) + raised("x", MAXexpx - EXP2) + raised("y", MAXexpy - EXP4));
        break;
    default:
        // The LCD is the product of the two binomials, so each denominator lacks the other one.
        p = FACTOR2;
        Q = FACTOR1;
        break;
    }
    if (level == 3) {
        ch05::explain(missingPart("first", p, " The first denominator IS already the LCD !!") + "\r" +
                      missingPart("second", Q, " The second denominator IS already the LCD !!"));
    } else if (level == 4) {
        ch05::explain(missingPart("first", p, "The first denominator is not missing any factor.") + "\r" +
                      missingPart("second", Q, "The second denominator is not missing any factor."));
    } else {
        ch05::explain(" The first denominator is missing:" + p + "\r The second denominator is missing:" + Q);
    }
    // 3. Each fraction times its missing factor over itself, the factor in red.
    std::string firstDown, secondDown;
    switch (level) {
    // The closing parenthesis in these texts matches the one opened after the coloured factor when
    // f1 and f2 are put together; changing one side requires changing the other.
    case 1:
    case 2: firstDown = num(n1) + "x)"; secondDown = num(n2) + "y)"; break;
    case 3: firstDown = num(n1) + "x)"; secondDown = num(n2) + "x)"; break;
    case 4:
    case 5:
        firstDown = num(n1) + raised("x", EXP1) + (level == 5 ? raised("y", EXP3) : "") + ")";
        secondDown = num(n2) + raised("x", EXP2) + (level == 5 ? raised("y", EXP4) : "") + ")";
        break;
    default: break;
    }
    std::string f1, f2;
    if (level <= 5) {
        f1 = "R" + p + "D(" + num(X(2)) + ")/R" + p + "D(" + firstDown;
        f2 = "R" + Q + "D(" + num(X(4)) + ")/R" + Q + "D(" + secondDown;
    } else {
        const std::string top = level == 6 ? num(X(2)) : num(X(1)) + "x";
        // FACTOR1 and FACTOR2 bring their own parentheses, so none is opened for the denominators
        // here.
        f1 = "R" + p + "D(" + top + ")/R" + p + "D" + FACTOR1;
        f2 = "R" + Q + "D(" + num(X(4)) + ")/R" + Q + "D" + FACTOR2;
    }
    const std::string line1 = cleaned("\\#\\" + f1 + "\\" + SYMBOL + "\\" + f2 + "\\");
    if (level <= 5) CENTER = "tab1";
    ch05::printLine(line1, 1, true);
    ch05::explain(multiplyMessage());
    // 4. Both fractions over the LCD.
    std::string g1, g2;
    // Both numerators are kept without the drawn sign: this row shows it through SYMBOL, and the
    // combined rows multiply topB by KON1 instead. Doing both in one row would count the sign
    // twice.
    const std::int32_t topA = X(2) * a, topB = X(4) * b;
    switch (level) {
    case 1:
    case 2: g1 = num(topA) + "y/" + LCD; g2 = num(topB) + "x/" + LCD; break;
    case 3: g1 = num(topA) + "/" + LCD; g2 = num(topB) + "/" + LCD; break;
    case 4:
    case 5:
        g1 = num(topA) + powersOver(MAXexpx - EXP1, MAXexpy - EXP3) + "/" + LCD;
        g2 = num(topB) + powersOver(MAXexpx - EXP2, MAXexpy - EXP4) + "/" + LCD;
        break;
    case 6:
        g1 = num(Y(3) * X(2)) + "x" + num(Y(4) * X(2)) + "/" + LCD;
        g2 = num(Y(1) * X(4)) + "x" + num(Y(2) * X(4)) + "/" + LCD;
        break;
    default:
        g1 = num(Y(3) * X(1)) + "x" + SQUARE + num(Y(4) * X(1)) + "x" + "/" + LCD;
        g2 = num(Y(1) * X(4)) + "x" + num(Y(2) * X(4)) + "/" + LCD;
        break;
    }
    // Each binomial numerator is signed on its own: a "+" before the second one would show twice.
    const std::string line2 = level >= 6
                                  ? "\\=\\" + signedClean(g1) + "\\" + SYMBOL + "\\" + signedClean(g2) + "\\"
                                  : cleaned("\\=\\" + g1 + "\\" + SYMBOL + "\\" + g2 + "\\");
    ch05::printBeside(line2);
    ch05::explain(" Simplify.");
    // 5. The numerators combined over the LCD.
    const std::int32_t kon = KON1;
    const std::string combineMessage =
        " Now that both denominators are alike, combine the numerators and put the result over the LCD.";
    if (level <= 5) {
        std::string text;
        switch (level) {
        case 1:
        case 2: text = num(topA) + "y" + num(kon * topB) + "x"; break;
        case 3: text = num(topA) + num(kon * topB); break;
        default:
            text = num(topA) + powersOver(MAXexpx - EXP1, MAXexpy - EXP3) + num(kon * topB) +
                   powersOver(MAXexpx - EXP2, MAXexpy - EXP4);
            break;
        }
        ch05::printBeside(signedClean("\\=\\" + text + "/" + LCD + "\\"));
        ch05::explain(combineMessage);
        if (level == 3) {
            // topA and topB stand over the LCD while D0 is n1 times n2. Both denominators have the
            // same prime factors, so the question whether anything cancels has the same answer.
            // For 1/2x + 1/6x the numerator is 4, which shares a factor with 6 and with 12. The
            // reduced row is taken from ANS, not from N0 and D0.
            N0 = kon * topB + topA;
            D0 = n2 * n1;
            ch05::printBeside(signedClean("\\=\\" + num(N0) + "/" + LCD + "\\"));
            ch05::explain(" Simplify the numerator.");
            REDUCEit();
            if (REDUCE == "YES") {
                ch05::printBeside("\\=\\" + ANS + "\\");
                ch05::explain(" Reduce.");
            }
        }
        // Levels up to 5 end here; the rest of the method handles binomial denominators and
        // multiplies the numerators out in separate steps.
        ch05::endSolution();
        return;
    }
    const std::string firstTop = level == 6 ? num(Y(3) * X(2)) + "x" + num(Y(4) * X(2))
                                            : num(Y(3) * X(1)) + "x" + SQUARE + num(Y(4) * X(1)) + "x";
    const std::string secondTop = num(Y(1) * X(4)) + "x" + num(Y(2) * X(4));
    skip1line();
    ch05::printLine(signedClean("\\=\\(" + firstTop + ")" + SYMBOL + "(" + secondTop + ")/" + LCD + "\\"));
    ch05::explain(combineMessage);
    // Removing the parentheses multiplies both terms of the second numerator by KON1, so a
    // difference flips each of their signs: 3x-3 minus (2x+4) becomes 3x-3-2x-4.
    ch05::printBeside(
        signedClean("\\=\\" + firstTop + num(kon * X(4) * Y(1)) + "x" + num(kon * X(4) * Y(2)) + "/" + LCD + "\\"));
    ch05::explain(" Remove parentheses.");
    std::string combined;
    if (level == 6) {
        // The same sums as AMT1 and k0 in binomialProblem, worked out again from X and Y. A change
        // to one formula must be made in the other, or the last rows will disagree.
        const std::int32_t c1 = kon * X(4) * Y(1) + Y(3) * X(2), c0v = kon * X(4) * Y(2) + Y(4) * X(2);
        combined = num(c1) + "x" + num(c0v);
    } else {
        const std::int32_t c1 = kon * X(4) * Y(1) + Y(4) * X(1), c0v = kon * X(4) * Y(2);
        combined = num(Y(3) * X(1)) + "x" + SQUARE + num(c1) + "x" + num(c0v);
    }
    PREV = signedClean("\\=\\" + combined + "/" + LCD + "\\");
    ch05::printBeside(PREV);
    ch05::explain(" Combine in the numerator.");
    const std::string answerLine = "\\=\\" + ANS + "\\";
    // When the combined row already reads exactly like the answer row, a further row would repeat
    // it, so the row and its message are left out.
    if (answerLine != PREV) {
        if (level == 6) {
            CENTER = "tab2";
            ch05::printLine(answerLine);
        } else {
            ch05::printBeside(answerLine);
        }
        ch05::explain(" Simplify.");
    }
    ch05::endSolution();
}

}  // namespace vovevez
