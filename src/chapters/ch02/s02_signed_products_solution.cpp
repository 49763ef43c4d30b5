// The worked solution of section 2.2: opposites, powers whose base does or does not take the minus
// sign, a minus sign before parentheses and brackets, the sign rule of products and quotients
// (count the negatives), the order of operations with the operation just done in red, and
// fractions cancelled before they are multiplied (a divisor inverted first). It reads the problem
// from ch02::signedProducts and the problem record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch02/ch02.h"
#include "chapters/ch02/s02_signed_products.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using steps::explain;
using steps::printBeside;
using steps::printLine;
using texts::cleaned;
using texts::num;
using texts::signedClean;

const ch02::SignedProductsRecord& kept() { return ch02::signedProducts; }
// Widening to 64 bits here lets the methods below take products and powers without a cast.
std::int64_t x(int n) { return kept().x[n]; }

void opposites()
{
    BACKSKIP(4);
    // Type 2 shows a bare number, so it is wrapped to give the same form as the other types.
    // PROBLEM is shared and keeps the wrapped text afterwards.
    if (TIPE == 2) PROBLEM = "-(" + PROBLEM + ")";
    // An answer without a minus is shown first with a written plus and then without it, as in
    // -(-7) = +7 and -(-7) = 7. A negative answer gets the second line alone.
    if (ANS.find('-') == std::string::npos) printLine(PROBLEM + " = +" + ANS);
    printLine(PROBLEM + " = " + ANS);
    explain("The opposite of a number in parentheses is the number in parentheses with the opposite sign.");
}

// "(3)(3)...": `times` factors of `base`.
std::string repeated(const std::string& base, int times)
{
    std::string out;
    for (int n = 0; n < times; ++n) out += base;
    return out;
}

const char* const insideFirst = " DWIPF. That is, Do What's Inside Parentheses First .... if possible !";
const char* const signInsideChanges =
    " Remove the parentheses. The negative on the outside means that you must change the sign inside.";

void powersAndGroups()
{
    const std::int64_t a = x(1), b = x(2), c3 = x(3), d = x(4);
    switch (TIPE) {
    case 1:
    case 2: {
        const int power = TIPE == 1 ? 2 : 4;
        // The base is built from the absolute value because the minus does not belong to it. For
        // -3 squared the rows are -(3)(3) and -(9); the fourth power goes straight to the answer.
        const std::string base = "(" + cleaned(num(std::abs(a))) + ")";
        printLine((TIPE == 1 ? "-" : " -") + repeated(base, power));
        explain(" The exponent " + std::to_string(power) + " pertains only to the base " + base +
                "\r The negative is NOT part of the base.");
        explain(" There are " + std::to_string(power) + " factors of " + base + " ... but only ONE negative.");
        printLine(TIPE == 1 ? cleaned("-(" + num(a * a) + ")") : ANS);
        break;
    }
    case 3:
    case 4: {
        const int power = TIPE == 3 ? 2 : 3;
        // Here the number keeps its minus inside the parentheses, so -3 cubed is shown as
        // (-3)(-3)(-3).
        const std::string base = "(" + cleaned(num(a)) + ")";
        explain(" The exponent is " + std::to_string(power) + " and the base is " + base);
        printLine(repeated(base, power));
        explain(" There are " + std::to_string(power) + " factors of " + base + " ... the negative IS part of the base.");
        printLine(ANS);
        explain(" Multiply.");
        break;
    }
    case 5:
    case 6:
        // Negating both terms shows the sign change: -(3-7) becomes -3+7. Type 6 puts its leading
        // number in front, so 5-(3-7) becomes 5-3+7, which is 9.
        printLine(signedClean((TIPE == 6 ? num(c3) : std::string()) + num(-a) + num(-b)));
        explain(TIPE == 5 ? " Remove the parentheses. The negative on the outside means that you change both signs inside."
                          : " Remove the parentheses. The negative on the outside means that you must change both signs "
                            "inside.");
        printLine(ANS);
        explain(" Now, combine the signed numbers.");
        break;
    case 7:
        // With d = -2, c3 = 5, a = 3 and b = -7 the rows read -2{5-(-4)}, -2{5+4}, -2{9} and -18.
        // The values are worked out again from the record, while the last row is the stored
        // answer.
        printLine(signedClean(num(d) + "{" + num(c3) + "-(" + num(a + b) + ")}"));
        explain(insideFirst);
        printLine(signedClean(num(d) + "{" + num(c3) + num(-(a + b)) + "}"));
        explain(signInsideChanges);
        printLine(signedClean(num(d) + "{" + num(c3 - a - b) + "}"));
        explain(" Combine inside the brackets.");
        printLine(signedClean(ANS));
        explain(" Remove the brackets. Multiply with " + num(d));
        break;
    default:
        printLine(signedClean(num(d) + "-{" + num(c3) + "-(" + num(a + b) + ")}"));
        explain(insideFirst);
        printLine(signedClean(num(d) + "-{" + num(c3) + num(-(a + b)) + "}"));
        explain(signInsideChanges);
        printLine(signedClean(num(d) + "-{" + num(c3 - a - b) + "}"));
        explain(" Combine inside the brackets.");
        // The last type subtracts the braces, so taking them away flips the sign of their value.
        // With 2, 5, 3 and -7 the braces hold 9, and this row is 2-9 before the answer -7.
        printLine(signedClean(num(d) + num(-c3 + a + b)));
        explain(" Remove the brackets ... change sign.");
        printLine(signedClean(ANS));
        explain(" Combine.");
        break;
    }
}

