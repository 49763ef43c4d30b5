// The worked solution of chapter 12 part 1, levels 1 to 6: translations, shaded areas read from
// the sketch, and areas from 0, to one side and between two z-scores (the last three through the
// shared area steps). Levels 7 and 8 are in the cut-off solution.
#include <cmath>
#include <string>

#include "chapters/ch12/area_steps.h"
#include "chapters/ch12/ch12.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/z_solution.h"
#include "chapters/ch12/z_texts.h"
#include "core/shared_state.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch12::arrowsOver;
using ch12::labelOver;
using ch12::plain;
using steps::explain;
using steps::printLine;

// Picks the symbol by TIPE alone: 2 and 4 give <, 3 and 8 give at most, 5 and 6 at least, 7 and 9
// more than, and a type without its own case falls through to the double inequality. The phrase in
// P5 is printed beside its symbol first, then PROBLEM is repeated with ANS.
void translationSteps()
{
    std::string symbol, explanation;
    switch (TIPE) {
    case 1: symbol = "z<"; explanation = "RD is the literal translation of Rrz<RD"; break;
    case 2: case 4: symbol = "z<"; explanation = "RDmeans Rris less thanRD or Rrz<RD"; break;
    case 3: case 8:
        symbol = "z" + LTE;
        explanation = "RDmeans Rris less than or equal toRD or Rrz" + LTE + "RD";
        break;
    case 5: case 6:
        symbol = "z" + GTE;
        explanation = "RDmeans Rris more than or equal toRD or Rrz" + GTE + "RD";
        break;
    case 7: case 9: symbol = "z>"; explanation = "RDmeans Rris more thanRD or Rrz>RD"; break;
    default: symbol = "?<z<?"; explanation = "RDusing symbols isRD or Rr<z<RD"; break;
    }
    // The strings carrying R and D marks are the ones passed with the last argument true. Keep the
    // two together when a text is changed.
    printLine(P5 + "R" + symbol + "D", 1.5, true);
    explain("Rr" + P5 + explanation, true);
    printLine(PROBLEM + "``R" + ANS + "D", 1.5, true);
    explain("");
}

// Types 5 and 6: a central area and the half beyond it.
void moreThanHalf(double size)
{
    // P2 is the central area that goes with n8 and P1 the one that goes with n6, so type 5 adds P2
    // and type 6 adds P1. With n8=1.25 and P2=.3944, type 5 writes P(z<1.25)=.5000+.3944=.8944.
    const bool left = TIPE == 5;
    const std::string head = left ? "P(z<" + plain(n8) + ")" : "P(z>" + plain(n6) + ")";
    printLine(head + "=?", size);
    explain(left ? "The shaded area is to the left of z=" + plain(n8) : "The shaded area is to the right of z=" + plain(n6));
    printLine(head + "=.5000+" + (left ? P2 : P1), size);
    // Here and in the methods below, -4 and 4 stand for the left and right ends of the curve, so a
    // region without a limit on one side still has two ends for its label.
    if (left) labelOver(-4, 0, ".5000", insertAREAlow);
    else labelOver(n6, 4, ".5000", insertAREAlow);
    explain(left ? "The shaded area includes .5000, the area to the left of z=0"
                 : "Add .5000. The shaded area includes .5000, the area to the right of z=0");
    printLine(head + "=" + ANS, size);
    // The total spans the entire region and is set at the high position, apart from the .5000
    // already standing at the low one.
    const double a = left ? -4 : n6, b = left ? n8 : 4;
    labelOver(a, b, ANS, insertAREAhigh);
    arrowsOver(a, b, 2.5);
    explain(left ? "The shaded area is more than .5000" : "Add .5000. The shaded area is more than .5000");
}

// Types 7 and 8: a tail-end, a half less the central area.
void tailEnd(double size)
{
    // Type 7 is the tail right of n8 and type 8 the tail left of n6. With n8=1.25 and P2=.3944 the
    // tail is .5000-.3944=.1056.
    const bool right = TIPE == 7;
    const std::string head = right ? "P(z>" + plain(n8) + ")" : "P(z<" + plain(n6) + ")";
    const std::string central = right ? P2 : P1;
    printLine(head + "=?", size);
    explain(right ? "The shaded area is called a tail-end. It is to the right of z=" + plain(n8)
                  : "The shaded area is called a tail-end. It is to the left of z=" + plain(n6));
    printLine(head + "=.5000-" + central, size);
    // The half that contains the tail is labelled first, at the high position, because the
    // subtraction starts from it. The tail itself gets ANS at the low position afterwards.
    const double a = right ? 0 : -4, b = right ? 4 : 0;
    labelOver(a, b, ".5000", insertAREAhigh);
    arrowsOver(a, b, 2.5);
    explain("Subtract the central area from .5000");
    printLine(head + "=" + ANS, size);
    if (right) labelOver(n8, 4, ANS, insertAREAlow);
    else labelOver(-4, n6, ANS, insertAREAlow);
    explain("Always subtract from .5000 to find a tail-end");
    skip2lines();
    // The check adds the two pieces in the order they lie on the sketch from left to right:
    // central area then tail for type 7, tail then central area for type 8. In the example above,
    // .3944+.1056=.5000.
    printLine(right ? P2 + "+" + ANS + "= .5000" : ANS + "+" + P1 + "= .5000", size);
    explain("The tail-end plus the central area= .5000");
}

