// Section 6.7: square roots of negative numbers, written with the imaginary unit i. Level 1 takes
// the root of -n^2, level 2 of -n^2 p (p one of 2, 3, 5), level 3 the same with a coefficient in
// front, level 4 roots of even powers of x (and y) in three types, level 5 of odd powers in three
// types, level 6 a coefficient times the root of -n^2 p x^e y^f with any exponents. The root factor
// stays in X(0), p in X(1), the coefficient in AMT1 and the exponents in EXP1 and EXP2 for the
// worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch06/ch06.h"
#include "chapters/ch06/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch06::cleaned;
using ch06::expo;
using ch06::num;
using ch06::oneTerm;
using ch06::sup;
using ch06::withoutBlanks;

// Testing against 0 rather than 1 keeps this right for negative values too, since -3 % 2 is -1 in
// C++.
bool odd(std::int32_t n) { return n % 2 != 0; }

// The halved exponent of a square factor: e/2 for an even e, (e - 1)/2 for an odd one.
std::int32_t half(std::int32_t exponent) { return odd(exponent) ? (exponent - 1) / 2 : exponent / 2; }

// Levels 1 to 3 work backwards from the root: n and p are chosen first and the radicand is
// multiplied out from them, so the answer needs no factoring. At level 3, n = 6, p = 5 and AMT1 =
// -2 give the problem -2[-180] and the answer -12i[5].
void numberRadicand()
{
    const std::int32_t n = X(0), p = X(1);
    if (level == 1) {
        // The minus binds to the first n, so this is (-n) * n: n = 7 gives -49, not +49.
        PROBLEM = withoutBlanks("[" + num(-n * n) + "]");
        ANS = oneTerm(num(n) + "i");
        // No radical is left at level 1, so the shown and the compared answer can be the same
        // text.
        CPT = ANS;
        return;
    }
    // Level 1 has already returned, so the other branch is level 3. Level 2 ignores AMT1 even
    // though a607 has drawn one.
    const std::int32_t m = level == 2 ? n : n * AMT1;
    PROBLEM = withoutBlanks((level == 3 ? num(AMT1) : "") + "[" + num(-n * n * p) + "]");
    ANS = oneTerm(num(m) + "i[" + num(p) + "]");
    // The compared form spells the root as sqr[...], where the shown form has only the bracket.
    CPT = oneTerm(num(m) + "isqr[" + num(p) + "]");
    // The same value with i after the root instead of before it, so that order can be matched as
    // well.
    altCPT = oneTerm(num(m) + "sqr[" + num(p) + "]i");
}

// Level 4: even exponents; the whole radicand is a square.
void evenExponents()
{
    // An odd draw moves up by one, 7 to 8, and is stored back so that the worked solution uses the
    // same exponent as the problem. EXP2 is adjusted as well, although only type 3 shows y.
    if (odd(EXP1)) ++EXP1;
    if (odd(EXP2)) ++EXP2;
    // The number of types is set before getPROGtipe runs, and TIPE is read only after it.
    maxTIPE = 3;
    getPROGtipe();
    // This square carries the minus sign of the radicand; the string of the same name in
    // evenExponentSteps is positive, because i is already outside there.
    const std::string n = num(X(0)), square = num(-X(0) * X(0));
    const std::string x = "x" + sup(num(EXP1)), y = "y" + sup(num(EXP2));
    const std::string h1 = num(EXP1 / 2), h2 = num(EXP2 / 2);
    switch (TIPE) {
    case 1:
        PROBLEM = withoutBlanks("[" + x + "]");
        // Shown and compared answers share the halved exponent and differ only in how it is
        // written, sup for display and expo for comparison. With EXP1 = 10 the root of x^10 is
        // x^5; type 1 has no minus sign and therefore no i.
        ANS = cleaned("x" + sup(h1));
        CPT = cleaned("x" + expo(h1));
        break;
    case 2:
        PROBLEM = withoutBlanks("[" + square + x + "]");
        // With n = 4 and EXP1 = 6 the problem [-16x^6] gives 4ix^3.
        ANS = cleaned(n + "ix" + sup(h1));
        CPT = cleaned(n + "ix" + expo(h1));
        break;
    case 3:
        PROBLEM = withoutBlanks("[" + square + x + y + "]");
        ANS = cleaned(n + "ix" + sup(h1) + "y" + sup(h2));
        CPT = cleaned(n + "ix" + expo(h1) + "y" + expo(h2));
        break;
    default: break;
    }
}

