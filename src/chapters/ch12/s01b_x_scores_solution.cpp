// The worked solution of chapter 12 part 2, levels 1 to 4: translations of a condition on x, and
// areas between x-values: each x is changed into its z-score, then the areas are found with the
// table of central areas. Level 5 is in the x cut-off solution; level 6 plays the percentage
// script of part 1.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "chapters/ch12/area_steps.h"
#include "chapters/ch12/ch12.h"
#include "chapters/ch12/conversion_steps.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/x_scores.h"
#include "chapters/ch12/z_solution.h"
#include "chapters/ch12/z_texts.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "platform/units.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch12::arrowsOver;
using ch12::fourPlaces;
using ch12::labelOver;
using ch12::plain;
using steps::explain;

std::string pt(double x) { return plain(x); }

// One row of an area script: at `size` times the row scale that fits the script into the box.
void printLine(const std::string& text, double size = 1, bool colour = false)
{
    steps::printLine(text, size * ch12::rowScale(), colour);
}

// Set when the script's rows do not fit below the statement as they stand: the blank rows are
// left out.
bool squeezed = false;

}  // namespace

void ch12::xTranslationSteps()
{
    std::string symbol, explanation;
    switch (TIPE) {
    case 1: symbol = "<"; explanation = "RD is the literal translation of Rrx<RD"; break;
    case 2: case 4: symbol = "x<"; explanation = "RDmeans Rris less thanRD or Rrx<RD"; break;
    case 3: case 8:
        symbol = "x" + LTE;
        explanation = "RDmeans Rris less than or equal toRD or Rrx" + LTE + "RD";
        break;
    case 5: case 6:
        symbol = "x" + GTE;
        explanation = "RDmeans Rris more than or equal toRD or Rrx" + GTE + "RD";
        break;
    case 7: case 9: symbol = "x>"; explanation = "RDmeans Rris more thanRD or Rrx>RD"; break;
    default: symbol = "?<x<?"; explanation = "RDusing symbols isRD or Rr<x<RD"; break;
    }
    printLine(P5 + "R" + symbol + "D", 1.5, true);
    explain("Rr" + P5 + explanation, true);
    printLine(PROBLEM + "``R" + ANS + "D", 1.5, true);
    explain("");
}

