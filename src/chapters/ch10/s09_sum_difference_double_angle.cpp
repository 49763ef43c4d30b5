// Section 10.9: sum, difference and double-angle formulas. Level 1 completes a sum or difference
// formula (a table of twelve rows); level 2 names the single function that an expanded formula
// with two whole-degree angles is; level 3 writes the formula for an angle made of two special
// angles, substituted but not evaluated; level 4 finds sin (X+Y) from the sines of two acute
// angles; level 5 completes a double-angle formula (a table of nine rows). The angles stay in
// x1, y1, angX, angY and the sides of level 4 in X8, Y8, x9, y9 for the worked solution.
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "chapters/ch10/ch10.h"
#include "core/built_text.h"
#include "core/comparison_form.h"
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
using texts::num;

// Four of these set off the angle pair in substitute() and three separate x= from y= in
// showTheFunction(); the table rows carry the same character inside cos`2x.
const std::string kHardBlank = "`";

// Draws one row of a table and splits it into the question and answer globals. A row holds
// question;answer and, in some rows, a third field with the answer in the notation kept in CPT.
// maxTIPE must be set before getTIPE() draws, and v must hold the row before getAnsCpt() splits
// it.
void storeRows(const char* const* rows, std::int32_t count)
{
    // s counts from 1 and rows from 0. The whole table stays in s after the draw:
    // showTheDoubleAngles() goes through all nine rows again.
    for (std::int32_t k = 1; k <= count; ++k) s(k) = rows[k - 1];
    maxTIPE = count;
    getTIPE();
    v = s(TIPE);
    getAnsCpt();
}

void completeTheFormula()
{
    // Rows 1 to 6 ask for the expansion of a function, rows 7 to 12 ask for the function behind
    // the same six expansions in the same order. In the tangent rows the slash separates the
    // numerator from the denominator.
    static const char* const rows[12] = {
        "sin (x+y);sin x cos y + cos x sin y;sinxcosy+cosxsiny",
        "cos (x+y);cos x cos y - sin x sin y;cosxcosy-sinxsiny",
        "tan(x+y);tan x + tan y/1-tan x tan y;\\tanx+tany\\/\\1-tanxtany\\",
        "sin (x-y);sin x cos y - cos x sin y;sinxcosy-cosxsiny",
        "cos (x-y);cos x cos y + sin x sin y;cosxcosy+sinxsiny",
        "tan(x-y);tan x - tan y/1+tan x tan y;\\tanx-tany\\/\\1+tanxtany\\",
        "sin x cos y + cos x sin y;sin(x+y)",
        "cos x cos y - sin x sin y;cos(x+y)",
        "tan x + tan y/1-tan x tan y;tan(x+y)",
        "sin x cos y - cos x sin y;sin(x-y)",
        "cos x cos y + sin x sin y;cos(x-y)",
        "tan x - tan y/1+tan x tan y;tan(x-y)",
    };
    storeRows(rows, 12);
    // The question mark is the place showCompleted() looks for, and the last backslash opens the
    // part that it fills with the answer and closes again.
    PROBLEM = "\\" + PROBLEM + "\\=?\\";
    v = "Complete the formula.";
    INSTRUCTIONS = v;
}

// The expanded formula of type 1..6 at the angles angX and angY (display notation).
std::string expanded(std::int32_t type)
{
    // Types 1 to 3 are the sums and 4 to 6 the differences, each in the order sin, cos, tan.
    // formulaTable() and functionOfType() follow the same order, so a change here has to be made
    // there too.
    switch (type) {
    case 1: return "sin" + angX + "cos" + angY + "+cos" + angX + "sin" + angY;
    case 2: return "cos" + angX + "cos" + angY + "-sin" + angX + "sin" + angY;
    case 3: return "tan" + angX + "+ tan" + angY + "/1-tan" + angX + "tan" + angY;
    case 4: return "sin" + angX + "cos" + angY + "-cos" + angX + "sin" + angY;
    case 5: return "cos" + angX + "cos" + angY + "+sin" + angX + "sin" + angY;
    default: return "tan" + angX + "- tan" + angY + "/1+tan" + angX + "tan" + angY;
    }
}

// Types three apart share a function. Type 5 gives (5-1)%3=1, so the three letters start at
// position 4: "cos".
std::string functionOfType(std::int32_t type) { return platform::Mid("sincostan", 3 * ((type - 1) % 3) + 1, 3); }

