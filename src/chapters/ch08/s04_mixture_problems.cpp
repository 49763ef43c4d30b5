// Section 8.4: mixture word problems. Two parts of a substance at different whole percents are
// mixed (or, at level 7, water is evaporated from one); the levels ask for the amount of the
// ingredient, the percent of the mixture, the amounts of the parts, one part, a missing percent,
// the pure ingredient to add, the water to evaporate, or pure ingredient and water for a given
// mixture. Eight records (a mixture, its ingredient and the unit) are the problem types. The
// generator also writes the percent labels of the worked solution's table; the solution fills a
// percent-amount table, writes the equation, clears it of decimals and solves it.
#include <cstdint>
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

namespace vovevez {

namespace {

using ch08::n;
using steps::explain;
using steps::printLine;

std::string filtered(const std::string& text) { return texts::cleaned(text); }
// The text built here often sets two numbers side by side with no operator, as in "x" + n(30).
// This call makes the blank before a non-negative number into the plus, while a negative number
// brings its own minus.
std::string signedOut(const std::string& text) { return texts::signedClean(text); }

// Row 0 holds the headings, rows 1 and 2 the two parts and row 3 the mixture. Column 0 holds
// labels, column 1 the percent, column 2 the amount and column 3 the ingredient, so each row reads
// percent times amount.
void cell(std::int32_t row, std::int32_t column, const std::string& text) { wordGRIDp(row, column, text); }

// The order matters: a804 limits levels 7 and 8 to the first four records, the ones in mL, because
// those levels speak of water. A new liquid belongs among the first four, with the limit there
// raised to match.
const char* const kRecords[] = {"solution/acid/mL",    "solution/iodine/mL", "drink/fruit juice/mL",
                                "solution/salt/mL",    "alloy/gold/grams",   "alloy/silver/grams",
                                "seed/rye grass/grams", "fiber/wool/ounces"};

// THING, KIND and UNIT from the record s(TIPE), each framed by one blank on each side.
void readRecord()
{
    // Needs TIPE already drawn and a record with two slashes. For "drink/fruit juice/mL" the
    // slashes are at 5 and 17, so the middle field starts at 6 and has 17 - 5 - 1 = 11 characters.
    const std::string& record = s(TIPE);
    const std::size_t first = record.find('/');
    const std::size_t second = record.find('/', first + 1);
    THING = " " + record.substr(0, first) + " ";
    KIND = " " + record.substr(first + 1, second - first - 1) + " ";
    UNIT = " " + record.substr(second + 1) + " ";
}

// One pass of the draw: false when the amounts or the percent of the mixture do not suit.
bool mixtureAttempt()
{
    ch08::drawAmounts();
    // At level 7 less water must leave than there was solution. The test holds at level 8 too,
    // where it makes the pure ingredient outweigh the water, so that mixture is above 50 percent.
    if (level >= 7 && X(2) >= X(1)) return false;
    // X(0) is the amount of the finished mixture: the parts added, or at level 7 what is left once
    // the water X(2) is gone.
    X(0) = level == 7 ? X(1) - X(2) : X(1) + X(2);
    ch08::RateRule rule;
    // A pure ingredient is a part at 100 percent and water a part at 0 percent, so levels 6 to 8
    // run through the same draw as the others. At level 7 the second part is also taken away
    // instead of added.
    if (level == 6 || level == 8) rule.fixedFirst = 100;
    if (level == 7 || level == 8) rule.fixedSecond = 0;
    rule.subtracted = level == 7;
    ch08::drawRatesWithWholeTotal(rule);
    // The mixture's rate as a fraction. With 20 mL at 30 percent and 30 mL at 50 percent, AMT0 is
    // 6 + 15 = 21 and X(0) is 50, which gives 0.42.
    pct3 = AMT0 / X(0);
    if (!ch08::totalIsWholePercent() || X(1) == X(2)) return false;
    // Evaporating must leave a mixture below 100 percent: the water taken away is less than the
    // water the solution holds.
    if (level == 7 && AMT0 >= X(0)) return false;
    return true;
}

// The comma is more than punctuation: a804 looks for it in ANS to choose the instruction that asks
// for two answers.
std::string twoAmounts(std::int32_t first, std::int32_t second) { return filtered(n(first) + "," + n(second)); }

// Needs the finished draw, the rates as decimal text and P1 to P3 already framed, since the
// sentences are joined without blanks around the percents. The answers set here are printed again
// by the solution methods, so their form matters there as well.
void writeProblem()
{
    // Shared opening of levels 1 and 2, the two that give both parts in full.
    const std::string mixes = "A student mixes " + n(X(1)) + UNIT + "of a" + THING + " which is" + P1 + KIND + " with" +
                              n(X(2)) + UNIT + "of another which is" + P2 + KIND;
    switch (level) {
    case 1:
        PROBLEM = mixes + ". Find the total amount of " + KIND + " in the mixture.";
        ANS = CPT = filtered(n(AMT0));
        EQuation = filtered(rate1 + "(" + n(X(1)) + ")+" + rate2 + "(" + n(X(2)) + ")" + "=x");
        break;
    case 2:
        PROBLEM = mixes + ". Find the percent of " + KIND + " in the mixture.";
        // The percent is the main answer and the decimal fraction the alternate, for instance 42%
        // and .42. bothParts prints the two as its last lines, decimal first.
        ANS = CPT = filtered(P3);
        altANS = altCPT = filtered(n(pct3));
        EQuation = filtered(rate1 + "(" + n(X(1)) + ")+" + rate2 + "(" + n(X(2)) + ")" + "=x(" + n(X(1) + X(2)) + ")");
        break;
    case 3:
        PROBLEM = "How many" + UNIT + "of a " + P1 + KIND + THING + "and a" + P2 + KIND + THING + "must be mixed to " +
                  "get " + n(X(0)) + UNIT + "of a " + P3 + THING;
        // x is the first amount and X(0) - x the second, so one unknown covers both parts. The
        // alternate answer is the same pair in reverse order.
        EQuation = signedOut(rate1 + "x+" + rate2 + "(" + n(X(0)) + "-x)=" + rate3 + "(" + n(X(0)) + ")");
        ANS = CPT = twoAmounts(X(1), X(2));
        altANS = altCPT = twoAmounts(X(2), X(1));
        break;
    case 4:
        PROBLEM = "How many" + UNIT + "of a " + P1 + KIND + THING + "must be mixed with" + n(X(2)) + UNIT + "of a" + P2 +
                  KIND + THING + "to get a" + P3 + KIND + THING + ".";
        // The total is written as x plus the known amount, not as X(0), because X(0) would give
        // the answer away. The plus inside that bracket comes from signedOut.
        EQuation = signedOut(signedOut(rate1 + "x+" + rate2 + "(" + n(X(2)) + ")=" + rate3 + "(x" + n(X(2)) + ")"));
        ANS = CPT = filtered(n(X(1)));
        break;
    case 5:
        PROBLEM = n(X(1)) + UNIT + "of a" + P1 + KIND + THING + "is mixed with" + n(X(2)) + UNIT + "of another" + KIND +
                  THING + ". The resulting" + THING + "is" + P3 + KIND + THING + "." + "Find the percent of " + KIND +
                  " in the" + n(X(2)) + UNIT + "of" + THING;
        // Here x is a rate and not an amount, so it stands in front of the second amount. The
        // answer is the percent label, with its decimal form as the alternate.
        EQuation = signedOut(rate1 + "(" + n(X(1)) + ")" + "+x(" + n(X(2)) + ")=" + rate3 + "(" + n(X(1) + X(2)) + ")");
        ANS = CPT = filtered(P2);
        altANS = altCPT = filtered(rate2);
        break;
    case 6:
        PROBLEM = "How many" + UNIT + "of pure " + KIND + " must be mixed with" + n(X(2)) + UNIT + "of a" + P2 + KIND +
                  THING + "to get a" + P3 + KIND + THING + ".";
        // Same equation as level 4; only the rule in mixtureAttempt differs, which makes rate1
        // stand for 100 percent.
        EQuation = signedOut(signedOut(rate1 + "x+" + rate2 + "(" + n(X(2)) + ")=" + rate3 + "(x" + n(X(2)) + ")"));
        ANS = CPT = filtered(n(X(1)));
        break;
    case 7:
        PROBLEM = "How many" + UNIT + "of water " + "must be evaporated from" + n(X(1)) + UNIT + "of a" + P1 + KIND +
                  THING + "to get a" + P3 + KIND + THING + ".";
        // The water term is subtracted on the left and x is subtracted from the amount on the
        // right. As water is at 0 percent, the ingredient stays the same while the total shrinks.
        EQuation = signedOut(signedOut(rate1 + "(" + n(X(1)) + ")-" + rate2 + "x" + "=" + rate3 + "(" + n(X(1)) + "-x)"));
        ANS = CPT = filtered(n(X(2)));
        break;
    default:
        PROBLEM = "How many" + UNIT + "of pure " + KIND + " and how many" + UNIT + "of water must be mixed " + "to get" +
                  n(X(0)) + " of a" + P3 + KIND + THING + ".";
        // The two coefficients are written out as literals, so they must agree with the fixed 100
        // and 0 percent that mixtureAttempt sets for level 8.
        EQuation = signedOut(signedOut("1.00x +.00(" + n(X(0)) + "-x)" + "=" + rate3 + "(" + n(X(0)) + ")"));
        ANS = CPT = twoAmounts(X(1), X(2));
        altANS = altCPT = twoAmounts(X(2), X(1));
        break;
    }
}

// --- The worked solution ----------------------------------------------------------------------

std::int32_t r1() { return ch08::firstPercent(); }
std::int32_t r2() { return ch08::secondPercent(); }
std::int32_t r3() { return ch08::totalPercent(); }
// The cast comes before the multiplication and drops any fraction, so this relies on AMT0 being
// whole, as the draw requires. An AMT0 of 21 gives 2100.
std::int32_t total100() { return static_cast<std::int32_t>(AMT0) * 100; }

// The coefficient line and, unless the coefficient is 1, the division line.
void coefficientLines()
{
    // The caller sets Q1 and Q2 first. Both may be negative: -20 and -400 print "-20x=-400" and
    // then the division, where the backslash stands for the fraction bar.
    printLine(signedOut(n(Q1) + "x=" + n(Q2)));
    if (Q1 != 1) printLine(signedOut("x=" + n(Q2) + "\\" + n(Q1)));
}

// Called after the multiplied equation is printed and before its expanded lines.
void multiplyAndSolve() { explain(" Multiply the equation by 100 and solve the equation for x."); }

// The second column of the check: the percent of the mixture from its totals.
void percentCheck()
{
    // Runs after amountsForCheck, which has filled the amounts and cleared this column. In the
    // example of 21 in 50 the lines show the quotient 0.42 and then the label 42%.
    cell(1, 3, ch08::moneyOf(AMT8));
    cell(2, 3, ch08::moneyOf(AMT9));
    cell(3, 3, ch08::moneyOf(AMT0));
    printLine(signedOut(n(AMT0) + "\\" + n(X(0)) + "=" + n(AMT0 / X(0))));
    printLine(filtered("=" + P3));
    explain(" Divide the total " + KIND + " by the total amount.");
}

// The table refilled with the amounts, its ingredient column emptied, in a second column.
void amountsForCheck()
{
    CENTER = "tab3";
    // howtoa804 saved pbyLAST before the level's method printed anything, so the check starts
    // level with the first equation line and not below the last one.
    pbY = pbyLAST;
    cell(1, 2, n(X(1)));
    cell(2, 2, n(X(2)));
    cell(3, 2, n(X(0)));
    // The cells still hold products with x in them; percentCheck writes the solved amounts there.
    cell(1, 3, "");
    cell(2, 3, "");
    cell(3, 3, "");
    explain(" Check the answer. Substitute into the table and check that the mixture is" + P3 + KIND);
}

// Levels 1 and 2: both parts given.
void bothParts()
{
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    explain(" The 2 rates written as decimals are:" + rate1 + " and " + rate2);
    // p and Q keep the two amounts as cleaned text for the cells, the products and the explanation
    // below.
    p = filtered(n(X(1)));
    Q = filtered(n(X(2)));
    cell(1, 2, p);
    cell(2, 2, Q);
    cell(3, 2, n(X(0)));
    explain(" The 2 amounts of " + THING + "and their total are " + p + ", " + Q + " and" + n(X(0)));
    cell(1, 3, rate1 + "(" + p + ")");
    cell(2, 3, rate2 + "(" + Q + ")");
    explain(" Multiply: Percent X Amount = " + KIND);
    // Up to here the two levels share their steps. Level 1 puts x in the ingredient total and
    // returns; level 2 goes on with x in the percent column.
    if (level == 1) {
        cell(3, 3, "x");
        explain(" The missing amount is the total amount of " + KIND + ". Call this amount x");
        printLine(EQuation);
        explain(" Write the equation. Add the 2 amounts of " + KIND + " to get the total " + KIND);
        cell(3, 3, n(AMT0));
        // The two products are printed next to each other and signedOut supplies the plus, as in
        // 6+15=x.
        printLine(signedOut(n(ch08::partOf(X(1), r1())) + n(ch08::partOf(X(2), r2())) + "=x"));
        printLine(n(AMT0) + "=x");
        explain(" Solve the equation for the total " + KIND);
        return;
    }
    cell(3, 1, "x");
    explain(" The missing amount is the percent of the mixture.. Call this amount x");
    cell(3, 3, filtered("x(" + n(X(0)) + ")"));
    printLine(EQuation);
    explain(" Multiply across in the table. Write the equation. Add the 2 amounts of " + KIND + " to get the total " +
            KIND);
    // The rates turn into whole percents, but x is itself a decimal rate, so its side becomes
    // 100x. The example reads 30(20)+50(30)=100x(50).
    printLine(signedOut(n(r1()) + "(" + n(X(1)) + ")" + n(r2()) + "(" + n(X(2)) + ")=100x(" + n(X(0)) + ")"));
    explain(" Multiply the entire equation by 100.");
    const std::string sum = n(r2() * X(2) + r1() * X(1));
    // Continuing the example: 600+1500=5000x, then 2100=5000x, then the quotient, and last the
    // decimal and percent forms of the answer.
    printLine(signedOut(n(r1() * X(1)) + n(r2() * X(2)) + "=" + n(100 * X(0)) + "x"));
    printLine(signedOut(sum + "=" + n(100 * X(0)) + "x"));
    printLine(signedOut(sum + "\\" + n(100 * X(0)) + "=x"));
    printLine(altANS + "=x");
    printLine(ANS + "=x");
    explain(" Solve the equation for the percent of " + KIND + " in the mixture.");
}

// Levels 3 and 8: both amounts asked, a part and the rest of the mixture.
void partAndRest()
{
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    cell(3, 1, rate3);
    explain(" The 3 percents written as decimals are:" + rate1 + "," + rate2 + " and " + rate3);
    cell(3, 2, n(X(0)));
    explain(" The total amount in the mixture is:" + n(X(0)));
    // p holds the rest as text, such as "(50-x)", and is used in the table, the equations and the
    // explanations. It is given a new meaning in the check further down, so uses of the bracket
    // must stay above that.
    p = "(" + filtered(n(X(0))) + "-x)";
    cell(1, 0, "part");
    cell(2, 0, "the rest");
    cell(1, 2, "x");
    cell(2, 2, p);
    explain(" The key words IMPLIED in this problem are :PART at" + P1 + " and THE REST at" + P2 + "\r Separate " +
            n(X(0)) + " into 2 parts: x and " + p);
    Q = filtered(n(X(0)));
    cell(1, 3, rate1 + "x");
    cell(2, 3, rate2 + p);
    cell(3, 3, rate3 + "(" + Q + ")");
    explain(" In the table, multiply across, to get the amounts of " + KIND);
    printLine(EQuation);
    explain(" The total " + KIND + " is " + rate3 + "(" + Q + ")" + ". Write the equation.");
    printLine(signedOut(n(r1()) + "x" + n(r2()) + p + "=" + n(r3()) + "(" + Q + ")"));
    multiplyAndSolve();
    // The bracket is multiplied out, and n(-r2()) brings its own minus sign. With 30 and 50
    // percent making 50 mL at 42 percent: 30x+2500-50x=2100.
    printLine(signedOut(n(r1()) + "x" + n(r2() * X(0)) + n(-r2()) + "x=" + n(total100())));
    printLine(signedOut(n(r1()) + "x" + n(-r2()) + "x=" + n(total100()) + n(-r2() * X(0))));
    // Collects the x terms and the constants: Q1 = 30 - 50 = -20 and Q2 = 2100 - 2500 = -400, so x
    // = 20. The two percents must differ, or Q1 would be zero.
    Q1 = r1() - r2();
    Q2 = total100() - r2() * X(0);
    coefficientLines();
    v = filtered("x=" + n(static_cast<double>(Q2) / Q1)) + " at " + P1;
    const std::string answer = v;
    printLine(answer);
    explain(" He must use " + answer + " Now, compute " + p + " the amount at " + P2);
    // No sign cleaning is needed here, because n(-X(1)) supplies the minus: (50-x) = 50 - 20 = 30.
    printLine(p + "=" + n(X(0)) + n(-X(1)) + "=" + n(X(2)) + " at" + P2);
    cell(1, 2, n(X(1)));
    cell(2, 2, n(X(2)));
    cell(1, 3, "");
    cell(2, 3, "");
    explain(" Check both answers. Substitute into the table and check that the total " + KIND + " is " + n(AMT0) +
            " and that its percentage is" + P3);
    // From here p and Q are the ingredient amounts of the two parts, no longer the bracket and the
    // total.
    p = ch08::moneyOf(AMT8);
    Q = ch08::moneyOf(AMT9);
    cell(1, 3, p);
    cell(2, 3, Q);
    cell(3, 3, n(AMT0));
    explain(" The total " + KIND + " is " + p + "+" + Q + " or " + n(AMT0));
    CENTER = "tab3";
    pbY = pbyLAST;
    printLine(filtered("PERCENT=" + n(AMT0) + "\\" + n(X(0))));
    printLine("PERCENT=" + rate3);
    printLine("PERCENT=" + P3);
    explain(" To find the percentage of " + KIND + " in the mixture divide the total " + KIND + " by the total amount.");
}

// Levels 4 and 6: the amount of the first part, the second given.
void firstPart()
{
    cell(1, 0, "first");
    cell(2, 0, "second");
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    cell(3, 1, rate3);
    // Only level 6 adds the note on the pure ingredient; at level 4 the text is empty and the
    // rates follow directly.
    const std::string pure = level == 6 ? "Note that for pure" + KIND + " we use 100%" : "";
    explain(" There are 3 rates in this problem:" + pure + rate1 + "," + rate2 + " and " + rate3);
    cell(2, 2, n(X(2)));
    explain(" He uses " + n(X(2)) + " at " + rate2);
    cell(1, 2, "x");
    explain(" There is only one missing amount,  the amount at " + rate1 + ". Call it x.");
    // The plus is put in before the bracket goes round it, since Q is also shown in cells and
    // explanations that are not cleaned again.
    Q = "(" + signedOut("x" + n(X(2))) + ")";
    cell(3, 2, Q);
    explain(" Add the 2 amounts to get the total amount used:" + Q);
    p = filtered(rate2 + "(" + n(X(2)) + ")");
    cell(1, 3, rate1 + "x");
    cell(2, 3, p);
    cell(3, 3, rate3 + Q);
    explain(" In the table, multiply across, to get the 3 " + KIND);
    printLine(EQuation);
    explain(" The total " + KIND + " is " + rate3 + Q + ". Write the equation.");
    printLine(signedOut(n(r1()) + "x" + n(r2()) + "(" + n(X(2)) + ")" + "=" + n(r3()) + Q));
    multiplyAndSolve();
    // With 30 mL at 50 percent known and 42 percent wanted from a 30 percent part:
    // 30x+1500=42x+1260.
    printLine(signedOut(n(r1()) + "x" + n(r2() * X(2)) + "=" + n(r3()) + "x" + n(r3() * X(2))));
    printLine(signedOut(n(r1()) + "x" + n(-r3()) + "x" + "=" + n(r3() * X(2)) + n(-r2() * X(2))));
    // x stands on both sides, so its coefficient is the first percent less the mixture's: 30 - 42
    // = -12. The constants give 1260 - 1500 = -240, hence x = 20. Those two percents must differ.
    Q1 = r1() - r3();
    Q2 = r3() * X(2) - r2() * X(2);
    coefficientLines();
    v = filtered("x=" + n(static_cast<double>(Q2) / Q1)) + " at " + P1;
    const std::string answer = v;
    printLine(answer);
    explain(" He should use " + answer);
    // This must come before percentCheck, because it empties the ingredient column that
    // percentCheck fills.
    amountsForCheck();
    percentCheck();
}

// Level 5: the percent of the second part.
void secondPercentMissing()
{
    cell(1, 1, rate1);
    // The label stays a question mark because the second percent is the answer; a804 leaves that
    // row without its label for the same reason.
    cell(2, 0, "??%");
    cell(3, 1, rate3);
    explain(" The 2 rates written as decimals are:" + rate1 + " and " + rate3);
    p = filtered(n(X(1)));
    Q = filtered(n(X(2)));
    cell(1, 2, p);
    cell(2, 2, Q);
    cell(3, 2, n(X(0)));
    explain(" The 2 given amounts of " + THING + "and their total are " + p + ", " + Q + ". Add the 2 amounts of " +
            KIND + " to get the total of" + n(X(0)) + KIND);
    cell(2, 1, "x");
    explain(" The percent for the" + n(X(2)) + UNIT + "amount is missing. Call it x.");
    cell(1, 3, rate1 + "(" + p + ")");
    cell(2, 3, "x(" + Q + ")");
    cell(3, 3, rate3 + "(" + n(X(0)) + ")");
    explain(" Multiply: Percent X Amount = " + KIND);
    printLine(EQuation);
    explain(" Write the equation. The total " + KIND + " is the sum of its two components.");
    printLine(signedOut(n(r1()) + "(" + n(X(1)) + ")" + "+100x(" + n(X(2)) + ")=" + n(r3()) + "(" + n(X(0)) + ")"));
    explain(" Multiply the entire equation by 100.");
    // The ingredient the second part must supply, times 100. For 20 at 30 percent and 30 unknown
    // making 50 at 42 percent: 2100 - 600 = 1500, and 1500 over 3000 gives .50, or 50%.
    const std::int32_t right = r3() * X(0) - r1() * X(1);
    printLine(signedOut(n(r1() * X(1)) + n(100 * X(2)) + "x=" + n(r3() * X(0))));
    printLine(signedOut(n(100 * X(2)) + "x=" + n(r3() * X(0)) + n(-r1() * X(1))));
    printLine(signedOut(n(100 * X(2)) + "x=" + n(right)));
    printLine(signedOut("x=" + n(right) + "\\" + n(100 * X(2))));
    // The last two lines go into the second column, beside the start of the equation steps.
    CENTER = "tab3";
    pbY = pbyLAST;
    printLine("x=" + altANS);
    printLine("x=" + ANS);
    explain(" Solve the equation for the percent of " + KIND + " in the" + n(X(2)) + UNIT + KIND);
}

// Level 7: the water evaporated.
void waterEvaporated()
{
    cell(1, 0, "first");
    cell(2, 0, "water");
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    cell(3, 1, rate3);
    explain(" There are 3 rates in this problem:" + rate1 + "," + rate2 + " and " + rate3 + "Note that water is 0% " +
            KIND + " and since we are evaporating the water, we SUBTRACT the amount.");
    cell(1, 2, n(X(1)));
    explain(" He starts with" + n(X(1)) + " at " + rate1);
    cell(2, 2, "x");
    explain(" There is only one missing amount,  the amount of water at " + rate2 + ". Call it x.");
    Q = "(" + signedOut(n(X(1)) + "-x") + ")";
    cell(3, 2, Q);
    explain(" Subtract the 2 amounts to get the total amount used:" + Q);
    p = filtered(rate1 + "(" + n(X(1)) + ")");
    cell(1, 3, p);
    cell(2, 3, rate2 + "x");
    cell(3, 3, rate3 + Q);
    explain(" In the table, multiply across, to get the 3 " + KIND);
    printLine(EQuation);
    explain(" The total " + KIND + " is " + rate3 + Q + ". Write the equation.");
    // Printed once with the 0x term and once without, so the student sees why the water drops out.
    printLine(signedOut(n(r1()) + "(" + n(X(1)) + ")-0x" + "=" + n(r3()) + "(" + n(X(1)) + "-x)"));
    printLine(signedOut(n(r1()) + "(" + n(X(1)) + ")" + "=" + n(r3()) + "(" + n(X(1)) + "-x)"));
    explain(" Multiply the equation by 100 and solve the equation for x.NOTE that the middle term=0 and so it drops "
            "out.");
    // For 50 mL at 30 percent brought to 50 percent: 1500=2500-50x, so 50x = 2500 - 1500 = 1000
    // and x = 20. The value is positive because the mixture gets stronger.
    const std::int32_t right = r3() * X(1) - r1() * X(1);
    printLine(signedOut(n(r1() * X(1)) + "=" + n(r3() * X(1)) + n(-r3()) + "x"));
    printLine(signedOut(n(r3()) + "x" + "=" + n(r3() * X(1)) + n(-r1() * X(1))));
    printLine(signedOut(n(r3()) + "x" + "=" + n(right)));
    printLine(signedOut("x=" + n(right) + "\\" + n(r3())));
    printLine("x=" + ANS);
    explain(" He should evaporate " + n(X(2)) + UNIT + "of water.");
    amountsForCheck();
    percentCheck();
}

}  // namespace

// The order is fixed: the level limits the types, the type selects the record, and the draw must
// be accepted before labels and sentences are made from it.
void a804()
{
    CENTER = "no";
    steps::setLevels(8);
    for (std::int32_t record = 1; record <= 8; ++record) s(record) = kRecords[record - 1];
    maxTIPE = level > 6 ? 4 : 8;
    getTIPE();
    readRecord();
    retryUntil(RedrawRule::keepAnswerRight, mixtureAttempt);
    Percent();
    // The row labels are written before ch08::frame changes P1 to P3 for use inside sentences.
    wordGRIDp(1, 0, P1);
    // At level 5 the second percent is the question, so the mixture's percent is shown and the
    // second row is left alone.
    if (level == 5)
        wordGRIDp(3, 0, P3);
    else
        wordGRIDp(2, 0, P2);
    ch08::frame(P1);
    ch08::frame(P2);
    ch08::frame(P3);
    writeProblem();
    // Must follow writeProblem, which sets ANS. Levels 3 and 8 build theirs with twoAmounts and so
    // have the comma.
    INSTRUCTIONS = ANS.find(',') != std::string::npos
                       ? "Solve for the missing amounts. Separate the 2 answers with a comma."
                       : "Solve for the missing amount.";
}

// Works from the shared values a804 left behind, such as the amounts, rates, labels and answers,
// and draws nothing itself.
void howtoa804()
{
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setZOrder(0);
    cell(0, 1, " percent");
    cell(0, 2, " amount");
    wordGRIDp(0, 3, KIND);
    cell(3, 0, "TOTALS");
    // Keeps the print position from before the first line; the methods go back to it when they
    // open the second column.
    pbyLAST = static_cast<std::int16_t>(pbY);
    switch (level) {
    case 1:
    case 2: bothParts(); break;
    case 3:
    case 8: partAndRest(); break;
    case 4:
    case 6: firstPart(); break;
    case 5: secondPercentMissing(); break;
    case 7: waterEvaporated(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
