// Lines of a worked solution and the problem statement above them: a line that would be drawn
// through the statement or the bar under it goes below them, clear of the lines already there;
// once a line of the solution stands below the bar, the later lines laid out above it follow it
// down in their order and places; every other line keeps its place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/render_fixture.h"

namespace vovevez::testing {
namespace {

class StatementClearTest : public RenderTest {
protected:
    // The statement drawn where the lesson window draws it; leaves the print row where a worked
    // solution starts.
    void statement(const std::string& text)
    {
        restart();
        CENTER = "";
        PROBLEM = text;
        print(PROBLEM);
        firstRow = pbY;
        bar = filledBoxes().back();
        drawnBefore = box().drawRecord().size();
    }

    // The text runs that show something, drawn since the statement.
    std::vector<DrawOp> sinceStatement() const
    {
        std::vector<DrawOp> out;
        const DrawRecord& record = box().drawRecord();
        for (std::size_t n = drawnBefore; n < record.size(); ++n) {
            const DrawOp& op = record[n];
            if (op.kind == DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos) out.push_back(op);
        }
        return out;
    }

    double top(const std::vector<DrawOp>& runs) const
    {
        double out = 1e9;
        for (const DrawOp& op : runs) out = std::min(out, op.y);
        return out;
    }

    // A three-line statement of the width the lesson window wraps.
    static std::string longProblem()
    {
        return "A pipeline can fill an oil tank in 36 minutes. A 2nd pipeline can fill an oil tank in 12 minutes. "
               "How many minutes would it take if they work together?";
    }

    // The drawing since the statement that lies above the bar under it.
    std::vector<DrawOp> aboveTheBar() const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : sinceStatement())
            if (op.y < std::min(bar.y, bar.y2)) out.push_back(op);
        return out;
    }

    // The text runs since the statement that begin with `text`'s first character and spell it.
    DrawOp runSince(const std::string& text) const
    {
        const std::vector<DrawOp> runs = sinceStatement();
        for (std::size_t n = 0; n < runs.size(); ++n) {
            std::string spelled;
            for (std::size_t m = n; m < runs.size() && spelled.size() < text.size(); ++m) spelled += runs[m].text;
            if (spelled.rfind(text, 0) == 0) return runs[n];
        }
        ADD_FAILURE() << "no run \"" << text << "\" since the statement";
        return {};
    }

    std::int32_t firstRow = 0;
    DrawOp bar;
    std::size_t drawnBefore = 0;
};

// The work equation a row up from where the solution starts: its numerators stood under the bar.
TEST_F(StatementClearTest, ALineARowUpGoesBelowTheBar)
{
    for (const std::string& problem : {longProblem(), std::string("Solve.")}) {
        SCOPED_TRACE(problem);
        statement(problem);
        BACK1line();
        pbX = 0;
        print("\\x/36\\+\\x/12\\=1\\");
        const std::vector<DrawOp> runs = sinceStatement();
        ASSERT_FALSE(runs.empty());
        EXPECT_GE(top(runs), bar.y2);
        // It stands on the row where the solution's lines start, and the next line follows it: laid
        // out where the equation left the print row, level with its denominators, it goes down to
        // the next free row under them.
        EXPECT_EQ(textRun("x").y, firstRow);
        const std::int32_t next = pbY;
        const DrawOp denominator = runSince("36");
        print("5x=36");
        EXPECT_GE(sinceStatement().back().y, denominator.y + denominator.height);
        EXPECT_LE(sinceStatement().back().y, next + PBOXTH);
    }
}

// Lines below the bar, and a line beside a short statement that ends above the bar, keep their
// places exactly.
TEST_F(StatementClearTest, LinesThatCrossNothingKeepTheirPlaces)
{
    statement("Solve.");
    pbY = firstRow;
    print("2x=6");
    EXPECT_EQ(textRun("2").y, firstRow);
    print("x=3");
    EXPECT_EQ(textRun("=").y, firstRow);  // the first "=" run is the first line's
    EXPECT_GT(sinceStatement().back().y, firstRow);

    statement("Solve.");
    CENTER = "tab3";
    pbY = 100;
    print("y=4");
    EXPECT_EQ(textRun("y").y, 100);
    EXPECT_GT(textRun("y").x, 5000);
}