void products()
{
    skip1line();
    CENTER = "tab2";
    if (level == 4) {
        printLine(PROBLEM, 1.5);
        skip1line();
    }
    // A zero product has to be caught before the signs are discussed, because the sign rule does
    // not apply to it and the kept count may include the sign of a factor that was replaced by
    // zero.
    if (CPT == "0") {
        printLine(PROBLEM + "=" + ANS, 1.5);
        explain(" Since one of the factors is zero the product is zero.");
        return;
    }
    // The factor count in the record is filled by level 4. Level 3 always has two factors, so it
    // does not read that field.
    const int factors = level == 3 ? 2 : kept().factors;
    std::string line;
    for (int n = 1; n <= factors; ++n) {
        const std::string factor = "(" + num(x(n)) + ")";
        // Only the negative factors are red, which makes them easy to count for the rule that
        // follows. The line must be printed with the colour argument on, as it is below.
        line += x(n) < 0 ? "R" + factor + "D" : factor;
    }
    printLine(line, 1.5, true);
    explain(std::string(level == 4 ? " " : "") + "Before you multiply, decide which sign to use: + or -");
    const int negatives = kept().negatives;
    std::string rule;
    if (level == 3) {
        if (negatives == 0) rule = "All signs are positive. The product is positive.";
        else if (negatives == 1)
            rule = "Only one sign is negative. The rule is that in multiplication every 2 negatives make a positive. "
                   "There is only one negative. The product is negative.";
        else
            rule = "Both signs are negative. The rule is that in multiplication every 2 negatives make a positive. The "
                   "product is positive.";
    } else if (negatives % 2 == 0) {
        // Parity decides the sign: four negatives form two pairs and give a plus, while three
        // leave one over and give a minus. The count is the generator's and is not taken again
        // here.
        rule = "There are an EVEN amount of negative signs. The rule is that in multiplication every 2 negatives make a "
               "positive. The product is positive.";
    } else {
        rule = "There are an ODD amount of negative signs. The rule is that in multiplication every 2 negatives make a "
               "positive. This product is negative.";
    }
    explain(rule);
    printBeside(" = " + ANS, 1.5);
    explain("Multiply the absolute values.");
}

