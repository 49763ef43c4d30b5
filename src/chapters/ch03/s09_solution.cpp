// The worked solution of section 3.9, from the numbers and signs the generator left: level 1 by
// its six forms (dividing by a negative coefficient reverses the sign), levels 2 and 3 mark the
// ends on the number line with the bracket keys to use, levels 4 to 7 shade both inequalities on
// the number line (the first in blue under it, the second in red over it) and read the answer
// from the colours, level 8 works on all three parts of the double inequality.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/shared_state.h"
#include "graphing/number_line.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch03::explain;
using ch03::explainSigned;
using ch03::line;
using ch03::n;

// Colours are packed with red in the lowest byte: 255 is full red, and full blue is 255 * 65536 =
// 16711680.
constexpr platform::Color white = 16777215;
constexpr platform::Color blueText = 16711680;
constexpr platform::Color redText = 255;
constexpr platform::Color keyPointedAt = 16777088;

// A stacked-fraction line: a backslash before each segment and after the last.
std::string segments(std::initializer_list<std::string> parts)
{
    // With the parts "2x/2", "<" and "6/2" the result is \2x/2\<\6/2\. An empty list leaves a
    // single backslash.
    std::string text = "\\";
    for (const std::string& part : parts) text += part + "\\";
    return text;
}

// Dividing by the coefficient `coefficient` (written `p`), the constant side written `Q`; with
// `combine` the combined line comes first.
void divideByCoefficient(std::int32_t coefficient, bool combine)
{
    // p and Q are shared and must already hold the coefficient and the constant as text.
    // `coefficient` has to be the number written in p, because the sign test uses the number and
    // the lines print the text.
    if (combine) {
        line(p + "x" + SYMBOL + Q, "B =tab2.5 P");
        explain(" Combine on both sides.");
    }
    // For -3x < 12 the coefficient is below zero, so oppSYMBOL is printed from the division line
    // on. The combined line above it still shows SYMBOL, as nothing has been divided there.
    const std::string sign = coefficient < 0 ? oppSYMBOL : SYMBOL;
    line(p + "x\\" + p + sign + Q + "\\" + p, "B =tab2.5 P");
    explain(" Divide both sides by " + p + ". " +
            (coefficient < 0 ? "Remember to CHANGE the inequality sign because " +
                                   std::string("we are dividing by a negative number:") + p
                             : std::string()));
    line(ANS, "=tab2.5 P");
    // The minus sign is looked for in the answer's text. With 2x < -6 the answer is negative but
    // the divisor is 2, and this is the case that gets the extra note. With a negative divisor the
    // reversal has already been explained.
    const bool negativeAnswer = ANS.find('-') != std::string::npos;
    explain(std::string(" Simplify.") + (coefficient > 0 && negativeAnswer
                                             ? std::string(" Do not change the inequality sign. Even though ") +
                                                   "the answer is negative we DID NOT divide by a negative."
                                             : std::string()));
}

// Shows the form x + X(1) R Y(1) solved twice, in two columns that start at the same height. With
// X(1) = 5 and Y(1) = 8 both columns end at 8 - 5 = 3.
void addOrTranspose()
{
    // The height is kept before anything is printed, so that the second column can start level
    // with the first.
    const std::int32_t y1 = pbY;
    explain(std::string(" There are two ways to solve this inequality. ") + "First we show the ADDITION PROPERTY." +
            "You can add the same amount to both sides " + "of the inequality without changing the solution.");
    line("Addition Property", "tab1.5 P");
    line(PROBLEM, "P");
    line("x" + n(X(1)) + n(-X(1)) + SYMBOL + n(Y(1)) + n(-X(1)), "B F tab1.5 P");
    explainSigned(" We want x by itself on the left side. Add " + n(-X(1)) + " which is the opposite of " +
                  n(X(1)) + " to both sides of the inequality.");
    line("x" + SYMBOL + n(Y(1) - X(1)), "B F tab1.5 P");
    explain(" Now simplify (combine).");
    // The column and the height have to change together: the transposing lines carry no tab of
    // their own, and without the saved height they would continue below the addition method.
    CENTER = "tab3";
    pbY = y1;
    line("#Transposing", "P");
    line(PROBLEM, "P");
    explain(std::string(" A second way to solve the inequality is ") + "to TRANSPOSE.");
    line("x" + SYMBOL + n(Y(1)) + n(-X(1)), "B F P");
    explainSigned(" We want x by itself on the left side. The " + n(X(1)) + " is moved or TRANSPOSED " +
                  "from the left side to the right side. In the process, its sign changes.");
    line("x" + SYMBOL + n(Y(1) - X(1)), "B F P");
    explain(" Now simplify (combine).");
    explainSigned(" Transposing the " + n(X(1)) + " accomplishes the same thing as adding " + n(-X(1)) +
                  " to both sides. Remember to change the SIGN whenever you TRANSPOSE (change the SIDE).");
}

