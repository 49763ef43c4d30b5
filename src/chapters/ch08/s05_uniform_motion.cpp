// Section 8.5: uniform motion word problems. One vehicle (from a table of six, each with its own
// rate unit and starting place) goes and returns, two vehicles move apart, towards each other or
// in the same direction, a second vehicle overtakes the first, or a vehicle makes a round trip
// over one route. Rates are whole multiples of the vehicle's unit, times whole hours or short
// decimals; a draw whose answer would be untidy is drawn again (the type with it). The worked
// solution fills a rate-time-distance table, writes the equation, solves it line by line and
// puts the solved values back into the table.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "boxes/solution_grid.h"
#include "chapters/ch08/ch08.h"
#include "chapters/ch08/rate_table.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using ch08::n;
using steps::explain;
using steps::printLine;

// FILTER alone; blank2PLUS then FILTER.
std::string filtered(const std::string& text) { return texts::cleaned(text); }
std::string signedOut(const std::string& text) { return texts::signedClean(text); }
// For numbers that are joined straight to other text or read back with Val, where the blanks from
// n would be in the way.
std::string digits(double value) { return texts::withoutBlanks(n(value)); }

// Row 0 holds the headings, rows 1 and 2 the two vehicles or trip parts and row 3 the totals.
// Columns 1 to 3 are rate, time and distance, so each row reads rate times time equals distance.
void cell(std::int32_t row, std::int32_t column, const std::string& text) { wordGRIDp(row, column, text); }

// Name, rate unit in mph and starting place, parted by commas. A rate is the unit times 1 to 5, so
// a train goes 20 to 100 mph and a jogger 1 to 5.
const char* const kVehicles[] = {"student,1,school", "car,10,garage",  "train,20,station",
                                 "plane,100,city",   "ship,50,port",   "jogger,1,park"};

// " 3 hrs " for 3 hours (times are at least 2, so always "hrs").
std::string hourPhrase(std::int32_t hours) { return " " + digits(hours) + " hr" + (hours > 1 ? "s" : "") + " "; }

// Takes time1 and time2 as they are at the call, so a level that changes time2 must do that first.
void hourPhrases()
{
    T1 = hourPhrase(time1);
    T2 = hourPhrase(time2);
}

// Used where the two distances add up to the total. It reads the current times, so it too must run
// after any change to time2.
void threeDistances()
{
    distance1 = AMT1 * time1;
    distance2 = AMT2 * time2;
    distance3 = distance1 + distance2;
}

// The whole number nearest to `value`, halves to the even one.
std::int32_t whole(double value) { return static_cast<std::int32_t>(platform::CLng(value)); }

void goAndReturn()
{
    maxTIPE = 2;
    getTIPE();
    // The total time is set before the type matters, because motionAttempt also divides by it when
    // it tests the average rate.
    time3 = time1 + time2;
    hourPhrases();
    threeDistances();
    PROBLEM = "A " + KIND + " goes " + T1 + "at " + n(AMT1) + " mph and returns on a different route for " + T2 + "at" +
              n(AMT2) + " mph";
    std::string end = "=x";
    if (TIPE == 1) {
        ANS = CPT = filtered(n(distance3));
        INSTRUCTIONS = "Find the total distance traveled.";
    } else {
        // The average is total distance over total time, not the mean of the two rates. At 20 mph
        // for 2 hours and 30 mph for 3 hours it is 130 / 5 = 26, while the mean would be 25.
        ANS = CPT = filtered(n(static_cast<double>(distance3) / time3));
        INSTRUCTIONS = "Find the average rate the " + KIND + " traveled for the total trip.";
        end = "=" + n(time3) + "x";
    }
    // Both operators are written out, so only blanks have to be removed. The right side is x for
    // the distance and, for the example above, 5x for the average rate.
    EQuation = texts::withoutBlanks(rate1 + "(" + n(time1) + ")+" + rate2 + "(" + n(time2) + ")" + end);
}

