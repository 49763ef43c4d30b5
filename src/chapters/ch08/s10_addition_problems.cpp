// Section 8.10: word problems with two unknowns, solved by addition. Level 1 splits an investment
// between two rates, level 2 mixes two solutions (or alloys, seed or fibre mixes) of different
// strength, level 3 has a plane or a rower going with and against a wind or current. The answer is
// x,y. The worked solution lays the problem out in a table, writes the two equations, makes the
// y-terms opposites, adds the equations, solves for x and puts x back to find y.
#include <cstdint>
#include <numeric>
#include <string>

#include "boxes/solution_grid.h"
#include "chapters/ch08/ch08.h"
#include "chapters/ch08/rate_table.h"
#include "core/built_text.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch08::n;
using steps::explain;
using steps::printLine;
using texts::cleaned;
using texts::plusSigned;
using texts::signedClean;

// The mixtures of level 2: the mixture, the substance measured, the unit.
const char* const mixtureRecords[] = {"solution/acid/mL",     "solution/iodine/mL",   "drink/fruit juice/mL",
                                      "solution/salt/mL",     "alloy/gold/grams",     "alloy/silver/grams",
                                      "seed/rye grass/grams", "fiber/wool/ounces"};
// The journeys of level 3: the moving medium, the calm medium, the traveller, the base rate.
const char* const travelRecords[] = {"jetstream/air/plane flying/500", "wind/air/plane flying/100",
                                     "current/water/canoeist rowing/20", "current/water/man rowing/30"};

// Row 0 of the table holds the column headings and column 0 the row labels; rows 1 and 2 take the
// two parts of the problem and row 3 the totals.
void cell(std::int32_t row, std::int32_t column, const std::string& text) { wordGRIDp(row, column, text); }

