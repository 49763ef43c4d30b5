// The worked solution of chapter 12 part 2, level 5: the missing cut-off x-score of a sketched
// area. The area is turned into a central area, its z is found in the table (shown in the
// solution grid), and the z is changed into the x-score under the cut-off.
#include <algorithm>
#include <string>

#include "boxes/solution_grid.h"
#include "chapters/ch12/conversion_steps.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/x_scores.h"
#include "chapters/ch12/z_solution.h"
#include "chapters/ch12/z_texts.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch12 {

namespace {

using steps::explain;
using steps::printLine;

// The grid under the sketch, and the mean under z=0.
void opening()
{
    LFface->pixgrid.setVisible(true);
    AutoSizePixGrid();
    LFface->pixgrid.setZOrder(0);
    LFface->pixgrid.setTop(LFface->Normalpic.top() + LFface->Normalpic.height());
    LFface->pixgrid.setLeft(LFface->Normalpic.left());
    z0 = 0;
    X0 = static_cast<std::int32_t>(MU);
    drawX();
    explain("The mean is " + plain(MU) + " and goes over z=0");
}

// The cut-off z changed into its x-score, marked in red under the cut-off; the whole answer
// `x` written again when the conversion left decimals.
void toX(double z, double x)
{
    v = plain(z);
    ZtoX();
    z0 = z;
    X0 = static_cast<std::int32_t>(x);
    drawREDx();
    if (Q != plain(x)) printLine("x=" + plain(x));
}

void finish(double z)
{
    toX(z, platform::Val(ANS));
    explain("The cutoff score is x=" + ANS);
}

// Types 1 and 2: the shaded area is a central area.
void centralGiven()
{
    const bool right = TIPE == 1;
    const std::string area = right ? P8 : P6;
    printLine("area=" + area);
    explain("The shaded area is a CENTRAL area. The areas in the table are ALSO central areas. Look for " + area +
            " in the table.");
    if (right) {
        printLine("z=" + R);
        redAt(z4);
        explain("The given area corresponds to z=" + plain(z4));
        finish(z4);
        return;
    }
    printLine("z=" + hundredthsLeadingZero(-z1));
    explain("The z-score in the table is " + plain(-z1));
    printLine("z=" + R);
    redAt(z1);
    explain("Since the cutoff z is on the LEFT of z=0 we are looking for a NEGATIVE z");
    finish(z1);
}

// Types 3 to 6: a tail-end (3 upper, 4 lower) or more than half (5 below, 6 above the cut-off).
void nonCentralGiven()
{
    const double cut = centralAreaOfNonCentral(R);
    switch (TIPE) {
    case 3:
        printLine("z=" + R);
        redAt(n8);
        explain("The central area corresponds to z=" + R);
        break;
    case 5:
        printLine("z=" + plain(n8));
        redAt(n8);
        explain("The central area corresponds to z=" + plain(n8));
        break;
    default:
        if (TIPE == 6) explain("The central area corresponds to z=" + plain(-n6));
        printLine("z=" + R);
        redAt(n6);
        explain("However, the cutoff is on the left of zero. So, z must be negative.");
        break;
    }
    finish(cut);
}

// Type 7: two cut-offs symmetric about the mean; both z-scores are changed into x-scores.
void pairGiven()
{
    const std::string right = p, left = Q;
    halvedCentralAreas(right);
    const double row = pbY;
    printLine("z=" + right);
    explain("The central area on the right corresponds to z=" + right);
    toX(-n6, XX2);
    explain("The cutoff score on the right is x=" + plain(XX2));
    const double below = pbY;
    pbY = row;
    CENTER = "tab2.5";
    redAt(n6);
    printLine("z=" + left);
    explain("However, for the central area on the left of zero, z must be negative.");
    toX(n6, XX1);
    explain("The cutoff score on the left is x=" + plain(XX1));
    CENTER = "";
    pbY = std::max<double>(pbY, below);
    printLine("x=" + ANS);
    explain("Separate the 2 x-scores with a comma.");
}

}  // namespace

void xCutoffSteps()
{
    opening();
    if (TIPE <= 2) centralGiven();
    else if (TIPE <= 6) nonCentralGiven();
    else pairGiven();
    if (ANS.find(',') != std::string::npos) return;
    const double d = MU - platform::Val(ANS);
    if (d < 0)
        explain("Note that the cutoff score " + ANS + " is MORE than the mean " + plain(MU) +
                ". That's why the cutoff score is on the RIGHT of the mean.");
    else if (d > 0)
        explain("Note that the cutoff score " + ANS + " is LESS than the mean " + plain(MU) +
                ". That's why the cutoff score is on the LEFT of the mean.");
}

}  // namespace vovevez::ch12
