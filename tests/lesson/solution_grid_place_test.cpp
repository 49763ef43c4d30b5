// Where the worked-solution grid of the word problems stands, through the real sections and the
// real lesson window: at every step of a solution the table lies inside the problem box (never
// over the buttons beside it) and no line of the working stands under it. A grid that a solution
// places itself keeps its place.
#include <algorithm>
#include <cstdint>
#include <string>

#include "boxes/solution_grid.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/encoding.h"
#include "platform/waits.h"
#include "render/pbox_print.h"
#include "support/signed_in_lesson.h"

namespace vovevez::testing {
namespace {

class SolutionGridPlaceTest : public SignedInLessonTest {
protected:
    struct Box {
        double left, top, right, bottom;
    };

    // What is wrong with the grid as it stands: empty when it is hidden or lies inside the
    // problem box over none of its drawing.
    static std::string misplaced()
    {
        const auto& grid = LF->pixgrid;
        if (!grid.isVisible()) return "";
        const auto& box = LF->pbox;
        const Box table{grid.left(), grid.top(), grid.left() + grid.width(), grid.top() + grid.height()};
        const Box inside{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
        if (table.left < inside.left || table.top < inside.top || table.right > inside.right || table.bottom > inside.bottom)
            return "the grid runs out of the problem box";
        // The problem box draws in twips from its inside's top left corner.
        for (const platform::DrawOp& op : box.drawRecord()) {
            if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
            const double left = inside.left + op.x, top = inside.top + op.y;
            const double right = left + op.width, bottom = top + op.height;
            if (right > table.left && left < table.right && bottom > table.top && top < table.bottom)
                return "\"" + platform::fromCp1252(op.text).toStdString() + "\" stands under the grid";
        }
        return "";
    }

    // Plays the worked solution of the problem shown, looking at the grid at every step pause and
    // at the end; the first fault seen, with its step.
    static std::string playAndLook()
    {
        std::string fault;
        int step = 0;
        platform::setWaitAutoAdvance([&] {
            if (LF->TIMER.isEnabled()) {
                LF->TIMER.fire();
                return true;
            }
            ++step;
            if (fault.empty()) {
                const std::string seen = misplaced();
                if (!seen.empty()) fault = "step " + std::to_string(step) + ": " + seen;
            }
            paused = 2;
            return true;
        });
        // See Solution, then See All Steps.
        LF->SeeSOLUTION.click();
        LF->SeeSOLUTION.click();
        platform::setWaitAutoAdvance(nullptr);
        if (fault.empty()) fault = misplaced();
        return fault;
    }
};

// The two tables the students met: 8.4 level 8 ran past the box over New Problem, Change Section
// and Change Chapter and covered "PERCENT=90%"; 8.8 level 4 ran past the box.
TEST_F(SolutionGridPlaceTest, TheTablesThatRanPastTheBoxStayInsideIt)
{
    struct Case {
        int section, level;
        std::uint64_t seed;
        int type;
    };
    for (const Case& c : {Case{4, 8, 17, 3}, Case{8, 4, 53, 6}}) {
        SCOPED_TRACE(::testing::Message() << "8." << c.section << " level " << c.level);
        buildSectionProblem(8, c.section, c.level, c.seed, c.type);
        EXPECT_EQ(playAndLook(), "");
        EXPECT_TRUE(LF->pixgrid.isVisible());
        // The buttons beside the box stay clear.
        const auto& grid = LF->pixgrid;
        const auto& frame = LF->BUTTONSFrame;
        EXPECT_LE(grid.left() + grid.width(), frame.left());
    }
}

// Every section whose solution lays a table out in the grid, at every level, over a few seeds.
TEST_F(SolutionGridPlaceTest, EveryWordProblemTableStaysInsideTheBoxAndOffTheWorking)
{
    for (const int section : {3, 4, 5, 8, 9, 10}) {
        for (int lvl = 1; lvl <= 8; ++lvl) {
            for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                buildSectionProblem(8, section, lvl, seed, 0);
                if (level != lvl) break;  // the section has fewer levels
                SCOPED_TRACE(::testing::Message() << "8." << section << " level " << lvl << " seed " << seed << ": " << PROBLEM);
                EXPECT_EQ(playAndLook(), "");
            }
        }
    }
}

// A polynomial table leaves the grid with more rows, higher ones and more columns; the word
// problem's table that follows is its own size again, inside the box and off the working.
TEST_F(SolutionGridPlaceTest, AfterAPolynomialTableTheWordTableIsItsOwnSize)
{
    buildSectionProblem(4, 7, 2, 1, 2);
    playAndLook();
    auto& grid = LF->pixgrid;
    ASSERT_TRUE(grid.rows() > 4 || grid.rowHeight(0) > 300);
    for (const int section : {4, 8}) {
        SCOPED_TRACE(section);
        buildSectionProblem(8, section, section == 4 ? 8 : 4, section == 4 ? 17 : 53, section == 4 ? 3 : 6);
        EXPECT_EQ(playAndLook(), "");
        // Four rows of one text line each, and the lines between them.
        EXPECT_LE(grid.height(), 4 * 300);
        for (int r = 0; r < 4; ++r) EXPECT_LE(grid.rowHeight(r), 300);
        buildSectionProblem(4, 7, 2, 1, 2);
        playAndLook();
    }
}

// A solution that puts the grid where it wants it (beside its own labels) keeps that place, even
// where the grid covers part of the box; the lesson window's own place follows the working.
TEST_F(SolutionGridPlaceTest, AGridASolutionPlacedKeepsItsPlace)
{
    buildSectionProblem(8, 4, 8, 17, 3);
    auto& grid = LF->pixgrid;
    grid.setVisible(true);
    EXPECT_TRUE(gridAtTheLessonWindowsPlace());
    v = "PERCENT=90%";
    CENTER = "tab3";
    pbY = grid.top() - LF->pbox.top();
    PBOXprint();
    keepGridClearOfTheWorking();
    EXPECT_EQ(misplaced(), "");
    EXPECT_TRUE(gridAtTheLessonWindowsPlace());

    grid.move(LF->pbox.left(), LF->pbox.top());
    keepGridClearOfTheWorking();
    EXPECT_EQ(grid.left(), LF->pbox.left());
    EXPECT_EQ(grid.top(), LF->pbox.top());
    EXPECT_FALSE(gridAtTheLessonWindowsPlace());
}

}  // namespace
}  // namespace vovevez::testing
