// Section 8.3: investment word problems. Two amounts of money invested for a year at two
// different whole-percent rates, with a whole total interest; each of the eight levels asks for
// one thing (the total interest, the rate of the total, a split of a sum, two amounts that differ
// by a given sum, the amount at the second rate, or both amounts from the share at the first
// rate). The worked solution lays the problem out in a rate-principal-interest table, writes the
// equation, clears it of decimals and solves it line by line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "boxes/solution_grid.h"
#include "chapters/ch08/ch08.h"
#include "chapters/ch08/rate_table.h"
#include "core/built_text.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"

namespace vovevez {

namespace {

using ch08::n;
using steps::explain;
using steps::printLine;

// FILTER alone, and blank2PLUS then FILTER.
std::string filtered(const std::string& text) { return texts::cleaned(text); }
// Terms are joined with no sign between them, so the blank that stands before a non-negative
// number has to become the plus. With rates 6 and 8, n(6) + "x" + n(8) + "x=" comes out as 6x+8x=,
// while a negative number brings its own minus.
std::string signedOut(const std::string& text) { return texts::signedClean(text); }

// Row 0 and column 0 hold the headings. Rows 1 and 2 are the two investments and row 3 the totals;
// columns 1 to 3 are rate, principal and interest. The plans pass an empty text to clear a cell.
void cell(std::int32_t row, std::int32_t column, const std::string& text) { wordGRIDp(row, column, text); }

// One pass of the draw: false when the problem of the level cannot be made from it.
bool investmentAttempt()
{
    // The order matters: X(0) is the sum of the two amounts, and pct3 divides the total interest
    // AMT0 by that sum. With 500 at 6% and 300 at 8%, X(0) is 800 and the interest 30 + 24 = 54.
    ch08::drawAmounts();
    X(0) = X(1) + X(2);
    ch08::drawRatesWithWholeTotal();
    pct3 = AMT0 / X(0);
    // Level 2 asks for the rate of the total and level 7 quotes it and multiplies by it, so both
    // need a whole percent: 500 at 6% and 300 at 14% earn 72 on 800, which is 9%. Equal amounts
    // are refused as well, since the rate would then be the plain average of the two rates.
    if ((level == 2 || level == 7) && (!ch08::totalIsWholePercent() || X(1) == X(2))) return false;
    Percent();
    ch08::frame(P1);
    ch08::frame(P2);
    ch08::frame(P3);
    if (level == 4) {
        // The difference of the two interests is taken in hundredths of a dollar, so it stays
        // exact, and in 64 bits, so the products cannot overflow. For 500 at 6% and 300 at 8% it
        // is 3000 - 2400 = 600, giving amt3 = 6 and the wording " is 6 MORE than ".
        const std::int64_t difference = static_cast<std::int64_t>(X(1)) * ch08::firstPercent() -
                                        static_cast<std::int64_t>(X(2)) * ch08::secondPercent();
        // A difference that is not whole dollars rejects the draw, because the problem text and
        // the equation both quote amt3 as a whole number.
        if (difference % 100 != 0) return false;
        amt3 = static_cast<std::int32_t>(difference / 100);
        if (amt3 == 0)
            es = " is the same as";
        else
            es = " is" + n(std::abs(amt3)) + (amt3 > 0 ? " MORE than " : " LESS than ");
    } else if (level == 5) {
        // Here es describes the second amount against the first, so its sense is the reverse of
        // level 4: a positive X(3) means LESS. With 500 and 300, X(3) is 200 and the second amount
        // is 200 LESS. A zero difference is rejected, as neither word would fit.
        X(3) = X(1) - X(2);
        if (X(3) == 0) return false;
        es = X(3) > 0 ? " LESS " : " MORE ";
    } else if (level == 8) {
        // The first share must be a whole percent; the second is then whole too, being 100 minus
        // the first. For 300 out of 1200, 30000 / 1200 leaves no remainder, so pct8 is 0.25 and
        // pct9 is 0.75.
        if (100 * X(1) % X(0) != 0 || X(1) == X(2)) return false;
        pct8 = static_cast<double>(X(1)) / X(0);
        pct9 = static_cast<double>(X(2)) / X(0);
    }
    // Only a true result ends the redraw, so the fields set on the way to a rejected pass are
    // overwritten by the next one.
    return true;
}

// The integer division drops a remainder. It is exact at level 8, the one level that calls this,
// because the draw has checked that the share is whole.
std::string sharePercent(std::int32_t amount) { return n(100 * amount / X(0)) + "%"; }

// Needs an accepted draw, since it reads the amounts, the rates and the es, amt3, pct8 and pct9
// left by it. Besides the text and the answer it leaves EQuation, and at level 2 altANS, which the
// worked solution prints later.
void writeProblem()
{
    const std::string twoAmounts = filtered(n(X(1)) + "," + n(X(2)));
    switch (level) {
    case 1:
    case 2:
        PROBLEM = "A student invests $" + n(X(1)) + " at " + P1 + "and $" + n(X(2)) + " at" + P2;
        // Levels 1 and 2 share this left side. Level 1 ends at "=x", the total interest; level 2
        // makes x a rate and appends the sum as its factor below, which is why the filter runs
        // after the branch.
        EQuation = rate1 + "(" + n(X(1)) + ")+" + rate2 + "(" + n(X(2)) + ")" + "=x";
        if (level == 1) {
            PROBLEM += ". Find the total annual interest.";
            ANS = CPT = filtered(n(AMT0));
            CPTval = "yes";
        } else {
            PROBLEM += ". Find the rate he gets for the total of both investments.";
            ANS = CPT = filtered(P3);
            // The same rate as a decimal, 0.09 beside 9%. The worked solution reaches this form
            // first and then turns it into the percent.
            altANS = altCPT = filtered(n(pct3));
            EQuation += "(" + n(X(0)) + ")";
        }
        EQuation = filtered(EQuation);
        break;
    case 3:
    case 4:
        PROBLEM = "A man invests $" + n(X(0)) + " part at " + P1 + " and the rest at" + P2;
        if (level == 3) {
            PROBLEM += " If the total annual interest is $" + n(AMT0);
            EQuation = signedOut(rate1 + "x+" + rate2 + "(" + n(X(0)) + "-x)=" + n(AMT0));
        } else {
            PROBLEM += " If the interest at" + P1 + es + " the interest at" + P2;
            // With x at the first rate and X(0) - x at the second, the first interest equals the
            // second plus amt3. A negative amt3 carries its own minus into the equation, so MORE
            // and LESS need no separate cases.
            EQuation = signedOut(rate1 + "x=" + rate2 + "(" + n(X(0)) + "-x)" + n(amt3));
        }
        PROBLEM += ", how much was invested at each rate?";
        ANS = CPT = twoAmounts;
        break;
    case 5:
        PROBLEM = "A man invests some money at" + P1 + "and another amount $" + n(std::abs(X(3))) + es +
                  " than the first at" + P2 + "If the total annual interest is $" + n(AMT0) +
                  ", how much was invested at each rate?";
        ANS = CPT = twoAmounts;
        // The second amount is x - X(3), hence the negated number. For 500 and 300 it reads x-200;
        // if the second amount is the larger, the sign turns to plus.
        EQuation = signedOut(rate1 + "x+" + rate2 + "(x" + n(-X(3)) + ")=" + n(AMT0));
        break;
    case 6:
        PROBLEM = "A man invests $" + n(X(1)) + " at" + P1 + ". How much should he invest " + " at" + P2 + "so that " +
                  " the total annual interest will be $" + n(AMT0);
        ANS = CPT = filtered(n(X(2)));
        EQuation = signedOut(rate1 + "(" + n(X(1)) + ")+" + rate2 + "x=" + n(AMT0));
        break;
    case 7:
        PROBLEM = "A man invests $" + n(X(1)) + " at" + P1 + ". How much should he invest at" + P2 +
                  "so that the total annual interest will be" + P3 + "of his total investments.";
        ANS = CPT = filtered(n(X(2)));
        // The total earns the third rate on both amounts together, so the unknown appears on both
        // sides and has to be collected in the solution.
        EQuation = signedOut(rate1 + "(" + n(X(1)) + ")+" + rate2 + "x=" + rate3 + "(" + n(X(1)) + "+x)");
        break;
    default:
        PROBLEM = "A man invests " + sharePercent(X(1)) + " of his money at" + P1 + "and the rest at" + P2 +
                  " Find the amount invested at each % " + "if the total annual interest is $" + n(AMT0);
        ANS = CPT = twoAmounts;
        // x is the whole sum here, not one of the two amounts. Each share multiplies x first and
        // the rate multiplies the result.
        EQuation = signedOut(rate1 + "(" + n(pct8) + "x)+" + rate2 + "(" + n(pct9) + "x)=" + n(AMT0));
        break;
    }
}

// --- The worked solution ----------------------------------------------------------------------

// Both rates as percents, and their products with the amounts, in whole numbers.
std::int32_t r1() { return ch08::firstPercent(); }
std::int32_t r2() { return ch08::secondPercent(); }
std::int32_t r3() { return ch08::totalPercent(); }
// The right side of an equation once it has been multiplied by 100. The cast loses nothing because
// the total interest is drawn whole.
std::int32_t total100() { return static_cast<std::int32_t>(AMT0) * 100; }

// The coefficient line, the division line unless the coefficient is 1, and the answer line
// "x=" {Q2 / Q1} followed by `after`; returns the answer line.
std::string solvedLines(const std::string& after)
{
    // Q1 is the coefficient of x and Q2 the right side, both in hundredths; the caller must set
    // them before the call, and Q1 must not be zero. The quotient is taken in floating point, and
    // two negative values still give a positive amount: -1000 / -2 is 500.
    printLine(signedOut(n(Q1) + "x=" + n(Q2)));
    if (Q1 != 1) printLine(signedOut("x=" + n(Q2) + "\\" + n(Q1)));
    const std::string answer = filtered("x=" + n(static_cast<double>(Q2) / Q1)) + after;
    printLine(answer);
    return answer;
}

void ratesAsDecimals()
{
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    explain(" The 2 rates written as decimals are:" + rate1 + " and " + rate2);
}

void multiplyAndSolve()
{
    explain(" Multiply the equation by 100 and solve the equation for x.");
}

// Levels 1 and 2: both investments given.
void bothInvestments()
{
    cell(1, 0, "at " + P1);
    cell(2, 0, "at " + P2);
    ratesAsDecimals();
    p = filtered(n(X(1)));
    Q = filtered(n(X(2)));
    cell(1, 2, p);
    cell(2, 2, Q);
    cell(3, 2, n(X(0)));
    explain(" The 2 amounts of  money and their total are " + p + ", " + Q + " and" + n(X(0)));
    cell(1, 3, rate1 + "(" + p + ")");
    cell(2, 3, rate2 + "(" + Q + ")");
    explain(" Multiply: Rate X Principal = Interest");
    // Level 1 puts the unknown in the interest total and returns early. Level 2 continues below
    // with the unknown in the rate total instead.
    if (level == 1) {
        cell(3, 3, "x");
        explain(" The missing amount is the total amount of interest.. Call this amount x");
        printLine(EQuation);
        explain(" Write the equation. Add the 2 interests to get the total interest");
        // The found total replaces the x in the table once the equation has been explained.
        cell(3, 3, n(AMT0));
        printLine(signedOut(n(ch08::partOf(X(1), r1())) + n(ch08::partOf(X(2), r2())) + "=x"));
        printLine(n(AMT0) + "=x");
        explain(" Solve the equation for the total interest.");
        return;
    }
    cell(3, 1, "x");
    explain(" The missing amount is the percent for the total of both investments.. Call this amount x");
    // The interest of the totals row is its rate times its principal, so the unknown rate is
    // written as a factor of the sum.
    cell(3, 3, filtered("x(" + n(X(0)) + ")"));
    printLine(EQuation);
    explain(" Multiply across in the table. Write the equation. Add the 2 amounts of interest to get the total "
            "interest.");
    printLine(signedOut(n(r1()) + "(" + n(X(1)) + ")" + n(r2()) + "(" + n(X(2)) + ")=100x(" + n(X(0)) + ")"));
    explain(" Multiply the entire equation by 100.");
    // In hundredths, 500 at 6% and 300 at 14% give 3000 + 4200 = 7200. The sum of 800 becomes
    // 80000, and 7200 / 80000 is 0.09, shown as a decimal and then as a percent.
    const std::string sum = n(r2() * X(2) + r1() * X(1));
    printLine(signedOut(n(r1() * X(1)) + n(r2() * X(2)) + "=" + n(X(0) * 100) + "x"));
    printLine(signedOut(sum + "=" + n(X(0) * 100) + "x"));
    printLine(signedOut(sum + "\\" + n(X(0) * 100) + "=x"));
    printLine(altANS + "=x");
    printLine(ANS + "=x");
    explain(" Solve the equation for the rate he gets  for the total of both investments.");
}

// Steps 8 of levels 3 and 4: the rest computed beside the answer line, and the table refilled.
void restBesideAnswer()
{
    // The column and the height are both set before printing; otherwise these lines would follow
    // below the answer instead of standing beside it.
    CENTER = "tab2";
    pbY = pbY0;
    // p must still hold the expression for the rest, such as (800-x); the callers overwrite it
    // with an amount of money only after this. The line needs no sign handling, since the negated
    // amount supplies the minus.
    printLine(p + "=" + n(X(0)) + n(-X(1)));
    printLine("=" + n(X(2)) + " at" + P2);
    cell(1, 2, n(X(1)));
    cell(2, 2, n(X(2)));
    // The interests written with x are cleared now, and the callers fill in the money amounts
    // after announcing the check.
    cell(1, 3, "");
    cell(2, 3, "");
}

// Levels 3 and 4: a sum split into a part and the rest.
void partAndRest()
{
    ratesAsDecimals();
    cell(3, 2, n(X(0)));
    // Level 3 is given the total interest, so it goes into the table at once. Level 4 is given
    // only how the two interests compare, so its interest total is left out.
    if (level == 3) {
        cell(3, 3, ch08::moneyOf(AMT0));
        explain(" The total amount INVESTED is:" + n(X(0)) + "\r The total INTEREST is:" + n(AMT0));
    } else {
        explain(" The total amount INVESTED is:" + n(X(0)));
    }
    p = "(" + texts::bare(X(0)) + "-x)";
    cell(1, 0, "part");
    cell(2, 0, "the rest");
    cell(1, 2, "x");
    cell(2, 2, p);
    explain(" The key words in this problem are :PART and THE REST.\r Separate $" + n(X(0)) + " into 2 parts: x and " +
            p);
    cell(1, 3, rate1 + "x");
    cell(2, 3, rate2 + p);
    explain(" In the table, multiply across, to get the interests.");
    printLine(EQuation);
    if (level == 3) {
        explain(" The total interest is " + n(AMT0) + ". Write the equation.");
        printLine(signedOut(n(r1()) + "x" + n(r2()) + p + "=" + n(total100())));
        multiplyAndSolve();
        // Multiplying out r1 x + r2 (X(0) - x) = 100 times the total gives the coefficient r1 -
        // r2, which is nonzero because the rates differ. For 500 at 6% and 300 at 8%: Q1 = -2, Q2
        // = 5400 - 6400 = -1000, and x = 500.
        Q1 = r1() - r2();
        Q2 = total100() - r2() * X(0);
        printLine(signedOut(n(r1()) + "x" + n(r2() * X(0)) + n(-r2()) + "x=" + n(total100())));
        printLine(signedOut(n(r1()) + "x" + n(-r2()) + "x=" + n(total100()) + n(-r2() * X(0))));
        const std::string answer = solvedLines(" at" + P1);
        explain(" He invested " + answer + " Now, compute " + p + " the amount at " + P2);
        restBesideAnswer();
        explain(" Check both answers. Substitute into the table and check that the total interest is :$" + n(AMT0));
        // From here p and Q hold the two interests as money for the check, no longer an expression
        // in x.
        p = ch08::moneyOf(AMT8);
        cell(1, 3, p);
        Q = ch08::moneyOf(AMT9);
        cell(2, 3, Q);
        explain(" It checks ! The total interest is " + p + "+" + Q + " or " + n(AMT0));
        return;
    }
    explain(" The interest at" + P1 + es + " the interest at" + P2 + ". Write the equation.");
    printLine(signedOut(n(r1()) + "x=" + n(r2()) + "(" + n(X(0)) + "-x)" + n(amt3 * 100)));
    multiplyAndSolve();
    // The rest is on the right side this time, so moving its -r2 x across adds the rates. With 500
    // at 6%, 300 at 8% and amt3 = 6: Q1 = 14, Q2 = 6400 + 600 = 7000, and x = 500.
    Q1 = r2() + r1();
    Q2 = r2() * X(0) + amt3 * 100;
    printLine(signedOut(n(r1()) + "x=" + n(r2() * X(0)) + n(-r2()) + "x" + n(amt3 * 100)));
    printLine(signedOut(n(r1()) + "x" + n(r2()) + "x=" + n(r2() * X(0)) + n(amt3 * 100)));
    const std::string answer = solvedLines(" at " + P1);
    explain(" He invested " + answer + "  Now, compute " + p + " the amount at " + P2);
    restBesideAnswer();
    explain(" Check both answers. Substitute into the table and check that the interest at" + P1 + es +
            " the interest at" + P2);
    p = ch08::moneyOf(AMT8);
    cell(1, 3, p);
    Q = ch08::moneyOf(AMT9);
    cell(2, 3, Q);
    explain(" It checks !The interest at" + P1 + " or " + p + es + " the interest at " + P2 + "or " + Q);
}

// Level 5: two amounts that differ by a given sum.
void differingAmounts()
{
    ratesAsDecimals();
    cell(3, 3, ch08::moneyOf(AMT0));
    explain(" The total INTEREST is:" + n(AMT0));
    // The difference can have either sign, so a positive number needs an explicit plus inside the
    // parentheses: (x+200) or (x-200).
    p = texts::plusSigned("(x" + n(-X(3)) + ")");
    cell(1, 0, "first");
    cell(2, 0, "second");
    cell(1, 2, "x");
    cell(2, 2, p);
    explain(" The key words in this problem are :SOME and " + n(std::abs(X(3))) + es + "\r Call these unknowns: x and " +
            p);
    cell(1, 3, rate1 + "x");
    cell(2, 3, rate2 + p);
    explain(" In the table, multiply across, to get the interests.");
    printLine(EQuation);
    explain(" The total interest is " + n(AMT0) + ". Write the equation.");
    printLine(signedOut(n(r1()) + "x" + n(r2()) + p + "=" + n(total100())));
    multiplyAndSolve();
    // Both unknown terms are on the left, so the rates add, and the constant -r2 X(3) changes sign
    // when it moves right. For 500 at 6% and 300 at 8%: Q2 = 1600 + 5400 = 7000 over Q1 = 14 gives
    // 500.
    Q1 = r2() + r1();
    Q2 = r2() * X(3) + total100();
    printLine(signedOut(n(r1()) + "x" + n(r2()) + "x" + n(-r2() * X(3)) + "=" + n(total100())));
    printLine(signedOut(n(r1()) + "x" + n(r2()) + "x=" + n(total100()) + n(r2() * X(3))));
    solvedLines(" at" + P1);
    explain(" Now, compute " + p + " the amount at " + P2);
    CENTER = "tab2";
    pbY = pbY0;
    // Unlike the rest of a sum at levels 3 and 4, the number added here may be positive, so this
    // line goes through the sign step.
    printLine(signedOut(p + "=" + n(X(1)) + n(-X(3))));
    printLine("=" + n(X(2)) + " at" + P2);
    cell(1, 2, n(X(1)));
    cell(2, 2, n(X(2)));
    cell(1, 3, "");
    cell(2, 3, "");
    explain(" Check both answers. Substitute into the table and check that the total interest is :" + n(AMT0));
    cell(1, 3, ch08::moneyOf(AMT8));
    cell(2, 3, ch08::moneyOf(AMT9));
    explain(" Check !!!");
    explain(" Check !!!");
}

// Levels 6 and 7: the amount at the second rate.
void secondAmount()
{
    cell(1, 0, "first");
    cell(2, 0, "second");
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    if (level == 6) {
        explain(" The 2 rates written as decimals are:" + rate1 + " and " + rate2);
        cell(1, 2, n(X(1)));
        explain(" He invested " + n(X(1)) + " at " + P1);
        cell(3, 3, ch08::moneyOf(AMT0));
        explain(" The total INTEREST is:" + n(AMT0));
        cell(2, 2, "x");
        explain(" There is only one missing amount,  the amount at" + P2 + ". Call it x.");
    } else {
        // At level 7 the total has a rate of its own, so the totals row gets a rate and a
        // principal, and its interest is their product. Level 6 is given that interest directly.
        cell(3, 1, rate3);
        explain(" There are 3 rates in this problem:" + rate1 + "," + rate2 + " and " + rate3);
        cell(1, 2, n(X(1)));
        explain(" He invested " + n(X(1)) + " at " + rate1);
        cell(2, 2, "x");
        explain(" There is only one missing amount,  the amount at " + rate2 + ". Call it x.");
        Q = "(" + texts::bare(X(1)) + "+x)";
        cell(3, 2, Q);
        explain(" Add the 2 amounts to get the total amount invested:" + Q);
    }
    p = filtered(rate1 + "(" + n(X(1)) + ")");
    cell(1, 3, p);
    cell(2, 3, rate2 + "x");
    if (level == 6) {
        explain(" In the table, multiply across, to get the interests.");
        printLine(EQuation);
        explain(" The total interest is " + n(AMT0) + ". Write the equation.");
        printLine(signedOut(n(r1()) + "(" + n(X(1)) + ")" + n(r2()) + "x=" + n(total100())));
        multiplyAndSolve();
        // The first interest is known, so it is subtracted from the total, leaving one term in x.
        // For 500 at 6% and a total of 54 with the rest at 8%: 5400 - 3000 = 2400, and 2400 / 8 =
        // 300.
        Q1 = r2();
        Q2 = total100() - r1() * X(1);
        printLine(signedOut(n(r1() * X(1)) + n(r2()) + "x=" + n(total100())));
        printLine(signedOut(n(r2()) + "x=" + n(total100()) + n(-r1() * X(1))));
        const std::string answer = solvedLines(" at" + P2);
        explain(" " + answer);
        cell(1, 2, n(X(1)));
        cell(2, 2, n(X(2)));
        cell(1, 3, "");
        cell(2, 3, "");
        explain(" Check the answer. Substitute into the table and check that the total interest is :" + n(AMT0));
        cell(1, 3, ch08::moneyOf(AMT8));
        cell(2, 3, ch08::moneyOf(AMT9));
        explain(" Check !!!");
        return;
    }
    cell(3, 3, rate3 + Q);
    explain(" In the table, multiply across, to get the 3 interests.");
    printLine(EQuation);
    explain(" The total interest is " + rate3 + Q + ". Write the equation.");
    printLine(signedOut(n(r1()) + "(" + n(X(1)) + ")" + n(r2()) + "x=" + n(r3()) + Q));
    multiplyAndSolve();
    // Collecting x leaves r2 - r3 on the left and (r3 - r1) X(1) on the right. The total rate lies
    // strictly between two different rates on positive amounts, so Q1 is not zero. For 500 at 6%,
    // the rest at 14% and 9% overall: Q1 = 5, Q2 = 4500 - 3000 = 1500, and x = 300.
    Q1 = r2() - r3();
    Q2 = r3() * X(1) - r1() * X(1);
    printLine(signedOut(n(r1() * X(1)) + n(r2()) + "x=" + n(r3() * X(1)) + n(r3()) + "x"));
    printLine(signedOut(n(r2()) + "x" + n(-r3()) + "x=" + n(r3() * X(1)) + n(-r1() * X(1))));
    const std::string answer = solvedLines(" at" + P2);
    explain(" He should invest " + answer);
    CENTER = "tab2";
    pbY = pbY0;
    cell(1, 2, n(X(1)));
    cell(2, 2, n(X(2)));
    cell(3, 2, n(X(0)));
    cell(1, 3, "");
    cell(2, 3, "");
    cell(3, 3, "");
    explain(" Check the answer. Substitute into the table and check that the total interest is" + P3 +
            "of the total invested.");
    cell(1, 3, ch08::moneyOf(AMT8));
    cell(2, 3, ch08::moneyOf(AMT9));
    cell(3, 3, ch08::moneyOf(AMT0));
    // The check runs from the amounts back to the rate: 72 / 800 = 0.09, and the next line shows
    // it as the percent given in the problem.
    printLine(filtered(n(AMT0) + "\\" + n(X(0)) + "=" + n(AMT0 / X(0))));
    printLine(filtered("=" + P3));
    explain(" Divide the total interest by the total invested.");
}

// Level 8: both amounts from the share at the first rate.
void sharesOfTotal()
{
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    cell(3, 3, n(AMT0));
    explain(" The 2 rates and the total interest are given.");
    cell(1, 0, sharePercent(X(1)));
    cell(2, 0, sharePercent(X(2)));
    cell(3, 2, "x");
    explain(" Let x = the total amount invested.");
    p = filtered(n(pct8) + "x");
    cell(1, 2, p);
    Q = filtered(n(pct9) + "x");
    cell(2, 2, Q);
    explain(" Let " + p + "= the " + sharePercent(X(1)) + " invested at" + P1 + "\r Let " + Q + "= the rest or " +
            sharePercent(X(2)) + " invested at" + P2);
    cell(1, 3, rate1 + "(" + p + ")");
    cell(2, 3, rate2 + "(" + Q + ")");
    explain(" Multiply across to get the 2 interests.");
    printLine(EQuation);
    explain(" Write the equation. The sum of the 2 interests is=" + n(AMT0));
    // This plan keeps the decimals instead of multiplying by 100. With 25% of the money at 6% and
    // 75% at 8%, the coefficient is 0.015 + 0.06 = 0.075, and an interest of 90 gives x = 1200.
    const std::string coefficient = n(pct9 * pct2 + pct8 * pct1);
    printLine(signedOut(n(pct8 * pct1) + "x" + n(pct9 * pct2) + "x=" + n(AMT0)));
    printLine(signedOut(coefficient + "x=" + n(AMT0)));
    printLine(signedOut("x=" + n(AMT0) + "\\" + coefficient));
    // The result is printed from the drawn amounts, not from the quotient, so rounding in the
    // decimal coefficient cannot show up in it.
    printLine(filtered("x=" + n(X(2) + X(1)) + "`TOTAL`invested"));
    explain(" Solve the equation.");
    // x is the total, so two more lines are needed to reach the amounts asked for: 1200 times 0.25
    // is 300 and 1200 times 0.75 is 900.
    const double invested = X(2) + X(1);
    printLine("At " + P1 + n(pct8) + "(" + n(invested) + ")=" + n(invested * pct8));
    printLine("At " + P2 + n(pct9) + "(" + n(invested) + ")=" + n(invested * pct9));
    explain(" Multiply this amount by the 2 percents to get how much was invested at each rate.");
}

}  // namespace

void a803()
{
    steps::setLevels(8);
    // The draw is repeated until the level's conditions hold. The text is written afterwards, so
    // it is built once, from the accepted numbers.
    retryUntil(RedrawRule::keepAnswerRight, investmentAttempt);
    writeProblem();
    // The comma tells how many amounts are asked for: levels 3, 4, 5 and 8 join two with it, the
    // others have a single value. A number format with thousands separators would break this test.
    INSTRUCTIONS = ANS.find(',') != std::string::npos
                       ? "Solve for the missing amounts. Separate the 2 answers with a comma."
                       : "Solve for the missing amount.";
}

// Works from the values the draw and the problem text left in the shared state, so a803 must have
// run for the same level. The headings are common to all levels, and the plan for the level fills
// in the rest.
void howtoa803()
{
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setZOrder(0);
    cell(0, 1, " rate");
    cell(0, 2, " principal");
    cell(0, 3, " interest");
    cell(3, 0, "TOTALS");
    switch (level) {
    case 1:
    case 2: bothInvestments(); break;
    case 3:
    case 4: partAndRest(); break;
    case 5: differingAmounts(); break;
    case 6:
    case 7: secondAmount(); break;
    case 8: sharesOfTotal(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
