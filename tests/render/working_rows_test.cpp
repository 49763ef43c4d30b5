// The lines of a worked solution among themselves while the problem statement shows: a line that
// would be drawn over a line before it takes the next free row, and the lines laid out with it
// follow it; the statement drawn again keeps its bar off the working; a block of rows that does
// not fit beside the statement stands wholly below the bar under it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/box_renderers.h"
#include "lesson/stepping.h"
#include "platform/waits.h"
#include "render/render_fixture.h"
#include "support/ink_over_ink.h"

namespace vovevez::testing {
namespace {

class WorkingRowsTest : public RenderTest {
protected:
    // The statement drawn where the lesson window draws it; leaves the print row where a worked
    // solution starts.
    void statement(const std::string& text, const std::string& column = "")
    {
        restart();
        lines.starts.clear();
        CENTER = column;
        PROBLEM = text;
        print(PROBLEM);
        firstRow = pbY;
        bar = filledBoxes().back();
        statementEnd = box().drawRecord().size();
    }

    static double top(const std::vector<DrawOp>& runs)
    {
        double out = 1e9;
        for (const DrawOp& op : runs) out = std::min(out, op.y);
        return out;
    }

    std::string overlaps() const { return inkOverInk(lines, statementEnd); }

    // The bars drawn across more than half the box since the statement (its own bar left out).
    std::vector<DrawOp> barsSinceTheStatement() const
    {
        std::vector<DrawOp> out;
        const DrawRecord& record = box().drawRecord();
        for (std::size_t n = statementEnd; n < record.size(); ++n)
            if (record[n].kind == DrawKind::FilledBox && record[n].x2 - record[n].x > box().ScaleWidth() / 2)
                out.push_back(record[n]);
        return out;
    }

    // The working that the worked conversions of angles print before they write the statement
    // again: pi = 180 degrees beside the statement, then the two unit fractions a line lower.
    static void unitFractions()
    {
        pbX = 0;
        skip2lines();
        NEXTO();
        print("```````\xD5=180*");
        skip1line();
        const std::int32_t row = pbY;
        print("\xD5`rad/180*");
        CENTER = "tab1";
        pbY = row;
        print("180*/\xD5`rad");
    }

    // An explanation in the message box, the next thing the student sees after a line, with the
    // step pause after it answered.
    static void explain(const std::string& text)
    {
        platform::setWaitAutoAdvance([] {
            paused = 1;
            return true;
        });
        v = text;
        MBOXprint();
        platform::setWaitAutoAdvance(nullptr);
    }

