// Section 3.1's worked solution, levels 4 to 8: transposing terms and clearing brackets, three
// fractions cleared with their least common multiple, decimal coefficients rounded to tenths, and
// telling a conditional equation from an identity and a contradiction.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch03/common.h"
#include "chapters/ch03/s01_linear_equations.h"
#include "core/fractions.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch03 {

namespace {

// X and Y are references, not copies, so the functions below read whatever linearEquation holds
// when they run. Both are called with an index, and the indices used here start at 1.
const auto& X = linearEquation.X;
const auto& Y = linearEquation.Y;

// A decimal text as the level 7 lines show it: rounded to thousandths, trailing zeros dropped.
std::string thousandthsText(std::int64_t units)
{
    // The text passes through the shared v, where thousandTH() and trimZEROS() work on it, so
    // whatever v held before the call is lost. For 2500 units the division gives 2.5.
    v = n(static_cast<double>(units) / 1000);
    thousandTH();
    trimZEROS();
    return v;
}

}  // namespace

void solveTwoSteps()
{
    // The lines show the terms still apart, while the pair handed to divisionFinish or
    // combineAndDivide is worked out anew from the drawn numbers. A sign changed in a line must
    // therefore be changed in the pair below it too. A type other than 1 to 3 prints nothing.
    const std::int32_t k1 = linearEquation.k1, k2 = linearEquation.k2;
    switch (TIPE) {
    case 1:
        line(n(X(1)) + "x=" + n(Y(2)) + n(-Y(1)), "B tab2.5 P");
        explainSigned(" Transpose the " + n(Y(1)) + " to the right side.");
        line(n(X(1)) + "x=" + n(Y(2) - Y(1)), "B tab2.5 P");
        explain(" Combine on the right side.");
        divisionFinish(n(X(1)), n(Y(2) - Y(1)));
        break;
    case 2:
        // The equation is X1·x + Y1 = X2·x + Y2. For 5x+3=2x+9 this line shows 5x-2x=9-3, and the
        // pair passed on is 3 and 6.
        line(n(X(1)) + "x" + n(-X(2)) + "x=" + n(Y(2)) + n(-Y(1)), "S B =tab2.5 P");
        explainSigned(" Transpose so that only variable terms are on the left and constants on the right. Transpose "
                      "the " + n(Y(1)) + " to the right side and the " + n(X(2)) + "x to the left side.");
        combineAndDivide(n(X(1) - X(2)), n(Y(2) - Y(1)));
        break;
    case 3:
        // The equation is k1(X1·x + Y1) = k2 - (X2·x + Y2). For 2(3x+4)=20-(x+5) this line gives
        // 6x+8=20-5-x, the next 6x+x=20-5-8, and the pair passed on is 7 and 7.
        line(n(k1 * X(1)) + "x" + n(k1 * Y(1)) + "=" + n(k2) + n(-Y(2)) + n(-X(2)) + "x", "S B =tab2.5 P");
        explain(" Clear the parentheses. Use the distributive property. On the LEFT multiply by " + n(k1) +
                " and on the RIGHT distribute the negative sign (change the signs of both terms inside parentheses)");
        line(n(k1 * X(1)) + "x" + n(X(2)) + "x" + "=" + n(k2) + n(-Y(2)) + n(-k1 * Y(1)), "B =tab2.5 P");
        explain(" Transpose.");
        combineAndDivide(n(k1 * X(1) + X(2)), n(k2 - k1 * Y(1) - Y(2)));
        break;
    default:
        break;
    }
}

