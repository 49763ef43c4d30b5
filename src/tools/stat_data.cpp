// Taking the workbench's data: the clean-up of typed terms, random terms, the refusals of data
// sets the window cannot hold, the sort, the listing in the grid with its row colours and column
// widths, and the terms printed as entered.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/number_format.h"
#include "core/shared_state.h"
#include "platform/dialogs.h"
#include "tools/calculator.h"
#include "tools/stat_form.h"

namespace vovevez {

using platform::Int;
using platform::Rnd;

namespace {

constexpr platform::Color black = 0;
constexpr platform::Color red = 255;
constexpr platform::Color green = 65280;
constexpr platform::Color lightGreen = 12648384;

// The number of terms the window holds: the variance divides by n - 1, and the lists end at 30.
constexpr int fewestTerms = 2;
constexpr int mostTerms = 30;
// The text spells out both limits, so it has to change together with fewestTerms and mostTerms.
const char* const termCountMessage = "Enter from 2 to 30 terms.";

using stats::termColumn;
using stats::termRow;

// The number of terms in data cleaned by FilterTerms: the pieces between single blanks.
int countTerms(const std::string& cleaned)
{
    // The added blank closes the last piece, so every pass finds a blank to cut at: "3 5" becomes
    // "3 5 " and takes two passes. An empty text would count as one term, so callers test for it
    // first.
    std::string rest = cleaned + " ";
    int n = 0;
    while (!rest.empty()) {
        ++n;
        rest = rest.substr(rest.find(' ') + 1);
    }
    return n;
}

}  // namespace

namespace stats {

std::string plain(double x)
{
    // The test also catches negative zero, which therefore shows no sign.
    if (x == 0) return "0";
    return withLeadingZero(platform::CStr(x));
}

std::string plainSingle(float x)
{
    if (x == 0) return "0";
    return withLeadingZero(platform::CStrSingle(x));
}

// Goes through decimal text to drop the tail that a float gains when widened: 1.2f, held as about
// 1.20000005, comes back as 1.2.
double sevenDigits(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", x);
    return std::strtod(text, nullptr);
}

// The routine has no parameter and no result, so the number goes in and out through the shared
// text v. Whatever v held before the call is lost.
std::string rounded(double x, void (*routine)())
{
    v = platform::Str(x);
    routine();
    return v;
}

std::string roundedSingle(float x, void (*routine)())
{
    v = platform::StrSingle(x);
    routine();
    return v;
}

// Rows 0 and 1 hold the headings. Terms 1 to 25 take rows 2 to 26 from column 0; term 26 gives 0 +
// 1 + 1 = 2 and starts again at row 2 in column 5, and term 30 lands in row 6.
int termRow(int i) { return i % 26 + i / 26 + 1; }
int termColumn(int i) { return 5 * (i / 26); }

double sortedTerm(long long k) { return TermSorted(k).num(); }

// Needs the terms sorted already. A whole position, such as 3, averages terms 3 and 4; a position
// with a fraction moves up to the next term, so 2.25 and 2.75 both give term 3.
double quartile(double C)
{
    if (C == Int(C)) {
        const auto c = static_cast<long long>(C);
        return (sortedTerm(c) + sortedTerm(c + 1)) / 2;
    }
    return sortedTerm(static_cast<long long>(platform::roundHalfEven(C + 0.5)));
}

}  // namespace stats

void FilterTerms()
{
    for (char& ch : v) {
        if (ch == '\r' || ch == '\n') ch = ' ';
    }
    while (!v.empty() && v.front() == ' ') v.erase(0, 1);
    while (!v.empty() && v.back() == ' ') v.pop_back();
    // The search starts over after each erased blank, so a run of any length shrinks to one,
    // including the two blanks left by a carriage return and line feed.
    for (std::size_t pair = v.find("  "); pair != std::string::npos; pair = v.find("  ")) v.erase(pair + 1, 1);
}

bool StatForm::refusedTypedData()
{
    // Only the shared v is cleaned here; the box keeps its text as typed until takeTypedData
    // writes the cleaned version back.
    v = TERMS.text();
    FilterTerms();
    std::string message;
    // Blanks and line breaks alone hold no term.
    if (v.empty()) message = "Enter your data in the box.";
    else if (const int n = countTerms(v); n < fewestTerms || n > mostTerms) message = termCountMessage;
    if (message.empty()) return false;
    platform::MsgBox(message);
    TERMS.setFocus();
    return true;
}

bool StatForm::refusedRandomCount()
{
    // The count is rounded before the limits are tested, so 30.5 passes as 30 and 1.5 as 2.
    const double n = platform::roundHalfEven(platform::Val(AmtOfData.text()));
    if (n >= fewestTerms && n <= mostTerms) return false;
    platform::MsgBox(termCountMessage);
    AmtOfData.setFocus();
    return true;
}

void StatForm::OK_Click()
{
    // Taking the data clears the option that was chosen, so another press stops here until an
    // option is set again.
    if (!STUDENT.value() && !COMPUTER.value()) {
        platform::MsgBox("Whose data? Student's or Computer's?");
        return;
    }
    if (WHOSE == "student" && TERMS.text().empty()) {
        platform::MsgBox("Enter your data in the box.");
        TERMS.setFocus();
        return;
    }
    if (WHOSE == "computer" && AmtOfData.text().empty()) {
        platform::MsgBox("Enter how many terms in the box.");
        AmtOfData.setFocus();
        return;
    }
    if (WHOSE == "student" ? refusedTypedData() : refusedRandomCount()) return;

    if (Menu != "stem") {
        StatFlexGrid.setVisible(true);
        RawStepsFrame.setVisible(true);
        WhoseDataFrame.setVisible(false);
    } else {
        RegSL.setEnabled(true);
        HiLoSL.setEnabled(true);
        GroupSL.setEnabled(true);
        TermsPic.setVisible(true);
        TermsPic.setZOrder(0);
        TermsPic.setHeight(TERMS.height());
        TermsPic.setWidth(TERMS.width());
        TermsPic.setFont(TERMS.font());
        TermsPic.setLeft(Cbox.left());
        // The picture sits directly on top of Cbox, so its height must be set before this line.
        TermsPic.setTop(Cbox.top() - TermsPic.height());
        WhoseDataFrame.setVisible(false);
    }
    Cbox.setVisible(true);

    if (WHOSE == "computer") takeRandomData(platform::CLng(platform::Val(AmtOfData.text())));
    else takeTypedData();

    RAW(0).setBackColor(green);
    // The order matters: the listing shows the terms as entered and sums them for the mean, so it
    // comes before the sort, while the printing finds the lowest and highest terms at the ends of
    // the sorted list.
    ListData();
    ShellSortNumbers(AMT1);
    printTermsAsEntered();
    MeanX = static_cast<float>(platform::Val(stats::rounded(SumX / static_cast<double>(AMT1), tenTH)));
    DoDiffs();
    SqTheDiffs();
    DoBoxPlot();
    // The spread and the cut-offs as the decimals they are: each worked from the 7 digits that
    // the quartiles hold, so that 1.5 times an IQR of 1.2 is 1.8 and not 1.80000007152557.
    const double q1 = stats::sevenDigits(BP(2));
    const double q3 = stats::sevenDigits(BP(4));
    const double spread = stats::sevenDigits(q3 - q1);
    IQR = spread;
    const double h = stats::sevenDigits(1.5 * spread);
    // With quartiles 2.3 and 3.5 the spread is 1.2 and h is 1.8, which puts the cut-offs at 0.5
    // and 5.3.
    CutOff1 = stats::sevenDigits(q1 - h);
    CutOff2 = static_cast<float>(stats::sevenDigits(q3 + h));
}

void StatForm::takeRandomData(std::int32_t n)
{
    COMPUTER.setValue(false);
    TERMS.setText("");
    AMT1 = n;
    platform::Randomize();
    SumX = 0;
    MIN = static_cast<std::int32_t>(Int(Rnd() * 25));
    MAX = static_cast<std::int32_t>(Int(Rnd() * 25)) + 50;
    for (int i = 1; i <= n; ++i) {
        // MAX is the number of possible values, not the largest term: MIN 10 and MAX 60 give terms
        // from 10 to 69. Over all draws a term lies between 0 and 97.
        const double term = Int(Rnd() * MAX) + MIN;
        TermSorted(i) = term;
        TermData(i) = TermSorted(i);
        SumX = static_cast<float>(SumX + term);
    }
}

void StatForm::takeTypedData()
{
    STUDENT.setValue(false);
    v = TERMS.text();
    FilterTerms();
    TERMS.setText(v);
    AMT1 = countTerms(v);
    // As in countTerms, the closing blank lets the last term be cut off like the others and leaves
    // rest empty, which ends the loop.
    std::string rest = v + " ";
    for (int i = 1; !rest.empty(); ++i) {
        const std::size_t blank = rest.find(' ');
        TermSorted(i) = platform::Val(rest.substr(0, blank + 1));
        TermData(i) = TermSorted(i);
        rest = rest.substr(blank + 1);
    }
}

void StatForm::ShellSortNumbers(std::int32_t n)
{
    // Each gap is repeated until a pass makes no exchange, so the last one, gap 1, leaves the list
    // fully ordered. Ten terms use gaps 5, 2 and 1. TermData is not touched and keeps the order of
    // entry.
    for (std::int32_t gap = n / 2; gap >= 1; gap /= 2) {
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (std::int32_t i = 1; i <= n - gap; ++i) {
                if (TermSorted(i).num() > TermSorted(i + gap).num()) {
                    std::swap(TermSorted(i), TermSorted(i + gap));
                    exchanged = true;
                }
            }
        }
    }
}