void nameTheFunction()
{
    maxTIPE = 6;
    // A tangent of the sum 90 degrees does not exist: such a draw starts over, type and all.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            // The type is drawn inside the loop, so a rejected tangent can come back as another
            // function; maxTIPE has to be set before the loop.
            getTIPE();
            TIPE1 = randomWhole(1, 4);
            // Takes two digits out of the string: TIPE1=3 starts at position 5 and gives 60. The
            // four choices are 30, 45, 60 and 90.
            X0 = static_cast<std::int32_t>(platform::Val(platform::Mid("30456090", 2 * TIPE1 - 1, 2)));
            if (TIPE <= 3) {
                // x1 stays below X0, so y1 is at least 1 and the two angles add up to exactly X0.
                x1 = randomWhole(0, X0 - 1);
                y1 = X0 - x1;
            } else {
                // For the differences X0 is still the sum of the two angles, not the angle of the
                // answer. With X0=60 and x1=20, y1 is 40; the swap makes them 40 and 20, and the
                // answer has 20 degrees.
                x1 = X0 - randomWhole(0, X0 - 1);
                y1 = X0 - x1;
                // The larger angle goes first so that x1-y1 is never negative; equal angles give
                // 0.
                if (x1 < y1) SWAP(x1, y1);
            }
            angX = bare(x1) + "*";
            angY = bare(y1) + "*";
        },
        [] { return (TIPE == 3 || TIPE == 6) && TIPE1 == 4; });
    PROBLEM = expanded(TIPE);
    const std::string angle = bare(TIPE <= 3 ? X0 : x1 - y1);
    // ANS keeps a blank and the * that marks degrees in the lesson texts, while CPT has no blank
    // and uses DG.
    ANS = functionOfType(TIPE) + " " + angle + "*";
    CPT = functionOfType(TIPE) + angle + DG;
    v = "Transform the expression as a function of an angle between 0* and 90*";
    INSTRUCTIONS = v;
}

void substitute()
{
    maxTIPE = 6;
    getTIPE();
    // The tangent of 90 degrees does not exist, so the tangent types use the pairs without it.
    const bool tangent = TIPE == 3 || TIPE == 6;
    // Only the first two pairs are free of 90. Their sums are 105 and 75 and both differences are
    // 15, so the tangent of the given angle exists as well.
    TIPE1 = randomWhole(1, tangent ? 2 : 5);
    // The larger angle stands first in each pair, which keeps the difference types positive.
    static const std::int32_t pairs[5][2] = {{60, 45}, {45, 30}, {90, 60}, {90, 45}, {90, 30}};
    x1 = pairs[TIPE1 - 1][0];
    y1 = pairs[TIPE1 - 1][1];
    angX = bare(x1) + "*";
    angY = bare(y1) + "*";
    const std::string first = functionOfType(TIPE) + num(TIPE <= 3 ? x1 + y1 : x1 - y1) + "*";
    ANS = expanded(TIPE);
    if (!tangent) {
        CPT = ANS;
    } else {
        // The tangent quotient gets backslashes around the numerator and the denominator
        // separately, where ANS has a single slash between them.
        CPT = "\\tan" + angX + (TIPE == 3 ? "+ tan" : "- tan") + angY + (TIPE == 3 ? "\\/\\1-tan" : "\\/\\1+tan") +
              angX + "tan" + angY + "\\";
    }
    // changeCHR() and delBLANKS() work on the shared v, with w as the text to find and khr as its
    // replacement. The result has to be moved to CPT before v is used again for the instructions.
    v = CPT;
    w = "*";
    khr = DG;
    changeCHR();
    // Only the tangent expansions contain blanks, in "+ tan" and "- tan".
    if (tangent) delBLANKS();
    CPT = v;
    PROBLEM = first + kHardBlank + kHardBlank + kHardBlank + kHardBlank + "(" + angX + "," + angY + ")";
    v = "Use A Sum or Difference formula with the 2 angles in parentheses which you would use to evaluate the "
        "given function. Just substitute. DO NOT EVALUATE.";
    INSTRUCTIONS = v;
}

// sin (X+Y) = (Y8 x9 + X8 y9) / root(RADIUS RADIUS2) as whole numbers in lowest terms, when the
// product of the squared hypotenuses is a perfect square; false otherwise.
bool rationalSineOfTheSum(std::int64_t& numerator, std::int64_t& denominator)
{
    const auto product = static_cast<std::int64_t>(RADIUS * RADIUS2);
    // The rounded root is squared again in whole numbers, so an inexact floating-point root cannot
    // pass for a perfect square. On false the two output arguments are left untouched.
    const auto root = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(product))));
    if (root * root != product) return false;
    const auto top = static_cast<std::int64_t>(Y8 * x9 + X8 * y9);
    // Both numbers are positive, so the divisor is at least 1. With sides 4 and 6 in both
    // triangles, X8=x9=4 and Y8=y9=6, the root is 52 and the top 48, which gives 12/13.
    const std::int64_t common = std::gcd(top, root);
    numerator = top / common;
    denominator = root / common;
    return true;
}

