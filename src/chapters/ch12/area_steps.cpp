// The area steps: P(z<a), P(z>a) and P(a<z<b) explained with the table of central areas.
#include "chapters/ch12/area_steps.h"

#include <cmath>
#include <string>

#include "chapters/ch12/conversion_steps.h"
#include "chapters/ch12/normal_curve.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace ch12 {

// Needs a z text with exactly two decimals, since the row is cut one digit past the point and the
// column is the last character. "-1.25" gives row "1.2" and column "5", so X0 is 12 and Y0 is 5.
void lookUpInTable(const std::string& zText)
{
    const double z = platform::Val(zText);
    where = static_cast<std::int32_t>(zText.find('.')) + 1;
    std::string text = "Use the table to locate the area for z=" + zText;
    if (z < 0) text += " We ignore the negative sign, since the normal curve is symmetric. ";
    std::string row = zText.substr(0, static_cast<std::size_t>(where) + 1);
    if (!row.empty() && row[0] == '-') row.erase(0, 1);
    const std::string column = zText.substr(zText.size() - 1);
    text += " Go down the z column until you see " + row + " then move across that row to the .0" + column + " column";
    steps::explain(text);
    // Rounded to a whole number because the table compares X0 with an integer row index by
    // equality.
    X0 = std::round(platform::Val(row) * 10);
    Y0 = platform::Val(column);
    // R, X0 and Y0 must be set before the click, because filling the table reads them to choose
    // the marked cell.
    R = "on";
    LFface->ShowAreaTable_Click();
}

void cutoffAt(double z)
{
    z0 = z;
    drawZcutoff();
    drawZ();
}

// The ends may come in either order: the right-hand case of oneSide passes 4 first and the cut-off
// second. z1 and z2 are overwritten.
void shade(double a, double b)
{
    z1 = a;
    z2 = b;
    shadeAREA();
}

void arrowsOver(double a, double b, double height)
{
    // DrawArrowS takes its coordinates by reference, so it needs variables, and all four are set
    // again before the second call. The head sits at the second point, so drawing both ways gives
    // a head at either end.
    double x1 = a, y1 = height, x2 = b, y2 = height;
    DrawArrowS(x1, y1, x2, y2);
    x1 = b;
    y1 = height;
    x2 = a;
    y2 = height;
    DrawArrowS(x1, y1, x2, y2);
}

// The label routine takes its input from z1, z2 and v, so whatever they held before is lost.
void labelOver(double a, double b, const std::string& text, void (*label)())
{
    z1 = a;
    z2 = b;
    v = text;
    label();
}

}  // namespace ch12