void StatForm::ListData()
{
    const int n = AMT1;
    // The sum starts afresh here for both kinds of data, replacing the one built up by
    // takeRandomData.
    SumX = 0;
    for (int i = 1; i <= n; ++i) SumX = static_cast<float>(SumX + TermSorted(i).num());
    auto& grid = StatFlexGrid;
    grid.setTextMatrix(0, 0, "#");
    grid.setTextMatrix(0, 1, "Terms");
    grid.setTextMatrix(1, 1, "x");
    if (n <= 25) {
        GriDx = 1;
        // Two heading rows, n terms and two further rows; 25 terms make 29, the fixed number used
        // with two blocks.
        grid.setRows(n + 4);
    } else {
        GriDx = 2;
        grid.setRows(29);
        grid.setCols(2 * 4 + 1);
        grid.setTextMatrix(0, 5, "#");
        grid.setTextMatrix(0, 6, "Terms");
        grid.setTextMatrix(1, 6, "x");
    }
    for (int i = 1; i <= n; ++i) {
        grid.setTextMatrix(termRow(i), termColumn(i), platform::CStr(static_cast<std::int32_t>(i)));
        grid.setTextMatrix(termRow(i), termColumn(i) + 1, stats::plain(TermSorted(i).num()));
    }
    grid.setHeight((grid.rows() + 2) * grid.cellHeight());
    RowsColor();
    AutoSizeColumn(0);
    AutoSizeColumn(1);
    RAW(0).setEnabled(true);
}