// Types 10 and 11: two cut-offs on one side, the difference of their central areas.
void sameSide(double size)
{
    const bool negative = TIPE == 10;
    // One cut-off is reflected across 0 so that both lie on the same side. With n6=-2 and n8=1,
    // type 10 runs from -2 to -1 and type 11 from 1 to 2. For a to be below b in either type, n6
    // must lie farther from 0 than n8.
    const double a = negative ? n6 : n8, b = negative ? -n8 : -n6;
    if (negative) {
        // Only the reflected cut-off has its central area labelled here. Reflection leaves the
        // area unchanged, so P2 serves for -n8 just as it does for n8.
        labelOver(-n8, 0, P2, insertAREAlow);
        explain("Use symmetry to get the central area between z=" + plain(-n8) + " and z=0");
    } else {
        labelOver(0, -n6, P1, insertAREAlow);
        explain("Use symmetry to get the central area between z=0 and z=" + plain(-n6));
    }
    const std::string head = "P(" + plain(a) + "<z<" + plain(b) + ")";
    printLine(head + "=?", size);
    explain("The shaded area is the DIFFERENCE of the 2 central areas");
    // P1 comes first in both types because it belongs to the cut-off farther from 0, which keeps
    // the difference positive. For n6=-2 and n8=1 that is .4772-.3413=.1359.
    printLine(head + "=" + P1 + "-" + P2, size);
    explain("Always SUBTRACT the 2 central areas when the z scores have the SAME signs. ");
    if (negative) labelOver(n6, -n8, ANS, insertAREAlow);
    else labelOver(-n6, n8, ANS, insertAREAlow);
    printLine(head + "=" + ANS, size);
    explain(std::string("Here, we SUBTRACT the 2 areas because both z scores of the shaded area are ") +
            (negative ? "negative." : "positive."));
}

// One tail-end of a two-tailed region: its area computed, written and labelled.
std::string oneTail(const std::string& head, const std::string& central, double a, double b, double tailA,
                    double tailB, double size)
{
    printLine(head + "=.5000-" + central, size);
    labelOver(a, b, ".5000", insertAREAhigh);
    arrowsOver(a, b, 2.5);
    explain("Subtract the central area from .5000");
    // The tail is worked out from the printed text of the central area, not from an unrounded
    // value, so it agrees with the subtraction shown in the row above. It is returned as text for
    // the caller's sum: ".3413" gives ".1587".
    const std::string tail = ch12::fourPlaces(.5 - platform::Val(central));
    printLine(head + "=" + tail, size);
    labelOver(tailA, tailB, tail, insertAREAlow);
    explain("Always subtract from .5000 to find a tail-end");
    return tail;
}

// Type 12: the two tail-ends left of n6 and right of n8.
void twoTails(double size)
{
    BACKSKIP(-2);
    const std::string left = "P(z<" + plain(n6) + ")", right = "P(z>" + plain(n8) + ")";
    printLine(left + "+" + right + "=?", size);
    explain("The shaded area is made up of 2 tail-ends.");
    printLine(left + "=?", size);
    explain("The first shaded area is to the left of z=" + plain(n6));
    // P8 and P9 are shared state and are overwritten here with the two tail texts, so whatever
    // they held before is gone once this script has run. With n6=-1 and n8=1.5 they become .1587
    // and .0668, which add up to .2255.
    P8 = oneTail(left, P1, -4, 0, -4, n6, size);
    printLine(right + "=?", size);
    explain("The second shaded area is to the right of z=" + plain(n8));
    P9 = oneTail(right, P2, 0, 4, n8, 4, size);
    printLine(left + "+" + right + "=" + P8 + "+" + P9, size);
    printLine(left + "+" + right + "=" + ANS, size);
    explain("Add the areas of the 2 tail ends.");
}

