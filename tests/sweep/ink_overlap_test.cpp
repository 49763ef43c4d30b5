// The sweep's look at the problem box at every step of a worked solution: what is drawn over
// something else fails the problem, and so does a table or a column of "=" rows that stands on
// both sides of the bar under the statement. First on worked solutions made for the purpose,
// then on real problems of the course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "platform/surface.h"
#include "render/pbox_print.h"
#include "render/shown_text.h"
#include "render/statement_area.h"
#include "support/sweep_check.h"
#include "support/temporary_folder.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

class InkOverlapTest : public testing::TemporaryFolderTest {
protected:
    void TearDown() override
    {
        setLessonHook(nullptr);
        TemporaryFolderTest::TearDown();
    }
};

void oneLevelGenerator()
{
    TOPlevel = 1;
    PROBLEM = "2+2";
    INSTRUCTIONS = "Add.";
    ANS = "4";
    CPT = "4";
}

// The row under the bar where a worked solution's lines start.
std::int32_t firstRow() { return static_cast<std::int32_t>(render::statementArea(LF->pbox)->firstRow); }

// Prints `text` with the problem box's renderer at the column `column` ("tab3", or "=tab3" to line
// its "=" up there) and the row `row`.
void printAt(const std::string& text, const std::string& column, std::int32_t row, bool colour = false)
{
    CENTER = column;
    pbX = 0;
    pbY = row;
    v = text;
    if (colour) Color = "yes";
    PBOXprint();
}

// Prints `text` as a line of the problem box, straight on the box from the start of the first
// text the box shows since `since`, `down` below it: drawn where the renderer would never place
// it (it keeps a line off the lines before it).
void printOver(const std::string& text, std::size_t since, double down)
{
    const render::ShownTextScope line(render::ShownIn::pbox, text, false);
    const platform::DrawRecord& drawn = LF->pbox.drawRecord();
    std::size_t n = since;
    while (n < drawn.size() && drawn[n].kind != platform::DrawKind::Text) ++n;
    LF->pbox.CurrentX = drawn[n].x;
    LF->pbox.CurrentY = drawn[n].y + down;
    LF->pbox.Print(text);
}

// Prints "x=4" at the solution's first row and "y=7" over it, `between` run in between.
void linesOnOneAnother(const std::string& column, const std::function<void()>& between = [] {})
{
    const std::size_t since = LF->pbox.drawRecord().size();
    printAt("x=4", column, firstRow());
    between();
    printOver("y=7", since, 60);
}

// The problem statement printed again where the lesson window printed it.
void statementAgain()
{
    CENTER = "";
    pbX = 100;
    pbY = 100;
    v = PROBLEM;
    PBOXprint();
}

// A row whose tall brackets stand around the fraction 1/a, as the solutions of f(1/a) print it.
const std::string bracketRow = "\\f`\\()#1/a\\=\\2\\()#1/a\\-3\\";

// The top and the bottom of the bars drawn from the record's entry `since` on.
std::pair<double, double> barsFrom(std::size_t since)
{
    const platform::DrawRecord& drawn = LF->pbox.drawRecord();
    double top = 1e9, bottom = -1e9;
    for (std::size_t n = since; n < drawn.size(); ++n) {
        if (drawn[n].kind != platform::DrawKind::FilledBox) continue;
        top = std::min({top, drawn[n].y, drawn[n].y2});
        bottom = std::max({bottom, drawn[n].y, drawn[n].y2});
    }
    return {top, bottom};
}

// Two rows of tall brackets one under the other, the second `gap` twips below the foot of the
// first one's brackets (negative: reaching into them).
void bracketRows(double gap)
{
    const std::size_t since = LF->pbox.drawRecord().size();
    printAt(bracketRow, "tab1", firstRow());
    const auto [top, bottom] = barsFrom(since);
    printAt(bracketRow, "tab1", static_cast<std::int32_t>(std::lround(firstRow() + bottom + gap - top)));
}

struct Case {
    const char* what;
    std::function<void()> solution;
    std::vector<std::string> told;  // what the failure says; nothing: the problem passes
};

