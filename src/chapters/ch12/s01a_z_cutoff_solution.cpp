// The worked solution of chapter 12 part 1, levels 7 and 8: the missing cut-off z of a shaded
// area. The area is first turned into a central area (a tail-end from .5000, a part beyond the
// middle less .5000, a middle part halved), then looked up in the table; at level 8 the solution
// grid shows the two table entries around it and the nearer is chosen.
#include <cmath>
#include <string>
#include <tuple>

#include "boxes/solution_grid.h"
#include "chapters/ch12/area_steps.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/z_solution.h"
#include "chapters/ch12/z_texts.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"

namespace vovevez::ch12 {

void redAt(double z)
{
    z0 = z;
    drawREDz();
}

// The solution grid shown with its heading row, then the cells given.
void gridCells(std::initializer_list<std::tuple<int, int, std::string>> cells)
{
    // The grid is only ever enlarged here, and only the cells passed in are written, so successive
    // calls add to what earlier ones showed. bracketLookUp relies on this to reveal the table
    // entries step by step.
    if (LFface->pixgrid.rows() < 4) LFface->pixgrid.setRows(4);
    if (LFface->pixgrid.cols() < 4) LFface->pixgrid.setCols(4);
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setZOrder(0);
    wordGRIDp(0, 1, " z");
    wordGRIDp(0, 2, " area");
    wordGRIDp(0, 3, std::string(1, static_cast<char>(177)));
    for (const auto& [row, column, text] : cells) wordGRIDp(row, column, text);
    // The grid widens as its cells fill; beside the sketch it stays clear of it on its right (a
    // grid placed under the sketch stays where it is).
    auto& grid = LFface->pixgrid;
    const auto& sketch = LFface->Normalpic;
    const auto gap = 120;
    // The grid counts as beside the sketch when their vertical extents overlap. With the sketch's
    // left edge at 6000, a grid at 4500 that is 2000 wide would end at 6500, so it moves to 6000 -
    // 2000 - 120 = 3880.
    const bool besideSketch = grid.top() < sketch.top() + sketch.height() && grid.top() + grid.height() > sketch.top();
    if (sketch.isVisible() && besideSketch && grid.left() + grid.width() + gap > sketch.left())
        grid.setLeft(sketch.left() - grid.width() - gap);
}

void centralLabel(double a, double b, const std::string& text) { labelOver(a, b, text, insertCentralAREAlow); }

// Works for types 3 to 6 only: 3 and 4 are tail-ends, 5 and 6 a central area plus a half. Types 3
// and 5 cut at n8, types 4 and 6 at the negative n6. The signed cut-off is returned so that the
// caller can mark it once the sign has been explained.
double centralAreaOfNonCentral(const std::string& tableZ)
{
    using steps::explain;
    using steps::printLine;
    const bool tail = TIPE <= 4;
    const bool positive = TIPE == 3 || TIPE == 5;
    const double cut = positive ? n8 : n6;
    if (TIPE == 4) P9 = fourPlaces(.5 - Area1);
    printLine("area=" + P9);
    explain(tail ? "The shaded area is a NOT a central area. It is a tail-end. The areas in the table, however, ARE "
                   "central areas. "
                 : "The shaded area is a NOT a central area. It is a central area + half the area under the curve.");
    // P8 is overwritten with the central area that belongs to this cut-off, whatever area it held
    // before. A tail of .1587 gives .5 - .1587 = .3413, and a larger area of .8413 gives .8413 -
    // .5 = .3413.
    P8 = fourPlaces(tail ? .5 - platform::Val(P9) : platform::Val(P9) - .5);
    printLine(tail ? "Central Area=.5000-" + P9 : "Central Area=" + P9 + "-.5000");
    printLine("Central Area=" + P8);
    centralLabel(0, cut, P8);
    if (TIPE == 5) centralLabel(0, -3.9, ".5000");
    if (TIPE == 6) centralLabel(0, 3.9, ".5000");
    explain(tail ? "Subtract " + P9 + " from .5000 to get the Central Area."
                 : "Subtract .5000 from " + P9 + " to get the Central Area.");
    explain("Look for " + P8 + " in the table.");
    // The grid shows the z without its sign, so types 4 and 6 negate n6 instead of using tableZ.
    // The last column is the distance from the area sought, 0 for an exact entry.
    gridCells({{2, 1, TIPE == 4 ? hundredths(-n6) : TIPE == 6 ? plain(-n6) : tableZ}, {2, 2, P8}, {2, 3, "0"}});
    if (TIPE == 4) explain("The exact area is found in the table for the z score=" + plain(-n6));
    else explain("The exact area is found in the table.");
    return cut;
}

// Expects P9 to hold the whole shaded area and n6 the negative cut-off, so -n6 is the right-hand
// one. An area of .6826 is halved to .3413, which labels both sides. Only the right cut-off is
// marked in red here; pairGiven marks the left one when it explains the minus sign.
void halvedCentralAreas(const std::string& rightZ)
{
    using steps::explain;
    using steps::printLine;
    printLine("shaded area=" + P9);
    printLine("Central Area=" + P9 + "\\2");
    P8 = fourPlaces(platform::Val(P9) / 2);
    printLine("Central Area=" + P8);
    centralLabel(-n6, 0, P8);
    centralLabel(n6, 0, P8);
    explain("The shaded area is made up of 2 equal central areas. Half is to the left of z=0 and the other half to the "
            "right of z=0.");
    explain("We are looking for 2 missing z-scores, one + and the other -");
    explain("Look for " + P8 + " in the table.");
    gridCells({{2, 1, rightZ}, {2, 2, P8}, {2, 3, "0"}});
    redAt(-n6);
    explain("The exact area is found in the table.");
}

namespace {

using steps::explain;
using steps::printLine;

// z0 is set first because drawZcutoff takes its position from there, not from an argument.
void questionAt(double z)
{
    z0 = z;
    drawqZ();
    drawZcutoff();
}

// Types 1 and 2: the shaded area is itself a central area.
void centralGiven()
{
    const bool right = TIPE == 1;
    const std::string area = right ? P8 : P6;
    printLine("area=" + area);
    explain("The shaded area is a CENTRAL area. The areas in the table are ALSO central areas. Look for " + area +
            " in the table.");
    if (right) {
        printLine("z=" + ANS);
        // The two types keep their cut-off in different places: type 1 in z4, type 2 in z1. Both
        // survive sketchNORMAL, which copies z3 and z4 over z1 and z2 only when the sixth letter
        // of the sketch code is not "o"; for type 2 it is "o".
        redAt(z4);
        explain("The given area corresponds to z=" + ANS);
        return;
    }
    printLine("z=" + hundredthsLeadingZero(-z1));
    explain("The z-score in the table is " + plain(-z1));
    printLine("z=" + ANS);
    redAt(z1);
    explain("Since the cutoff is on the LEFT of z=0 we are looking for a NEGATIVE z");
}

// Types 3 to 6: a tail-end (3, 4) or a central area and a half (5, 6).
void nonCentralGiven()
{
    const double cut = centralAreaOfNonCentral(ANS);
    if (TIPE == 6) explain("The central area corresponds to z=" + plain(-n6));
    printLine("z=" + ANS);
    redAt(cut);
    explain(TIPE == 3 || TIPE == 5 ? "The central area corresponds to z=" + ANS
                                   : "However, the cutoff is on the left of zero. So, z must be negative.");
}

// Type 7: two equal central areas; the answer is a pair.
void pairGiven()
{
    // In this problem p is the positive z, written with a plus sign, and Q the negative one.
    // percentCutoffProblem fills them the other way round, so the two pair solutions can't share
    // their closing steps as they stand.
    halvedCentralAreas(p);
    printLine("z=" + p);
    explain("The central area on the right corresponds to z=" + p);
    redAt(n6);
    printLine("z=" + Q);
    explain("However, for the central area on the left of zero, z must be negative.");
    printLine("z=" + ANS);
    explain("Separate the 2 z-scores with a comma.");
}

// The look-up of a central area between two table areas: the bracket in the grid, the nearer z.
void bracketLookUp()
{
    // The caller must have put the central area in P8, and P1 to P6 must still hold the look-up
    // results. Row 2 is the area sought, row 1 the entry from P1, P3 and P5, and row 3 the one
    // from P2, P4 and P6. Each call fills one more column so that the grid keeps pace with the
    // explanations.
    gridCells({{2, 2, P8}});
    explain("The exact area is NOT found in the table.");
    gridCells({{1, 2, P1}, {3, 2, P2}});
    explain("The central area is between the 2 areas " + P1 + " and " + P2);
    gridCells({{1, 1, P3}, {3, 1, P4}});
    explain("These areas correspond to the 2 z-scores " + P3 + " and " + P4);
    gridCells({{1, 3, P5}, {3, 3, P6}});
    explain("Compute the differences between the central area and the 2 areas in the table. Then choose which area is "
            "CLOSEST to " +
            P8);
    // ANS can be negative, and for the middle region it is a pair that starts with the negative z,
    // so this depends on Val reading the number before the comma. The sign is dropped to match the
    // z-scores in the grid.
    const std::string t = hundredthsLeadingZero(std::fabs(platform::Val(ANS)));
    gridCells({{2, 1, t}});
    printLine("z=" + t);
    // Each difference goes through its plain text and back before the exact comparison, so that
    // two equal distances are recognised as a tie. On a tie the other z is accepted as an answer
    // too, through altCPT or ALT(1).
    const double lower = platform::Val(plain(std::fabs(platform::Val(P5))));
    const double upper = platform::Val(plain(std::fabs(platform::Val(P6))));
    if (lower != upper) explain("The area for z=" + t + " is closer to " + P8);
    else
        explain("The two areas are the same distance away from the central area. We can choose EITHER z-score. We'll "
                "take the first.");
}

}  // namespace

// Follows the type numbers of exactCutoff, which must have filled the cut-offs, area texts and
// answer beforehand.
void exactCutoffSteps()
{
    if (TIPE <= 2) centralGiven();
    else if (TIPE <= 6) nonCentralGiven();
    else pairGiven();
}

// The solution for a percentage, using the state left by percentCutoffProblem. Types 6 to 15 were
// asked in words without a sketched region, so the region, its label and arrows are drawn first;
// types 1 to 5 already have them. The middle region then has its own path because it ends in two
// z-scores.
void percentCutoffSteps()
{
    const int group = (TIPE - 1) % 5;
    const double percent = platform::Val(P9);
    if (TIPE >= 6) {
        switch (group) {
        case 0: questionAt(n8); shade(n8, 4); break;
        case 1: questionAt(n6); shade(n6, -4); break;
        case 2: questionAt(n6); shade(n6, 4); break;
        case 3: questionAt(n8); shade(n8, -4); break;
        default: questionAt(n8); questionAt(-n8); shade(-n8, n8); break;
        }
        const double a = z1, b = z2;
        labelOver(a, b, P9, insertAREAhigh);
        arrowsOver(a, b, 2.5);
    }
    if (group == 4) {
        printLine("shaded area=" + P9);
        // P8 is used twice: first for the whole area as a decimal, then for its half. For 40% the
        // lines show .4000\2 and then .2000, the value bracketLookUp works with.
        P8 = fourPlaces(percent / 100);
        printLine("Central Area=" + P8 + "\\2");
        P8 = fourPlaces(platform::Val(P8) / 2);
        printLine("Central Area=" + P8);
        centralLabel(0, -n8, P8);
        centralLabel(0, n8, P8);
        explain("The shaded area is made up of 2 equal central areas. Half is to the left of z=0 and the other half to "
                "the right of z=0.");
        explain("We are looking for 2 missing z-scores, one + and the other -");
        explain("Look for " + P8 + " in the table.");
        bracketLookUp();
        redAt(-n8);
        printLine("z=" + p);
        explain("The central area on the left corresponds to z=" + p + " because that z is on the left of zero.");
        redAt(n8);
        printLine("z=" + Q);
        explain("However, for the central area on the right of zero, z is positive.");
        printLine("z=" + ANS);
        explain("Separate the 2 z-scores with a comma.");
        return;
    }
    const bool tail = group <= 1;
    // An upper tail and a lower part both end at a cut-off right of zero, kept in n8; the other
    // two groups use the negative n6.
    const bool positive = group == 0 || group == 3;
    const double cut = positive ? n8 : n6;
    const std::string d = fourPlaces(percent / 100);
    printLine("area=" + P9);
    explain(tail ? "The shaded area is a NOT a central area. It is a tail-end. The areas in the table, however, ARE "
                   "central areas. "
                 : "The shaded area is a NOT a central area. It is 50% more than a central area. The areas in the "
                   "table, however, are just central areas. ");
    // P8 must be set before bracketLookUp, which compares the table areas with it. An upper tail
    // of 12% gives .5 - .12 = .3800, and a part of 80% gives .8 - .5 = .3000.
    P8 = fourPlaces(tail ? .5 - percent / 100 : percent / 100 - .5);
    printLine(tail ? "Central Area=.5000-" + P9 : "Central Area=" + P9 + "-.5000");
    printLine(tail ? "Central Area=.5000-" + d : "Central Area=" + d + "-.5000");
    printLine("Central Area=" + P8);
    centralLabel(0, cut, P8);
    // The half that was subtracted is labelled on the side of zero opposite the cut-off, stopping
    // at 3.9, just inside the end of the curve at 4.
    if (group == 2) centralLabel(0, 3.9, ".5000");
    if (group == 3) centralLabel(0, -3.9, ".5000");
    explain(tail ? "Subtract " + P9 + " from .5000 to get the Central Area."
                 : "Subtract .5000 from " + P9 + " to get the Central Area.");
    explain("Look for " + P8 + " in the table.");
    bracketLookUp();
    // bracketLookUp has already printed the z without a sign, which is the final answer for a
    // positive cut-off. Only a negative one needs another line.
    if (!positive) printLine("z=" + ANS);
    redAt(cut);
    explain(positive ? "The answer is z=" + ANS : "The answer is z=" + ANS + " because the cutoff is on the left of z=0");
}

}  // namespace vovevez::ch12