void twoVehicles()
{
    maxTIPE = 5;
    getTIPE();
    // Type 5 is one vehicle on a trip in two parts. It is handled first because it needs the
    // second time as drawn, which the other types replace with the first.
    if (TIPE == 5) {
        time8 = time1 + time2;
        hourPhrases();
        threeDistances();
        PROBLEM = "A" + KIND + " travels a total of " + n(distance3) +
                  " miles. The 1st part of the trip at the rate of" + n(AMT1) + " mph and the 2nd part at " + n(AMT2) +
                  " mph. The total time is " + n(time8) + " hours.";
        ANS = CPT = filtered(n(time1));
        // p is kept for twoPartsSolution, which shows the same text as the second time.
        p = filtered(n(time8) + "-x");
        // At 20 and 30 mph for 5 hours in total over 130 miles this reads 20x+30(5-x)=130, with x
        // = 2.
        EQuation = signedOut(n(AMT1) + "x" + n(AMT2) + "(" + p + ")=" + n(distance3));
        INSTRUCTIONS = "Find the time of the 1st part of the trip.";
        return;
    }
    // The vehicles leave together, so they share one time. This has to come before the phrases and
    // distances are worked out.
    time2 = time1;
    hourPhrases();
    threeDistances();
    if (TIPE <= 2) {
        // The sign is kept for the equation and the solution, while the sentence uses the size
        // with LESS or MORE. It is not zero, since motionAttempt redraws equal rates.
        amt3 = AMT2 - AMT1;
        es = " is" + n(std::abs(amt3)) + (amt3 < 0 ? " mph LESS than " : " mph MORE than ");
        // rateDifferenceSolution repeats this sentence from p when it introduces the second rate.
        p = "The rate of the 2nd " + KIND + es + "the 1st. ";
        if (TIPE == 1)
            PROBLEM = "Two" + KIND + "s leave the same " + PLACE + " at the " + "same time going in opposite directions. " +
                      p + " After" + T1 + "they are " + n(distance3) + " miles apart.";
        else
            PROBLEM = "Two " + KIND + "s " + n(distance3) + " miles apart leave at the same time " +
                      "going toward each other. " + p + "After" + T1 + "they meet. ";
        ANS = CPT = filtered(n(AMT1));
        INSTRUCTIONS = "Find the rate of the 1st" + KIND + ".";
        // For 30 and 20 mph over 3 hours, amt3 is -10 and the equation reads 3x+3(x-10)=150, which
        // gives x = 30.
        EQuation = signedOut(n(time1) + "x" + n(time2) + "(x" + n(amt3) + ")=" + n(distance3));
        return;
    }
    const std::string rates = "Their rates are " + n(AMT1) + " mph and " + n(AMT2) + " mph";
    // Both remaining types ask for the time and share one equation. Moving apart, the distance
    // belongs to the question; moving together, it is part of the situation.
    if (TIPE == 3) {
        PROBLEM = "Two" + KIND + "s leave the same " + PLACE + " at the " + "same time going in opposite directions. " +
                  rates + ". ";
        INSTRUCTIONS = "In how many hours will they be" + n(distance3) + " miles apart.";
    } else {
        PROBLEM = "Two" + KIND + "s " + n(distance3) + " miles apart leave at the same time " +
                  "going toward each other. " + rates + ".";
        INSTRUCTIONS = "In how many hours will they meet.";
    }
    ANS = CPT = filtered(n(time1));
    EQuation = signedOut(n(AMT1) + "x" + n(AMT2) + "x=" + n(distance3));
}