// The problem, "=" and the answer on one row; the segment marks go when the problem is no
// stacked fraction.
std::string problemEquals(bool blanksToo)
{
    // The closing backslash ends a display segment and matters only for a stacked fraction.
    // Without a slash in the line the marks are stripped one character at a time, and blanks go
    // too when `blanksToo` is set.
    std::string line = PROBLEM + "=" + ANS + "\\";
    if (line.find('/') == std::string::npos) {
        std::string plain;
        for (char ch : line)
            if (ch != '\\' && !(blanksToo && ch == ' ')) plain += ch;
        line = plain;
    }
    return line;
}

void quotients()
{
    CENTER = "yes";
    // Zero and undefined quotients return here, so the sign lines below deal only with a nonzero
    // number in CPT.
    if (CPT == "0") {
        printLine(problemEquals(false));
        explain(" Since the NUMERATOR is zero (and the denominator is NOT) the quotient is zero.");
        return;
    }
    if (CPT == "undefined") {
        printLine(problemEquals(true));
        explain(" Division by zero is not permitted. That is, when the denominator is zero, the fraction is undefined.");
        return;
    }
    explain(" Before you divide, decide which sign to use: + or -");
    // The sign, the count of minus signs and whether that count is even.
    std::string sign = "+2EVEN";
    // One six-character string packs the sign, the count and the parity word, and the lines below
    // cut it up by position. A negative quotient gives "-1ODD " or, with the minus before the
    // fraction, "-3ODD ". A positive one keeps "+2EVEN", since the generator reaches it with two
    // negatives. The blank after ODD gives it the four characters that the last cut takes.
    if (CPT.front() == '-') sign = std::string("- ODD ").replace(1, 1, kept().form == 3 ? "3" : "1");
    printLine("=" + sign.substr(0, 1));
    explain(" Count the negative signs. The amount of negatives is " + sign.substr(1, 1) + " an " +
            sign.substr(sign.size() - 4) + " number, so, the product is " + sign.substr(0, 1));
    printLine("=" + ANS);
    explain(" Now, ignore the signs and divide the absolute values.");
}

// A line of the order of operations: cleaned, its red part the operation just done.
void printWorked(const std::string& text, bool plusSigns = false)
{
    // plusSigns is needed where two positive terms stand side by side with no operator in the
    // text, as after the division in type 3. Elsewhere the text carries its own signs.
    printLine(plusSigns ? signedClean(text) : cleaned(text), 1, true);
}

void finishByCombining()
{
    printLine(ANS);
    explain(" Now, combine.");
}