// A line moved below the statement does not land on a solution line already on that row.
TEST_F(StatementClearTest, AMovedLineLandsOnAFreeRow)
{
    statement("Solve.");
    CENTER = "tab2";
    print("a=b");
    const double firstLine = textRun("a").y;
    ASSERT_EQ(firstLine, firstRow);
    // A row counted from the top of the box, through the bar.
    pbY = 0;
    skip1line();
    CENTER = "tab2";
    print("xyz");
    EXPECT_EQ(textRun("x").y, firstLine + PBOXTH);
}

// A complex fraction as the statement (two rows of fractions): the first row of the solution, one
// line down in a left column, runs through it and goes below the bar; the result column, laid out
// two lines down beside it, and the rows that continue from there follow it below the bar, level
// with it as they were laid out, in their own column.
TEST_F(StatementClearTest, LinesAfterOneThatWentBelowFollowItInTheirPlaces)
{
    statement("\\ 7\\-\\ 5/x+1\\\\cf\\\\ 1\\-\\ 8/x+1\\");
    pbY = 0;
    skip1line();
    CENTER = "tab1.5";
    Color = "yes";
    print("\\#\\\\ 7R(x+1)D\\-\\ 5R(x+1)D/(x+1)\\\\cf\\\\ 1R(x+1)D\\-\\ 8R(x+1)D/x+1\\");
    const DrawOp seven = runSince("7");
    ASSERT_GE(seven.y, bar.y2);

    pbY = 0;
    skip2lines();
    CENTER = "tab3";
    const DrawOp result = printRuns("\\=\\7(x+1)-5/x+1-8\\").front();
    skip1line();
    const DrawOp next = printRuns("\\=\\7x+7-5/x+1-8\\").front();
    NEXTO();
    const DrawOp last = printRuns("\\=\\7x+2/x-7\\").front();

    EXPECT_TRUE(aboveTheBar().empty()) << aboveTheBar().front().text << " at " << aboveTheBar().front().y;
    // The result row keeps its row and column relative to the first row: laid out a line lower,
    // its "=" stands a line below the first row's leading 7 (both on their rows' sign rows).
    ASSERT_EQ(result.text, "=");
    EXPECT_NEAR(result.y - seven.y, PBOXTH, 1);
    EXPECT_NEAR(result.x, problemBoxColumnX("tab3"), box().TextWidth("X") * 2);
    // The rows after it stand under it, in its column, in the order printed.
    EXPECT_GT(next.y, result.y + PBOXTH);
    EXPECT_NEAR(next.x, result.x, 1);
    EXPECT_NEAR(last.y, next.y, 1);
    EXPECT_GT(last.x, next.x);
}

