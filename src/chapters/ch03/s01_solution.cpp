// Section 3.1's worked solution: the dispatch by level, the two closings that divide by the
// coefficient of x, and the scripts of levels 1 to 3 (one-step equations by the addition,
// transposing, multiplication and division properties; a fraction cleared with the least common
// multiple or a proportion cross-multiplied, at level 3 after the constant has been moved to the
// right side). The scripts of levels 4 to 8 are in the next file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "chapters/ch03/s01_linear_equations.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/shared_state.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace ch03 {

namespace {

// The value of a number text, rounded to a whole number.
std::int32_t wholeValue(const std::string& text) { return platform::CLng(platform::Val(text)); }

}  // namespace

// Nothing is solved here: the last line printed is taken from ANS, so ANS must still hold the
// answer of the problem whose coefficient and constant are passed in.
void divisionFinish(const std::string& p, const std::string& Q)
{
    // The test is on the value, so only a coefficient of exactly 1 skips the division step; with
    // "-1" both sides are still shown divided by -1.
    if (platform::Val(p) != 1) {
        line("\\" + p + "x/" + p + "\\=\\" + Q + "/" + p + "\\", "S B F P");
        explain(" Divide both sides by " + p);
    }
    // Both texts are rounded to whole numbers here, so callers have to pass a coefficient and
    // constant that are already whole; a decimal part would be lost.
    std::int32_t numerator = wholeValue(Q);
    std::int32_t denominator = wholeValue(p);
    // The minus sign is moved to the numerator, the form the generator's reduced answers have.
    // With p = "-4" and Q = "6" the text built below is "-6\4".
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Only the returned text matters here: it is compared with ANS to decide whether an extra line
    // is needed before the answer. When the two are equal, that line would show the answer twice.
    const std::string quotient = line(n(numerator) + "\\" + n(denominator), "F S");
    if (quotient != ANS) {
        line("x=" + quotient, "P");
        explain(" Simplify.");
    }
    line("x=" + ANS, "P");
    explain(" Simplify.");
}

void combineAndDivide(const std::string& p, const std::string& Q)
{
    // Both texts go unchanged to divisionFinish, so the equation printed here is exactly the one
    // divided next.
    line(p + "x=" + Q, "B P");
    explain(" Combine like terms.");
    divisionFinish(p, Q);
}

