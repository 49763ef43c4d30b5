// The worked solution of chapter 12 part 3. Levels 1 and 2 and the cut-off levels play the
// x-score scripts (level 7 ends with the cut-off x, level 8 with the z of the percentage); level 3
// first names the mean and deviation of the story, then finds the area between the mean and an
// x-value with the table, or hands a one-sided or between area to the area steps, as levels 4 to
// 6 do.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch12/area_steps.h"
#include "chapters/ch12/ch12.h"
#include "chapters/ch12/conversion_steps.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/word_problems.h"
#include "chapters/ch12/x_scores.h"
#include "chapters/ch12/z_solution.h"
#include "chapters/ch12/z_texts.h"
#include "core/shared_state.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch12::hundredths;
using ch12::plain;
using steps::explain;

// One row of a level-3 script: at `size` times the row scale that fits the script into the box.
void printLine(const std::string& text, double size = 1, bool colour = false)
{
    steps::printLine(text, size * ch12::rowScale(), colour);
}

// The whole x-value `x` written over the mark at z.
void xAt(double z, double x)
{
    z0 = z;
    X0 = static_cast<std::int32_t>(x);
    drawX();
}

// Types 1 and 2: the area between the mean and the named x, found in the table (type 1 above
// the mean with XX2, type 2 below it with XX1).
void meanToX()
{
    const bool above = TIPE == 1;
    const double x = above ? XX2 : XX1, z = above ? n8 : n6;
    const std::string mean = plain(MU), xText = plain(x), zText = plain(z);
    const std::string smaller = above ? mean : xText, larger = above ? xText : mean;
    // Two rows, the conversion and the answer row at size 1.5, squeezed when the box is short.
    const ch12::ScaledRows rows(ch12::scaleToFit(3.5 + ch12::conversionRows(x)));
    printLine("P(" + smaller + "<x<" + larger + ")=?");
    explain("In symbols, we write RrbetweenD as a double inequality. x is in the middle, there are two '<' less than "
            "symbols, the smaller number " +
                smaller + " is on the left and the larger number " + larger + " is on the right.",
            true);
    explain("The P that is with the double inequality means: Percent, Probability or Area under the Normal Curve.");
    xAt(0, MU);
    explain("Locate " + mean + ". Since it's the mean, it goes above z=0");
    z0 = z;
    drawZcutoff();
    xAt(z, x);
    explain("Locate x=" + xText + " and draw a vertical cutoff line");
    ch12::shade(above ? 0 : z, above ? z : 0);
    explain("Shade the region between the 2 x-scores.");
    v = xText;
    XtoZ();
    explain("Change x=" + xText + " to a z-score.");
    z0 = z;
    drawZ();
    explain("Locate z=" + zText + " under x=" + xText);
    const std::string head = above ? "P(0<z<" + zText + ")" : "P(" + zText + "<z<0)";
    printLine(head + "=?");
    explain("We're looking for the area between z=0 and z=" + zText);
    P8 = hundredths(z);
    ch12::lookUpInTable(P8);
    z0 = z;
    computeAREA();
    ch12::labelOver(above ? 0 : z, above ? z : 0, P0, insertAREAlow);
    explain("The decimal in the table is always the area under the normal curve from z=0 to the z that you looked up. "
            "This is exactly what we were looking for. This IS the shaded area.");
    CENTER = "tab1.5";
    printLine(head + "=" + ANS, 1.5);
    CENTER = "";
}

void wordProblemSteps()
{
    printLine(v9.substr(0, v9.find('\r')));
    explain("First identify the mean and standard deviation.");
    if (TIPE <= 2) {
        meanToX();
    } else if (TIPE <= 12) {
        CENTER = "tab1";
        if (TIPE >= 8) zMOREthan();
        else zLESSthan();
    } else {
        ch12::betweenSteps();
    }
}

// Levels 3 to 6.
void wordAreaSteps()
{
    switch (level) {
    case 3: wordProblemSteps(); break;
    case 4: case 5: ch12::oneSideSteps(); break;
    default: ch12::betweenSteps(); break;
    }
}

}  // namespace

void howtoa1201c()
{
    skip1line();
    switch (level) {
    case 1: ch12::xTranslationSteps(); break;
    case 2: ch12::xShadedAreaSteps(); break;
    case 3: case 4: case 5: case 6: wordAreaSteps(); break;
    case 7: ch12::xCutoffSteps(); break;
    case 8: ch12::percentCutoffSteps(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