void solveWithBrackets()
{
    // Odd types have the form X1·x + X2(X3·x + X4) = X5(X6 + X7·x) + X8. For 2x+3(x+4)=2(5+x)+8
    // the coefficient is 3+2-2=3 and the constant 10+8-12=6, so x is 2.
    if (TIPE % 2 == 1) {
        line(n(X(1)) + "x" + n(X(2) * X(3)) + "x" + n(X(2) * X(4)) + "=" + n(X(5) * X(6)) + n(X(5) * X(7)) + "x" +
                 n(X(8)),
             "B =tab2.5 P");
        explain(" Clear the parentheses. Use the distributive property. On the LEFT multiply by " + n(X(2)) +
                " and on the RIGHT multiply by " + n(X(5)));
        line(n(X(1)) + "x" + n(X(2) * X(3)) + "x" + n(-X(5) * X(7)) + "x" + "=" + n(X(5) * X(6)) + n(X(8)) +
                 n(-X(2) * X(4)),
             "B =tab2.5 P");
        explain(" Transpose.");
        combineAndDivide(n(X(2) * X(3) + X(1) - X(5) * X(7)), n(X(5) * X(6) + X(8) - X(2) * X(4)));
        return;
    }
    // Even types have one bracket, X1·x + X2 = X3 + X4(X5 + X6·x), with the multiplier marked
    // between R and D. For 5x+2=3+2(4+x) the pair at the end is 5-2=3 and 3+8-2=9.
    line(n(X(1)) + "x" + n(X(2)) + "=" + n(X(3)) + "R" + n(X(4)) + "D(" + n(X(5)) + n(X(6)) + "x" + ")",
         "S C B =tab2.5 P");
    explain("Distribute on the right side of the equation with" + n(X(4)));
    line(n(X(1)) + "xR" + n(X(2)) + "D=" + n(X(3)) + n(X(4) * X(5)) + "R" + n(X(4) * X(6)) + "xD", "S C B =tab2.5 P");
    explain("Transpose so that all variable terms are on the left side and all constant terms are on the right "
            "side.");
    line(n(X(1)) + "x" + n(-X(4) * X(6)) + "x=" + n(X(3)) + n(X(4) * X(5)) + n(-X(2)), "S C B =tab2.5 P");
    combineAndDivide(n(X(1) - X(4) * X(6)), n(X(3) + X(4) * X(5) - X(2)));
}

void solveThreeFractions()
{
    // The equation is (X1/X2)x + X3/X4 = X5/X6. The whole-number divisions below are exact because
    // least is a common multiple of X2, X4 and X6; with any other value they would drop remainders
    // without notice.
    const std::int32_t least = linearEquation.least;
    // The signs are taken out as separate texts and the numbers printed through std::abs, so that
    // a minus stands once, in front of its fraction. The middle term needs its plus as well, hence
    // signOf there and minusOrBlank for the two leading terms.
    const std::string p = minusOrBlank(X(1));
    const std::string Q = signOf(X(3));
    const std::string R = minusOrBlank(X(5));
    const std::string w = line("R(" + n(least) + ")D", "K");
    line("\\" + p + "\\" + n(std::abs(X(1))) + w + "/" + n(X(2)) + "\\x" + Q + "\\" + n(std::abs(X(3))) + w + "/" + n(X(4)) +
             "\\=" + R + "\\" + n(std::abs(X(5))) + w + "/" + n(X(6)) + "\\",
         "tab2 C P");
    explain("It's best to clear all fractions first. Multiply each term of the equation by the LCM:" +
            linearEquation.lcd);
    line(p + t(std::abs(X(1))) + "R(" + t(least / X(2)) + ")xD" + Q + t(std::abs(X(3))) + "R(" + t(least / X(4)) + ")D" +
             "=" + R + t(std::abs(X(5))) + "R(" + t(least / X(6)) + ")D",
         "tab2.5 C S P");
    explain("Cancel in each term.");
    // The product is formed before the division, since X1/X2 alone would be cut to a whole number.
    // For (1/2)x + 1/3 = 5/6 with least 6 the three values are 3, 2 and 5, which leads to 3x=5-2
    // and x=1.
    const std::int32_t first = X(1) * least / X(2);
    const std::int32_t second = X(3) * least / X(4);
    const std::int32_t third = X(5) * least / X(6);
    line(n(first) + "x" + n(second) + "=" + n(third), "B F C S P");
    explain("Simplify each term.");
    line(n(first) + "x" + "=" + n(third) + n(-second), "B F C P");
    explain("Transpose the constant term on the left side to the right side.");
    combineAndDivide(n(first), n(third - second));
}