// False when the clock hour of type 3 would not be whole.
bool overtaking()
{
    // time9 is how long the second vehicle needs and time1 how long the first has been under way,
    // so the difference is the head start. It is positive because motionAttempt puts the slower
    // rate first.
    time8 = time1 - time9;
    hourPhrases();
    maxTIPE = 3;
    getTIPE();
    distance1 = AMT1 * time1;
    // Both have covered the same miles, but time9 comes from a division and may be slightly off,
    // so the product is rounded and not cut.
    distance2 = whole(AMT2 * time9);
    PROBLEM = "At 1 pm a" + KIND + " leaves a " + PLACE + " at the " + "rate of" + n(AMT1) + " mph. " + n(time8) +
              " hours later, a 2nd" + KIND + " leaves the same " + PLACE + " going in the " + "same direction at " +
              n(AMT2) + " mph.";
    // At 20 and 40 mph with a head start of 2 hours: 20(x+2)=40x, so x = 2.
    EQuation = signedOut(n(AMT1) + "(x" + n(time8) + ")=" + n(AMT2) + "x");
    switch (TIPE) {
    case 1:
        ANS = CPT = filtered(n(time9));
        INSTRUCTIONS = "After how many hours will the 2nd" + KIND + " overtake the 1st?";
        break;
    case 2:
        ANS = CPT = filtered(n(distance1));
        INSTRUCTIONS = "When the 2nd " + KIND + " overtakes the 1st, " + "how many miles from the start will each " +
                       KIND + " have travelled?";
        break;
    default:
        // With time1 = 5 and time9 = 2.5 the second vehicle would leave at 3.5pm, which is no
        // clock time. Types 1 and 2 accept such hours.
        if (time9 != static_cast<double>(whole(time9))) return false;
        // Counts from the 1 pm start. The sum equals 1 + time1, so with times of 2 to 6 hours it
        // lies between 3 and 7 and stays in the afternoon.
        ANS = CPT = filtered(n(1 + time9 + time8));
        ALT(1) = ANS + "pm";
        INSTRUCTIONS = "At what time will the 2nd" + KIND + " overtake the 1st?";
        break;
    }
    return true;
}

// False when the type asks for the other side of "twice".
bool twiceTheFirst()
{
    maxTIPE = 2;
    getTIPE();
    // How far the second rate lies from twice the first. At 20 and 50 mph it is 10, at 20 and 30
    // mph it is -10.
    amt3 = AMT2 - 2 * AMT1;
    // Type 1 takes "less than twice" and type 2 "more than twice"; exactly twice suits both. A
    // mismatch discards the whole draw.
    if ((TIPE == 1 && amt3 > 0) || (TIPE == 2 && amt3 < 0)) return false;
    // Replaces the numeric text from motionAttempt with an expression in x, such as "(2x+10)",
    // which the solution reuses. When amt3 is zero the constant is left out, so no "+0" appears.
    rate2 = "(" + signedOut("2x" + (amt3 != 0 ? n(amt3) : std::string())) + ")";
    es = amt3 > 0 ? n(std::abs(amt3)) + " mph MORE than " : amt3 < 0 ? n(std::abs(amt3)) + " mph LESS than " : "";
    p = "The rate of the 2nd" + KIND + " is " + es + " twice the 1st. ";
    time2 = time1;
    hourPhrases();
    distance1 = AMT1 * time1;
    distance2 = AMT2 * time2;
    // The lead of the second vehicle. It is positive because the rates were put in rising order.
    distance3 = distance2 - distance1;
    w = " is" + n(distance3) + " miles ahead of ";
    // The solution prints and explains from this sentence, so Q has to keep it until then.
    Q = " the 2nd" + KIND + w + "the 1st. ";
    PROBLEM = "Two" + KIND + "s leave the same " + PLACE + " at the " + "same time going in the same direction. " + p +
              "After" + T1 + Q;
    ANS = CPT = filtered(n(AMT1));
    INSTRUCTIONS = "Find the rate of the 1st" + KIND + ".";
    EQuation = signedOut(n(time2) + "(2x" + (amt3 != 0 ? n(amt3) : std::string()) + ")R=D" + n(time1) + "x" +
                         n(distance3));
    return true;
}

void roundTrip()
{
    maxTIPE = 3;
    getTIPE();
    // The return takes time9 hours at the faster rate. At 20 mph for 4 hours and back at 40 mph,
    // time9 is 2 and the whole trip 6 hours.
    time8 = time1 + time9;
    hourPhrases();
    distance1 = AMT1 * time1;
    // Rounded for the same reason as in overtaking: the product should equal the distance out, but
    // time9 is a quotient.
    distance2 = whole(AMT2 * time9);
    PROBLEM = "A" + KIND + " leaves a " + PLACE + " at the " + "rate of" + n(AMT1) + " mph and returns " +
              "over the same route at " + n(AMT2) + " mph. The total time is " + n(time8) + " hours.";
    // The equation has x as the time going whichever type is drawn, so type 2 is answered by x
    // itself, while types 1 and 3 need one more step in the solution.
    switch (TIPE) {
    case 1:
        ANS = CPT = filtered(n(distance1));
        INSTRUCTIONS = "How many miles did the " + KIND + " travel " + "before returning?";
        break;
    case 2:
        ANS = CPT = filtered(n(time1));
        INSTRUCTIONS = "How many hours was the first part of the trip?";
        break;
    default:
        ANS = CPT = filtered(n(time9));
        INSTRUCTIONS = "How many hours was the return part of the trip?";
        break;
    }
    // The distances out and back are equal: 20x=40(6-x) in the example, so x = 4.
    EQuation = signedOut(n(AMT1) + "x=" + n(AMT2) + "(" + n(time8) + "-x)");
}