namespace {

// The x-value changed into its z-score in the problem box.
void convert(double x)
{
    v = pt(x);
    XtoZ();
}

// The z label under the cut-off at z.
void zLabel(double z)
{
    z0 = z;
    drawZ();
}

// The step naming the central area of z.
void centralArea(double z, const std::string& area) { explain("The central area for z=" + pt(z) + " is " + area); }

// The second conversion printed beside the first from the row `row` in column `column`; the rows
// go on below the longer of the two.
template <typename Steps>
void beside(double row, const char* column, Steps steps)
{
    const double below = pbY;
    pbY = row;
    CENTER = column;
    steps();
    CENTER = "";
    pbY = std::max<double>(pbY, below);
}

// Types 1 and 2: the half below or above the mean.
void halfSteps()
{
    const bool left = TIPE == 1;
    const std::string side = left ? "left" : "right", sign = left ? "<" : ">";
    printLine("P(x" + sign + pt(MU) + ")=?", 1.5);
    explain("The shaded area is to the " + side + " of x=" + pt(MU));
    convert(XX1);
    printLine("P(z" + sign + "0)=?");
    explain("The shaded area is to the " + side + " of z=0");
    labelOver(left ? -4 : 0, left ? 0 : 4, ANS, insertAREAlow);
    printLine("P(z" + sign + "0)=.5000", 1.5);
    explain("By definition, 1/2 of the area under the normal curve, or .5000 is to the " + side + " of z=0");
}

// Types 3 and 4: from an x-value to the mean.
void toTheMean()
{
    if (TIPE == 3) {
        printLine("P(" + pt(XX1) + "<x<" + pt(MU) + ")=?", 1.5);
        explain("The shaded area is between x=" + pt(XX1) + " and x=" + pt(MU));
        convert(XX1);
        zLabel(n6);
        const std::string head = "P(" + pt(n6) + "<z<0)";
        printLine(head + "=?", 1.5);
        explain("The shaded area is between z=" + pt(n6) + " and z=0");
        centralArea(n6, P1);
        labelOver(n6, 0, ANS, insertAREAlow);
        printLine(head + "=" + ANS, 1.5);
        explain("The shaded area is the same as the area between z=0 and z=" + pt(-n6));
        return;
    }
    printLine("P(" + pt(MU) + "<x<" + pt(XX2) + ")=?", 1.5);
    explain("The shaded area is between x=" + pt(MU) + " and x=" + pt(XX2));
    convert(XX2);
    zLabel(n8);
    const std::string head = "P(0<z<" + pt(n8) + ")";
    printLine(head + "=?", 1.5);
    explain("The shaded area is between z=0 and z=" + pt(n8));
    centralArea(n8, P2);
    labelOver(0, n8, ANS, insertAREAlow);
    printLine(head + "=" + ANS, 1.5);
}

// Types 5 and 15: everything left of XX2.
void leftOfSecond()
{
    const std::string sign = TIPE == 5 ? LTE : "<";
    printLine("P(x" + sign + pt(XX2) + ")=?", 1.5);
    explain("The shaded area is to the left of x=" + pt(XX2));
    convert(XX2);
    zLabel(n8);
    const std::string head = "P(z" + sign + pt(n8) + ")";
    printLine(head + "=?", 1.5);
    explain("The shaded area is to the left of z=" + pt(n8));
    labelOver(0, n8, P2, insertAREAlow);
    centralArea(n8, P2);
    printLine(head + "=.5000+" + P2, 1.5);
    labelOver(-4, 0, ".5000", insertAREAlow);
    explain("The shaded area includes .5000, the area to the left of z=0");
    printLine(head + "=" + ANS, 1.5);
    labelOver(-4, n8, ANS, insertAREAhigh);
    arrowsOver(-4, n8, 2.5);
    explain("The shaded area is more than .5000");
}

// Types 6 and 14: everything right of XX1.
void rightOfFirst()
{
    const std::string sign = TIPE == 6 ? GTE : ">";
    printLine("P(x" + sign + pt(XX1) + ")=?", 1.5);
    explain("The shaded area is to the right of x=" + pt(XX1));
    convert(XX1);
    zLabel(n6);
    labelOver(0, n6, P1, insertAREAlow);
    centralArea(n6, P1);
    const std::string head = "P(z" + sign + pt(n6) + ")";
    printLine(head + "=?", 1.5);
    explain("The shaded area is to the right of z=" + pt(n6));
    printLine(head + "=.5000+" + P1, 1.5);
    labelOver(n6, 4, ".5000", insertAREAlow);
    explain("Add .5000. The shaded area includes .5000, the area to the right of z=0");
    printLine(head + "=" + ANS, 1.5);
    labelOver(n6, 4, ANS, insertAREAhigh);
    arrowsOver(n6, 4, 2.5);
    explain("Add .5000. The shaded area is more than .5000");
}

// Types 7 and 8: a tail-end beyond XX2 or below XX1.
void tailEnd()
{
    const bool right = TIPE == 7;
    const double x = right ? XX2 : XX1, z = right ? n8 : n6;
    const std::string central = right ? P2 : P1, side = right ? "right" : "left", sign = right ? ">" : "<";
    printLine("P(x" + sign + pt(x) + ")=?", 1.5);
    explain("The shaded area is called a tail-end. It is to the " + side + " of x=" + pt(x));
    convert(x);
    zLabel(z);
    labelOver(0, z, central, insertAREAlow);
    centralArea(z, central);
    const std::string head = "P(z" + sign + pt(z) + ")";
    printLine(head + "=?", 1.5);
    explain("The shaded area is called a tail-end. It is to the " + side + " of z=" + pt(z));
    printLine(head + "=.5000-" + central, 1.5);
    const double half = right ? 4 : -4;
    labelOver(0, half, ".5000", insertAREAhigh);
    arrowsOver(0, half, 2.5);
    explain("Subtract the central area from .5000");
    printLine(head + "=" + ANS, 1.5);
    labelOver(right ? z : -4, right ? 4 : z, ANS, insertAREAlow);
    explain("Always subtract from .5000 to find a tail-end");
    const std::string check = right ? central + "+" + ANS + "= .5000" : ANS + "+" + central + "= .5000";
    if (!squeezed) skip2lines();
    printLine(check, 1.5);
    explain("The tail-end plus the central area= .5000");
}

// The right end of the texts the problem box drew from its record's entry `first` on.
double rightOfTextsFrom(std::size_t first)
{
    const platform::DrawRecord& record = LFface->pbox.drawRecord();
    double right = 0;
    for (std::size_t n = first; n < record.size(); ++n)
        if (record[n].kind == platform::DrawKind::Text && record[n].text.find_first_not_of(' ') != std::string::npos)
            right = std::max(right, record[n].x + record[n].width);
    return right;
}

// The room between two conversions side by side, two characters wide, so that their rows read
// as two columns ("Change x to z" twice), not as one row.
constexpr double columnRoom = 20 * platform::twipsPerPixel;

// `column`, or the first column right of it that starts `columnRoom` or more right of the texts
// that end at `right`.
const char* columnClearOf(const char* column, double right)
{
    static const char* const columns[] = {"tab1.5", "tab2", "tab2.5", "tab3"};
    const auto* at = std::find_if(std::begin(columns), std::end(columns),
                                  [column](const char* code) { return std::string(code) == column; });
    for (; at != std::end(columns); ++at)
        if (problemBoxColumnX(*at) >= right + columnRoom) return *at;
    return column;
}

// XX1 and XX2 changed into z-scores side by side (XX2's column at `column`, or further right
// where XX1's conversion reaches into it or ends too close to it to read as a column of its own),
// each z labelled on the sketch with its central area (P1, P2) found in the table.
void bothCentralAreas(const char* column)
{
    const double row = pbY;
    const std::size_t first = LFface->pbox.drawRecord().size();
    convert(XX1);
    const char* const second = columnClearOf(column, rightOfTextsFrom(first));
    zLabel(n6);
    labelOver(0, n6, P1, insertAREAlow);
    centralArea(n6, P1);
    beside(row, second, [] { convert(XX2); });
    zLabel(n8);
    labelOver(0, n8, P2, insertAREAlow);
    centralArea(n8, P2);
}

// Type 9: XX1 below and XX2 above the mean: the sum of the two central areas.
void acrossTheMean()
{
    printLine("P(" + pt(XX1) + "<x<" + pt(XX2) + ")=?", 1.5);
    explain("The shaded area is the sum of the 2 central areas");
    bothCentralAreas("tab1.5");
    const std::string head = "P(" + pt(n6) + "<z<" + pt(n8) + ")";
    printLine(head + "=?", 1.5);
    explain("The shaded area is the sum of the 2 central areas");
    printLine(head + "=" + P1 + "+" + P2, 1.5);
    labelOver(n6, n8, ANS, insertAREAhigh);
    arrowsOver(n6, n8, 2.5);
    explain("Always add the 2 central areas when the z scores have opposite signs. ");
    printLine(head + "=" + ANS, 1.5);
    explain("That is, add the 2 areas when one z is negative an the other z is positive.");
}

// Types 10 and 11: both x-values on one side of the mean: the difference of the central areas.
void sameSide()
{
    const bool below = TIPE == 10;
    // The x-value as drawn first, then the mirrored one beside it (each with its z and area).
    const double first = below ? XX1 : XX2, second = below ? XX2 : XX1;
    const double firstZ = below ? n6 : n8, secondZ = below ? -n8 : -n6;
    const std::string firstArea = below ? P1 : P2, secondArea = below ? P2 : P1;
    const double low = below ? XX1 : XX2, high = below ? XX2 : XX1;
    printLine("P(" + pt(low) + "<x<" + pt(high) + ")=?", 1.4);
    explain("The shaded area is the DIFFERENCE of the 2 central areas");
    const double row = pbY;
    convert(first);
    zLabel(firstZ);
    labelOver(0, firstZ, firstArea, insertAREAhigh);
    arrowsOver(0, firstZ, 2.5);
    centralArea(firstZ, firstArea);
    beside(row, "tab2.5", [&] {
        convert(second);
        zLabel(secondZ);
        labelOver(0, secondZ, secondArea, insertAREAMED);
        arrowsOver(0, secondZ, 1.5);
        centralArea(secondZ, secondArea);
    });
    const double a = below ? n6 : n8, b = below ? -n8 : -n6;
    const std::string head = "P(" + pt(a) + "<z<" + pt(b) + ")";
    printLine(head + "=?", 1.4);
    if (!below) explain("The area is now between z=" + pt(n8) + " and z=" + pt(-n6));
    explain("The shaded area is the DIFFERENCE of the 2 central areas");
    printLine(head + "=" + P1 + "-" + P2, 1.4);
    explain("Always SUBTRACT the 2 central areas when the z scores have the SAME signs. ");
    labelOver(below ? n6 : -n6, below ? -n8 : n8, ANS, insertAREAlow);
    printLine(head + "=" + ANS, 1.4);
    explain(std::string("Here, we SUBTRACT the 2 areas because both z scores of the shaded area are ") +
            (below ? "negative." : "positive."));
}

// One tail-end of type 12: the half less the central area, labelled in the sketch.
std::string tailOf(const std::string& head, const std::string& central, double half, double z)
{
    printLine(head + "=.5000-" + central);
    labelOver(half, 0, ".5000", insertAREAhigh);
    arrowsOver(half, 0, 2.5);
    explain("Subtract the central area from .5000");
    const std::string tail = fourPlaces(.5 - platform::Val(central));
    printLine(head + "=R" + tail, 1, true);
    labelOver(half < 0 ? -4 : z, half < 0 ? z : 4, tail, insertAREAlow);
    explain("Always subtract from .5000 to find a tail-end");
    return tail;
}

// Type 12: the two tail-ends below XX1 and above XX2.
void twoTails()
{
    printLine("P(x<" + pt(XX1) + ")+P(x>" + pt(XX2) + ")=?", 1.2);
    explain("The shaded area is made up of 2 tail-ends.");
    bothCentralAreas("tab2.5");
    const std::string left = "P(z<" + pt(n6) + ")", right = "P(z>" + pt(n8) + ")";
    printLine(left + "+" + right + "=?");
    explain("The shaded area is made up of 2 tail-ends.");
    explain("The first shaded area is to the left of z=" + pt(n6));
    P8 = tailOf(left, P1, -4, n6);
    explain("The second shaded area is to the right of z=" + pt(n8));
    P9 = tailOf(right, P2, 4, n8);
    printLine(left + "+" + right + "=R" + P8 + "+" + P9, 1.2, true);
    printLine(left + "+" + right + "=" + ANS, 1.2);
    explain("Add the areas of the 2 tail ends.");
}

// Type 13: everything below the mirrored XX1 (a half and a central area) or above XX2 (a tail).
void partAndTail()
{
    const double cut = -n6;
    printLine("P(x<" + pt(XX1) + ")R + DP(x>" + pt(XX2) + ")=?", 1.5, true);
    printLine("P(x<" + pt(XX1) + ")R or DP(x>" + pt(XX2) + ")=?", 1.5, true);
    explain("The shaded area is made up of 2 areas. One is to the left of x=" + pt(XX1) +
            ". The second is to the right of x=" + pt(XX2));
    explain("Find each area and then ADD them together. When we ADD areas we use the word RorD", true);
    const double row = pbY;
    const std::string left = "P(z<" + pt(cut) + ")", right = "P(z>" + pt(n8) + ")";
    printLine("P(x<" + pt(XX1) + ")=?");
    convert(XX1);
    zLabel(cut);
    printLine(left + "=?");
    explain("The First shaded area is to the left of z=" + pt(cut));
    labelOver(0, cut, P1, insertAREAlow);
    centralArea(cut, P1);
    printLine(left + "=.5000+" + P1);
    labelOver(-4, 0, ".5000", insertAREAlow);
    explain("The shaded area includes .5000, the area to the left of z=0");
    p = fourPlaces(.5 + platform::Val(P1));
    printLine(left + "=R" + p, 1.5, true);
    labelOver(-4, cut, p, insertAREAhigh);
    arrowsOver(-4, cut, 2.5);
    explain("The shaded area is more than .5000");
    beside(row, "tab2.5", [&] {
        printLine("P(x>" + pt(XX2) + ")=?");
        explain("The second shaded area is called a tail-end. It is to the right of x=" + pt(XX2));
        convert(XX2);
        zLabel(n8);
        labelOver(0, n8, P2, insertAREAMED);
        arrowsOver(0, n8, 1.5);
        centralArea(n8, P2);
        printLine(right + "=?");
        explain("The shaded area is called a tail-end. It is to the right of z=" + pt(n8));
        printLine(right + "=.5000-" + P2);
        Q = fourPlaces(.5 - platform::Val(P2));
        labelOver(n8, 4, Q, insertAREAlow);
        explain("Subtract the central area from .5000");
        printLine(right + "R=" + Q, 1.5, true);
        explain("Always subtract from .5000 to find a tail-end");
    });
    if (!squeezed) skip1line();
    printLine(left + " or " + right + "=R" + p + "+" + Q + "=" + ANS, 1.5, true);
    explain("For the 'or' we combine the results.");
}

// The rows the type's script prints, in rows of the normal size: as it stands, or squeezed (`tight`).
double scriptRows(bool tight)
{
    const double first = ch12::conversionRows(XX1), second = ch12::conversionRows(XX2);
    const double both = std::max(first, second);
    switch (TIPE) {
    case 1: case 2: return 4 + first;
    case 3: return 4.5 + first;
    case 4: return 4.5 + second;
    case 5: case 15: return 6 + second;
    case 6: case 14: return 6 + first;
    case 7: return (tight ? 7.5 : 10.5) + second;
    case 8: return (tight ? 7.5 : 10.5) + first;
    case 9: return 6 + both;
    case 10: case 11: return 5.6 + both;
    case 12: return 8.6 + both;
    default: return (tight ? 9 : 10.5) + both;
    }
}

}  // namespace