// Solves X(1)x R Y(1) in one division. With X(1) = -2 and Y(1) = 6 the fractions are -2x/-2 and
// 6/-2, and the relation between them is oppSYMBOL.
void divideOnly()
{
    const std::string sign = X(1) > 0 ? SYMBOL : oppSYMBOL;
    skip1line();
    line(segments({n(X(1)) + "x/" + n(X(1)), sign, n(Y(1)) + "/" + n(X(1))}), "B =tab2 P");
    explain(std::string(" You can DIVIDE both sides of an ") + "inequality by the same POSITIVE number (except 0) " +
            "without changing the solution. If you divide by a NEGATIVE " +
            "number you must REVERSE the inequality sign.");
    // The text tests the sign of X(1) just as the printed line does. The two tests have to stay
    // alike, or the explanation would name another relation than the one shown.
    explain(" Since we want to get x by itself, divide both sides by the COEFFICIENT of x, that is, "
            "divide by sides by " +
            n(X(1)) + ". " +
            (X(1) > 0 ? "Since the coefficient of x is POSITIVE we keep the sign:" + SYMBOL
                      : "Since the coefficient of x is NEGATIVE we CHANGE the sign:" + SYMBOL + " and we now use:" +
                            oppSYMBOL));
    line(ANS, "=tab1.5 P");
    explain(" Now simplify. Cancel on the left, divide on the right.");
    explainSigned(" IMPORTANT! We did NOT transpose. That's why we used " + n(X(1)) + " and NOT its opposite number. ");
}

void fractionCoefficient()
{
    // SYMBOL stands unchanged in each line up to the answer. The relation of the last line comes
    // ready-made inside ANS, so it is not worked out here.
    const std::string sign = SYMBOL;
    // The coefficient the last line divides by: the numerator, times the LCD over the
    // denominator when both sides were multiplied by the LCD.
    std::int32_t divisor = X(1);
    // Here the right side is a whole number, so multiplying by X(2) is enough. For 3/4 x < 6 the
    // next lines give 3x < 24, and the divisor stays 3.
    if (TIPE1 == 1) {
        // The numerator is printed without its sign, so a minus can reach the line only through
        // the segment p in front of it. The other branch does the same with p and Q.
        line(segments({p, n(std::abs(X(1))) + "(" + n(X(2)) + ")/" + n(X(2)), "x" + sign, n(Y(1)) + "(" + n(X(2)) + ")"}),
             "F =tab2.5 P");
        explain(" Clear the equation of fractions. Multiply both sides of the equation by" + n(X(2)));
        line(n(X(1)) + "x" + sign + n(X(2) * Y(1)), "B =tab2.5 P");
        explain(" Cancel the denominator and simplify.");
    } else {
        explain(" The LCD=" + LCD);
        const std::string lcd = "(" + LCD + ")";
        line(segments({p, n(std::abs(X(1))) + lcd + "/" + n(X(2)), "x", sign, Q, n(std::abs(Y(1))) + lcd + "/" + n(Y(2))}),
             "F =tab2.5 P");
        explain(" Clear the equation of fractions. Multiply both sides of the equation by " + LCD);
        // LEAST must be a multiple of both denominators, because these are integer divisions. For
        // 3/4 x < 9/2 with LEAST = 4 the factors are 1 on the left and 2 on the right.
        const std::string left = "(" + ch03::cleaned(n(LEAST / X(2))) + ")";
        const std::string right = "(" + ch03::cleaned(n(LEAST / Y(2))) + ")";
        line(n(X(1)) + "x" + left + sign + n(Y(1)) + right, "B =tab2.5 P");
        // Multiplying before dividing keeps the result whole: 3 * 4 / 4 = 3 on the left and 9 * 4
        // / 2 = 18 on the right, so the final division is by 3.
        divisor = X(1) * LEAST / X(2);
        line(n(divisor) + "x" + sign + n(Y(1) * LEAST / Y(2)), "F =tab2.5 P");
        explain(" Cancel the denominators and simplify.");
    }
    line(ANS, "=tab2.5 P");
    explain(" Divide both sides by " + n(divisor));
}