void solveDecimals()
{
    const auto& Dec = linearEquation.Dec;
    line(nSingle(Dec(1)) + "xR" + nSingle(Dec(2)) + "D=" + nSingle(Dec(3)), "B F tab2.5 C P");
    explain("Transpose the constant term to the right side.");
    line(nSingle(Dec(1)) + "x=" + nSingle(Dec(3)) + "R" + nSingle(-Dec(2)) + "D", "B F tab2.5 C B F P");
    explain("Combine the constants on the right side.");
    // The combined constant and the quotient are worked out in whole thousandths, so that the
    // noise of single-precision arithmetic shows nowhere.
    const std::int64_t a = thousandths(Dec(1));
    // With 0.7x + 1.2 = 3.7 the coefficient a is 700 and this is 3700-1200=2500.
    const std::int64_t combined = thousandths(Dec(3)) - thousandths(Dec(2));
    const std::string coefficient = nSingle(Dec(1));
    // The trimmed text is read back as a number so that n() formats it like the other constants of
    // the solution.
    const std::string constant = n(platform::Val(thousandthsText(combined)));
    line("\\R" + coefficient + "Dx/R" + coefficient + "R\\=\\" + constant + "/R" + coefficient + "D\\",
         "B F tab2.5 C P");
    explain("Divide both sides by the coefficient of x.");
    line("\\x=\\" + constant + "/" + coefficient + "\\", "B F tab2.5 C P");
    explain("Divide and round to the nearest tenth.");
    // The factor 1000 makes the quotient come out in thousandths, the unit thousandthsText
    // expects: 2500 times 1000 over 700 is about 3571.4, shown as 3.571. The coefficient must not
    // be zero.
    const std::string quotient = line(thousandthsText(roundedQuotient(combined, a, 1000)), "B F");
    // ANS is read here and not worked out: it has to hold the answer rounded to tenths before this
    // function runs.
    line("x=" + quotient + " or " + ANS + " to nearerst tenth.", "tab2.5 C P");
    explain("The nearest tenth means, exactly 1 digit after the decimal.");
}