// Type 13: everything left of |n6| and right of n8: the part left of |n6| (a half and a central
// area) and the tail right of n8 (a half less a central area), then their sum.
void leftPartAndTail(double size)
{
    // n6 is negative here, so cut is its mirror image above 0, and by symmetry P1 is also the area
    // from 0 to cut. The cut has to stay below n8, otherwise the two parts would overlap and the
    // sum would count the overlap twice.
    const double cut = -n6;
    const std::string left = "P(z<" + plain(cut) + ")", right = "P(z>" + plain(n8) + ")";
    printLine(left + "+" + right + "=?", size);
    explain("The shaded area is made up of 2 parts: the area to the left of z=" + plain(cut) +
            " and the tail-end to the right of z=" + plain(n8) + ".");
    printLine(left + "=.5000+" + P1, size);
    // The half and the central area are labelled separately at the low position first. Their sum
    // is then written over both at the high position.
    labelOver(-4, 0, ".5000", insertAREAlow);
    labelOver(0, cut, P1, insertAREAlow);
    explain("The area to the left of z=" + plain(cut) + " is .5000, the area to the left of z=0, plus the central area " +
            P1 + ".");
    // With n6=-1 and n8=2 this part is .5000+.3413=.8413, the tail further down is
    // .5000-.4772=.0228, and the two together make .8641.
    const std::string first = ch12::fourPlaces(.5 + platform::Val(P1));
    printLine(left + "=" + first, size);
    labelOver(-4, cut, first, insertAREAhigh);
    arrowsOver(-4, cut, 2.5);
    explain("Add .5000. This part is more than .5000");
    printLine(right + "=.5000-" + P2, size);
    explain("The second shaded area is a tail-end to the right of z=" + plain(n8) + ". Subtract the central area from .5000");
    const std::string tail = ch12::fourPlaces(.5 - platform::Val(P2));
    printLine(right + "=" + tail, size);
    labelOver(n8, 4, tail, insertAREAlow);
    explain("Always subtract from .5000 to find a tail-end");
    printLine(left + "+" + right + "=" + first + "+" + tail, size);
    printLine(left + "+" + right + "=" + ANS, size);
    explain("Add the areas of the 2 parts.");
}

void shadedAreaSteps()
{
    skip2lines();
    // The rows get longer with the type number, so the letters get smaller: types 10 and 11 write
    // two limits in one probability, and types 12 and above put two probabilities in one row.
    const double size = TIPE <= 9 ? 1.5 : TIPE <= 11 ? 1.4 : 1.2;
    switch (TIPE) {
    case 1:
    case 2: {
        const std::string side = TIPE == 1 ? "left" : "right";
        const std::string sign = TIPE == 1 ? "<" : ">";
        printLine("P(z" + sign + "0)=?", size);
        explain("The shaded area is to the " + side + " of z=0");
        labelOver(TIPE == 1 ? -4 : 0, TIPE == 1 ? 0 : 4, ANS, insertAREAlow);
        printLine("P(z" + sign + "0)=.5000", size);
        explain("By definition, 1/2 of the area under the normal curve, or .5000 is to the " + side + " of z=0");
        break;
    }
    // The limit is -n8, the mirror image of n8, so the area of the positive z is the answer as it
    // stands. Type 4 does the same in the other direction, with -n6 as its upper limit.
    case 3: {
        explain("The Normal Curve is symmetric about the line z=0");
        const std::string head = "P(" + plain(-n8) + "<z<0)";
        printLine(head + "=?", size);
        explain("The shaded area is between z=" + plain(-n8) + " and z=0");
        labelOver(-n8, 0, ANS, insertAREAlow);
        printLine(head + "=" + ANS, size);
        explain("The shaded area is the same as the area between z=0 and z=" + plain(n8));
        break;
    }
    case 4: {
        const std::string head = "P(0<z<" + plain(-n6) + ")";
        printLine(head + "=?", size);
        explain("The shaded area is between z=0 and z=" + plain(-n6));
        labelOver(0, -n6, ANS, insertAREAlow);
        printLine(head + "=" + ANS, size);
        break;
    }
    case 5:
    case 6: moreThanHalf(size); break;
    case 7:
    case 8: tailEnd(size); break;
    // n6 lies below 0 and n8 above it, so the two central areas meet at 0 without overlapping and
    // can be added. With n6=-1 and n8=1.5, .3413+.4332=.7745.
    case 9: {
        const std::string head = "P(" + plain(n6) + "<z<" + plain(n8) + ")";
        printLine(head + "=?", size);
        explain("The shaded area is the sum of the 2 central areas");
        printLine(head + "=" + P1 + "+" + P2, size);
        labelOver(n6, n8, ANS, insertAREAhigh);
        arrowsOver(n6, n8, 2.5);
        explain("Always add the 2 central areas when the z scores have opposite signs. ");
        printLine(head + "=" + ANS, size);
        explain("That is, add the 2 areas when one z is negative an the other z is positive.");
        break;
    }
    case 10:
    case 11: sameSide(size); break;
    case 12: twoTails(size); break;
    default: leftPartAndTail(size); break;
    }
}