void levelOne()
{
    // TIPE picks the form: 1 is x plus a number, 2 a bare coefficient, 3 a constant beside the x
    // term, 4 x terms on both sides, 5 parentheses, and other values take the fraction route.
    switch (TIPE) {
    case 1:
        addOrTranspose();
        break;
    case 2:
        divideOnly();
        break;
    case 3:
        line(n(X(1)) + "x" + SYMBOL + n(Y(2)) + n(-Y(1)), "B =tab2.5 P");
        explainSigned(" Transpose the " + n(Y(1)) + " to the right side.");
        line(n(X(1)) + "x" + SYMBOL + n(Y(2) - Y(1)), "B =tab2.5 P");
        explain(" Combine on the right side.");
        // divideByCoefficient reads p and Q, so they are set first. Its combined line is switched
        // off because the line above already shows the combined right side.
        p = n(X(1));
        Q = n(Y(2) - Y(1));
        divideByCoefficient(X(1), false);
        break;
    case 4:
        line(n(X(1)) + "x" + n(-X(2)) + "x" + SYMBOL + n(Y(2)) + n(-Y(1)), "B =tab2.5 P");
        explainSigned(" Transpose so that only variable terms are on the left and constants on the right. "
                      "Transpose the " +
                      n(Y(1)) + " to the right side and the " + n(X(2)) + "x to the left side.");
        // For 5x + 1 < 2x + 10 the x terms give 5 - 2 = 3 and the constants 10 - 1 = 9. The sign
        // that decides about reversing is that of the difference, not that of X(1).
        p = n(X(1) - X(2));
        Q = n(Y(2) - Y(1));
        divideByCoefficient(X(1) - X(2), true);
        break;
    case 5:
        // The form is a0(X(1)x + Y(1)) R b0 - (Y(2) + X(2)x). With 2(3x + 1) < 20 - (4 + x) this
        // line reads 6x + 2 < 20 - 4 - x.
        line(n(a0 * X(1)) + "x" + n(a0 * Y(1)) + SYMBOL + n(b0) + n(-Y(2)) + n(-X(2)) + "x", "B =tab2.5 P");
        explain(" Clear the parentheses. Use the distributive property. On the LEFT multiply by " + n(a0) +
                " and on the RIGHT distribute the negative sign (change the signs of both terms "
                "inside parentheses)");
        line(n(a0 * X(1)) + "x" + n(X(2)) + "x" + SYMBOL + n(b0) + n(-Y(2)) + n(-a0 * Y(1)), "B =tab2.5 P");
        explain(" Transpose.");
        // In the same example the coefficient is 6 + 1 = 7 and the constant 20 - 2 - 4 = 14. X(2)
        // is added because its term crosses over from the right side, where it was negative.
        p = n(a0 * X(1) + X(2));
        Q = n(b0 - a0 * Y(1) - Y(2));
        divideByCoefficient(a0 * X(1) + X(2), true);
        break;
    default:
        fractionCoefficient();
        break;
    }
}

