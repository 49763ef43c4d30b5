// Section 8.9: motion problems with fraction equations. A traveller goes a distance and returns
// over another; the levels give the total time and the ratio of the rates, equal times and the
// difference of the rates, the ratio of the rates and the difference of the times, or (plane and
// boat) the distances with and against a wind or current of unknown rate. Each time is a
// distance over a rate, so the equation has x in its denominators; every rate, time and distance
// is whole. The generator writes the table's header; the worked solution fills the table with
// TIME = DISTANCE / RATE, writes the time equation, clears its fractions and solves it.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "boxes/solution_grid.h"
#include "chapters/ch08/ch08.h"
#include "chapters/ch08/rate_table.h"
#include "core/built_text.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch08::n;
using steps::explain;
using steps::printLine;

std::string filtered(const std::string& text) { return texts::cleaned(text); }
std::string signedOut(const std::string& text) { return texts::signedClean(text); }
std::string digits(std::int64_t value) { return texts::bare(value); }

// Rows 1 and 2 are the two parts of the trip and row 3 the totals; columns 1 to 3 are rate, time
// and distance, with the row names in column 0.
void cell(std::int32_t row, std::int32_t column, const std::string& text) { wordGRIDp(row, column, text); }

// Each record holds a name, a step for the rates and a pair of media split by a slash. The plane
// and the boat must stay first, because level 4 draws from the first two records and prints their
// media.
const char* const kTravellers[] = {"plane,100,calm air/jetstream", "boat,10,still water/current", "student,1,xxx/xx",
                                   "car,10,xxx/xx", "train,20,xxx/xx"};

const char* const kDivisionSign = "\xB8";

// Expects two commas and a slash. "boat,10,still water/current" gives KIND "boat " with its blank,
// a0=10, p "still water" and Q "current". Levels 1 to 3 then put their own comparison in p.
void readRecord(const std::string& record)
{
    const std::size_t first = record.find(',');
    const std::size_t second = record.find(',', first + 1);
    const std::string media = record.substr(second + 1);
    const std::size_t slash = media.find('/');
    KIND = record.substr(0, first) + " ";
    a0 = static_cast<std::int32_t>(platform::Val(record.substr(first + 1, second - first - 1)));
    p = media.substr(0, slash);
    Q = media.substr(slash + 1);
}

// Call this once both rates and both times are final, since the distances are products of them and
// are whole for that reason. It leaves the sum of the times in time3, which level 3 afterwards
// replaces.
void timesAndDistances()
{
    time3 = time1 + time2;
    T3 = " " + digits(time3) + " hr" + (time3 > 1 ? "s" : "") + " ";
    distance1 = AMT1 * time1;
    distance2 = AMT2 * time2;
}