void sineOfTheSum()
{
    // The single type makes TIPE 1, and showTheSine() relies on that when it prints s(TIPE) as the
    // formula for sin (x+y).
    maxTIPE = 1;
    getTIPE();
    TIPE1 = 1;
    // X8 is the side adjacent to angle X and Y8 the side opposite it; x9 and y9 play the same
    // parts for Y.
    X8 = randomWhole(4, 7);
    Y8 = randomWhole(4, 7);
    OPP = texts::cleaned(num(static_cast<std::int64_t>(Y8)));
    ADJ = texts::cleaned(num(static_cast<std::int64_t>(X8)));
    RADIUS = Y8 * Y8 + X8 * X8;
    // Square brackets stand for a square root. Two sides from 4 to 7 never have a perfect square
    // as the sum of their squares (32, 41, 50, 52, 61, 65, 72, 74, 85 or 98), so each hypotenuse
    // keeps its root sign.
    HYP = texts::cleaned("[" + num(static_cast<std::int64_t>(RADIUS)) + "]");
    x9 = randomWhole(4, 7);
    y9 = randomWhole(4, 7);
    OPP2 = texts::cleaned(num(static_cast<std::int64_t>(y9)));
    ADJ2 = texts::cleaned(num(static_cast<std::int64_t>(x9)));
    RADIUS2 = y9 * y9 + x9 * x9;
    HYP2 = texts::cleaned("[" + num(static_cast<std::int64_t>(RADIUS2)) + "]");
    PROBLEM = "If sin X=" + OPP + "\\" + HYP + " and sin Y=" + OPP2 + "\\" + HYP2 + ", find sin (X+Y)";
    // The numerator over the common denominator: X8=4, Y8=5, x9=6, y9=7 give 6*5+7*4=58 over the
    // root of 85*41=3485.
    p = texts::cleaned(num(static_cast<std::int64_t>(x9 * Y8 + y9 * X8)));
    Q = texts::cleaned("[" + num(static_cast<std::int64_t>(RADIUS2 * RADIUS)) + "]");
    N = p;
    D = Q;
    // The root of a perfect square is a whole number: the answer is then a fraction in lowest
    // terms (sin (X+Y) = 52/52 = 1 when X+Y is a right angle).
    std::int64_t numerator = 0, denominator = 0;
    if (rationalSineOfTheSum(numerator, denominator)) {
        ANS = denominator == 1 ? bare(numerator) : bare(numerator) + "/" + bare(denominator);
        CPT = denominator == 1 ? ANS : "\\" + bare(numerator) + "\\/\\" + bare(denominator) + "\\";
        v = "X and Y are acute angles. Give sin (X+Y) as one fraction in lowest terms.";
        INSTRUCTIONS = v;
        return;
    }
    // ANS keeps the short form, 58/[3485]. The two replacements below turn it into 58\/\sqr[3485],
    // and the outer backslashes complete the fraction for CPT.
    ANS = N + "/" + D;
    v = ANS;
    w = "[";
    khr = "sqr[";
    changeCHR();
    w = "/";
    khr = "\\/\\";
    changeCHR();
    CPT = "\\" + v + "\\";
    v = "X and Y are acute angles. Give sin (X+Y) as one fraction; do not simplify the square root.";
    INSTRUCTIONS = v;
}

void doubleAngle()
{
    const std::string sq = SQUARE;
    // In the last three rows the character after the equals sign is the first one of the expected
    // answer and picks one of the three forms of cos 2x: c, 2 or 1.
    const std::string rows[9] = {
        "sin 2x= ;2sin x cos x;2sinxcosx",
        "cos" + sq + "x-sin" + sq + "x= ;cos`2x;cos2x",
        "2cos" + sq + "x-1= ;cos`2x;cos2x",
        "2sin x cos x= ;sin 2x;sin2x",
        "1-2sin" + sq + "x= ;cos`2x;cos2x",
        "tan 2x= ;2tan x/1-tan" + sq + "x;\\2tanx\\/\\1-tan^{2}x\\",
        "cos`2x=c;cos" + sq + "x-sin" + sq + "x;cos^{2}x-sin^{2}x",
        "cos`2x=2;2cos" + sq + "x-1;2cos^{2}x-1",
        "cos`2x=1;1-2sin" + sq + "x;1-2sin^{2}x",
    };
    const char* pointers[9];
    // The pointers borrow the text of rows, which lives until the function ends; storeRows() has
    // finished with them by then.
    for (int k = 0; k < 9; ++k) pointers[k] = rows[k].c_str();
    storeRows(pointers, 9);
    // No equals sign is added here, unlike in completeTheFormula(), because the rows already carry
    // it.
    PROBLEM = "\\" + PROBLEM + "\\?\\";
    v = "Complete the formula. If there is a character after the = then include THAT character in your answer.";
    INSTRUCTIONS = v;
}