// The branches follow the types set in oneStepLevel: 1 and 2 solve x + a = b, 3 and 4 solve ax =
// b. The numbers come from the record, while PROBLEM and ANS are read from the shared state.
void solveOneStep()
{
    const auto& X = linearEquation.X;
    const auto& Y = linearEquation.Y;
    switch (TIPE) {
    case 1:
        line("Addition Property", "tab1.5 P");
        line(PROBLEM, "P");
        explain("The ADDITION PROPERTY says that you can add the same amount to both sides of the equation "
                "without changing the solution.");
        // The opposite of X(1) is written on both sides between R and D. For X(1) = 5 and Y(1) =
        // 3, -5 is added to each side, the next line leaves 0 beside x, and the result is 3 - 5 =
        // -2.
        line("x" + n(X(1)) + "R" + n(-X(1)) + "D=" + n(Y(1)) + "R" + n(-X(1)) + "D", "B F tab1.5 C P");
        explain(" We want x by itself on the left side. Add " + n(-X(1)) + " which is the opposite (or additive "
                "inverse) of " + n(X(1)) + " to both sides of the equation.");
        line("xR+0D=" + n(Y(1) - X(1)) + "D", "B F tab1.5 C P");
        explain("The sum of a number and its additive inverse is zero.");
        line("x=" + n(Y(1) - X(1)), "B F tab1.5 P");
        explain(" Now simplify (combine).");
        break;
    case 2:
        // The constant goes straight to the right side with its sign changed, without the "+0"
        // step of type 1; both types end with the same difference Y(1) - X(1).
        line("x=" + n(Y(1)) + "R" + n(-X(1)) + "D", "B F C P");
        explainSigned("#2 TRANSPOSING: We want x by itself on the left side. The " + n(X(1)) +
                      " is moved or TRANSPOSED from the left side to the right side. In the process, its sign "
                      "changes.");
        line("x=" + n(Y(1) - X(1)), "B F P");
        explain(" Now simplify (combine).");
        explainSigned("Transposing the " + n(X(1)) + " accomplishes the same thing as adding " + n(-X(1)) +
                      " to both sides. Remember to change the SIGN whenever you TRANSPOSE (change the SIDE).");
        break;
    case 3: {
        explain("Using the MULTIPLICATION PROPERTY.You can MULTIPLY both sides of the equation by the same amount "
                "without changing the solution.");
        line("Multiplication Property", "tab1.5 P");
        line(PROBLEM, "P");
        // Both sides are written over 1 first, so that the reciprocal can then be shown as one
        // fraction multiplying another.
        line("\\" + n(X(1)) + "/R1D\\" + DOT + "\\x=\\" + n(Y(1)) + "/R1D\\", "C P");
        explain("Rewrite the equation using fractions.");
        // REDUCEit works on the shared N0 and D0 and leaves the sign on the numerator, so X(1) =
        // -4 gives the reciprocal -1/4 and not 1/-4. The generator never leaves X(1) at 0, so the
        // denominator is valid.
        N0 = 1;
        D0 = X(1);
        REDUCEit();
        const std::string reciprocal = "\\R" + n(N0) + "/" + n(D0) + "D\\";
        // The text returned by this call is kept and passed to the next one, so both lines come
        // from the same expression.
        const std::string left =
            line(reciprocal + "\\" + n(X(1)) + "/1\\" + DOT + "\\x=\\" + reciprocal + n(Y(1)) + "/1\\", "C P");
        line(left, "B F tab1.5 P");
        explain("We multiply both sides by the RECIPROCAL of the coefficient. The reciprocal of" + n(X(1)) + " is " +
                n(N0) + "\\" + n(D0) + ".");
        line("R1D" + DOT + "x=" + ANS, "tab1.5 C P");
        explain("Simplify both sides. Note that the reciprocal makes the coefficient into a 1. That's because the "
                "product of a number and its reciprocal is 1.");
        line("x=" + ANS, "P");
        explain("Simplify again.");
        break;
    }
    case 4:
        line("Division Property", "tab1.5 P");
        line(PROBLEM, "P");
        explain("The Division Property. DIVIDE both sides by the coefficient of  the variable term (x)");
        line("\\" + n(X(1)) + "x/R" + n(X(1)) + "D\\=\\" + n(Y(1)) + "/R" + n(X(1)) + "D\\", "S tab1.5 C P");
        explain("You can DIVIDE both sides of an equation by the same number (except 0) without changing the "
                "solution. To get x by itself, divide both sides by the COEFFICIENT of x, that is, divide both "
                "sides by " + n(X(1)));
        line("x=" + ANS, "tab1.5 P");
        explain(" Now simplify. Cancel on the left, divide on the right.");
        explain(" IMPORTANT! We did NOT transpose the " + n(X(1)) + ". We DIVIDED by " + n(X(1)) +
                ". That's why we used " + n(X(1)) + " on the right side also. ");
        break;
    default:
        break;
    }
}

