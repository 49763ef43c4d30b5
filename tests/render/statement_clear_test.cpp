// Lines of a worked solution and the problem statement above them: a line that would be drawn
// through the statement or the bar under it goes below them, clear of the lines already there;
// every other line keeps its place.
#include <algorithm>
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
        // It stands on the row where the solution's lines start, and the next line follows it.
        EXPECT_EQ(textRun("x").y, firstRow);
        const std::int32_t next = pbY;
        print("5x=36");
        EXPECT_EQ(sinceStatement().back().y, next);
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