namespace {

// The three definitions are constants because classifyEquation prints each one in the list and may
// print it a second time on the same row. The two texts must match letter for letter, or the
// second would not cover the first.
const std::string definitionConditional = "Conditional: x appears in the last equation. Example x=2\\3";
const std::string definitionIdentity = "Identity: No x appears in last equation. Last equation is true. Example: 0=0 ";
const std::string definitionContradiction =
    "Contradiction. No x appears in last equation. Last equation is false. Example: 0=4.";

const std::string identityExplained = "The final equation is 0=0 which it TRUE. This means that the original "
                                      "equation is an identity, that is, true for ANY real number.";
const std::string contradictionExplained =
    "The final statement is FALSE. Therefore, the original equation is a 'contradiction.'";

// The division that ends a conditional equation: x = constant / coefficient, reduced. Returns
// the reduced solution.
std::string divideConditional(std::int32_t constant, std::int32_t coefficient)
{
    line("x=" + n(constant) + "\\" + n(coefficient), "B F C P");
    // REDUCEit() takes its fraction from the shared N0 and D0 and leaves the text in ANSv, so both
    // must be set first. The coefficient must not be zero, which is why the identity types return
    // before they get here. Six over four is reduced to three over two.
    N0 = constant;
    D0 = coefficient;
    REDUCEit();
    const std::string solution = ANSv;
    line("x = " + solution, "P");
    explain("Divide both sides by the coefficient of x.");
    line("conditional", "P");
    return solution;
}

void identityEnd()
{
    // Nothing is checked here: 0 = 0 is printed whatever the numbers are, so a caller must come
    // only with a type whose coefficient and constant both cancel.
    line("0 = 0", "P");
    line("identity", "P");
    explain(identityExplained);
}

// Types 1, 5 and 6: X1·x + X2 = X3 + X4(X5·x + X6). Returns the solution of a conditional one.
std::string bracketOnTheRight()
{
    line(n(X(1)) + "x" + n(X(2)) + "=" + n(X(3)) + "R" + n(X(4)) + "D(" + n(X(5)) + "x" + n(X(6)) + ")", "B F C P");
    line(n(X(1)) + "x" + n(X(2)) + "=" + n(X(3)) + "R" + n(X(4) * X(5)) + "x" + n(X(4) * X(6)) + "D", "B F C P");
    explain("Clear the parentheses.");
    line(n(X(1)) + "x" + n(-X(4) * X(5)) + "x=" + n(X(3)) + n(X(4) * X(6)) + n(-X(2)), "B F C P");
    explain("Collect the variable terms on the left and the constants on the right.");
    // For 5x+1=3+2(x+2) the coefficient is 5-4=1 times less than five, that is 5-2·1=3, and the
    // constant is 3+4-1=6, so x is 2. For 6x+10=4+3(2x+2) both are 0, the case of type 1.
    const std::int32_t coefficient = X(1) - X(4) * X(5);
    const std::int32_t constant = X(3) + X(4) * X(6) - X(2);
    line(n(coefficient) + "x=" + n(constant), "B F C P");
    explain("Combine on the left and on the right.");
    // The branch goes by the type, not by the computed coefficient, so the draw has to make type 1
    // cancel on both sides. Returning here also keeps a zero coefficient out of the division.
    if (TIPE == 1) {
        explain("The coefficient of x is ZERO. 0x=0.");
        identityEnd();
        return "";
    }
    const std::string solution = divideConditional(constant, coefficient);
    // The extra sentence for type 5 is true only when the constant is 0, that is when X3 + X4·X6
    // equals X2.
    explain(std::string("Solving the equation we get only 1 solution. Therefore the original equation is a "
                        "conditional one.") +
            (TIPE == 5 ? "Even though the answer is x=0, it is still a conditional." : ""));
    return solution;
}

// Type 2: brackets on both sides, an identity.
void bracketsOnBothSides()
{
    // The form is X1·x + X2(X3·x + X4) = X5(X6 + X7·x) + X8. For 2x+3(2x+1)=4(1+2x)-1 the combined
    // line further down gets 2+6-8=0 on the left and 4-3-1=0 on the right.
    line(n(X(1)) + "xR" + n(X(2)) + "D(" + n(X(3)) + "x" + n(X(4)) + ")" + "=" + "R" + n(X(5)) + "D(" + n(X(6)) +
             n(X(7)) + "x)" + n(X(8)),
         "B C F P");
    explain("Clear the parentheses.");
    line(n(X(1)) + "x" + n(X(2) * X(3)) + "xR" + n(X(2) * X(4)) + "D=" + n(X(5) * X(6)) + "R" + n(X(5) * X(7)) + "xD" +
             n(X(8)),
         "B C F P");
    explain("Collect the variable terms on the left, constants an the right.");
    line(n(X(1)) + "x" + n(X(2) * X(3)) + "x" + n(-X(5) * X(7)) + "x=" + n(X(5) * X(6)) + n(-X(2) * X(4)) + n(X(8)),
         "B C F P");
    explain("Combine like terms on both sides.");
    line(n(X(1) + X(2) * X(3) - X(5) * X(7)) + "x=" + n(X(5) * X(6) - X(2) * X(4) + X(8)), "B F C P");
    explain("The coefficient of x is ZERO.");
    skipRow();
    identityEnd();
}

// The end of a contradiction: 0 = the constant, and the class.
void contradictionEnd(std::int32_t constant)
{
    // The constant must differ from zero, or the line would read as a true statement. The class
    // shown next comes from ANS, which is expected to say contradiction already.
    line("0=" + n(constant), "B F P");
    explain("On the left side 0x=0.");
    line(ANS, "P");
    explain(contradictionExplained);
}

// Type 3: X1·x + X2 = X3·x + X4(X5 + X6·x), a contradiction.
void xOnBothSides()
{
    line(n(X(1)) + "x" + n(X(2)) + "=" + n(X(3)) + "xR" + n(X(4)) + "D(" + n(X(5)) + n(X(6)) + "x)", "C B F P");
    line(n(X(1)) + "x" + n(X(2)) + "=" + n(X(3)) + "x" + "R" + n(X(4) * X(5)) + n(X(4) * X(6)) + "xD", "C B F P");
    explain("Distribute on the right side.");
    line(n(X(1)) + "x" + n(-X(4) * X(6)) + "x" + n(-X(3)) + "x" + "=" + n(X(4) * X(5)) + n(-X(2)), "C B F P");
    explain("Transpose. Collect the variable terms on the left and the constants on the right.");
    // For 7x+2=3x+2(5+2x) the coefficient is 7-4-3=0 and the constant 10-2=8, so the ending shows
    // 0=8.
    line(n(X(1) - X(4) * X(6) - X(3)) + "x=" + n(X(4) * X(5) - X(2)), "C B F P");
    explain("Combine like terms on both sides.");
    contradictionEnd(X(4) * X(5) - X(2));
}

// Type 4: X1 + X2(X3·x + X4) = X5 + X6(X7 + X8·x), a contradiction.
void numbersAndBracketsOnBothSides()
{
    line(n(X(1)) + "R" + n(X(2)) + "D(" + n(X(3)) + "x" + n(X(4)) + ")=" + n(X(5)) + "R" + n(X(6)) + "D(" + n(X(7)) +
             n(X(8)) + "x)",
         "B F C P");
    line(n(X(1)) + n(X(2) * X(3)) + "x" + n(X(2) * X(4)) + "=" + n(X(5)) + n(X(6) * X(7)) + n(X(6) * X(8)) + "x",
         "B F C P");
    explain("Remove parentheses on both sides.");
    line(n(X(2) * X(3)) + "x" + n(-X(6) * X(8)) + "x=" + n(X(5)) + n(X(6) * X(7)) + n(-X(2) * X(4)) + n(-X(1)),
         "B F C P");
    explain("Collect the variable terms on the left, constants an the right.");
    // For 1+2(3x+4)=5+6(7+x) the coefficient is 6-6=0 and this constant is 5+42-8-1=38. It is kept
    // in a variable because the combined line and the ending must show the same number.
    const std::int32_t constant = X(5) + X(6) * X(7) - X(2) * X(4) - X(1);
    line(n(X(2) * X(3) - X(6) * X(8)) + "x=" + n(constant), "B F C P");
    explain("Combine like terms on both sides.");
    contradictionEnd(constant);
}

// Types 7, 8 and 9: X1 + X2(X3·x + X4) = X5 + X6·x. Returns the solution of a conditional one.
std::string numberAndBracketOnTheLeft()
{
    line(n(X(1)) + "R" + n(X(2)) + "D(" + n(X(3)) + "x" + n(X(4)) + ")=" + n(X(5)) + n(X(6)) + "x", "C B F P");
    line(n(X(1)) + n(X(2) * X(3)) + "x" + n(X(2) * X(4)) + "=" + n(X(5)) + n(X(6)) + "x", "C B F P");
    explain("Distribute on the left side.");
    line(n(X(2) * X(3)) + "x" + n(-X(6)) + "x=" + n(X(5)) + n(-X(2) * X(4)) + n(-X(1)), "C B F P");
    explain("Transpose. Collect variables on left constants on right.");
    // For 1+2(3x+4)=21+2x the coefficient is 6-2=4 and the constant 21-8-1=12, so x is 3.
    const std::int32_t coefficient = X(2) * X(3) - X(6);
    const std::int32_t constant = X(5) - X(2) * X(4) - X(1);
    line(n(coefficient) + "x=" + n(constant), "C B F P");
    explain("Combine like terms on both sides.");
    if (TIPE == 7) {
        explain("The coefficient of x is ZERO.");
        skipRow();
        identityEnd();
        return "";
    }
    const std::string solution = divideConditional(constant, coefficient);
    explain("Solving the equation we get only 1 solution x=" + solution + "\r" +
            "When an equation has only one solution it is called a conditional equation.");
    return solution;
}

// Type 10: X1·x = X2·x, conditional with x = 0.
void bothSidesInX()
{
    line(n(X(1)) + "x=" + n(X(2)) + "x", "C B F P");
    line(n(X(1)) + "x" + n(-X(2)) + "x=0", "C B F P");
    explain("Collect the x terms on the left side. Transpose.");
    line(n(X(1) - X(2)) + "x=0", "C B F P");
    explain("Combine on the left side.");
    // X1 and X2 must differ, since their difference becomes the divisor: 7x=4x gives 3x=0 and then
    // 0/3.
    const std::string amount = n(X(1) - X(2));
    line("\\R" + amount + "R/R" + amount + "\\x=\\0/R" + amount + "D\\", "C B F P");
    explain("Divide by the coefficient of x.");
    line(" x = 0", "P");
    line("conditional", "P");
    explain("There is only 1 solution. ");
}

}  // namespace