void orderOfOperations()
{
    CENTER = "tab2.5";
    const std::int64_t a = x(1), b = x(2), c3 = x(3), d = x(4);
    switch (TIPE) {
    case 1:
        // In this row num(-b) brings the minus of the subtraction with it, while the next row
        // writes the minus out. For 5, 12 and 3 the rows are 5-12÷3 and 5-4, and the answer 1
        // comes from finishByCombining.
        printWorked(num(a) + "R" + num(-b) + DIV + num(c3) + "D");
        printWorked(num(a) + "R-" + num(b / c3) + "D");
        explain(" First, divide.");
        break;
    case 2:
        printWorked(num(a) + num(-b) + DIV + num(c3) + texts::sup("3"));
        // The power is worked out before the division: 8-24÷2³ goes to 8-24÷8, then to 8-3 and the
        // answer 5. The generator made b a multiple of 8, so the quotient is whole.
        printWorked(num(a) + "-" + num(b) + DIV + "R" + num(c3 * c3 * c3) + "D");
        explain(" First evaluate the exponent.");
        printWorked(num(a) + "R-" + num(b / (c3 * c3 * c3)) + "D");
        explain(" Second, divide.");
        break;
    case 3:
        printWorked(num(a) + "R-" + num(b) + DIV + num(c3) + "D+" + num(d));
        // The quotient is negated inside num, so its minus replaces the written one. d has no
        // operator in front of it, so the line asks for plus signs.
        printWorked(num(a) + "R" + num(-b / c3) + "D" + num(d), true);
        explain(" First, divide.");
        break;
    case 4:
        printWorked(num(a) + "R-" + num(b) + DIV + num(c3) + "D" + DOT + num(d));
        // Division and multiplication go from left to right: 9-6÷3·5 becomes 9-2·5 and then 9-10.
        // In the row after this one d * b / c3 is exact, because b is a multiple of c3.
        printWorked(num(a) + "R-" + num(b / c3) + "D" + DOT + num(d));
        explain(" First, divide.");
        printWorked(num(a) + "R-" + num(d * b / c3) + "D");
        explain(" Second, Multiply.");
        break;
    case 5: {
        std::int64_t power = 1;
        // Repeated multiplication gives the power as a whole number; c3 is 2 or 3 here.
        for (std::int64_t n = 0; n < c3; ++n) power *= b;
        printWorked(num(a) + "R" + num(-b) + "\x1E" + num(c3) + "D");
        printWorked(num(a) + "R-" + num(power) + "D");
        explain(" First, simplify the exponent.");
        break;
    }
    case 6:
        // c3 and d are negative in this type and carry their own minus signs. With 4, 5, -3 and -2
        // the rows are 4(5-3)-2, 4(2)-2 and 8-2.
        printWorked(num(a) + "(R" + num(b) + num(c3) + "D)" + num(d));
        explain("First simplify within parentheses.");
        printWorked(num(a) + "(R" + num(b + c3) + "D)" + num(d));
        explain(" Next multiply.");
        printWorked("R" + num(a * (b + c3)) + "D" + num(d));
        break;
    case 7:
        // The expression -d * d is minus the square of d whatever sign d has, so d = -4 gives -16.
        // The exponent therefore leaves the minus outside.
        printWorked(num(a) + num(b) + DOT + texts::withoutBlanks(num(c3)) + "R" + num(-d * d) + "D", true);
        explain("First simplify the exponent.");
        printWorked(num(a) + "R" + num(b * c3) + "D" + num(-d * d), true);
        explain(" Next, do the multiplication.");
        break;
    default:
        // Both products are shown in one step without red. c3 is negative and d positive, so the
        // second product brings the joining minus: -2·3-4·5 becomes -6-20.
        printLine(num(a * b) + num(c3 * d));
        explain("Do each multiplication first.");
        break;
    }
    // Each type above stops one step short of the answer, and this shared ending prints it.
    finishByCombining();
}

// Two fractions in tall parentheses, as display text segments.
std::string inParentheses(const std::string& first, const std::string& second)
{
    return "\\(!\\" + first + "\\)!" + "\\(!\\" + second + "\\)!\\";
}

