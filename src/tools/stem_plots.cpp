// The stem-and-leaf plots on the square picture GraphGrid: the regular plot with one row per
// stem, and the split plot with two rows per stem (leaves 0 to 4, then 5 to 9). The stem of a
// term is its number of tens, the leaf its last digit; leaves stand in the order the terms were
// entered. The plots take whole numbers from 0 to 309, the split plot at most 14 stems.
#include <algorithm>
#include <map>

#include "core/shared_state.h"
#include "platform/dialogs.h"
#include "tools/stat_form.h"

namespace vovevez {

namespace {

constexpr platform::Color black = 0;
constexpr platform::Color red = 255;
constexpr int highestTerm = 309;  // stem 30, the last row the count list holds
constexpr int mostSplitStems = 14;

// The stem text: the number's text with zeros before it to three characters, cut to two.
std::string stemText(double x)
{
    std::string t = stats::plain(x);
    while (t.size() < 3) t = "0" + t;
    return t.substr(0, 2);
}

int stemValue(double x) { return static_cast<int>(platform::Val(stemText(x))); }

std::string leafOf(double x)
{
    const std::string t = stats::plain(x);
    return t.substr(t.size() - 1);
}

// True when every term is a whole number the plots can place; otherwise says what they take.
bool termsFitStems()
{
    for (int i = 1; i <= AMT1; ++i) {
        const double x = TermData(i).num();
        if (x != platform::Int(x) || x < 0 || x > highestTerm) {
            platform::MsgBox("A stem-and-leaf plot takes whole numbers from 0 to 309.");
            return false;
        }
    }
    return true;
}

void writeStemRange()
{
    v1 = stemText(BP(1));
    v2 = stemText(BP(5));
}

// Prints a stem number with its top at row y and its right edge at the separator (x = 3).
void printStem(platform::PictureBox& picture, int stem, double y)
{
    const std::string t = platform::CStr(static_cast<std::int32_t>(stem));
    picture.CurrentX = 3 - picture.TextWidth(t);
    picture.CurrentY = y;
    picture.Print(t);
}

void printLeaf(platform::PictureBox& picture, double x, double y, const std::string& leaf)
{
    picture.CurrentX = x;
    picture.CurrentY = y;
    picture.Print(leaf);
}

}  // namespace

void StatForm::RegSL_Click()
{
    if (!termsFitStems()) return;
    writeStemRange();
    const int L = static_cast<int>(platform::Val(v1));
    const int H = static_cast<int>(platform::Val(v2));
    // The square grows past 15 units to hold the highest stem and the longest row of leaves.
    std::map<int, int> leaves;
    int longest = 0;
    for (int i = 1; i <= AMT1; ++i) longest = std::max(longest, ++leaves[stemValue(TermData(i).num())]);
    const double size = std::max({15, H + 1, longest + 3});

    GraphGrid.setVisible(true);
    drawPlotGrid(size, false);
    GraphGrid.ForeColor = black;
    GraphGrid.DrawWidth = 3;
    GraphGrid.Line(3, 0, 3, std::max(24.0, size));
    GraphGrid.DrawWidth = 1;
    Cbox.Cls();
    Cbox.Print("Stems start at " + v1 + " and go until " + v2);
    GraphGrid.FontSize = 24 * 15 / size;
    // Every row's count starts again, also those of stems past 15 that an earlier plot used.
    for (int r = 0; r <= 30; ++r) Stem(r) = 0;

    GraphGrid.ForeColor = red;
    for (i1 = L; i1 <= H; ++i1) printStem(GraphGrid, i1, i1);
    GraphGrid.ForeColor = black;
    for (i1 = 1; i1 <= AMT1; ++i1) {
        const double term = TermData(i1).num();
        const int s = stemValue(term);
        Stem(s) = static_cast<std::int16_t>(Stem(s) + 1);
        printLeaf(GraphGrid, Stem(s) + 2, s, leafOf(term));
    }
}

void StatForm::HiLoSL_Click()
{
    if (!termsFitStems()) return;
    writeStemRange();
    const int L = static_cast<int>(platform::Val(v1));
    const int H = static_cast<int>(platform::Val(v2));
    if (H - L + 1 > mostSplitStems) {
        platform::MsgBox("The High and Low plot takes at most 14 stems.");
        return;
    }
    const int R = 2 * (H - L + 1);
    MAX = R;
    Cbox.Cls();
    Cbox.Print("Stems start at " + v1 + " and go until " + v2);

    GraphGrid.setVisible(true);
    drawPlotGrid(R, false);
    GraphGrid.ForeColor = black;
    GraphGrid.DrawWidth = 3;
    GraphGrid.Line(3, 0, 3, 24);
    GraphGrid.DrawWidth = 1;
    GraphGrid.FontSize = 43.8 - 1.5 * R;
    for (int r = 0; r <= 30; ++r) Stem(r) = 0;

    GraphGrid.ForeColor = red;
    Amt = 0;
    for (i1 = L; i1 <= H; ++i1) {
        printStem(GraphGrid, i1, Amt);
        printStem(GraphGrid, i1, Amt + 1);
        Amt += 2;
    }
    GraphGrid.ForeColor = black;
    for (int i = 1; i <= AMT1; ++i) {
        const double term = TermData(i).num();
        const std::string leaf = leafOf(term);
        Amt = 2 * (stemValue(term) - L) + (platform::Val(leaf) < 5 ? 0 : 1);
        const int r = static_cast<int>(Amt);
        Stem(r) = static_cast<std::int16_t>(Stem(r) + 1);
        printLeaf(GraphGrid, Stem(r) + 2, r, leaf);
    }
}

}  // namespace vovevez