TEST_F(InkOverlapTest, WhatIsDrawnOverSomethingElseFailsTheProblem)
{
    const auto lineThrough = [] {
        printAt("x=4", "tab1", firstRow());
        LF->pbox.Line(900, firstRow() + 150, 3000, firstRow() + 150);
    };
    const auto wiped = [] {
        printAt("x=4", "tab1", firstRow());
        LF->pbox.Line(0, firstRow(), LF->pbox.ScaleWidth(), firstRow() + 500, LF->pbox.BackColor,
                      platform::LineStyle::FilledBox);
        printAt("y=7", "tab1", firstRow() + 60);
    };
    const auto underThePaper = [] {
        showgraph();
        linesOnOneAnother("tab.5");
    };
    const Case cases[] = {
        {"a line drawn over the line before it",
         [] { linesOnOneAnother("tab1"); },
         {"1.1 level 1 type 1 seed 40: at step 1 of the worked solution, the text \"y=7\" (its \"y=7\" at (",
          "is drawn over the text \"x=4\" (its"}},
        {"the step a line is drawn over another is named",
         [] { linesOnOneAnother("tab1", PAWS); },
         {"at step 2 of the worked solution, the text \"y=7\""}},
        {"a line the solution draws itself through a text", lineThrough,
         {"the line (900, ", "drawn by the solution itself is drawn over the text \"x=4\" (its"}},
        {"a line drawn again in its own place, in colour",
         [] {
             printAt("x=4", "tab1", firstRow());
             PAWS();
             printAt("Rx=4D", "tab1", firstRow(), true);
         },
         {}},
        {"the statement drawn again in its own place", statementAgain, {}},
        {"a line wiped with the background colour before another is drawn there", wiped, {}},
        {"lines on one another under the graph paper", underThePaper, {}},
        {"lines on one another that the graph paper no longer hides",
         [underThePaper] {
             underThePaper();
             PAWS();
             LF->graph.setVisible(false);
         },
         {"at step 2 of the worked solution, the text \"y=7\""}},
        {"rows of fractions, powers and radicals one under another, a row or two apart as the solutions space them",
         [] {
             printAt("\\1/2\\x=3", "tab1", firstRow());
             for (const char* row : {"\\3/4\\y=1", "y\x1E" "2\x1F=x\x14" "1\x15", "[#8]=2", "\\x+1/x-1\\=\\(x+1)\x1E" "2\x1F/x\x1E" "2\x1F-1\\"}) {
                 skip2lines();
                 printAt(row, "tab1", pbY);
             }
             skip1line();
             printAt("x\x14" "1\x15=y\x1E" "2\x1F", "tab1", pbY);
         },
         {}},
        {"rows whose tall brackets run into one another, as a row and a half apart",
         [] {
             printAt(bracketRow, "tab1", firstRow());
             skipHALFline();
             printAt(bracketRow, "tab1", pbY);
         },
         {"a bar or line of the text \"" "\\f`\\()#1/a", "is drawn over a bar or line of the text"}},
        {"tall brackets reaching six pixels into those of the row above", [] { bracketRows(-90); },
         {"is drawn over a bar or line of the text"}},
        {"tall brackets of rows one under the other that touch by a pixel", [] { bracketRows(0); }, {}},
        {"a row's underline drawn again longer, the row coloured over itself with one more digit",
         [] {
             DoUnderLine = 1;
             printAt("+0.5", "tab2", firstRow());
             PAWS();
             DoUnderLine = 1;
             printAt("+0.5R0D", "tab2", firstRow(), true);
         },
         {}},
        {"lines the solution draws itself across one another, as axes cross",
         [] {
             LF->pbox.Line(300, firstRow() + 600, 3000, firstRow() + 600);
             LF->pbox.Line(1500, firstRow(), 1500, firstRow() + 1200);
         },
         {}},
        {"a column of \"=\" rows that starts beside the statement and goes on below the bar",
         [] {
             printAt("y=x+1", "tab3", 100);
             PAWS();
             printAt("y=3", "tab3", firstRow());
         },
         {"at step 2 of the worked solution, the column of rows whose \"=\" signs line up at x ",
          "stands on both sides of the bar under the statement (at ", "\"y=x+1\" at (", "above it, \"y=3\" at ("}},
        {"rows whose \"=\" signs line up with another row between them",
         [] {
             printAt("y=x+1", "tab3", 100);
             PAWS();
             printAt("2y", "tab3", firstRow());
             PAWS();
             printAt("y=3", "tab3", firstRow() + 400);
         },
         {}},
        {"a table drawn in one step that starts beside the statement and goes on below the bar",
         [] {
             printAt("11", "tab3", 100);
             printAt("12", "tab3", firstRow());
             printAt("13", "tab3", firstRow() + 400);
         },
         {"the table of 3 rows drawn at step 1 stands on both sides of the bar under the statement",
          "\"11\" at (", "above it, \"12\" at ("}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLessonHook([&c](const LessonEntry&, bool solution) {
            if (!solution) return oneLevelGenerator();
            c.solution();
            LF->SeeSOLUTION.setVisible(false);
        });
        sweep::Options options;
        options.seeds = 1;
        options.seedBase = 40;
        options.chapter = 1;
        options.section = 1;
        const sweep::Report report = sweep::run(options, sweep::builtSections(options));
        const std::string text = sweep::summary(report);
        EXPECT_EQ(report.ok(), c.told.empty()) << text;
        for (const std::string& told : c.told) EXPECT_NE(text.find(told), std::string::npos) << told << "\n" << text;
    }
}

// Problems of the course that once drew one line over another (the lines of the slope-intercept
// form one on another; the bar under a statement drawn again through the working; a table and a
// column of "=" rows cut by the bar under the statement): the check found each of them, and each
// now passes it at every step. Built as vovevez-probe gen builds them, the first problem of a
// lesson opened afresh.
TEST_F(InkOverlapTest, ProblemsThatOnceDrewInkOnInkPassTheCheck)
{
    const struct {
        int chapter, section, level, type;
        std::uint64_t seed;
    } problems[] = {
        {7, 4, 7, 3, 6},   // "4x+3y=0": y=-4/3x+0, m=-4/3 and the y-intercept each on a row of their own
        {10, 1, 2, 1, 1},  // "90º" printed again as the statement, clear of the two unit fractions
        {6, 7, 2, 0, 4},   // the table of squares wholly below the bar
        {5, 8, 8, 0, 1},   // the column of "=" rows wholly below the bar
        {11, 1, 6, 1, 110000},  // f(1/a): the tall brackets of each row clear of those of the row above
        {11, 1, 6, 4, 110000},
    };
    for (const auto& p : problems) {
        SCOPED_TRACE(::testing::Message() << "gen " << p.chapter << " " << p.section << " " << p.level << " " << p.seed
                                          << " --type " << p.type);
        EXPECT_EQ(testing::sweepFailureOf(p.chapter, p.section, p.level, p.type, p.seed), "");
    }
}

}  // namespace
}  // namespace vovevez