// The opening of levels 3 and 6: the double inequality and what P means.
void doubleInequality(const std::string& larger, const std::string& pMeaning)
{
    // The limits are printed from P7 and P9 as they stand, without sorting. The smaller one must
    // already be in P7 when this is called.
    printLine("P(" + P7 + "<z<" + P9 + ")=?");
    explain("In symbols, we write RrbetweenD as a double inequality. z is in the middle, there are two '<' less than "
            "symbols, the smaller number " +
                P7 + " is on the left and the larger number " + larger + " is on the right.",
            true);
    explain(pMeaning);
}

void areaFromZeroSteps()
{
    P7 = "0";
    // One limit is 0 and the other may lie on either side of it, so they are put in order by
    // value. P9="-1.5" becomes P7="-1.5" and P9="0". After the swap P9 may no longer hold the
    // z-score, which is why the steps below work from n8 and P8.
    if (platform::Val(P7) > platform::Val(P9)) std::swap(P7, P9);
    doubleInequality(P9, "The P that is with the double inequality means: Percent, Probability or Area under the Normal Curve.");
    // The texts are compared, not the numbers, because 1.5 and 1.50 are equal in value yet need
    // this extra row. A z that already reads the same as P8 skips it.
    if (plain(n9) != P8) {
        printLine(plain(n9) + "=" + P8 + " (hundredth)");
        explain("Rewrite " + plain(n9) + " as a two place decimal. We'll need a two place decimal later when we use the table.");
    }
    ch12::cutoffAt(n8);
    explain("Locate z=" + P8 + " and draw a vertical cutoff line");
    ch12::shade(0, n8);
    explain("Shade the region between the 2 z-scores.");
    ch12::lookUpInTable(P8);
    // No adding or subtracting follows: one limit is 0, so the central area P0 is itself the
    // answer.
    labelOver(0, n8, P0, insertAREAlow);
    explain("The decimal in the table is always the area under the normal curve from z=0 to the z that you looked up. "
            "This is exactly what we were looking for. This IS the shaded area.");
}

}  // namespace

void ch12::oneSideSteps()
{
    // The two levels number their types differently, so the side depends on both. Type 3 is to the
    // left at level 4 but to the right at level 5, while type 8 is to the left at both. A change
    // to the numbering of either level has to be matched here.
    const bool left = level == 4 ? (TIPE <= 4 || TIPE == 8) : TIPE >= 5;
    // CENTER is shared and is not cleared here, so it is still set when zLESSthan or zMOREthan
    // starts.
    CENTER = "tab1";
    if (left) {
        printLine("All these mean: To the left of z");
        printLine("1. for z less than ");
        printLine("2. below z=");
        printLine("3. for z at most= ");
        printLine("4. for z < ");
        explain("There are several different ways to say 'to the left.'");
        zLESSthan();
    } else {
        printLine("All these mean: To the right of z");
        printLine("1. for z at least= ");
        printLine("2. above z=");
        printLine("3. for z more than ");
        printLine("4. for z > ");
        explain("There are several different ways to say 'to the right.'");
        zMOREthan();
    }
}

void ch12::betweenSteps()
{
    // Unlike the level 3 steps, nothing is put in order here, so P7 and P9 must come from the
    // problem with the smaller limit in P7. zBETWEEN then carries on with the rest of the
    // solution.
    doubleInequality(P8, "The P that is with the double inequality means: Percent, Probability or Area under the "
                         "Normal Curve. ");
    zBETWEEN();
}

void howtoa1201a()
{
    // The scripts read the TIPE, level, z-scores and area texts left by the problem, so these must
    // not be drawn again before the solution has played.
    skip1line();
    switch (level) {
    case 1: translationSteps(); break;
    case 2: shadedAreaSteps(); break;
    case 3: areaFromZeroSteps(); break;
    case 4:
    case 5: ch12::oneSideSteps(); break;
    case 6: ch12::betweenSteps(); break;
    case 7: ch12::exactCutoffSteps(); break;
    case 8: ch12::percentCutoffSteps(); break;
    default: break;
    }
    // Runs for each level, including one without a script of its own, so the solution is closed on
    // every path through the switch.
    steps::endSolution();
}

}  // namespace vovevez