// Level 5: odd exponents; one x (and y) stays under the radical.
void oddExponents()
{
    // An even draw moves up by one, so 2 becomes 3 and 16 becomes 17. From the draws a607 makes,
    // half() then gives at least 1, and a power of x always comes out of the radical.
    if (!odd(EXP1)) ++EXP1;
    if (!odd(EXP2)) ++EXP2;
    maxTIPE = 3;
    getPROGtipe();
    if (TIPE < 1 || TIPE > 3) return;
    const std::string n = num(X(0)), p = num(X(1));
    const std::string h1 = num(half(EXP1)), h2 = num(half(EXP2));
    // Type 1 leaves p out, so its coefficient is a whole square: n = 3 and p = 5 give -9 for type
    // 1 and -45 for types 2 and 3.
    const std::int32_t radicand = TIPE == 1 ? -X(0) * X(0) : -X(0) * X(0) * X(1);
    const std::string letters = "x" + sup(num(EXP1)) + (TIPE == 3 ? "y" + sup(num(EXP2)) : "");
    PROBLEM = withoutBlanks("[" + num(radicand) + letters + "]");
    // Both y strings are empty outside type 3, which lets one expression below build the answer
    // for all three types.
    const std::string yPart = TIPE == 3 ? "y" + sup(h2) : "", yCompared = TIPE == 3 ? "y" + expo(h2) : "";
    const std::string leftOver = TIPE == 1 ? "x" : TIPE == 2 ? p + "x" : p + "xy";
    // For type 3 with n = 3, p = 5, EXP1 = 7 and EXP2 = 5, the problem [-45x^7y^5] gives
    // 3ix^3y^2[5xy].
    ANS = cleaned(n + "ix" + sup(h1) + yPart + "[" + leftOver + "]");
    CPT = cleaned(n + "ix" + expo(h1) + yCompared + "sqr[" + leftOver + "]");
    // With x to the first power, x may also stand before the i.
    if (half(EXP1) == 1) altCPT = cleaned(n + "xi" + yCompared + "sqr[" + leftOver + "]");
}

// Level 6: a coefficient, and exponents of either parity.
void mixedExponents()
{
    const std::int32_t m = X(0) * AMT1;
    // The closing bracket is already part of this string, so the two answers below add only the
    // opening one. In oddExponents the string of the same name has no bracket.
    const std::string leftOver = num(X(1)) + (odd(EXP1) ? "x" : "") + (odd(EXP2) ? "y" : "") + "]";
    PROBLEM = withoutBlanks(num(AMT1) + "[" + num(-X(0) * X(0) * X(1)) + "x" + sup(num(EXP1)) + "y" + sup(num(EXP2)) +
                            "]");
    // Each letter is halved by its own parity, and an odd one leaves a single letter behind: n =
    // 2, p = 3, AMT1 = -5, EXP1 = 7 and EXP2 = 4 turn -5[-12x^7y^4] into -10ix^3y^2[3x].
    ANS = cleaned(num(m) + "ix" + sup(num(half(EXP1))) + "y" + sup(num(half(EXP2))) + "[" + leftOver);
    CPT = cleaned(num(m) + "ix" + expo(num(half(EXP1))) + "y" + expo(num(half(EXP2))) + "sqr[" + leftOver);
}

}  // namespace

// All the numbers are drawn for every level, then one builder per level range picks those it needs
// and fills PROBLEM, ANS and CPT. They stay in shared state, where howtoa607 reads them again.
void a607()
{
    ch06::setLevels(6);
    X(0) = randomWhole(2, 15);
    X(1) = ch06::randomBaseRadicand();
    AMT1 = ch06::randomSigned(2, 10, 0.5);
    // The exponents come with either parity; levels 4 and 5 shift them to the one they need, and
    // level 6 takes them as drawn.
    EXP1 = randomWhole(2, 16);
    EXP2 = randomWhole(2, 16);
    switch (level) {
    case 1:
    case 2:
    case 3: numberRadicand(); break;
    case 4: evenExponents(); break;
    case 5: oddExponents(); break;
    case 6: mixedExponents(); break;
    default: break;
    }
    // This has to follow the switch, because the builders are what set CPT.
    PREV = CPT;
    INSTRUCTIONS = "Simplify the radical expression. Use the letter i for the imaginary unit.";
}