// A short statement: the solution's first lines stand below the bar in the left column; a list
// laid out from the top of the box in a right column, beside the statement, follows them below
// the bar, starting level with the first line, its rows in order; a line laid out lower in that
// column that would land on the moved list goes below it.
TEST_F(StatementClearTest, ALineLaidOutBesideTheStatementAfterLinesBelowItGoesBelow)
{
    statement("-81");
    CENTER = "tab.5";
    print("r(a+bi)");
    skip1line();
    print("81(-1+0i)");
    const double firstLine = runSince("r(a").y;
    ASSERT_EQ(firstLine, firstRow);
    EXPECT_EQ(problemBoxTopRow(), firstRow);

    pbY = 0;
    CENTER = "tab3";
    for (const char* label : {"k=0 1st root", "k=1 2nd root", "k=2 3rd root"}) {
        FSF = 0.8;
        print(label);
        CENTER = "tab3";
    }
    EXPECT_TRUE(aboveTheBar().empty()) << aboveTheBar().front().text << " at " << aboveTheBar().front().y;
    const DrawOp k0 = runSince("k=0");
    const DrawOp k1 = runSince("k=1");
    const DrawOp k2 = runSince("k=2");
    EXPECT_EQ(k0.y, firstLine);
    EXPECT_NEAR(k0.x, problemBoxColumnX("tab3"), 1);
    EXPECT_GT(k1.y, k0.y);
    EXPECT_NEAR(k2.y - k1.y, k1.y - k0.y, 1);
    EXPECT_NEAR(k2.x, k0.x, 1);

    // Laid out on the row where the second label now stands: it goes below the list.
    pbY = static_cast<std::int32_t>(std::lround(k1.y));
    CENTER = "tab3";
    print("3(cos 45+i sin 45)");
    EXPECT_GE(runSince("3(cos").y, k2.y + k2.height - 1);
}

// Nothing below the bar yet: a line beside a short statement keeps its place, and the box's top
// row is the top of the box. A statement that the solution draws again lower in the box keeps the
// solution's own layout around it: a line beside the copy, above its bar, stays there.
TEST_F(StatementClearTest, WithNothingBelowTheBarOrBesideADrawnAgainStatementLinesKeepTheirPlaces)
{
    statement("Solve.");
    EXPECT_EQ(problemBoxTopRow(), 0);
    CENTER = "tab3";
    pbY = 0;
    print("y=4");
    EXPECT_EQ(textRun("y").y, 0);

    statement("48/5");
    const std::int32_t copyRow = firstRow + PBOXTH;
    pbY = copyRow;
    CENTER = "tab2";
    FSF = 2;
    print(PROBLEM);
    skip1line();
    CENTER = "tab1.5";
    FSF = 2;
    const DrawOp below = printRuns("9 r 3").front();
    // The bar under the copy, across the box, drawn before the line below it.
    DrawOp copyBar;
    for (const DrawOp& op : filledBoxes())
        if (op.x2 - op.x > box().ScaleWidth() / 2) copyBar = op;
    ASSERT_GT(copyBar.y, std::max(bar.y, bar.y2));
    ASSERT_GE(below.y, copyBar.y2);
    pbY = copyRow;
    CENTER = "tab3";
    FSF = 2;
    for (const DrawOp& run : printRuns("\\9\\3/5\\")) EXPECT_LT(run.y, copyBar.y) << run.text;
}

// A statement drawn again with its bar held back for the next line, then its window unloaded (the
// student left the lesson): the bar is forgotten with the window, so the next window's first line
// draws no bar and nothing is drawn on the surface that is gone (the sanitizer build reports a
// use of freed memory where it is).
TEST_F(StatementClearTest, ABarHeldOnAWindowSinceUnloadedIsForgotten)
{
    statement("48/5");
    pbY = firstRow + PBOXTH;
    CENTER = "tab2";
    FSF = 2;
    print(PROBLEM);
    LF.unload();
    ASSERT_FALSE(LF.isLoaded());

    restart();
    PROBLEM = "";
    CENTER = "";
    pbY = 0;
    print("y=4");
    EXPECT_TRUE(filledBoxes().empty());
    EXPECT_EQ(textRun("y").y, 0);
}

// Once the box is cleared, no statement stands in the way; a statement drawn again takes its
// place.
TEST_F(StatementClearTest, OnlyTheStatementTheBoxStillShowsCounts)
{
    statement(longProblem());
    box().Cls();
    drawnBefore = 0;
    pbX = 0;
    pbY = 0;
    CENTER = "";
    print("x+y=7");
    EXPECT_EQ(textRun("x").y, 0);

    statement("Solve.");
    statement(longProblem());
    BACK1line();
    print("x+y=7");
    EXPECT_GE(top(sinceStatement()), bar.y2);
}

}  // namespace
}  // namespace vovevez::testing