// --- the worked solution ---

void put(const std::string& text) { steps::printLine(text); }
void small(const std::string& text) { steps::printLine(text, 0.8); }
void say(const std::string& text) { steps::explain(text); }

// Overwrites s(1) to s(6) so that s(TIPE) is the formula for the drawn type; the callers must run
// it before they read s.
void formulaTable()
{
    static const char* const formulas[6] = {
        "sin (x+y)=sin x cos y + cos x sin y", "cos (x+y)=cos x cos y - sin x sin y",
        "\\tan(x+y)=\\tan x+tan y/1-tan x tany\\", "sin (x-y)=sin x cos y - cos x sin y",
        "cos (x-y)=cos x cos y + sin x sin y", "\\tan(x-y)=\\tan x-tan y/1+tan x tany\\"};
    for (int k = 0; k < 6; ++k) s(k + 1) = formulas[k];
}

void showCompleted()
{
    where = static_cast<std::int32_t>(PROBLEM.find('?'));
    // A failed search gives -1 here, so a text whose question mark has already been replaced is
    // left as it is.
    if (where >= 0) PROBLEM[static_cast<std::size_t>(where)] = ' ';
    CENTER = "tab1";
    skip1line();
    steps::printLine(PROBLEM + "R" + ANS + "D\\", 1.2, true);
    PAWS();
}

void showTheFunction()
{
    CENTER = "tab2";
    skip1line();
    formulaTable();
    put(s(TIPE));
    say("The expression fits the form of the right side of the formula:");
    skipHALFline();
    put("x=" + angX + kHardBlank + kHardBlank + kHardBlank + "y=" + angY);
    say("The 2 angles are " + angX + " and " + angY + ".");
    TIPE2 = TIPE;
    // The names are repeated so that types 1 to 6 index them directly: type 4 starts at position
    // 10, the second "sin".
    KIND = platform::Mid("sincostansincostan", 3 * TIPE2 - 2, 3);
    const std::string sign = TIPE <= 3 ? "+" : "-";
    skipHALFline();
    put(KIND + "(x" + sign + "y)=" + KIND + "(" + angX + sign + angY + ")");
    say("Replace x and y with their values.");
    steps::printBeside("=R" + ANS + "D", 1, true);
    PAWS();
}

void showTheSubstitution()
{
    const bool sum = TIPE <= 3;
    const std::string sign = sum ? "+" : "-";
    // The angles are read back from their texts; Val stops at the *, so "60*" gives 60.
    const std::int64_t angle = sum ? static_cast<std::int64_t>(platform::Val(angX) + platform::Val(angY)) : static_cast<std::int64_t>(platform::Val(angX) - platform::Val(angY));
    const std::string function = functionOfType(TIPE);
    CENTER = "tab1";
    skipHALFline();
    put(num(angle) + "*=" + angX + sign + angY);
    p = function + "(" + angX + sign + angY + ")";
    put(function + num(angle) + "*=" + p);
    say(std::string("To make the given angle using the 2 other angles you have to ") +
        (sum ? "add and use the sum formula." : "subtract and use the difference formula."));
    skip1line();
    formulaTable();
    put(s(TIPE));
    skip1line();
    put("\\" + p + "=\\" + ANS + "\\");
    say("Substitute in the formula using x=" + angX + " and y=" + angY + ".");
}