// One pass of the draw: the rates and times, then the level's problem; false starts a new pass.
bool motionAttempt(std::int32_t unit)
{
    AMT1 = unit * randomWhole(1, 5);
    // Equal rates would make the rate difference zero, and with it the divisor in several
    // solutions; an overtaking would not happen at all.
    redrawWhile(
        RedrawRule::keepAnswerRight, [&] { AMT2 = unit * randomWhole(1, 5); }, [] { return AMT2 == AMT1; });
    time1 = randomWhole(2, 6);
    time2 = randomWhole(2, 6);
    if (level >= 3) {
        // From level 3 on the first rate is the slower one. The head start, the lead and the
        // shorter return time all rest on this order.
        if (AMT1 > AMT2) SWAP(AMT2, AMT1);
        // The time the second rate needs for the distance of the first. The cast comes first so
        // that the division keeps its fraction.
        time9 = static_cast<double>(AMT1) * time1 / AMT2;
        // Keeps short values only: 20 * 5 / 40 = 2.5 passes, while 20 * 5 / 30 = 3.333... is too
        // long and the draw starts over.
        if (filtered(n(time9)).size() > 4) return false;
    }
    // Set before the level's method runs, because twiceTheFirst puts its own expression into
    // rate2.
    rate1 = digits(AMT1);
    rate2 = digits(AMT2);
    switch (level) {
    case 1:
        // Runs before the test, since it sets the type, the distance and the time tested. For 130
        // miles in 5 hours, 13000 divides by 5; for 100 miles in 6 hours, 10000 leaves a remainder
        // and the draw is repeated.
        goAndReturn();
        // The average rate has at most two decimals.
        return TIPE == 1 || static_cast<std::int64_t>(distance3) * 100 % time3 == 0;
    case 2: twoVehicles(); return true;
    case 3: return overtaking();
    case 4: return twiceTheFirst();
    default: roundTrip(); return true;
    }
}

// --- The worked solution ----------------------------------------------------------------------

void goAndReturnSolution()
{
    cell(1, 0, "goes");
    cell(2, 0, "returns");
    cell(1, 1, rate1);
    cell(2, 1, rate2);
    cell(1, 2, n(time1));
    cell(2, 2, n(time2));
    explain(" The rates and times for both parts of the trip are given.");
    // The rates are still plain numbers in text at level 1, so Val can read them back.
    cell(1, 3, digits(platform::Val(rate1) * time1));
    cell(2, 3, digits(platform::Val(rate2) * time2));
    explain(" Multiply across to get the distances.");
    // Used by the average type for the total row and the quotient.
    const std::int32_t sum = AMT2 * time2 + AMT1 * time1;
    if (TIPE == 1) {
        cell(3, 3, "x");
        explain(" Let x= the total distance.");
        printLine(signedOut(digits(AMT1 * time1) + "+" + digits(AMT2 * time2) + "=x"));
        explain(" Write the equation. The sum of the 2 distances = the TOTAL distance.");
        printLine(ANS + "=x");
        printLine("x=" + ANS + " miles.");
        explain(" Solve for the total distance.");
        return;
    }
    // For the average, x sits in the rate column of the totals row, and that row alone gives the
    // equation: rate = distance over time, as in 130\5.
    cell(3, 1, "x");
    explain(" Let x=the rate for the entire trip.");
    cell(3, 2, n(time3));
    explain(" Sum the times for the TOTAL time.");
    cell(3, 3, n(sum));
    explain(" Sum the distances for the TOTAL distance.");
    printLine("R=D\\T");
    explain(" Solve the basic RT=D equation for R.");
    printLine(filtered("x=" + n(sum) + "\\" + n(time3)));
    printLine("x=" + ANS);
    explain(" Solve for the rate for the entire trip.");
    printLine("x=" + ANS + " mph");
}

