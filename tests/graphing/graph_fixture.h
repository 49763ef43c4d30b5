// The graphing tests' fixture: a temporary folder with a fresh class database and its teacher
// signed in, pi set as the lesson window sets it, and helpers that open the lesson window on a
// graph problem and read the paper's drawing record.
#pragma once

#include <functional>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"

namespace vovevez::testing {

class GraphTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        signInToAFreshLesson("1.1 Graphs");
        // The lesson window's first load sets its own window and units; it is loaded first so
        // that a test's values stand.
        LF->graph.setVisible(false);
        PY = 3.1415927;
        resetWindow();
    }

    void TearDown() override
    {
        setLessonHook(nullptr);
        forceTIPE(0);
        TemporaryFolderTest::TearDown();
    }

    // The per-problem window and units, as the lesson window's reset leaves them.
    static void resetWindow()
    {
        xunit = yunit = 1;
        minx = miny = -8;
        maxx = maxy = 8;
        REFLECT = 1;
    }

    // Shows the lesson window on a problem of four types that `problem` completes (graph kind,
    // entry mode, answer); a right answer then passes no level.
    static void openWith(std::function<void()> problem)
    {
        // The plotted answer of an earlier window starts afresh, as New Problem leaves it.
        for (int n = 1; n <= 9; ++n) STUxy(n) = "";
        PointsPlotted = 0;
        STU = STUans = CPTgraph = "";
        STUplot = CPTplot = 0;
        TOTALstuPOINTS = 0;
        TIPES = "";
        setLessonHook([problem](const LessonEntry&, bool solution) {
            if (solution) return;
            TOPlevel = 3;
            if (level > TOPlevel) level = TOPlevel;
            maxTIPE = 4;
            getTIPE();
            PROBLEM = "Graph it.";
            INSTRUCTIONS = "Use the graph.";
            ANS = "graph";
            problem();
        });
        LF->Show();
        platform::DoEvents();
    }

    // A student's pointer move to the graph value (x, y) and a click there.
    static void clickAt(double x, double y)
    {
        LF->graph.mouseMove(0, 0, 12 * x, 12 * y);
        LF->graph.click();
    }

    static std::vector<platform::DrawOp> drawn(const platform::DrawingSurface& surface, platform::DrawKind kind)
    {
        std::vector<platform::DrawOp> ops;
        for (const platform::DrawOp& op : surface.drawRecord())
            if (op.kind == kind) ops.push_back(op);
        return ops;
    }

    static std::vector<platform::DrawOp> drawnOnPaper(platform::DrawKind kind) { return drawn(LF->graph, kind); }

    // The record's entries from `from` on (what a call drew after the record had `from` entries).
    static std::vector<platform::DrawOp> drawnSince(std::size_t from, platform::DrawKind kind)
    {
        std::vector<platform::DrawOp> ops;
        const auto& record = LF->graph.drawRecord();
        for (std::size_t n = from; n < record.size(); ++n)
            if (record[n].kind == kind) ops.push_back(record[n]);
        return ops;
    }
};

}  // namespace vovevez::testing