// The number line's pen moved to `x` by an invisible circle.
void penTo(double x, double y)
{
    LFface->numberline.FillColor = white;
    LFface->numberline.Circle(x, y, 0, white);
}

// The bracket over the number `at`, printed large.
void bracketAt(std::int32_t at, const char* bracket)
{
    // One number on the line is 8 units wide, and printing starts at the pen, so the bracket
    // begins half a step to the left: for 3 at 20 instead of 24.
    penTo(8.0 * at - 4, 12);
    LFface->numberline.Print(bracket, platform::PrintEnd::Stay);
}

// Saves the number line's font size and sets the size of the brackets.
double enlargeNumberLine()
{
    // The shared copy is rounded to a whole number; the exact size is what the caller gets back
    // for restoring.
    prevFONTsize = platform::CInt(LFface->numberline.FontSize);
    const double saved = LFface->numberline.FontSize;
    LFface->numberline.FontSize = 42;
    return saved;
}

// TIPE must be 1 to 4, in the order >, <, >=, <=. The readings, keys, hints and brackets all use
// this order with TIPE - 1 as index, so a change to one table needs the same change in the others.
// TIPE 3 with X(1) = 2 gives "[" over the 2.
std::optional<double> levelTwo()
{
    drawnumberline();
    static const char* const reading[] = {"greater than (to the RIGHT of) ", "less than (to the LEFT of) ",
                                          "greater than or equal to (to the RIGHT of) ",
                                          "less than or equal to (to the LEFT of) "};
    explain(" This inequality is read: All numbers " + std::string(reading[TIPE - 1]) + n(X(1)) + ".");
    penTo(8.0 * X(1), 0);
    platform::CommandButton* keys[] = {&LFface->LeftParen, &LFface->RightParen, &LFface->LeftBrak, &LFface->RightBrak};
    static const char* const keyHints[] = {"Select the LEFT parenthesis symbol which opens to the right.",
                                           "Select the RIGHT parenthesis symbol which opens to the left.",
                                           "Select the LEFT bracket symbol which opens to the right.",
                                           "Select the RIGHT bracket symbol which opens to the left."};
    keys[TIPE - 1]->setBackColor(keyPointedAt);
    explain(keyHints[TIPE - 1]);
    explain("Click on " + n(X(1)));
    // The large size is set after the line is drawn and taken back right after the bracket, so it
    // covers the bracket alone.
    const double saved = enlargeNumberLine();
    static const char* const brackets[] = {"(", ")", "[", "]"};
    bracketAt(X(1), brackets[TIPE - 1]);
    LFface->numberline.FontSize = saved;
    // The first two types are the strict relations, which leave the end point out.
    if (TIPE <= 2)
        explain(" NOTE that there is NO line under the inequality symbol. This means that the end point" + n(X(1)) +
                " is NOT included. We say the graph is OPEN at " + n(X(1)) + "." +
                "That's why we use a PARENTHESIS at that point.");
    else
        explain(" Note that there IS a line under the inequality symbol. This means that the end point" + n(X(1)) +
                " IS included. We say the graph is CLOSED at " + n(X(1)) + "." +
                "That's why we use a BRACKET at that point.");
    return saved;
}

void endExplained(std::int32_t at, bool included)
{
    if (included)
        explain(" Note that the point for the number" + n(at) + " IS filled in because there IS a line under " +
                "the inequality symbol. This means that " + n(at) + " IS included. We say the graph is CLOSED at " +
                n(at) + ".");
    else
        explain(" Note that the point for the number" + n(at) + " is NOT filled in because there is NO line under " +
                "the inequality symbol. This means that " + n(at) + " is NOT included. We say the graph is OPEN at " +
                n(at) + ".");
}