void rateDifferenceSolution()
{
    cell(1, 2, n(time1));
    cell(2, 2, n(time2));
    cell(3, 3, n(distance3));
    explain(" The times of each " + KIND + " as well as the total distance are given.");
    cell(1, 1, "x");
    explain(" Let x= the rate of the 1st " + KIND);
    // The sign comes from amt3, giving "(x-10)" or "(x+10)". Q is used in the table and in the
    // explanations down to the final check.
    Q = "(" + texts::plusSigned("x" + n(amt3)) + ")";
    cell(2, 1, Q);
    explain(" " + p + "\r" + " Let " + Q + "= the rate of the 2nd " + KIND);
    cell(1, 3, n(time1) + "x");
    cell(2, 3, n(time2) + Q);
    explain(" Multiply across to get the distances of each " + KIND);
    printLine(EQuation);
    explain(" Write the equation. The sum of the 2 distances = the TOTAL distance.");
    const std::int32_t both = time1 + time2;
    // The constant left when the bracket is multiplied out; it has the sign of amt3. For -10 mph
    // over 3 hours it is -30.
    const std::int32_t constant = amt3 * time2;
    // In the example: 3x+3x-30=150, then 6x-30=150, 6x=150+30, 6x=180 and x = 30. Moving the
    // constant is done by printing n(-constant), which shows the opposite sign.
    printLine(signedOut(n(time1) + "x" + n(time2) + "x" + n(constant) + "=" + n(distance3)));
    printLine(signedOut(n(both) + "x" + n(constant) + "=" + n(distance3)));
    printLine(signedOut(n(both) + "x=" + n(distance3) + n(-constant)));
    printLine(signedOut(n(both) + "x=" + n(distance3 - constant)));
    printLine(filtered("x=" + n(distance3 - constant) + "\\" + n(both)));
    printLine("x=" + ANS);
    steps::printBeside("`````1st " + KIND + " rate=" + ANS + " mph");
    explain(" Solve the equation.");
    // The solved rates and distances replace the expressions in x, so the student can check the
    // rows and the total.
    cell(1, 1, n(AMT1));
    cell(2, 1, n(AMT2));
    cell(1, 3, n(distance1));
    cell(2, 3, n(distance2));
    explain(" Replace x=" + ANS + " and " + Q + "=" + n(AMT2) + " in the table and check.");
}

void timeAskedSolution()
{
    cell(1, 1, n(AMT1));
    cell(2, 1, n(AMT2));
    cell(3, 3, n(distance3));
    explain(" The rates of each" + KIND + " and the total distance are given.");
    // The end of the question, used both to introduce x and in the closing sentence.
    Q = TIPE == 3 ? "be " + n(distance3) + " miles apart." : "meet";
    cell(1, 2, "x");
    cell(2, 2, "x");
    explain(" Let x = the time it takes them to " + Q + "Since, they leave at the same time we " +
            "use x for the time of each " + KIND + ".");
    cell(1, 3, n(AMT1) + "x");
    cell(2, 3, n(AMT2) + "x");
    explain(" Multiply across to get the distance of each" + KIND);
    printLine(EQuation);
    explain(" Write the equation. The total distance is the sum of the distances of each " + KIND);
    // The rates add because both vehicles work on the same distance at once: 30 + 20 gives 50x=150
    // and x = 3.
    printLine(signedOut(n(AMT1 + AMT2) + "x=" + n(distance3)));
    printLine(filtered("x=" + n(distance3) + "\\" + n(AMT1 + AMT2)));
    printLine(signedOut("x=" + ANS));
    explain(" Solve the equation.");
    explain(" After " + ANS + " hours the will " + Q);
    cell(1, 2, ANS);
    cell(2, 2, ANS);
    cell(1, 3, n(distance1));
    cell(2, 3, n(distance2));
    explain(" Replace x=" + ANS + " in the table and check.");
}

