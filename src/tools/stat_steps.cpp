// The ten steps of the "Raw Data" panel: the sorted terms, their sum and mean, the differences
// from the mean and their squares with their sums, the variance with n - 1 and the standard
// deviation, and the way to the box plot. The numbers are worked out once when the data are
// taken (DoDiffs, SqTheDiffs); each step shows them. Every rounded value is rounded on its text
// and the next computation goes on from the rounded value.
#include <cmath>

#include "core/number_format.h"
#include "core/shared_state.h"
#include "tools/stat_form.h"

namespace vovevez {

using stats::plain;
using stats::plainSingle;

namespace {

// raw_Click leads the user through the steps: each press retires its button, enables the next and
// writes one column, one sum or a few lines of text. The numbers depend on each other in a fixed
// order: MeanX must be set before DoDiffs, and xDiffs must be filled before SqTheDiffs. All of
// them live in the shared state, so a step mostly shows what is already there.
constexpr platform::Color white = 16777215;
constexpr platform::Color green = 65280;

using stats::termColumn;
using stats::termRow;

// The sums stand under the longest possible column of a group, so 10 terms give row 13 and 40
// terms give row 28.
int sumRow() { return std::min<int>(AMT1, 25) + 3; }
// A group is five columns wide: one group gives 0 and two give 5, which puts the sums under the
// last group.
int lastGroupColumn() { return 5 * (GriDx - 1); }

// The routine rounds the number's text, and Val turns that text back into a number, so the stored
// value matches what is displayed.
float roundedValue(float x, void (*routine)()) { return static_cast<float>(platform::Val(stats::roundedSingle(x, routine))); }
float roundedValue(double x, void (*routine)()) { return static_cast<float>(platform::Val(stats::rounded(x, routine))); }

}  // namespace

void StatForm::DoDiffs()
{
    xDiffs.clear();
    SumXdiffs = 0;
    for (int i = 1; i <= AMT1; ++i) {
        xDiffs(i) = roundedValue(TermSorted(i).num() - MeanX, tenTH);
        SumXdiffs += xDiffs(i);
    }
    // Rounding once more removes the small errors that adding singles leaves behind.
    SumXdiffs = roundedValue(SumXdiffs, tenTH);
}

// Needs at least two terms, since the divisor is AMT1 - 1. The terms 2, 4 and 9 have the mean 5
// and squares 9, 1 and 16; their sum 26 over 2 gives a variance of 13.
void StatForm::SqTheDiffs()
{
    xSQdiffs.clear();
    SumSQdiffs = 0;
    for (int i = 1; i <= AMT1; ++i) {
        xSQdiffs(i) = static_cast<float>(std::pow(static_cast<double>(xDiffs(i)), 2));
        SumSQdiffs += xSQdiffs(i);
    }
    SumSQdiffs = roundedValue(SumSQdiffs, hundredTH);
    Variance = roundedValue(SumSQdiffs / static_cast<double>(AMT1 - 1), hundredTH);
    // The root is taken from the rounded variance: 13 gives 3.61.
    StdDev = roundedValue(std::sqrt(static_cast<double>(Variance)), hundredTH);
}

void StatForm::addCboxLine(const std::string& line) { Cbox.Print(line); }

void StatForm::raw_Click(int index)
{
    RAW(index).setEnabled(false);
    RAW(index).setBackColor(white);
    // The last step has no successor, and index 10 would lie outside the array.
    if (index != 9) RAW(index + 1).setEnabled(true);
    for (int k = index + 1; k <= 9; ++k) {
        // Only the first enabled step is coloured. After step 0 both 1 and 9 are enabled, but the
        // break leaves 9 white, so green marks the suggested next step.
        if (RAW(k).isEnabled()) {
            RAW(k).setBackColor(green);
            break;
        }
    }

    const int n = AMT1;
    auto& grid = StatFlexGrid;
    const std::string count = platform::CStr(static_cast<std::int32_t>(n));
    const std::string fewerByOne = platform::CStr(static_cast<std::int32_t>(n - 1));
    switch (index) {
    case 0:
        for (int i = 1; i <= n; ++i) grid.setTextMatrix(termRow(i), termColumn(i) + 1, plain(TermSorted(i).num()));
        MeanX = roundedValue(SumX / static_cast<double>(n), tenTH);
        // The box plot needs only the sorted terms, so it may be chosen now, ahead of the steps
        // between.
        RAW(9).setEnabled(true);
        break;
    case 1: grid.setTextMatrix(sumRow(), lastGroupColumn() + 1, plainSingle(SumX)); break;
    case 2:
        // Lines are added without clearing, so the mean, variance and deviation steps build up one
        // text of twelve lines.
        addCboxLine("Mean=Sum of Terms/Amount of Terms");
        addCboxLine("Mean = " + plainSingle(SumX) + " / " + count);
        addCboxLine("Mean = " + stats::rounded(SumX / static_cast<double>(n), TENthousandth));
        addCboxLine("Mean = " + stats::rounded(SumX / static_cast<double>(n), tenTH) + " to the nearest tenth.");
        // Appending works because the button is disabled after one press and New Data restores the
        // bare caption.
        MeanIS.setCaption(MeanIS.caption() + " = " + plainSingle(MeanX));
        break;
    case 3:
        // Repeating this is harmless: DoDiffs clears its array and sum first and finds the same
        // values again.
        DoDiffs();
        grid.setTextMatrix(0, 2, "Diffs");
        grid.setTextMatrix(1, 2, "x-m");
        // Terms past the 25th stand in a second group five columns to the right, so its headings
        // go to columns 7 and 8.
        if (n > 25) {
            grid.setTextMatrix(0, 7, "Diffs");
            grid.setTextMatrix(1, 7, "x-m");
        }
        for (int i = 1; i <= n; ++i) grid.setTextMatrix(termRow(i), termColumn(i) + 2, plainSingle(xDiffs(i)));
        RowsColor();
        AutoSizeColumn(0);
        if (GriDx == 2) AutoSizeColumn(1);
        break;
    case 4: grid.setTextMatrix(sumRow(), lastGroupColumn() + 2, plainSingle(SumXdiffs)); break;
    case 5:
        grid.setTextMatrix(0, 3, "Sq Diffs");
        grid.setTextMatrix(1, 3, "(x-m)^2");
        if (n > 25) {
            grid.setTextMatrix(0, 8, "Sq Diffs");
            grid.setTextMatrix(1, 8, "(x-m)^2");
        }
        for (int i = 1; i <= n; ++i) grid.setTextMatrix(termRow(i), termColumn(i) + 3, plainSingle(xSQdiffs(i)));
        RowsColor();
        AutoSizeColumn(0);
        if (GriDx == 2) AutoSizeColumn(1);
        break;
    case 6: grid.setTextMatrix(sumRow(), lastGroupColumn() + 3, stats::roundedSingle(SumSQdiffs, hundredTH)); break;
    case 7:
        VarIS.setCaption(VarIS.caption() + " = " + plainSingle(Variance));
        addCboxLine("Variance=Sum of Square Differences/(Amount of Terms-1)");
        addCboxLine("Variance = " + plainSingle(SumSQdiffs) + " / " + fewerByOne);
        addCboxLine("Variance = " + stats::rounded(SumSQdiffs / static_cast<double>(n - 1), TENthousandth));
        addCboxLine("Variance = " + stats::rounded(SumSQdiffs / static_cast<double>(n - 1), hundredTH) +
                    " to nearest hundredth.");
        break;
    case 8:
        SDis.setCaption(SDis.caption() + " = " + plainSingle(StdDev));
        addCboxLine(std::string("Standard Deviation=") + "sqr(variance)");
        addCboxLine("Standard Deviation= sqr(" + plainSingle(Variance) + ")");
        addCboxLine("Standard Deviation= " + stats::rounded(std::sqrt(static_cast<double>(Variance)), TENthousandth));
        // Only this line rounds to a tenth: the caption shows 3.61 where the text ends at 3.6.
        addCboxLine("Standard Deviation= " + stats::roundedSingle(StdDev, tenTH) + " to nearest tenth.");
        break;
    // Exchanges the steps panel for the box-plot panel, which layoutPanels has lined up with its
    // left edge.
    case 9:
        BoxPlotFrame.setVisible(true);
        RawStepsFrame.setVisible(false);
        GraphGrid.setVisible(true);
        break;
    default: break;
    }
}

}  // namespace vovevez