void classifyEquation()
{
    CENTER = "tab.5";
    skipRow();
    // Each row is noted just before its definition is printed, so the marking at the end finds the
    // right place however many rows a definition takes.
    const std::int32_t conditionalRow = pbY;
    line(definitionConditional, "P");
    const std::int32_t identityRow = pbY;
    line(definitionIdentity, "P");
    const std::int32_t contradictionRow = pbY;
    line(definitionContradiction, "P");
    skipRow();
    CENTER = "tab1";
    std::string solution;
    switch (TIPE) {
    case 1:
    case 5:
    case 6: solution = bracketOnTheRight(); break;
    case 2: bracketsOnBothSides(); break;
    case 3: xOnBothSides(); break;
    case 4: numbersAndBracketsOnBothSides(); break;
    case 7:
    case 8:
    case 9: solution = numberAndBracketOnTheLeft(); break;
    // bothSidesInX returns nothing, so the solution quoted in the closing explanation is set here.
    case 10: solution = "0"; bothSidesInX(); break;
    default: break;
    }
    // The definition that applies is drawn again over its own row of the list, in red: the worked
    // lines below the list keep their rows, and no text is drawn across another.
    const std::string keptColour = Color;
    // The list was printed at this column; the worked lines used tab1. Without going back, the red
    // text would not lie over the first one.
    CENTER = "tab.5";
    const auto markDefinition = [](std::int32_t row, const std::string& definition) {
        pbY = row;
        line("R" + definition + "D", "C P");
    };
    // The worked lines were chosen by TIPE, but the marking goes by the class in ANS, so the two
    // must agree. With any other text in ANS no definition is marked.
    if (ANS == "conditional") {
        markDefinition(conditionalRow, definitionConditional);
        explain("The equation is true only on the condition that x=" + solution + ". The original equation is a "
                "conditional.");
    } else if (ANS == "identity") {
        markDefinition(identityRow, definitionIdentity);
        explain("No x appears in the solution. There is no condition on x. The original equation is an identity.");
    } else if (ANS == "contradiction") {
        markDefinition(contradictionRow, definitionContradiction);
        explain("The final result is FALSE. The original equation is a contradiction.");
    }
    Color = keptColour;
}

}  // namespace vovevez::ch03