void ch12::xShadedAreaSteps()
{
    if (TIPE == 12 || TIPE == 13) {
        // The two-column scripts start two rows higher, though never over the statement's bar.
        pbY = std::max<double>(pbY - 2 * PBOXTH, pboxlastY + 250);
    }
    double scale = ch12::scaleToFit(scriptRows(false));
    squeezed = scale < 1;
    if (squeezed) scale = ch12::scaleToFit(scriptRows(true));
    const ch12::ScaledRows rows(scale);
    if (level >= 3) {
        // The problem showed the bare curve: the region is drawn first.
        ch12::xRegionSketch();
        drawNORMAL();
        sketchNORMAL();
    }
    switch (TIPE) {
    case 1: case 2: halfSteps(); break;
    case 3: case 4: toTheMean(); break;
    case 5: case 15: leftOfSecond(); break;
    case 6: case 14: rightOfFirst(); break;
    case 7: case 8: tailEnd(); break;
    case 9: acrossTheMean(); break;
    case 10: case 11: sameSide(); break;
    case 12: twoTails(); break;
    default: partAndTail(); break;
    }
}

void howtoa1201b()
{
    skip1line();
    switch (level) {
    case 1: ch12::xTranslationSteps(); break;
    case 2: case 3: case 4: ch12::xShadedAreaSteps(); break;
    case 5: ch12::xCutoffSteps(); break;
    case 6: ch12::percentCutoffSteps(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