// One pass of the draw; false starts it over, the type included.
bool motionAttempt()
{
    maxTIPE = level < 4 ? 5 : 2;
    getTIPE();
    readRecord(s(TIPE));
    // Rates are one to five steps of the traveller's own unit, so a plane goes 100 to 500 mph.
    AMT1 = a0 * randomWhole(1, 5);
    // Equal rates are redrawn, as they would make the ratio 1 at levels 1 and 3 and the difference
    // 0 at level 2.
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { AMT2 = a0 * randomWhole(1, 5); }, [] { return AMT2 == AMT1; });
    time1 = randomWhole(2, 6);
    time2 = randomWhole(2, 6);
    const std::string opening = "A " + KIND + " goes ";
    switch (level) {
    case 1:
        // The return rate must be a whole multiple of the rate going: 10 and 30 pass with a ratio
        // of 3, while 20 and 30 start the pass over.
        if (AMT2 % AMT1 != 0) return false;
        AMT4 = AMT2 / AMT1;
        timesAndDistances();
        // This text has no leading "the", because the problem and the solution each write their
        // own before it. The texts at levels 2 and 3 include it.
        p = "rate of the return trip was " + digits(AMT4) + " times the rate going";
        PROBLEM = opening + n(distance1) + " miles " + "and returns over a different route" + " for " + n(distance2) +
                  " miles. " + "If the " + p + " and the total time was " + T3 + ", find the rate going.";
        ANS = CPT = filtered(n(AMT1));
        break;
    case 2:
        // The times are made equal before the distances are worked out, otherwise the distances
        // would not fit the statement.
        time2 = time1;
        timesAndDistances();
        // Keeps its sign for the worked solution while the sentence shows the size: 30 going and
        // 20 returning gives -10, worded as 10 mph LESS.
        amt3 = AMT2 - AMT1;
        es = " is" + n(std::abs(amt3)) + (amt3 < 0 ? " mph LESS than " : " mph MORE than ");
        p = "the rate of the returning " + es + "the rate going";
        PROBLEM = opening + n(distance1) + " miles " + "and returns in the same amount of time on a different " +
                  "route for " + n(distance2) + " miles. " + "If " + p + ", find the rate going.";
        ANS = CPT = filtered(n(AMT1));
        break;
    case 3:
        if (AMT2 % AMT1 != 0) return false;
        AMT4 = AMT2 / AMT1;
        timesAndDistances();
        // From here time3 means the return time less the time going, no longer the total. It has
        // to follow timesAndDistances, which would overwrite it.
        time3 = time2 - time1;
        // With no difference in time the equation would shrink to 0=0x and fix no rate.
        if (time3 == 0) return false;
        es = " is" + n(std::abs(time3)) + (time3 < 0 ? " hours LESS than " : " hours MORE than ");
        p = "the rate of the return trip was " + digits(AMT4) + " times the rate going";
        Q = "the time returning " + es + "the time going";
        PROBLEM = opening + n(distance1) + " miles " + "and returns on a different route for " + n(distance2) +
                  " miles. " + "If " + p + " and " + Q + ", find the rate going.";
        ANS = CPT = filtered(n(AMT1));
        break;
    default: {
        // The first rate drawn becomes the speed in still air or water, and the second is
        // discarded below.
        const std::int32_t still = AMT1;
        // The current is at most a fifth of the still speed, so the speed against it stays
        // positive. The smallest still speed here is 10, which leaves a range of 1 to 2.
        const std::int32_t wind = randomWhole(1, still / 5);
        AMT4 = wind;
        // The two rates now become the speeds with and against the current: still 20 and current 4
        // give 24 and 16, and over 3 hours the distances are 72 and 48.
        AMT1 = still + wind;
        AMT2 = still - wind;
        time2 = time1;
        timesAndDistances();
        PROBLEM = opening + n(still) + " mph in " + p + ". With the " + Q + "  it can go " + n(distance1) + " miles " +
                  "in the same time that it can go " + n(distance2) + " miles " + "against the " + Q +
                  ". Find the rate of the " + Q + ".";
        ANS = CPT = filtered(n(AMT4));
        break;
    }
    }
    return true;
}

// --- The worked solution ----------------------------------------------------------------------

void givenDistances(const char* first, const char* second)
{
    cell(1, 0, first);
    cell(2, 0, second);
    cell(1, 3, n(distance1));
    cell(2, 3, n(distance2));
}

// Takes the quotients as ready text, since their denominators contain x.
void timeColumn(const std::string& first, const std::string& second)
{
    cell(1, 2, first);
    cell(2, 2, second);
    explain(std::string(" The TIME for each part of the trip is DISTANCE") + kDivisionSign + "RATE.");
}