namespace {

// The three level 3 openings print below the problem statement, not over it.

// Level 3, types 1 and 2: the whole constant moved to the right side and combined.
void moveWholeConstant(std::string& p, std::string& Q)
{
    // The generator showed the right side as Y(1) + Y(0), so taking Y(0) away again gives Y(1).
    // With Y(1) = 5 and Y(0) = -3 the statement ends in 2, this step shows 2+3, and the combined
    // line shows 5.
    const auto& X = linearEquation.X;
    const auto& Y = linearEquation.Y;
    const std::int32_t sum = Y(1) + Y(0);
    // The plus is added by hand because a positive number text has no sign of its own, while a
    // negative one brings its minus. Q still holds the sign of the sum at this point.
    line("\\" + p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x" + "\\=R\\" + Q + n(std::abs(sum)) +
             (-Y(0) > 0 ? "+" : "") + n(-Y(0)) + "D\\",
         "tab3 C P");
    explain("Transpose the constant term " + n(Y(0)) + " to the right side.");
    skipHalfRow();
    // Q changes meaning here, from the sign of the sum to the sign of Y(1), and the caller goes on
    // with the new value. In type 2, Y(1) is 0 and the sign is blank.
    Q = Y(1) < 0 ? "-" : "";
    line("\\" + p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x" + "\\=\\" + Q + n(std::abs(Y(1))) + "\\", "tab3 C P");
    explain("Combine the constant terms.");
}

// Level 3, types 3 and 4: the constant fraction moved to the right side and combined.
void moveConstantFraction(const std::string& p, std::string& Q)
{
    const auto& X = linearEquation.X;
    const auto& Y = linearEquation.Y;
    // The constant was built over the same denominator Y(2) as the right side, so only numerators
    // are combined: with Y(1) = 5, Y(0) = -2 and Y(2) = 7, 3/7 + 2/7 gives 5/7.
    const std::int32_t sum = Y(1) + Y(0);
    // The sum and Y(0) are whole and not 0 at level 3, so "less than 1" means negative in both
    // sign tests. The numerators are printed as absolute values, which leaves the sign to these
    // texts alone.
    line("\\" + p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x=\\" + (sum < 1 ? "-" : "+") + "\\" + n(std::abs(sum)) +
             "/" + n(Y(2)) + "\\" + (-Y(0) < 1 ? "-\\" : "+\\") + n(std::abs(Y(0))) + "/" + n(Y(2)) + "\\",
         "F P");
    explain("Transpose the constant fraction term from the left side to the right side.");
    Q = Y(1) > 0 ? "+" : "-";
    line("\\" + p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x\\=\\" + Q + "\\" + n(std::abs(Y(1))) + "/" + n(Y(2)) +
             "\\",
         "F P");
    explain("combine the fractions on the right side.");
}

// Level 3, types 5 and 6: the constant fraction moved beside the fraction on the right side.
void moveFractionBeside()
{
    // The coefficient is printed without a denominator because these types set X(2) to 1. No sign
    // text is handed back: type 5 works out its own afterwards, and type 6 prints signed numbers.
    const auto& X = linearEquation.X;
    const auto& Y = linearEquation.Y;
    const std::int32_t sum = Y(1) + Y(0);
    line("\\" + n(X(1)) + "x" + "\\=" + signOf(sum) + "\\" + n(std::abs(sum)) + "/" + n(Y(2)) + "\\" + signOf(-Y(0)) +
             "\\" + n(std::abs(Y(0))) + "/" + n(Y(2)) + "\\",
         "F P");
    explain("Transpose the constant fraction term from the left side to the rght side.");
    line("\\" + n(X(1)) + "x" + "\\=" + signOf(Y(1)) + "\\" + n(std::abs(Y(1))) + "/" + n(Y(2)) + "\\", "F P");
    explain("Combine the fraction.");
}

// Shared by types 1, 2 and 5; the caller appends the multiplier.
const std::string clearWithLcm = " Clear the equation of fractions using the LCM or Least Common Multiple. Multiply "
                                 "both sides of the equation by";

}  // namespace

void solveWithFractions()
{
    // The numbers are read into copies: the type 3 script makes them positive and signs them
    // again by the sign texts.
    std::int32_t x1 = linearEquation.X(1), x2 = linearEquation.X(2);
    std::int32_t y1 = linearEquation.Y(1), y2 = linearEquation.Y(2);
    const std::int32_t least = linearEquation.least;
    const std::string& lcd = linearEquation.lcd;
    std::string p = linearEquation.p;
    std::string Q = linearEquation.Q;
    switch (TIPE) {
    case 1:
    case 2:
        // This has to come before the signs are used below, since it replaces the Q of the sum
        // with the Q of Y(1).
        if (level == 3) moveWholeConstant(p, Q);
        if (x1 < 0) p = "-";
        if (y1 < 0) Q = "-";
        line("\\" + p + "\\" + n(std::abs(x1)) + "R(" + n(least) + ")D" + "/" + n(x2) + "\\x=\\" + Q + n(std::abs(y1)) +
                 "R(" + n(least) + ")D\\",
             "S F tab3 C P S");
        explain(clearWithLcm + n(least));
        // Y(2) is 1 in these types, so the common multiple is x2 itself and cancels it, leaving x1
        // on the left. For -3/4 x = 5 this gives -3x = 20, and the finish then divides 20 by -3.
        line(n(x1) + "x=" + n(static_cast<std::int64_t>(least) * y1), "tab3 P");
        explain("Simplify both sides of the equation.");
        divisionFinish(n(y2 * x1), n(y1 * x2));
        break;
    case 3: {
        if (level == 3) moveConstantFraction(p, Q);
        explain(" The LCD=" + lcd + " and so the LCM is also " + lcd);
        const std::string w = "R(" + lcd + ")D";
        line("\\" + p + "\\" + n(std::abs(x1)) + w + "/" + n(x2) + "\\x\\=\\" + Q + "\\" + n(std::abs(y1)) + w + "/" + n(y2) +
                 "\\",
             "F tab2.5 C P S");
        explain("Multiply both sides of the equation by the LCM or Least Common Multiple, " + lcd);
        x1 = std::abs(x1);
        y1 = std::abs(y1);
        x2 = std::abs(x2);
        y2 = std::abs(y2);
        // The sign texts decide here: only an exact "-" makes a numerator negative, and both
        // denominators stay positive.
        if (p == "-") x1 = -x1;
        if (Q == "-") y1 = -y1;
        // The divisions come out whole because least is a multiple of both denominators. For 3/4 x
        // = -6/7 it is 28, which gives 21x = -24 and, after the finish, -8/7.
        const double coefficient = static_cast<double>(x1) * least / x2;
        const double constant = static_cast<double>(y1) * least / y2;
        line(n(coefficient) + "x = " + n(constant), "C K tab3 P S");
        explain("Simplify both sides of the equation.");
        divisionFinish(n(coefficient), n(constant));
        break;
    }
    case 4:
    case 6:
        if (level == 3) {
            if (TIPE == 4) moveConstantFraction(p, Q);
            else moveFractionBeside();
        }
        // Type 6 shares this script because its x2 is 1: 4x = 3/5 is shown as 4x/1 = 3/5, then
        // 5(4x) = 1(3), 20x = 3 and x = 3/20. The two products are the ones the generator reduced
        // to get ANS.
        line("\\R" + n(x1) + "xD/" + n(x2) + "\\=\\" + n(y1) + "/R" + n(y2) + "D\\", "C tab3 P");
        explain("Cross multiply. That is, multiply the first numerator with the second denominator and the first "
                "denominator  with the second numerator.");
        line("R" + n(y2) + "(" + n(x1) + "x)D=" + n(x2) + "(" + n(y1) + ")", "C tab3 P");
        explain("Simplfy both sides of the equation.");
        line("R" + n(y2 * x1) + "Dx=" + n(x2 * y1), "S C tab3 P");
        explain("Simplfy both sides of the equation.");
        line("\\R" + n(y2 * x1) + "Dx/R" + n(y2 * x1) + "D\\=\\" + n(x2 * y1) + "/R" + n(y2 * x1) + "D\\",
             "S C tab3 P");
        explain("Divide both sides of the equation by the coefficient of x, " + n(y2 * x1) + ".");
        line("x = " + ANS, "=tab3.5 P");
        explain("Simplify");
        break;
    case 5:
        if (level == 3) moveFractionBeside();
        // The record's sign texts do not fit this step: at level 3 they belong to Y(0) and the
        // sum, and at level 2 p was never set for this type. Both are therefore taken again from
        // the numbers.
        Q = signOf(y1);
        p = minusOrBlank(x1);
        line("\\" + p + "\\" + n(std::abs(x1)) + "R(" + n(least) + ")D" + "\\x=\\" + Q + n(std::abs(y1)) + "R(" + n(least) +
                 ")D/" + n(y2) + "\\",
             "S F =tab2.5 C P S");
        explain(clearWithLcm + n(least));
        // With x2 equal to 1 the common multiple is y2, so the right side keeps only its
        // numerator: 4x = 3/5 becomes 20x = 3.
        line(n(static_cast<std::int64_t>(least) * x1) + "x=" + n(y1), "=tab2.5 P");
        explain("Simplify both sides of the equation.");
        divisionFinish(n(y2 * x1), n(y1 * x2));
        break;
    default:
        break;
    }
}

}  // namespace ch03

// Reads level, TIPE, PROBLEM and ANS as a301 left them, together with the record, so it has to run
// before another problem is drawn.
void howtoa301()
{
    // Levels 3, 6 and 8 print more lines than the problem box holds with room between them.
    const ch03::CompactRows compact(level == 3 || level == 6 || level == 8);
    switch (level) {
    case 1: ch03::solveOneStep(); break;
    case 2:
    case 3: ch03::solveWithFractions(); break;
    case 4: ch03::solveTwoSteps(); break;
    case 5: ch03::solveWithBrackets(); break;
    case 6: ch03::solveThreeFractions(); break;
    case 7: ch03::solveDecimals(); break;
    case 8: ch03::classifyEquation(); break;
    default: break;
    }
    // Reached for every level, even one without a script, and while compact is still in scope.
    ch03::endSolution();
}

}  // namespace vovevez