void StatForm::RowsColor()
{
    auto& grid = StatFlexGrid;
    // The last row holding a term in the first block: 7 terms end in row 8, so rows 2, 4, 6 and 8
    // are coloured.
    const int last = AMT1 > 25 ? 26 : AMT1 + 1;
    for (int row = 2; row <= last; row += 2) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setRow(row);
            grid.setCol(c);
            grid.setCellBackColor(lightGreen);
            grid.setCellForeColor(red);
        }
    }
}

void StatForm::AutoSizeColumn(int)
{
    auto& grid = StatFlexGrid;
    double gridWidth = 0;
    for (int c = 0; c < grid.cols(); ++c) {
        double w = 0;
        for (int r = 0; r < grid.rows(); ++r) {
            const double t = platform::CLng(HiddenBox.TextWidth(grid.textMatrix(r, c)));
            // A column widens only when a text comes within 100 of its edge, and then leaves 200
            // spare. After a text of 300 the width is 500; 390 leaves it so, 450 makes it 650. An
            // empty column gets 200.
            if (t + 100 > w) w = t + 200;
        }
        grid.setColWidth(c, w);
        gridWidth += w;
    }
    grid.setWidth(gridWidth);
}

void StatForm::printTermsAsEntered()
{
    const double lowest = TermSorted(1).num();
    const double highest = TermSorted(AMT1).num();
    for (int i = 1; i <= AMT1; ++i) {
        const double term = TermData(i).num();
        // Every term equal to the lowest or highest is red, duplicates included; the colour goes
        // back to black after each term.
        if (term == lowest || term == highest) TermsPic.ForeColor = red;
        const std::string t = stats::plain(term);
        if (TermsPic.ScaleWidth() - TermsPic.CurrentX < TermsPic.TextWidth(t)) TermsPic.Print();
        TermsPic.Print(" " + t, platform::PrintEnd::Stay);
        TermsPic.ForeColor = black;
    }
}

}  // namespace vovevez