std::optional<double> levelThree()
{
    // The types are 1 both ends open, 2 both closed, 3 closed on the right only, 4 closed on the
    // left only. TIPE 3 from -2 to 5 gives "(" at -2 and "]" at 5. The closing sentences below
    // follow the same order.
    const bool leftIncluded = TIPE == 2 || TIPE == 4;
    const bool rightIncluded = TIPE == 2 || TIPE == 3;
    explain(" This inequality is read: All numbers between " + n(X(1)) + " and " + n(X(2)) +
            (leftIncluded ? " include " : " exclude ") + n(X(1)) + " and " +
            (rightIncluded ? " include " : " exclude ") + n(X(2)) + ".");
    drawnumberline();
    // Both brackets need the large size, so it is still in force on return, and howtoa309 has to
    // put the returned size back.
    const double saved = enlargeNumberLine();
    bracketAt(X(1), leftIncluded ? "[" : "(");
    endExplained(X(1), leftIncluded);
    bracketAt(X(2), rightIncluded ? "]" : ")");
    endExplained(X(2), rightIncluded);
    static const char* const closing[] = {
        "The interval is an OPEN interval. Neither end point is included.",
        "The interval is a CLOSED interval. Both end points are included.",
        "The interval is a half OPEN interval. Only one end point is included.",
        "The interval is a half OPEN interval. Only one end point is included."};
    explain(closing[TIPE - 1]);
    return saved;
}

// Shared end of levels 4 to 7. TIPE gives the directions: 1 is >= then <=, 2 is <= then >=, 3 is
// <= twice, 4 is >= twice. The conclusions hold only if Y(1) lies below Y(2): with -1 and 4, type
// 1 covers the whole line for "or" and leaves the stretch from -1 to 4 for "and".
void plotAndConclude()
{
    CENTER = "tab2";
    drawnumberline();
    explain("Plot some points for each inequality.");
    // NLmoreTHAN and NLlessTHAN take no arguments, so the colour and the boundary in Y0 must be
    // set before each call.
    Color = "vbBlue";
    Y0 = Y(1);
    const bool firstAbove = TIPE == 1 || TIPE == 4;
    if (firstAbove) NLmoreTHAN();
    else NLlessTHAN();
    explain("The first inequality says all numbers " +
            std::string(firstAbove ? "greater than or equal to " : "less than or equal to ") + n(Y(1)));
    Color = "vbRed";
    Y0 = Y(2);
    const bool secondBelow = TIPE == 1 || TIPE == 3;
    if (secondBelow) NLlessTHAN();
    else NLmoreTHAN();
    explain("The second inequality says all numbers " +
            std::string(secondBelow ? "less than or equal to " : "greater than or equal to ") + n(Y(2)));
    // In these levels SYMBOL holds the joining word, not a relation; anything other than "or" is
    // treated as "and".
    if (SYMBOL == "or") {
        explain(std::string("The word 'OR' means all points for ") + "the first inequality or the second " +
                "inequality or BOTH. That is, we consider " + "ALL the points on the numberline which are " +
                "either blue or red or both colors.");
        static const char* const readings[] = {
            "These points cover the whole numberline. The answer is R for all the real numbers.",
            "These points do not overlap. They are on both sides of the numberline. "
            "We write the answer using the 2 inequalities of the problem.",
            "Since the red points include the blue points, we write the answer using the second inequality.",
            "Since the blue points include the red points, we write the answer using the first inequality."};
        explain(readings[TIPE - 1]);
    } else {
        explain(std::string("The word 'AND' means all points ") + "common to BOTH the first inequality AND the second " +
                "inequality. We consider only those points which are BOTH " + "blue and red.");
        // The type that takes the wider set under "or" takes the narrower one here. For two <=
        // relations with -1 and 4, "or" keeps the second inequality and "and" the first.
        switch (TIPE) {
        case 1:
            explain("The points which are BOTH blue and red are the points BETWEEN " + n(Y(1)) + " and " + n(Y(2)) +
                    ". We join both inequalities and make a COMPOUND inequality.");
            break;
        case 2:
            explain("There are no points which are BOTH blue and red. We say the solution is 'empty.'");
            break;
        case 3:
            explain("The points which are BOTH blue and red are the points which are less than or equal to " + n(Y(1)) +
                    ". These are the points of the first inequality.");
            break;
        default:
            explain("The points which are BOTH blue and red are the points which are greater than or equal to " +
                    n(Y(2)) + ". These are the points of the second inequality.");
            break;
        }
    }
    line("answer=" + ANS, "tab2 P");
}