void twoPartsSolution()
{
    cell(1, 1, n(AMT1));
    cell(2, 1, n(AMT2));
    cell(3, 2, n(time8));
    cell(3, 3, n(distance3));
    explain(" The rates for each part of the trip as well as the total time and total distance are given.");
    cell(1, 2, "x");
    // p still holds the rest of the time from twoVehicles, for instance "5-x"; it must not be
    // changed between the two calls.
    cell(2, 2, p);
    explain(" Let x=the time of the first part and " + p + " the time of the rest of the trip.");
    cell(1, 3, n(AMT1) + "x");
    cell(2, 3, n(AMT2) + "(" + p + ")");
    explain(" Multiply across for the distances.");
    printLine(EQuation);
    explain(" The total distance is" + n(distance3) + ". Write the equation.");
    // Multiplied out for the example of 20 and 30 mph: 20x+150-30x=130. The next line brings 150
    // to the other side.
    printLine(signedOut(n(AMT1) + "x" + n(AMT2 * time8) + n(-AMT2) + "x=" + n(distance3)));
    printLine(signedOut(n(AMT1) + "x" + n(-AMT2) + "x=" + n(distance3) + n(-AMT2 * time8)));
    // X(1) and X(2) serve here as the coefficient and the constant. When the second rate is the
    // faster both are negative: -10x=-20, so x = 2.
    X(1) = AMT1 - AMT2;
    X(2) = whole(distance3 - AMT2 * time8);
    printLine(signedOut(n(X(1)) + "x=" + n(X(2))));
    printLine(filtered("x=" + n(X(2)) + "\\" + n(X(1))));
    printLine("x=" + ANS);
    explain(" Solve the equation for the time of the 1st part.");
}

void overtakingSolution()
{
    cell(1, 1, n(AMT1));
    cell(2, 1, n(AMT2));
    explain(" The rates of each " + KIND + " are given.");
    cell(2, 2, "x");
    explain(" Let x= the time it takes the 2nd " + KIND + " to overtake the 1st.");
    // Kept without brackets for the time cell and its explanation; the brackets are added
    // afterwards for the product with the rate.
    p = signedOut("x" + n(time8));
    cell(1, 2, p);
    explain(" Let" + p + "=the time of the 1st " + KIND + " since it left " + n(time8) + " hrs before it " +
            "travelled more time.");
    p = "(" + p + ")";
    cell(1, 3, n(AMT1) + p);
    cell(2, 3, n(AMT2) + "x");
    explain(" Multiply across for the distances.");
    printLine(EQuation);
    explain(" In an overtake problem the distances are equal.Write the equation.");
    // The miles the first vehicle covers before the second leaves. It is a double because the head
    // start may be a fraction, such as 2.5 hours at 20 mph for 50 miles.
    const double lead = AMT1 * time8;
    printLine(signedOut(n(AMT1) + "x" + n(lead) + "=" + n(AMT2) + "x"));
    // The slower rate less the faster is negative, as is the moved lead, so the quotient is
    // positive: -20x=-40 gives x = 2.
    printLine(signedOut(n(AMT1) + "x" + n(-AMT2) + "x=" + n(-lead)));
    printLine(signedOut(n(AMT1 - AMT2) + "x=" + n(-lead)));
    printLine(filtered("x=" + n(-lead) + "\\" + n(AMT1 - AMT2)));
    printLine(filtered("x=" + n(-lead / (AMT1 - AMT2))));
    explain(" Solve the equation.");
    // x is the time of the second vehicle. Type 1 asks for just that; the others turn it into
    // miles or a clock time.
    switch (TIPE) {
    case 1:
        explain("x = the hours of the 2nd " + KIND + ".");
        printLine("After " + ANS + " hours will the 2nd" + KIND + " overtake the 1st.");
        break;
    case 2: printLine("Both will have travelled " + ANS + " miles."); break;
    default:
        printLine("2nd will overtake 1st at " + ANS + "pm");
        // Retraces the clock from 1 pm: with a head start of 2 hours the second leaves at 3pm,
        // drives 2 hours and catches up at 5pm.
        explain("Since the second " + KIND + " left " + digits(time8) + " hours after the first, or at " +
                digits(time8 + 1) + "pm, and " + "travelled for " + digits(time9) + " hours, it overtakes the first at " +
                digits(time8 + 1 + time9) + "pm");
        break;
    }
    // p has its brackets by now, and the two times are added through signedOut: (x+2)=2+2=4, which
    // is time1.
    explain(" The time of the 1st " + KIND + " is " + p + signedOut("=" + n(time9) + n(time8) + "=" + n(time1)));
    cell(1, 2, n(time1));
    cell(2, 2, n(time9));
    cell(1, 3, n(distance1));
    cell(2, 3, n(distance2));
    explain(" Substitute the times and check that the distances are equal.");
}