namespace {

using ch12::labelOver;

// The two-place text of `text` with a zero before a bare point.
std::string twoPlaces(const std::string& text)
{
    // hundredTH works on the shared v, so a caller must not keep a value there across this call.
    v = text;
    hundredTH();
    return v1;
}

// The steps of P(z<a) (`left`) or P(z>a).
void oneSide(bool left)
{
    // One script serves both directions; the wording, the sign and the outer end of the sketch (-4
    // or 4) are mirrored by `left`.
    const std::string sign = left ? "<" : ">";
    const std::string side = left ? "left" : "right";
    const std::string SIDE = left ? "LEFT" : "RIGHT";
    const double end = left ? -4 : 4;
    skip1line();
    if (left || n8 == 0) steps::printLine("P(z" + sign + platform::Str(n9) + ")=?");
    // At z=0 the answer is known to be one half, so this branch ends without a table look-up.
    if (n8 == 0) {
        ch12::shade(left ? -4 : 4, 0);
        steps::explain("Shade the region to the " + side + " of z=" + P8 + "That means all the way to the " + side +
                       ", until the end of the graph.");
        steps::printLine("P(z" + sign + "0)=.5000");
        steps::explain("By definition the line z=0 cuts the normal curve in half. ");
        labelOver(left ? -4 : 4, 0, ".5000", insertAREAlow);
        steps::explain("50% of the area under the curve or .5000 lies to the " + SIDE + " of z=0");
        return;
    }
    P8 = twoPlaces(P9);
    // The texts are compared, not the values, so "1.5" becoming "1.50" also prints the row.
    if (P8 != P9) {
        steps::printLine(P9 + "=" + P8 + " (hundredth)");
        steps::explain("Rewrite " + P9 + " as a two place decimal. We'll need a two place decimal later when we use the table.");
    }
    ch12::cutoffAt(n8);
    steps::explain("Locate z=" + P8 + " and draw a vertical cutoff line");
    ch12::shade(end, n8);
    std::string wording = P5;
    if (left) wording += TIPE == 2 ? " means LESS THAN z." : " means TO THE LEFT of z";
    else wording += TIPE == 2 ? " means MORE THAN z." : " means TO THE RIGHTof z.";
    steps::explain(wording + "Shade the region from z=" + P8 + " all the way to the " + side + ", until the end of the graph.");
    ch12::lookUpInTable(P8);
    // P0 must already hold the central area of n8 from the caller; nothing in this function
    // computes it.
    labelOver(0, n8, P0, insertAREAlow);
    // A region that takes in z=0 is the table area plus a half; otherwise it is a half less the
    // table area.
    const bool addsHalf = left ? n8 > 0 : n8 < 0;
    steps::explain(std::string("The decimal in the table is always the area under the normal curve from z=0 to the z that you "
                               "looked up. However, this is NOT ") +
                   (addsHalf ? " the entire area which we shaded" : " the area that we shaded."));
    // The blank rows only when the two rows after them still fit into the box.
    if (ch12::scaleToFit(4) == 1) skip2lines();
    if (addsHalf)
        steps::explain("The shaded area is the area in the table + .5000, that is plus the area to the " + side + " of z=0");
    else
        steps::explain("The shaded area AND the area from the table = .5000 We must subtract the area in the table from .5000");
    // With z=1.00 and P0 .3413, P(z<1.00) shows .5000 + .3413 and P(z>1.00) shows .5000 - .3413.
    // ANS (.8413 or .1587) comes ready from the caller. P7 is overwritten here, although zBETWEEN
    // takes its left z text from it.
    P7 = addsHalf ? ".5000 + " : ".5000 - ";
    steps::printLine("P(z" + sign + P8 + ")=" + P7 + P0);
    steps::printLine("P(z" + sign + P8 + ")=" + ANS);
    if (addsHalf) {
        // The shaded region spans z=0: its 0..n8 part already carries the table area, so the half
        // beyond 0 gets .5000. In the other branch the region is a tail alone and takes the answer
        // itself.
        labelOver(end, 0, ".5000", insertAREAlow);
        steps::explain("We must add the shaded area to the " + SIDE + " of z=0. This area is 50% or .5000");
    } else {
        labelOver(end, n8, ANS, insertAREAlow);
    }
    steps::explain(std::string("The shaded area is ") + (addsHalf ? "more than 50% " : "less than 50% ") +
                   ". That's why we " + (addsHalf ? "add .5000 " : "subtract from .5000"));
}

// The central area of the table z text `zText` (value z) looked up and written over 0..z; with an
// arrow first when it is the farther of two cut-offs on one side.
void centralPart(double z, double other, const std::string& zText)
{
    // computeAREA reads z0 and leaves the area text in P0, which is copied at once so that the
    // label does not depend on shared state after the look-up.
    z0 = z;
    computeAREA();
    ch12::lookUpInTable(zText);
    const std::string area = P0;
    // On one side of 0 the farther region contains the nearer one, so their labels would meet in
    // the low row. For 0.50 and 1.50, the area of 1.50 moves to the other row under an arrow.
    if (z * other > 0 && std::fabs(z) > std::fabs(other)) {
        ch12::arrowsOver(0, z, 2);
        labelOver(0, z, area, insertAREAMED);
    } else {
        labelOver(0, z, area, insertAREAlow);
    }
    P0 = area;
}

}  // namespace

void zLESSthan() { oneSide(true); }

void zMOREthan() { oneSide(false); }

void zBETWEEN()
{
    // P9 is the text of n8, the right end, and P7 that of n6, the left end. If either text
    // changes, both rows are printed.
    P8 = twoPlaces(P9);
    P6 = twoPlaces(P7);
    if (P8 != P9 || P6 != P7) {
        steps::printLine(P9 + "=" + P8 + " (hundredth)");
        steps::printLine(P7 + "=" + P6 + " (hundredth)");
        steps::explain("Both z scores are written as a two place decimals. We'll need two place decimals later when we "
                       "use the table.");
    }
    ch12::cutoffAt(n8);
    ch12::cutoffAt(n6);
    steps::explain("Locate each z-score and draw a vertical cutoff lines.");
    ch12::shade(n6, n8);
    steps::explain("Shade the region between the 2 z-scores.");
    centralPart(n6, n8, P6);
    centralPart(n8, n6, P8);
    steps::explain("The decimal in the table is always the area under the normal curve from z=0 to the z that you looked up. ");
    skip2lines();
    const std::string lead = "P(" + P6 + "<z<" + P8 + ")=";
    // A negative product means the ends lie on opposite sides of 0: from -1 to 2 the row is .3413
    // + .4772. An end at 0 makes the product 0 and takes the difference branch.
    if (n6 * n8 < 0) {
        steps::printLine(lead + platform::Str(Area1) + "+" + platform::Str(Area2));
        steps::explain("The shaded region is the SUM of the two areas.Add the two areas.");
        ch12::arrowsOver(n6, n8, 2);
        labelOver(n6, n8, ANS, insertAREAMED);
    } else {
        // The larger area comes first: both on the right of 0 (the left end may be 0 itself) puts
        // the farther, right z's area first.
        if (n6 >= 0 && n8 > 0) std::swap(Area1, Area2);
        // From 1 to 2 the swap gives .4772 - .3413; from -2 to -1 the larger area is already
        // first. The swap stays in the shared Area1 and Area2, so the caller must set them afresh
        // before another run.
        steps::printLine(lead + platform::Str(Area1) + "-" + platform::Str(Area2));
        steps::explain("The shaded region is the DIFFERENCE of the two areas.Subtract the two areas.");
        labelOver(n6, n8, ANS, insertAREAlow);
    }
    steps::printLine(lead + ANS);
}

}  // namespace vovevez