// The fields of a record, split at its "/".
std::string field(const std::string& record, int index)
{
    // The index counts from 1: field 2 of "solution/acid/mL" starts at 9, stops at the "/" at 13
    // and gives "acid". The last field has no "/" after it and runs to the end. An index must not
    // pass the last field, because npos + 1 wraps to 0 and the search starts again at the first
    // one.
    std::size_t start = 0;
    for (int k = 1; k < index; ++k) start = record.find('/', start) + 1;
    const std::size_t end = record.find('/', start);
    return record.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Levels 1 and 2: two unequal amounts at two rates, with a whole total and a whole-percent rate of
// the total.
bool amountsAttempt()
{
    ch08::drawAmounts();
    X(0) = X(1) + X(2);
    ch08::drawRatesWithWholeTotal();
    // The rate of the whole is the total interest or substance over the total amount, so X(0) has
    // to be summed first: 30 out of 500 gives 0.06.
    pct3 = AMT0 / X(0);
    return ch08::totalIsWholePercent() && X(1) != X(2);
}

// The equations, the answer and the text are all built from one accepted draw. The shared values
// stay set afterwards, because percentSteps works from them and does not draw again.
void percentProblem()
{
    retryUntil(RedrawRule::keepAnswerRight, amountsAttempt);
    Percent();
    ch08::frame(P1);
    ch08::frame(P2);
    ch08::frame(P3);
    // Amounts of 200 and 300 at 5 and 8 percent give x+y=500 and, with the rates as decimals, a
    // right side of 10 + 24 = 34.
    EQuation1 = "x+y=" + n(X(0));
    EQuation2 = rate1 + "x+" + rate2 + "y=" + n(AMT0);
    ANS = CPT = cleaned(n(X(1)) + "," + n(X(2)));
    if (level == 1) {
        cell(0, 1, "rate");
        cell(0, 2, "principal");
        cell(0, 3, "interest");
        cell(3, 0, "totals");
        PROBLEM = "A man invests $" + n(X(0)) + " part at " + P1 + " and the rest at" + P2 +
                  " If the total annual interest is $" + n(AMT0) + ", how much was invested at each rate?";
        return;
    }
    // The limit has to match the number of entries in mixtureRecords, since TIPE - 1 is used
    // directly as the index.
    maxTIPE = 8;
    getTIPE();
    PREVtipe = TIPE;
    const std::string record = mixtureRecords[TIPE - 1];
    // The spaces around each word are part of the value: the sentence below joins the pieces
    // without adding its own. percentSteps uses the same three words for its labels.
    THING = " " + field(record, 1) + " ";
    KIND = " " + field(record, 2) + " ";
    UNIT = " " + field(record, 3) + " ";
    cell(0, 1, "percent");
    cell(0, 2, "amount");
    wordGRIDp(0, 3, KIND);
    cell(3, 0, "totals");
    PROBLEM = "How many" + UNIT + "of a " + P1 + KIND + THING + "and a" + P2 + KIND + THING + "must be mixed to " +
              "get " + n(X(0)) + UNIT + "of a " + P3 + THING;
    // Mixtures also keep the pair in reverse order; level 1 has already returned and sets only the
    // order x,y.
    altANS = altCPT = cleaned(n(X(2)) + "," + n(X(1)));
}

void travelProblem()
{
    // As with the mixtures, this limit has to match the number of entries in travelRecords.
    maxTIPE = 4;
    getTIPE();
    PREVtipe = TIPE;
    const std::string record = travelRecords[TIPE - 1];
    THING = " " + field(record, 1) + " ";
    KIND = " " + field(record, 2) + " ";
    UNIT = " " + field(record, 3);
    // The fourth field must be a number, or stoi throws. a0 is only a working value here;
    // multipliedPair later stores the summed x coefficient in it.
    a0 = std::stoi(field(record, 4));
    cell(0, 1, "rate");
    cell(0, 2, "time");
    cell(0, 3, "distance");
    cell(3, 0, "totals");
    // The calm rate lies from the base rate up to 49 percent above it: base 100 with a draw of 20
    // gives 120.
    AMT0 = a0 + a0 * randomWhole(0, 49) / 100;
    time1 = randomWhole(2, 6);
    // Equal times would give y-terms that are opposite from the start, such as 3y and -3y, and
    // travelSteps tells the student that they are not.
    redrawWhile(RedrawRule::keepAnswerRight, [] { time2 = randomWhole(2, 6); }, [] { return time2 == time1; });
    // The wind or current is an eighth of the calm rate, rounded down, so the rate against it
    // stays positive. From 120 comes 15, which makes 135 with it and 105 against it.
    AMT8 = static_cast<std::int32_t>(AMT0) / 8;
    AMT1 = static_cast<std::int32_t>(AMT0 + AMT8);
    AMT2 = static_cast<std::int32_t>(AMT0 - AMT8);
    // Times of 2 and 3 hours at those rates give 270 and 315 miles, so the equations are
    // 2(x+y)=270 and 3(x-y)=315.
    distance1 = time1 * AMT1;
    distance2 = time2 * AMT2;
    EQuation1 = n(time1) + "(x+y)=" + n(distance1);
    EQuation2 = n(time2) + "(x-y)=" + n(distance2);
    PROBLEM = "A " + UNIT + " with the " + THING + "goes " + n(distance1) + " miles in" + n(time1) + " hours and " +
              "against the " + THING + n(distance2) + " miles in " + n(time2) + " hours." + "Find the rate of the " +
              UNIT + " in calm " + KIND + " and find the rate of the " + THING + ".";
    // x is the calm rate and y the rate of the medium; the reverse order is kept as well.
    ANS = CPT = cleaned(n(AMT0) + "," + n(AMT8));
    altANS = altCPT = cleaned(n(AMT8) + "," + n(AMT0));
}

// --- The worked solution ----------------------------------------------------------------------

void at(const char* column, const std::string& text, bool colour = false)
{
    CENTER = column;
    printLine(text, 1, colour);
}

// The two equations after the multiplication, the y-terms in a colour span, the second one
// underlined for the addition.
void multipliedPair(std::int32_t m1, std::int32_t m2)
{
    p = plusSigned(n(m1 * c(1)) + "xR" + n(m1 * c(2)) + "yD=" + n(m1 * c(3)));
    Q = plusSigned(n(m2 * c(4)) + "xR" + n(m2 * c(5)) + "yD=" + n(m2 * c(6)));
    at("=tab1", p, true);
    // Set between the two prints so that the underline goes with the second equation, directly
    // above the sum.
    DoUnderLine = 1;
    at("=tab1", Q, true);
    // The column sums are left in shared variables for additionSteps, so this function has to run
    // first. With the right multipliers b0 comes to 0. For 6x+6y=810 and 6x-6y=630 the sums are
    // 12, 0 and 1440.
    a0 = m1 * c(1) + m2 * c(4);
    b0 = m1 * c(2) + m2 * c(5);
    c0 = m1 * c(3) + m2 * c(6);
}

// The equations added, x solved, and x put back into the first equation of the problem
// (c1 x + c2 y = X(0), with x = X(1)) to find y.
void additionSteps()
{
    explain(" Since the coefficients of the variable y are opposites, " "if we add the equations the y-terms will "
            "cancel.");
    at("=tab1", plusSigned(n(a0) + "xRX" + n(b0) + "D=" + n(c0)), true);
    explain(" The new equation only has x.");
    // a0 must not be 0. In levels 1 and 2 it is the first percent less the second, so the rates
    // have to differ; in level 3 it is a sum of two positive products. 1440 / 12 gives x=120.
    at("=tab1", plusSigned("x=" + n(static_cast<double>(c0) / a0)));
    explain(" Solve the new equation for x.");
    // c(1) and c(2) still hold the coefficients from before the multiplication, since
    // multipliedPair only reads them. With 2x+2y=270 and x=120 the rest is 30, and y=30/2=15.
    const std::int32_t x = X(1), rest = X(0) - c(1) * x;
    at("=tab2", signedClean(n(c(1)) + "x" + n(c(2)) + "y=" + n(X(0))));
    at("=tab2", signedClean(n(c(1)) + "(" + n(x) + ")" + n(c(2)) + "y=" + n(X(0))));
    at("=tab2", signedClean(n(c(2)) + "y=" + n(X(0)) + n(-c(1) * x)));
    at("=tab2", signedClean(n(c(2)) + "y=" + n(rest)));
    at("=tab2", signedClean("y=" + n(static_cast<double>(rest) / c(2))));
    explain(" Replace x with" + n(x) + " in the 1st ORIGINAL equation to solve for y.");
    // Moves back up so that the answer stands on the same row as the line for y.
    BACK1line();
    at("tab3", "=" + ANS);
    explain(" Write both answers separated by a comma.");
}

// Levels 1 and 2 share every step and differ only in wording. The table is filled in the order of
// the explanations: rates, totals, unknowns, then the products that lead to the second equation.
void percentSteps()
{
    const bool investment = level == 1;
    const std::string I = n(AMT0);
    if (investment) {
        cell(0, 1, "rate");
        cell(0, 2, "principal");
        cell(0, 3, "interest");
        cell(1, 0, "part");
        cell(2, 0, "the rest");
    } else {
        cell(0, 1, "percent");
        cell(0, 2, "amount");
        wordGRIDp(0, 3, KIND);
        cell(1, 0, P1 + KIND);
        cell(2, 0, P2 + KIND);
    }
    cell(3, 0, "totals");
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    explain(" The 2 rates written as decimals are:" + rate1 + " and " + rate2);
    cell(3, 2, n(X(0)));
    cell(3, 3, ch08::moneyOf(AMT0));
    explain(investment ? " The total amount INVESTED is:" + n(X(0)) + "\r The total INTEREST is:" + I
                       : " The total amount of " + UNIT + " is:" + n(X(0)) + "\r The total" + KIND + " is:" + I);
    cell(1, 2, "x");
    cell(2, 2, "y");
    explain(investment ? " Let x=amount invested at " + rate1 + "\r Let y=amount invested at " + rate2
                       : " Let x=amount of " + P1 + KIND + "\r Let y=amount of " + P2 + KIND);
    printLine(EQuation1);
    explain(investment ? " The 1st equation uses the TOTAL INVESTED." : " The 1st equation uses the TOTAL AMOUNT of " + UNIT);
    cell(1, 3, rate1 + "x");
    cell(2, 3, rate2 + "y");
    explain(investment ? std::string(" In the table, multiply across, to get the " "interests.")
                       : " In the table, multiply across, to get the " "amounts of " + KIND);
    explain(investment ? " The 2nd equation uses the TOTAL INTEREST." : " The 2nd equation uses the TOTAL AMOUNT of " + KIND);
    printLine(EQuation2);
    explain(investment ? " The total interest is " + I + ". Write the equation."
                       : " The total amount is of " + KIND + " is " + I + ". Write the equation.");
    skip1line();
    printLine(EQuation1);
    // c(4) and c(5) are whole percents already, so only the right side still has to be scaled:
    // 0.05x+0.08y=34 becomes 5x+8y=3400.
    c(6) = c(6) * 100;
    EQuation2 = signedClean(n(c(4)) + "x" + n(c(5)) + "y=" + n(c(6)));
    printLine(EQuation2);
    explain(" Multiply the 2nd equation by 100 to " "clear the decimals.");
    // Copies of the undecorated pair, because EQuation1 is overwritten below and both originals
    // are shown again beside the multiplied ones.
    EQuation3 = EQuation1;
    EQuation4 = EQuation2;
    explain(" The coefficients of the y-terms are NOT opposites.");
    // This works because the y coefficient of the first equation is 1. With 5x+8y=3400 the
    // multiplier is -8, which gives -8x-8y=-4000; the sum is -3x=-600 and x=200.
    X0 = -c(5);
    skip1line();
    EQuation1 = signedClean(n(X0 * c(1)) + "x" + n(X0 * c(2)) + "y=" + n(X0 * c(3)));
    printLine(EQuation1);
    printLine(EQuation2);
    explain(" Multiply the entire 1st equation by " + n(X0) + " to make the y-terms opposite.");
    // The box is emptied and the print position reset, so the addition starts at the top with room
    // for its steps.
    LFface->pbox.Cls();
    pbX = 0;
    pbY = 0;
    multipliedPair(X0, 1);
    // Back to the top row, so the original equations stand in a second column next to the
    // multiplied pair.
    pbY = 0;
    at("tab2.5", "Original equations");
    at("tab2.5", EQuation3);
    at("tab2.5", EQuation4);
    additionSteps();
    // The found amounts replace x and y, and the products are blanked until the student has been
    // asked to check them.
    cell(1, 2, n(X(1)));
    cell(2, 2, n(X(2)));
    cell(1, 3, "");
    cell(2, 3, "");
    explain(investment ? " Check both answers. Substitute into " "the table and check that the total " "interest is :$" + I
                       : " Check both answers. Substitute into " "the table and check that the total amount of " +
                             KIND + " is :" + I);
    // In these levels AMT8 and AMT9 are the two parts that make up AMT0; travelProblem uses AMT8
    // for the wind or current instead.
    p = ch08::moneyOf(AMT8);
    cell(1, 3, p);
    Q = ch08::moneyOf(AMT9);
    cell(2, 3, Q);
    explain(investment ? " It checks !" " The total interest is " + p + "+" + Q + " or " + I
                       : " It checks !" " The total amount of " + KIND + p + "+" + Q + " or " + I);
}

// The known times and distances go into the table first, then the rates x+y and x-y; rate times
// time across each row gives the two equations.
void travelSteps()
{
    cell(0, 1, "rate");
    cell(0, 2, "time");
    cell(0, 3, "distance");
    cell(3, 0, "totals");
    cell(1, 0, "with " + THING);
    cell(2, 0, "against " + THING);
    explain("");
    cell(1, 2, n(time1));
    cell(2, 2, n(time2));
    cell(1, 3, n(distance1));
    cell(2, 3, n(distance2));
    explain(" The 2 times and their distances are given.");
    explain(" Let x=the rate in calm " + KIND + "\r Let y= the rate of the " + THING);
    cell(1, 1, "x+y");
    cell(2, 1, "x-y");
    explain(" Therefore, the rate of the " + UNIT + " with (+) the " + THING + " is:x+y" + "\r And, the rate of the " +
            UNIT + " against (-) the " + THING + " is:x-y");
    printLine(EQuation1);
    explain(" The 1st equation uses the distance travelled " "with the " + THING);
    printLine(EQuation2);
    explain(" The 2nd equation uses the distance travelled " "against the " + THING);
    EQuation3 = signedClean(n(time1) + "x" + n(time1) + "y=" + n(distance1));
    EQuation4 = signedClean(n(time2) + "x" + n(-time2) + "y=" + n(distance2));
    skipHALFline();
    printLine(EQuation3);
    printLine(EQuation4);
    explain(" Clear equation of parentheses.");
    // These replace the six coefficients that howtoa810 set for the percent problems;
    // multipliedPair and additionSteps read them from here.
    c(1) = time1;
    c(2) = time1;
    c(3) = distance1;
    c(4) = time2;
    c(5) = -time2;
    c(6) = distance2;
    explain(" The coefficients of the y-terms are NOT opposites.");
    // The multipliers that make the y-terms opposite: each time over their common factor.
    const std::int32_t common = std::gcd(time1, time2);
    // Dividing by the common factor keeps the numbers small: times 4 and 6 give multipliers 3 and
    // 2, so the y-terms become 12y and -12y instead of 24y and -24y.
    N0 = time2 / common;
    D0 = time1 / common;
    X0 = N0;
    x1 = D0;
    explain(" Multiply the entire 1st equation by " + n(X0) + "\r Multiply the entire 2nd equation by " + n(x1));
    LFface->pbox.Cls();
    pbX = 0;
    pbY = 0;
    printLine(n(X0) + "(" + EQuation3 + ")");
    printLine(n(x1) + "(" + EQuation4 + ")");
    // additionSteps expects the right side of the first equation in X(0) and the value of x in
    // X(1), which travelProblem does not set.
    X(0) = distance1;
    X(1) = static_cast<std::int32_t>(AMT0);
    multipliedPair(X0, x1);
    explain(" The y-terms are now opposites.");
    additionSteps();
}

}  // namespace

void a810()
{
    steps::setLevels(3);
    if (level == 3)
        travelProblem();
    else
        percentProblem();
    INSTRUCTIONS = "Solve for both unknowns. Separate the 2 answers with a comma.";
}

void howtoa810()
{
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setZOrder(0);
    // The coefficients of x+y=total and of the percent equation. They are set afresh on each call,
    // so the multiplication of c(6) by 100 in percentSteps does not build up. travelSteps
    // overwrites all six.
    c(1) = 1;
    c(2) = 1;
    c(3) = X(0);
    c(4) = ch08::firstPercent();
    c(5) = ch08::secondPercent();
    c(6) = static_cast<std::int32_t>(AMT0);
    if (level == 1 || level == 2)
        percentSteps();
    else if (level == 3)
        travelSteps();
    steps::endSolution();
}

}  // namespace vovevez