// The comparison text of the problem as the start of a sentence.
std::string sentence(std::string text)
{
    // The cast is needed because toupper is undefined for negative char values. The text is a
    // copy, so p keeps its lower case for use inside a sentence.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The value comes from the generator's ANS; the lines before it must lead to the same number.
void answerLine() { printLine("x=" + ANS + " mph"); }

// Adds the two times over a common x. Going 20 miles at 10 mph and returning 90 at 30 mph takes 5
// hours: 20/x+90/3x=5 becomes 20/x+30/x=5, then 50/x=5 and x=10.
void totalTimeSolution()
{
    givenDistances("goes", "returns");
    cell(3, 2, n(time3));
    explain(" The distances for both parts of the trip and the total time are given.");
    cell(1, 1, "x");
    explain(" Let x=the rate going.");
    cell(2, 1, n(AMT4) + "x");
    explain(" The " + p + ". Let " + n(AMT4) + "x= the rate returning.");
    timeColumn(n(distance1) + "/x", n(distance2) + "/" + n(AMT4) + "x");
    // Remembers the height of the first equation so that the cross multiplication can later stand
    // beside it.
    pbyLAST = static_cast<std::int16_t>(pbY);
    CENTER = "";
    printLine(filtered("\\" + n(distance1) + "/x\\+\\" + n(distance2) + "/" + n(AMT4) + "x\\=\\" + n(time3) + "\\"));
    explain(" Use the TIME column for the equation. The sum of the 2 times is" + n(time3) + ".");
    // The return distance is a multiple of the ratio, so the fraction reduces to a whole number,
    // as 90/3 does to 30. That is why the next equation can print N0 over x alone.
    N0 = distance2;
    D0 = AMT4;
    REDUCEit();
    skipHALFline();
    printLine(filtered("\\" + n(distance1) + "/x\\+\\" + n(N0) + "/x\\=\\" + n(time3) + "\\"));
    explain(" Reduce the second fraction.");
    skipHALFline();
    printLine(filtered("\\" + n(distance1 + N0) + "/x\\=\\" + n(time3) + "\\"));
    explain(" Combine fractions.");
    CENTER = "tab2.5";
    pbY = pbyLAST;
    printLine(filtered(n(time3) + "x=" + n(distance1 + N0)));
    answerLine();
    explain(" Cross multiply and solve for x.");
}

// Sets the two quotients equal and cross multiplies. For 90 miles at 30 mph and 60 at 20 mph, amt3
// is -10: 90(x-10)=60x, then 30x=900 and x=30.
void equalTimesSolution()
{
    givenDistances("goes", "returns");
    explain(" The distances for both parts of the trip are given.");
    cell(1, 1, "x");
    explain(" Let x=the rate going.");
    // A negative difference brings its own minus, but a positive one needs a plus put before it to
    // read as a sum.
    const std::string returning = texts::plusSigned("x" + n(amt3));
    cell(2, 1, returning);
    explain(" " + sentence(p) + ". Let " + returning + "= the rate returning.");
    timeColumn(n(distance1) + "/x", n(distance2) + "/" + returning);
    CENTER = "tab1";
    printLine(signedOut("\\" + n(distance1) + "/x\\=\\" + n(distance2) + "/x" + n(amt3) + "\\"));
    explain(" Use the TIME column for the equation. The times are the same or EQUAL.");
    printLine(signedOut(n(distance1) + "(x" + n(amt3) + ")=" + n(distance2) + "x"));
    explain(" Cross multiply.");
    // Carries the sign of amt3, so moving it across the equation is a plain negation. If the
    // return is faster, both sides end up negative and x is still positive: 60 and 90 miles with
    // amt3=10 give -30x=-600, x=20.
    const std::int32_t product = amt3 * distance1;
    printLine(signedOut(n(distance1) + "x" + n(product) + "=" + n(distance2) + "x"));
    printLine(filtered(n(distance1) + "x" + n(-distance2) + "x=" + n(-product)));
    printLine(filtered(n(distance1 - distance2) + "x=" + n(-product)));
    answerLine();
    explain(" Solve for x.");
}

// Writes the return time as the time going plus the signed difference. Going 20 miles at 10 mph
// and returning 150 at 30 mph differs by 3 hours: 50/x=20/x+3, so 50=20+3x and x=10.
void timeDifferenceSolution()
{
    // Saved before anything is printed, so the second column of steps can start level with the
    // first.
    pbyLAST = static_cast<std::int16_t>(pbY);
    givenDistances("goes", "returns");
    explain(" The distances for both parts of the trip are given.");
    cell(1, 1, "x");
    explain(" Let x=the rate going.");
    const std::string returning = filtered(n(AMT4) + "x");
    cell(2, 1, returning);
    explain(" " + sentence(p) + ". Let " + returning + "= the rate returning.");
    timeColumn(n(distance1) + "/x", n(distance2) + "/" + returning);
    CENTER = "";
    printLine(signedOut("\\" + n(distance2) + "/" + n(AMT4) + "x\\=\\" + n(distance1) + "/x\\`" + n(time3) + "\\"));
    explain(" Use the TIMES for the equation: " + Q);
    // Exact, because the return rate, and with it distance2, is a multiple of AMT4.
    N0 = distance2 / AMT4;
    skipHALFline();
    printLine(signedOut("\\" + n(N0) + "/x\\=\\" + n(distance1) + "/x\\`" + n(time3) + "\\"));
    explain(" Simplify the first fraction.");
    pbY = pbyLAST;
    LCD = "RxD";
    Color = "yes";
    CENTER = "tab2";
    printLine(signedOut("\\" + n(N0) + LCD + "/x\\=\\" + n(distance1) + LCD + "/x\\`" + n(time3) + LCD + "\\"));
    explain(" Multiply each term by x.");
    skipHALFline();
    printLine(signedOut(n(N0) + "=" + n(distance1) + n(time3) + "x"));
    explain(" Cancel the denominators.");
    printLine(signedOut(n(N0) + n(-distance1) + "=" + n(time3) + "x"));
    // The left side equals the rate going times the difference in times, so it has the sign of
    // time3 and x comes out positive.
    printLine(signedOut(n(N0 - distance1) + "=" + n(time3) + "x"));
    answerLine();
    explain(" Solve for x.");
}

// Equates the times with and against the current. For 72 and 48 miles at a still speed of 20,
// 72(20-x)=48(20+x) gives 1440-72x=960+48x, then 480=120x and x=4.
void windSolution()
{
    givenDistances("with", "against");
    explain(" The distances for both parts of the trip are given.");
    // The generator replaced the still speed with the two combined rates, so it is recovered here
    // by adding the current back to the slower one: 16+4=20.
    const std::int32_t still = AMT2 + AMT4;
    R = digits(still) + "+x";
    M = digits(still) + "-x";
    cell(1, 1, R);
    cell(2, 1, M);
    explain(" Let x=the rate of the " + Q + "\r" + " Since it goes " + n(still) + " mph in " + p +
            " then its rate with the " + Q + " is " + R + " and its rate against the " + Q + " is " + M + ".");
    timeColumn(n(distance1) + "/" + R, n(distance2) + "/" + M);
    // Both values come to the still speed, from the faster rate less the current and from the
    // slower rate plus it.
    x1 = AMT1 - AMT4;
    y1 = AMT2 + AMT4;
    CENTER = "tab1";
    printLine(signedOut("\\" + n(distance1) + "/" + n(x1) + "+x\\=\\" + n(distance2) + "/" + n(y1) + "-x\\"));
    explain(" Use the TIME column for the equation. The times are the same or EQUAL.");
    skipHALFline();
    CENTER = "";
    printLine(signedOut(n(distance1) + "(" + n(y1) + "-x)=" + n(distance2) + "(" + n(x1) + "+x)"));
    explain(" Cross multiply.");
    const std::int64_t left = static_cast<std::int64_t>(y1) * distance1;
    const std::int64_t right = static_cast<std::int64_t>(x1) * distance2;
    printLine(signedOut(n(left) + n(-distance1) + "x=" + n(right) + n(distance2) + "x"));
    // Numbers are gathered on the left and x terms on the right, which keeps both sides positive
    // because the distance with the current is the larger.
    printLine(signedOut(n(left) + n(-right) + "=" + n(distance1) + "x" + n(distance2) + "x"));
    printLine(filtered(n(left - right) + "=" + n(distance1 + distance2) + "x"));
    answerLine();
    explain(" Solve for x.");
}

}  // namespace

// Writes the table header and the traveller records before drawing, since each pass reads its
// record from s(). The rows are left for howtoa809 to fill.
void a809()
{
    steps::setLevels(4);
    wordGRIDp(0, 1, " Rate");
    wordGRIDp(0, 2, " Time");
    wordGRIDp(0, 3, " Distance");
    wordGRIDp(3, 0, "Totals");
    for (std::int32_t entry = 1; entry <= 5; ++entry) s(entry) = kTravellers[entry - 1];
    // A rejected pass draws everything again, the traveller included, so no value from a failed
    // pass is meant to survive.
    retryUntil(RedrawRule::keepAnswerRight, motionAttempt);
    INSTRUCTIONS = "Find the missing rate.";
}

// Shows the table whose header a809 wrote and runs the solution for the level. It relies on the
// rates, times, distances and texts of the accepted draw being unchanged.
void howtoa809()
{
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setZOrder(0);
    switch (level) {
    case 1: totalTimeSolution(); break;
    case 2: equalTimesSolution(); break;
    case 3: timeDifferenceSolution(); break;
    case 4: windSolution(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