void showTheSine()
{
    // Remembers the height of the first row so that the column for y can start level with the
    // column for x.
    pbyLAST = static_cast<std::int16_t>(pbY);
    small("sin`x=opp\\hyp");
    small("sin`x=" + OPP + "\\" + HYP);
    small("opp=" + OPP + " hyp=" + HYP);
    say("From sin x we know the opposite and the hypotenuse.");
    small("adj=" + ADJ);
    say("Use the Pythagorean theorem to get the adjacent.");
    small("cos`x=adj\\hyp");
    small("cos`x=" + ADJ + "\\" + HYP);
    say("Now we know cos x.");
    // The same rows again, on the right.
    pbY = pbyLAST;
    CENTER = "tab3";
    small("sin`y=opp\\hyp");
    small("sin`y=" + OPP2 + "\\" + HYP2);
    small("opp=" + OPP2 + " hyp=" + HYP2);
    small("adj=" + ADJ2);
    small("cos`y=adj\\hyp");
    small("cos`y=" + ADJ2 + "\\" + HYP2);
    say("In a similar way we can find cos y.");
    formulaTable();
    skip1line();
    CENTER = "tab.5";
    small(s(TIPE));
    say("Use the formula for sin (x+y).");
    CENTER = "tab.5";
    // The factors follow the formula's order: sin x, cos y, cos x, sin y. ADJ2 therefore belongs
    // to the first product and OPP2 to the second.
    small("\\sin(x+y)=\\" + OPP + "/" + HYP + "\\" + ADJ2 + "/" + HYP2 + "\\+\\" + ADJ + "/" + HYP + "\\" + OPP2 + "/" +
          HYP2 + "\\");
    say("Substitute the functions in the formula.");
    const auto whole = [](double value) { return num(static_cast<std::int64_t>(value)); };
    Q = texts::cleaned(whole(RADIUS * RADIUS2));
    // The two products are still shown separately, 30 and 28 for the sides 4, 5, 6 and 7; the next
    // row replaces them with their sum, 58.
    p = texts::signedClean(whole(Y8 * x9) + whole(X8 * y9));
    steps::printBeside(texts::cleaned("\\=\\" + p + "/[" + Q + "]\\"), 0.8);
    say("Simplify.");
    p = texts::signedClean(whole(Y8 * x9 + X8 * y9));
    steps::printBeside(texts::cleaned("\\=\\" + p + "/[" + Q + "]\\"), 0.8);
    say("Simplify.");
    std::int64_t numerator = 0, denominator = 0;
    // Uses the same test as sineOfTheSum(), so the extra rows appear exactly when the answer has
    // no root.
    if (rationalSineOfTheSum(numerator, denominator)) {
        const auto root = static_cast<std::int64_t>(std::llround(std::sqrt(RADIUS * RADIUS2)));
        steps::printBeside("\\=\\" + p + "/" + bare(root) + "\\", 0.8);
        say("The square root of " + Q + " is " + bare(root) + ", a whole number.");
        // The last row appears only if reducing changed something: 48/52 becomes 12/13, while
        // 56/65 stays as it is and gets no further row.
        if (denominator != 1 || numerator != static_cast<std::int64_t>(Y8 * x9 + X8 * y9)) {
            steps::printBeside(denominator == 1 ? "=" + bare(numerator) : "\\=\\" + ANS + "\\", 0.8);
            say("Reduce the fraction.");
        }
    }
}

void showTheDoubleAngles()
{
    skip1line();
    pbyLAST = static_cast<std::int16_t>(pbY);
    CENTER = "tab.5";
    // Reads the rows that storeRows() left in s, so no other table may be written there between
    // the question and this solution.
    for (Amt = 1; Amt <= 9; ++Amt) {
        const auto k = static_cast<std::int32_t>(Amt);
        if (k == 6) {
            // Rows 6 to 9 stand to the right of rows 1 to 5.
            pbY = pbyLAST;
            CENTER = "tab3";
        }
        v = s(k);
        const std::size_t equals = v.find('=');
        // Blanks out the equals sign and the character after it, so "cos`2x=c" loses its hint; the
        // sign is put back when the row is printed. The minimum keeps the replacement inside the
        // text.
        if (equals != std::string::npos) v.replace(equals, std::min<std::size_t>(2, v.size() - equals), "  ");
        delBLANKS();
        // Splits this row into the same PROBLEM and ANS that held the question, so both are
        // overwritten on each pass.
        getAnsCpt();
        // The row that was asked is marked by Rb in front of the question and D after the answer.
        if (k == TIPE) {
            Color = "yes";
            PROBLEM = "Rb" + PROBLEM;
            ANS += "D";
        }
        v = "\\" + PROBLEM + "\\=\\" + ANS + "\\";
        PBOXprint();
    }
    say("Study these formulas.");
}

}  // namespace

// Fills the shared globals that howtoa1009() later reads, so it has to run first and level must
// not change in between.
void a1009()
{
    steps::setLevels(5);
    switch (level) {
    case 1: completeTheFormula(); break;
    case 2: nameTheFunction(); break;
    case 3: substitute(); break;
    case 4: sineOfTheSum(); break;
    default: doubleAngle(); break;
    }
}

void howtoa1009()
{
    switch (level) {
    case 1: showCompleted(); break;
    case 2: showTheFunction(); break;
    case 3: showTheSubstitution(); break;
    case 4: showTheSine(); break;
    case 5: showTheDoubleAngles(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