void twoSimpleInequalities()
{
    // p and Q already hold the two inequalities as text. Their colours match the shading that
    // plotAndConclude adds, blue for the first and red for the second.
    LFface->pbox.ForeColor = blueText;
    line(p, "tab2 P");
    LFface->pbox.ForeColor = redText;
    prevLINE();
    line(Q, "tab3 P");
    plotAndConclude();
}

// One row of levels 6 and 7: both inequalities side by side, kept in p and Q.
void sideBySide(const std::string& first, const std::string& second, const char* explanation)
{
    p = line(first, "B F tab2 P");
    // Steps back to the row just printed, so the second inequality lands beside the first and not
    // under it.
    prevLINE();
    Q = line(second, "B F tab3 P");
    explain(explanation);
}

void twoLinearInequalities()
{
    explain("Solve each inequality for x");
    // The right side is rebuilt from the boundary: with X(1) = 3, X(0) = 5 and Y(1) = 4 it is 17,
    // so the rows show 17 - 5, then 12, then 4. The relations are carried through the division
    // unchanged, which is right only for positive X(1) and X(2).
    sideBySide(n(X(1)) + "x" + SYMBOL1 + n(X(1) * Y(1) + X(0)) + n(-X(0)),
               n(X(2)) + "x" + SYMBOL2 + n(X(2) * Y(2) + Y(0)) + n(-Y(0)), "Transpose.");
    sideBySide(n(X(1)) + "x" + SYMBOL1 + n(X(1) * Y(1)), n(X(2)) + "x" + SYMBOL2 + n(X(2) * Y(2)), "Combine.");
    sideBySide("x" + SYMBOL1 + n(Y(1)), "x" + SYMBOL2 + n(Y(2)), "Divide.");
    plotAndConclude();
}

void levelEight()
{
    // The opposite of X(0) is built once and used in all three parts and in the explanation, so
    // they cannot differ.
    const std::string added = ch03::signedAndCleaned("R" + n(-X(0)) + "D");
    line(n(Y(1)) + added + LT + n(X(1)) + "x" + n(X(0)) + added + LT + n(Y(2)) + added, "B F C P");
    Color = "yes";
    explain("We need just x in the middle. Add " + added + " to all three parts of the inequality");
    // For 1 < 2x + 3 < 11 this gives -2 < 2x < 8, and the division by 2 then leaves -1 < x < 4. LT
    // stays as it is in each step, so X(1) has to be positive.
    line(n(Y(1) - X(0)) + LT + n(X(1)) + "x" + LT + n(Y(2) - X(0)), "B F P");
    explain("Simplify.");
    line(segments({n(Y(1) - X(0)) + "/" + n(X(1)), LT, n(X(1)) + "x/" + n(X(1)), LT, n(Y(2) - X(0)) + "/" + n(X(1))}),
         "B F P");
    explain("Divide all three parts of the inequality by " + n(X(1)));
    line(ANS, "P");
    explain("Simplify.");
}

}  // namespace

// Depends on the shared numbers and texts of the current problem and must run before another one
// is drawn. Level 1 and levels 6 and 7 may overwrite p and Q, while levels 4 and 5 read them as
// they were left.
void howtoa309()
{
    // Only the number-line levels change the line's font size, and only they put it back.
    std::optional<double> savedSize;
    switch (level) {
    case 1:
        levelOne();
        break;
    case 2:
        savedSize = levelTwo();
        break;
    case 3:
        savedSize = levelThree();
        break;
    case 4:
    case 5:
        twoSimpleInequalities();
        break;
    case 6:
    case 7:
        twoLinearInequalities();
        break;
    default:
        levelEight();
        break;
    }
    ch03::endSolution();
    // The optional is empty for the other levels, so their font size is not touched. Level 2 has
    // already restored it and only sets the same value again; for level 3 this is the one restore.
    if (savedSize) LFface->numberline.FontSize = *savedSize;
}

}  // namespace vovevez