void twiceTheFirstSolution()
{
    cell(1, 2, n(time1));
    cell(2, 2, n(time2));
    explain(" The times for each" + KIND + " is given.");
    cell(1, 1, "x");
    // rate2 is the expression made by twiceTheFirst, not a number, so it can be multiplied by the
    // time as it stands.
    cell(2, 1, rate2);
    explain(" Let x = the rate of the 1st " + KIND + "\r" + p + "\r" + "Let " + rate2 + "= the rate of the 2nd " + KIND);
    cell(1, 3, n(time1) + "x");
    cell(2, 3, n(time2) + rate2);
    explain(" Multiply across to get the distances.");
    // Q is copied into v for changeCHR and printing, because the sentence itself is still needed
    // in the explanations below.
    v = Q;
    w = "is";
    khr = "RisD";
    changeCHR();
    printLine(v, 1, true);
    printLine(EQuation, 1, true);
    explain(" Write the equation. " + Q);
    const std::int32_t constant = amt3 * time2;
    // Both pieces of text are empty when the second rate is exactly twice the first, so the
    // printed lines have no zero term. The sums further down can use constant directly, as it is
    // zero then.
    const std::string inside = amt3 != 0 ? n(constant) : std::string();
    const std::string moved = amt3 != 0 ? n(-constant) : std::string();
    // At 20 and 50 mph over 3 hours with a lead of 90 miles: 6x+30=3x+90, then 6x-3x=90-30, 3x=60
    // and x = 20.
    printLine(signedOut(n(2 * time2) + "x" + inside + "=" + n(time1) + "x" + n(distance3)));
    printLine(signedOut(n(2 * time2) + "x" + n(-time1) + "x=" + n(distance3) + moved));
    // The coefficient 2 * time2 - time1 equals the shared time, because twiceTheFirst made the two
    // times equal; so it is not zero.
    printLine(signedOut(n(2 * time2 - time1) + "x=" + n(distance3 - constant)));
    printLine(filtered("x=" + n(distance3 - constant) + "\\" + n(2 * time2 - time1)));
    printLine("x=" + ANS);
    explain(" Solve the equation.");
    // The cleaning would drop the parentheses that open the chain, so the rate's own text leads it.
    std::string chain = "=2(" + n(AMT1) + ")" + n(amt3) + "=" + n(2 * AMT1);
    // With a difference to add, the chain needs one more step after the doubling:
    // 2(20)+10=40+10=50.
    if (amt3 != 0) chain += n(amt3) + "=" + n(AMT2);
    explain(" The rate of the 2nd " + KIND + " is " + rate2 + "\r" + rate2 + signedOut(chain));
    cell(1, 1, n(AMT1));
    cell(2, 1, n(AMT2));
    cell(1, 3, n(distance1));
    cell(2, 3, n(distance2));
    explain(" Substitute the 2 rates in the table, multiply across for the distances and check that " + Q);
}