void fractions()
{
    const ch02::SignedProductsRecord& r = kept();
    const bool dividing = level == 8;
    // Signs are stored in two ways: when dividing they are kept apart in r.sign, when multiplying
    // they are already part of x. From here on n1 and n2 are signed numerators without their
    // cancelling factors, whichever level is running.
    const std::int64_t n1 = dividing ? r.sign[1] * x(1) : x(1);
    const std::int64_t n2 = dividing ? r.sign[2] * x(2) : x(2);
    const std::int64_t d1v = x(3), d2v = x(4);
    const std::int64_t c1 = r.cancelled[1], c2 = r.cancelled[2];
    const bool within = TIPE == 1;
    // The factor under each numerator and denominator: within each fraction, or across them.
    const std::int64_t under1 = within ? c1 : c2, under2 = within ? c2 : c1;
    if (dividing) {
        // On a row of its own under the problem: beside the problem it would run over the bar
        // under the problem.
        CENTER = "";
        const std::int32_t top = pbY;
        // The record already holds the second fraction the right way up, so showing it inverted
        // needs no swap. With 1, 4, 3, 5 and factors 2 and 3 across the fractions, under1 is 3 and
        // under2 is 2, and the row shows 2/9 and 12/10, apart from signs.
        printLine("\\``=`` " + inParentheses(num(n1 * c1) + "/" + num(d1v * under1), num(n2 * c2) + "/" + num(d2v * under2)),
                  1.5);
        // The next row starts under the tall fractions (two rows at one and a half times the size).
        pbY = top + 3 * PBOXTH;
        explain("Invert the second fraction. Now, you can Multiply.");
    }
    // Each term is written with its divisor beside it, for instance 2÷2 over 9÷3. The divisors
    // must be the same factors that were multiplied in, or the next row would not follow from this
    // one.
    const std::string g1 = num(n1 * c1) + DIV + num(c1) + "/" + num(d1v * under1) + DIV + num(under1);
    const std::string g2 = num(n2 * c2) + DIV + num(c2) + "/" + num(d2v * under2) + DIV + num(under2);
    CENTER = "";
    // The top of this row is noted before printing, because the steps that follow may have to
    // start a new row measured from it.
    std::int32_t rowTop = pbY;
    printLine(inParentheses(g1, g2));
    explain(within ? " In the 1st fraction, divide each term by " + num(c1) + "\r In the 2nd fraction, divide each term by " +
                         num(c2)
                   : " Divide the 1st numerator and the 2nd denominator by " + num(c1) +
                         "\r Divide the 2nd numerator and the 1st denominator by " + num(c2));
    // Each further step continues the row; one that would not fit in the box's width starts a
    // row of its own under it.
    const auto besideOrBelow = [&rowTop](const std::string& text) {
        // PBOXtextWidth has no parameters, so the text and the font factor go into v and FSF
        // before measuring. The width of an X is added to the sum as a margin when deciding
        // whether the step still fits beside the row.
        v = text;
        FSF = 1;
        const double width = PBOXtextWidth();
        CENTER = "yes";
        if (pbX0 + LFface->pbox.TextWidth("X") + width <= LFface->pbox.ScaleWidth()) {
            printBeside(text);
            return;
        }
        // The new row is counted from the top of the last row, not from pbY, and takes three rows
        // of height. rowTop is captured by reference, so a second overflow goes below the first
        // instead of on top of it.
        rowTop += 3 * PBOXTH;
        pbY = rowTop;
        pbX = 0;
        CENTER = "";
        printLine(text);
    };
    // Once the factors are divided out, the bare numerators and denominators remain: 1/3 and 4/5
    // in the example above.
    besideOrBelow(std::string("\\``=\\") + "\\(!\\" + num(n1) + "/" + num(d1v) + "\\)!\\" + "\\(!\\" + num(n2) + "/" +
                  num(d2v) + "\\)!\\");
    explain(" Simplify.");
    besideOrBelow("\\``=`` \\(!\\(" + num(n1) + ")(" + num(n2) + ")/(" + num(d1v) + ")(" + num(d2v) + ")\\\\)!\\");
    explain("  Multiply across the numerators.  Multiply across the denominators.");
    // The result is the answer string stored by the generator, reduced there, and not the product
    // of the numbers in the row before it.
    besideOrBelow("\\``=`` \\" + ANS + "\\");
    explain("  Simplify.");
}

}  // namespace

void howtoa202()
{
    // This setting serves levels 1 and 2, whose methods do not set CENTER themselves. The other
    // methods replace it before they print their first line.
    CENTER = "tab2.5";
    switch (level) {
    case 1: opposites(); break;
    case 2: powersAndGroups(); break;
    case 3:
    case 4: products(); break;
    case 5: quotients(); break;
    case 6: orderOfOperations(); break;
    case 7:
    case 8: fractions(); break;
    default: break;
    }
    // Shared by all levels, so a level method must not end the solution itself, even when it
    // returns early as the zero cases do.
    steps::endSolution();
}

}  // namespace vovevez