namespace {

using ch06::explain;
using ch06::printRow;

const char* const negativeOut = "Replace the negative under the radical with i on the outside.";
// Marks a gap in a row where an ordinary blank would be lost to withoutBlanks.
const std::string hardBlank = "`";

// `text` after FILTER with the colour spans on (FILTER keeps a span's markers apart from the
// signs only while the colour is on).
std::string colouredCleaned(const std::string& text)
{
    // The setting stays on after the return; nothing here restores the earlier value.
    Color = "yes";
    return cleaned(text);
}

// The third row of the box: the rows beside the table of squares start there.
void top()
{
    pbY = 0;
    skip2lines();
}

// Levels 2 and 3: the radicand split into its largest square factor and p, the square in red.
void squareFactorSteps()
{
    const std::int32_t n = X(0), p = X(1);
    const std::string front = level == 2 ? "=i" : "=" + num(AMT1) + "i";
    // The table comes first and top() then resets pbY, so the steps start beside the table instead
    // of below it.
    ch06::squaresTable(n);
    top();
    printRow("tab2", withoutBlanks(front + hardBlank + "[" + num(n * n * p) + "]"));
    explain(negativeOut);
    // R and D enclose the coloured part. With n = 6 and p = 5 the radicand 180 appears as (36)(5),
    // with 36 coloured.
    printRow("tab2", colouredCleaned(front + hardBlank + "[(R" + num(n * n) + "D)(" + num(p) + ")]"), true);
    explain(ch06::largestSquareFactorNote(n * n * p, n * n));
    printRow("tab2", cleaned(front + hardBlank + "[" + num(n * n) + "][" + num(p) + "]"));
    explain(" Split the radicand into 2 square roots.");
    // Without a coefficient, taking the root of the square already gives the answer. Level 3 needs
    // two rows more, for example -2i(6)[5] and then the product -12i[5].
    if (level == 2) {
        printRow("tab2", cleaned("=" + num(n) + "i" + hardBlank + "[" + num(p) + "]"));
        explain(" Only the first square root can be simplified.");
        return;
    }
    printRow("tab2", cleaned(front + hardBlank + "(" + num(n) + ")[" + num(p) + "]"));
    explain(" Only the first square root can be simplified.");
    printRow("tab2", cleaned("=" + num(AMT1 * n) + "i" + hardBlank + "[" + num(p) + "]"));
    explain(" Simplify.");
}

void evenExponentSteps()
{
    const std::string n = num(X(0)), square = num(X(0) * X(0));
    // The escape yields a single backslash, so EXP1 = 10 is shown as 10\2, a division still to be
    // done. The result, 5, first appears in the ANS row.
    const std::string halvedX = "x" + sup(num(EXP1) + "\\2"), halvedY = "y" + sup(num(EXP2) + "\\2");
    switch (TIPE) {
    case 1:
        // Type 1 has no negative to take out, so it starts directly from PROBLEM and skips both
        // top() and the step with i.
        explain(" The radicand is a square because the exponent is EVEN.");
        printRow("=tab2", withoutBlanks(PROBLEM + "=" + halvedX));
        explain(" To simplify the radical divide the exponent by 2. ");
        printRow("=tab2", "=" + ANS);
        explain(" Simplify.");
        break;
    case 2:
        top();
        printRow("tab2", withoutBlanks("= i" + hardBlank + "[" + square + "x" + sup(num(EXP1)) + "]"));
        explain(negativeOut);
        explain(" The radicand is a square because the coefficient is a square and the exponent is EVEN.");
        printRow("tab2", withoutBlanks("=" + n + "i" + hardBlank + halvedX));
        explain(" To simplify the radical start with the square root of " + square + " then divide the exponent by 2. ");
        printRow("tab2", "=" + ANS);
        explain(" Simplify.");
        break;
    case 3:
        top();
        printRow("tab2", withoutBlanks("=" + hardBlank + "i" + hardBlank + "[" + square + "x" + sup(num(EXP1)) + "y" +
                                       sup(num(EXP2)) + "]"));
        explain(negativeOut);
        explain(" The radicand is a square because the coefficient is a square and both exponents are EVEN.");
        printRow("tab2", withoutBlanks("=" + n + hardBlank + "i" + hardBlank + halvedX + halvedY));
        explain(" To simplify the radical start with the square root of " + square + " then divide each exponent by 2. ");
        printRow("tab2", "=" + ANS);
        explain(" Simplify.");
        break;
    default: break;
    }
}

void oddExponentSteps()
{
    if (TIPE < 1 || TIPE > 3) return;
    const std::int32_t n = X(0), p = X(1);
    const bool withP = TIPE >= 2, withY = TIPE == 3;
    // The radicand is positive here because i is already outside, and it includes p only for the
    // types whose problem did.
    const std::int32_t r = withP ? n * n * p : n * n;
    top();
    printRow("tab2", withoutBlanks(hardBlank + "i" + hardBlank + "[" + num(r) + "x" + sup(num(EXP1)) +
                                   (withY ? "y" + sup(num(EXP2)) : "") + "]"));
    explain(negativeOut);
    if (withP) explain(ch06::largestSquareFactorNote(r, n * n));
    const std::string oddNote = "The radicand is NOT a square because of the ODD exponent" + std::string(withY ? "s" : "") + ".";
    explain(withP ? "The radicand is NOT a square the coefficient is NOT a square. " + oddNote
                  : "The radicand is NOT a square because of the ODD exponent.");
    // EXP1 is odd at this level, so EXP1 - 1 is even and the coloured power is a square: x^7 shows
    // x^6 in colour.
    std::string factored = "i[(R" + num(n * n) + "D)" + (withP ? "(" + num(p) + ")" : "") + "Rx" + sup(num(EXP1 - 1)) +
                           "D" + sup("+1");
    if (withY) factored += "Ry" + sup(num(EXP2 - 1)) + "Dy" + sup("+1");
    printRow("=tab2", withoutBlanks(factored + "]"), true);
    explain("Rewrite the radicand by factoring with squares. An even exponent makes a base into a square. ");
    // Every factor now gets its own radical, with the squares coloured: n = 3, p = 5 and EXP1 = 7
    // give [9][5][x^6][x^1] at type 2.
    std::string split = "i[R" + num(n * n) + "D]" + (withP ? "[" + num(p) + "]" : "") + "[Rx" + sup(num(EXP1 - 1)) +
                        "D][x" + sup("1") + "]";
    if (withY) split += "[Ry" + sup(num(EXP2 - 1)) + "D][y" + sup("1") + "]";
    printRow("=tab2", withoutBlanks(split), true);
    explain(" Separate into radicals.");
    std::string simplified = "R" + num(n) + "Di" + "Rx" + sup(num(half(EXP1))) + "D";
    if (withY) simplified += "Ry" + sup(num(half(EXP2))) + "D";
    // The uncoloured radicals are gathered into one, giving [x], [5x] or [5xy] by type for p = 5,
    // the same remainder that oddExponents puts in the answer.
    simplified += "[" + (withP ? num(p) : "") + "x" + (withY ? "y" : "") + "]";
    printRow("=tab2", colouredCleaned(simplified), true);
    explain(std::string("Simplify the radicals with squares. ") +
            (withP ? "Combine the other radicals which can not be simplified." : ""));
}

void mixedExponentSteps()
{
    const std::int32_t n = X(0), p = X(1);
    // Splits one letter's root into squares: x^7 becomes [x^6][x], while y^4 stays whole as [y^4].
    const auto letterRoots = [](const std::string& letter, std::int32_t exponent) {
        return odd(exponent) ? "[" + letter + sup(num(exponent - 1)) + "][" + letter + "]"
                             : "[" + letter + sup(num(exponent)) + "]";
    };
    // Gives the roots of what letterRoots produced: x^7 becomes (x^3)[x] and y^4 becomes (y^2).
    // The colour here marks the roots that remain, not the squares.
    const auto letterRests = [](const std::string& letter, std::int32_t exponent) {
        return "(" + letter + sup(num(half(exponent))) + ")" + (odd(exponent) ? "R[" + letter + "]D" : "");
    };
    top();
    printRow("=tab2", withoutBlanks("=" + num(AMT1) + "i[" + num(n * n * p) + "x" + sup(num(EXP1)) + "y" +
                                    sup(num(EXP2)) + "]"));
    explain(negativeOut);
    printRow("=tab2", "=" + num(AMT1) + "i[" + num(n * n) + "][" + num(p) + "]" + letterRoots("x", EXP1) +
                          letterRoots("y", EXP2));
    explain(" Factor the radicand using squares. For the coefficient " + num(n * n * p) + " use:" + num(n * n) +
            " and" + num(p) + " and for the exponents make them EVEN.");
    printRow("=tab2",
             withoutBlanks("=" + num(AMT1) + "(" + num(n) + ")iR[" + num(p) + "]D" + letterRests("x", EXP1) +
                           letterRests("y", EXP2)),
             true);
    explain(" Simplify the roots of the squares.");
    // ANS was built by mixedExponents from the same numbers, so the last row matches the stored
    // answer exactly.
    printRow("=tab2", "=" + ANS);
    explain(" Multiply the non-radicals and put all the radicals under one radical sign.");
}

}  // namespace

// Draws nothing itself: it depends on the level, TIPE, numbers, PROBLEM and ANS left by a607, so
// it must run before another problem replaces them. endSolution runs for every level, even one
// with no steps.
void howtoa607()
{
    switch (level) {
    case 1:
        printRow("=tab2", withoutBlanks(PROBLEM + "=[" + num(X(0) * X(0)) + "]" + hardBlank + hardBlank + "i"));
        explain("Remove the negative under the radical and replace it with i on the outside.");
        ch06::squaresTable(X(0));
        top();
        printRow("=tab2", "=" + ANS);
        explain(" " + num(X(0) * X(0)) + " is a square.");
        break;
    case 2:
    case 3: squareFactorSteps(); break;
    case 4: evenExponentSteps(); break;
    case 5: oddExponentSteps(); break;
    case 6: mixedExponentSteps(); break;
    default: break;
    }
    ch06::endSolution();
}

}  // namespace vovevez