void roundTripSolution()
{
    cell(1, 0, "GO");
    cell(2, 0, "RETURN");
    cell(1, 1, n(AMT1));
    cell(2, 1, n(AMT2));
    cell(3, 2, n(time8));
    explain(" The rates of both parts of the round trip and the total time are given.");
    // Splits the total time, so the return is written as "6-x" and no second unknown is needed.
    // The text is built without brackets, which are added where it is multiplied.
    p = filtered(n(time8) + "-x");
    cell(1, 2, "x");
    cell(2, 2, p);
    explain(" Since the total time is given we can split it into 2 parts, x and " + p);
    cell(1, 3, n(AMT1) + "x");
    cell(2, 3, n(AMT2) + "(" + p + ")");
    explain(" Multiply across to get the distances.");
    printLine(EQuation);
    explain(" The distance going is the same as the distance returning. Write the equation.");
    // The miles the return rate would cover in the whole time, 40 * 6 = 240 in the example. It
    // stays a double because time8 may have a fraction.
    const double back = AMT2 * time8;
    printLine(signedOut(n(AMT1) + "x=" + n(back) + n(-AMT2) + "x"));
    // The x term moves across and the rates add up: 20x+40x=240, so 60x=240 and x = 4.
    printLine(signedOut(n(AMT1) + "x" + n(AMT2) + "x=" + n(back)));
    printLine(signedOut(n(AMT2 + AMT1) + "x=" + n(back)));
    printLine(filtered("x=" + n(back) + "\\" + n(AMT2 + AMT1)));
    // x is the answer for type 2 only, so only then is the line marked.
    printLine(filtered("x=" + n(time1) + " hrs`(GOING)" + (TIPE == 2 ? "(answer)" : "")));
    explain(" Solve the equation for x the time going (1st part of the trip)");
    // The return time is the total less x: 6 - 4 = 2. For type 3 the mark is added after the
    // cleaning, which leaves its blank in place.
    printLine(filtered(p + "=" + n(time8) + n(-time1) + "=" + n(time9) + " hrs`RETURNING") +
              (TIPE == 3 ? " (answer)" : ""));
    explain(p + " is the the time returning.");
    cell(1, 2, n(time1));
    cell(2, 2, n(time9));
    cell(1, 3, n(distance1));
    cell(2, 3, n(distance2));
    // Type 1 wants miles, so the solved time has to be multiplied by its rate: 20 * 4 = 80 out and
    // 40 * 2 = 80 back.
    if (TIPE == 1) {
        printLine("answer`=`" + ANS + "`distance each way.");
        explain(" However, that's NOT the answer. You need the distance. So you must multiply across."
                "Now multiply across to get the distances going and returning, which are the same."
                " The distance traveled before returning is:" +
                ANS + " miles.");
    }
}

}  // namespace

void a805()
{
    steps::setLevels(5);
    for (std::int32_t entry = 1; entry <= 6; ++entry) s(entry) = kVehicles[entry - 1];
    // The vehicle is drawn once, outside the retries: a rejected draw changes the rates, times and
    // type but keeps the vehicle.
    const std::string& record = s(randomWhole(1, 6));
    const std::size_t first = record.find(',');
    const std::size_t second = record.find(',', first + 1);
    // The name gets a blank in front and none behind, so the sentences can add an "s" for the
    // plural.
    KIND = " " + record.substr(0, first);
    a0 = static_cast<std::int32_t>(platform::Val(record.substr(first + 1, second - first - 1)));
    PLACE = record.substr(second + 1);
    // A local copy of the unit is handed to the retried draw, so later changes to the shared a0
    // would not affect the rates.
    const std::int32_t unit = a0;
    retryUntil(RedrawRule::keepAnswerRight, [unit] { return motionAttempt(unit); });
}

// Uses the values and texts left by a805, including p, Q and rate2, so it has to run on the same
// problem before another is drawn.
void howtoa805()
{
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setZOrder(0);
    cell(0, 1, " RATE");
    cell(0, 2, " TIME");
    cell(0, 3, " DISTANCE");
    cell(3, 0, "TOTALS");
    CENTER = "tab1";
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setZOrder(0);
    // General row labels, written before the level's method so that levels 1 and 5 can replace
    // them with the two directions of the trip.
    cell(1, 0, "1st");
    cell(2, 0, "2nd");
    switch (level) {
    case 1: goAndReturnSolution(); break;
    case 2:
        // The split follows twoVehicles: types 1 and 2 ask for a rate, 3 and 4 for a common time,
        // and 5 for the time of a trip's first part.
        if (TIPE <= 2)
            rateDifferenceSolution();
        else if (TIPE <= 4)
            timeAskedSolution();
        else
            twoPartsSolution();
        break;
    case 3: overtakingSolution(); break;
    case 4: twiceTheFirstSolution(); break;
    case 5: roundTripSolution(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