    std::int32_t firstRow = 0;
    DrawOp bar;
    std::size_t statementEnd = 0;
    ProblemBoxLines lines;
};

// Each second line is laid out where the first one left the print row, and would stand on it:
// a line of fractions whose last segment is plain text leaves the row only one line below its
// sign row, above its denominators. The second line goes down to the next free row; a row that
// stands clear keeps its place.
TEST_F(WorkingRowsTest, ALineOverTheLineBeforeItTakesTheNextFreeRow)
{
    struct Case {
        const char* first;
        const char* second;
        bool moves;
    };
    const Case cases[] = {
        {"\\y=-\\4/3\\x\\\\", "\\y=-\\4/3\\x\\\\+0\\", true},
        {"\\y=-\\4/3\\x\\\\+0\\", "y-int=+0```(0,0)", true},
        {"\\y=\\2/5\\x-4\\", "y=2x-4", true},
        {"3y=-4x", "\\y=-\\4/3\\x\\\\", false},
        {"=i`[320]", "=i`[64][5]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        statement("Solve.", "tab3");
        CENTER = "tab3";
        const std::vector<DrawOp> first = printRuns(c.first);
        const std::int32_t laidOut = pbY;
        const std::vector<DrawOp> second = printRuns(c.second);
        EXPECT_EQ(overlaps(), "");
        if (c.moves) {
            EXPECT_GT(top(second), laidOut);
            // The next free row: half a row further would still stand on the first line.
            EXPECT_LE(top(second), laidOut + 2 * PBOXTH);
        } else {
            EXPECT_EQ(top(second), laidOut);
        }
        EXPECT_GE(top(second), top(first));
    }
}

// Two lines laid out on one row, the second back on the row saved before the first: the first
// lands on the working and goes down; the second goes as far down with it, level with it, although
// its own column is free where it was laid out.
TEST_F(WorkingRowsTest, ALineLaidOutWithAMovedLineFollowsIt)
{
    statement("4x+3y=0", "tab3");
    CENTER = "tab3";
    print("3y=-4x");
    print("\\y=-\\4/3\\x\\\\");
    print("y-int=+0```(0,0)");
    const std::int32_t row = pbY - PBOXTH;  // laid out a row up, on the working
    pbY = row;
    CENTER = "tab3";
    const DrawOp first = printRuns("\\m=\\-4/+3\\").front();
    pbY = row;
    CENTER = "tab4";
    const DrawOp second = printRuns("\\m=\\+4/-3\\").front();
    EXPECT_EQ(overlaps(), "");
    EXPECT_GT(first.y, row);
    EXPECT_EQ(second.y, first.y);
    EXPECT_GT(second.x, first.x);
}

// The statement drawn again two lines down beside the unit fractions of the working: its bar,
// across the whole box, would run through their denominators; it goes down with the copy until it
// runs under them. The copy over the statement itself, at the top, keeps its place.
TEST_F(WorkingRowsTest, TheStatementDrawnAgainKeepsItsBarOffTheWorking)
{
    statement(" 90\xBA");
    unitFractions();
    double fractionsBottom = 0;
    for (const DrawOp& op : shownText()) fractionsBottom = std::max(fractionsBottom, op.y + op.height);

    pbY = 0;
    skip2lines();
    CENTER = "tab2.5";
    print(PROBLEM);
    explain("Use the fraction with the degrees in the denominator.");
    const DrawOp copyBar = filledBoxes().back();
    ASSERT_GT(copyBar.x2 - copyBar.x, box().ScaleWidth() / 2);
    EXPECT_GE(std::min(copyBar.y, copyBar.y2), fractionsBottom - PBOXTH / 4.0);
    EXPECT_EQ(overlaps(), "");

    statement("y=3x-2", "tab3");
    pbY = 0;
    CENTER = "tab3";
    print(PROBLEM);
    EXPECT_EQ(shownText().back().y, 0);
}

// The statement drawn again in the working as the first factor of a product, the other factor
// printed beside it: the product stands on one row (the fraction's numerator level with the
// statement, its sign on the row's sign row), and the bar that goes under a statement runs
// neither between the factors nor through the row, before the next step or after it.
TEST_F(WorkingRowsTest, AProductBesideTheStatementDrawnAgainStandsWholeOnItsRow)
{
    struct Case {
        const char* statement;
        const char* factor;
        const char* column;
    };
    const Case cases[] = {
        {" 90\xBA", "\\\xB7\\\xD5/180*\\", "tab2.5"},
        {" 90\xBA", "\\\xB7\\ 3.1415927/180*\\", "tab2.5"},
        {"1.6`rad", "\\\xB7\\180*/\xD5`rad\\", "tab2.5"},
        {"1.6`rad", "\\\xB7\\180*/ 3.1415927\\", "tab1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.statement) + " times " + c.factor);
        statement(c.statement);
        unitFractions();
        pbY = 0;
        skip2lines();
        CENTER = c.column;
        const std::vector<DrawOp> copy = printRuns(PROBLEM);
        NEXTO();
        const std::vector<DrawOp> factor = printRuns(c.factor);
        explain("Replace pi with its value.");
        ASSERT_EQ(factor.front().text, "\xB7");
        // The dot stands within the row; the fraction's numerator is level with the statement.
        EXPECT_GT(factor.front().y, copy.front().y);
        EXPECT_LT(factor.front().y + factor.front().height / 2, copy.front().y + PBOXTH);
        EXPECT_EQ(top(factor), copy.front().y);
        EXPECT_GE(factor.front().x, copy.back().x + copy.back().width);
        EXPECT_TRUE(barsSinceTheStatement().empty()) << barsSinceTheStatement().front().y;
        EXPECT_EQ(overlaps(), "");
    }
}

// The statement drawn again in the working with nothing beside it on its row, or with a text
// beside it that stands wholly above its bar: the bar goes under it as under the statement itself
// (as far below its row as the statement's bar below the statement's), drawn before the next line
// or message shows.
TEST_F(WorkingRowsTest, TheStatementDrawnAgainAloneOnItsRowKeepsItsBar)
{
    for (const int beside : {0, 1, 2, 3}) {
        SCOPED_TRACE(beside);
        statement(" 90\xBA");
        const double barBelowTheRow = std::min(bar.y, bar.y2) - shownText().front().y;
        pbY = firstRow + PBOXTH;
        CENTER = "tab1";
        const DrawOp copy = printRuns(PROBLEM).front();
        std::size_t next = 0;
        if (beside == 0) {
            explain("The angle again.");
        } else if (beside == 1) {
            CENTER = "tab1";
            skip1line();
            next = box().drawRecord().size();
            print("x=2");
        } else if (beside == 2) {
            pbY = static_cast<std::int32_t>(copy.y);
            CENTER = "tab3";
            next = box().drawRecord().size();
            EXPECT_EQ(top(printRuns("Exponents")), copy.y);
        } else {
            // The step ends on the copy: the bar stands under it while the student reads the step.
            next = box().drawRecord().size();
            platform::setWaitAutoAdvance([this, next] {
                EXPECT_EQ(barsSinceTheStatement().size(), 1u);
                EXPECT_GT(box().drawRecord().size(), next);
                paused = 1;
                return true;
            });
            PAWS();
            platform::setWaitAutoAdvance(nullptr);
        }
        const std::vector<DrawOp> bars = barsSinceTheStatement();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(std::min(bars[0].y, bars[0].y2), copy.y + barBelowTheRow);
        if (next > 0) {
            EXPECT_EQ(bars[0], box().drawRecord()[next]);
        }
        EXPECT_EQ(overlaps(), "");
    }
}

// A table of ten rows laid out from the top of the box beside a one-line statement: it does not
// fit above the bar, so it starts below it, and its second column and the line laid out beside
// its third row follow it down in their places. One row fits: it keeps its place beside the
// statement.
TEST_F(WorkingRowsTest, ABlockThatDoesNotFitBesideTheStatementStandsBelowTheBar)
{
    statement("[-320]");
    pbY = 0;
    keepBlockOffTheBar(10 * PBOXTH);
    std::vector<double> rowTops;
    for (const auto& [first, column] : {std::pair{1, "=tab3.5"}, std::pair{11, "=tab4.5"}}) {
        pbY = 0;
        for (int n = first; n < first + 10; ++n) {
            CENTER = column;
            rowTops.push_back(top(printRuns(std::to_string(n) + "\x1E" "2\x1F=" + std::to_string(n * n))));
        }
    }
    pbY = 0;
    skip2lines();
    CENTER = "tab2";
    const double beside = top(printRuns("=i`[320]"));
    const double barBottom = std::max(bar.y, bar.y2);
    for (std::size_t n = 0; n < rowTops.size(); ++n) EXPECT_GE(rowTops[n], barBottom) << "row " << n + 1;
    EXPECT_EQ(rowTops[0], rowTops[10]);
    EXPECT_EQ(beside, rowTops[2]);
    EXPECT_EQ(overlaps(), "");

    statement("[-320]");
    pbY = 0;
    keepBlockOffTheBar(PBOXTH);
    CENTER = "=tab3.5";
    EXPECT_EQ(top(printRuns("1\x1E" "2\x1F=1")), 0);
}

}  // namespace
}  // namespace vovevez::testing
