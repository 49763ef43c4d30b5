// The area table that a chapter-12 worked solution opens while it explains a look-up, through the
// real windows and the real section: the steps go on with the table open, each look-up marks its
// own cell, and the table stands where it covers none of what the student reads and presses.
#include <cmath>
#include <functional>

#include "chapters/ch12/areas_form.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "lesson/side_windows.h"
#include "menu/menu_form.h"
#include "platform/waits.h"
#include "platform/window_placement.h"
#include "sweep/real_pointer.h"
#include "support/signed_in_lesson.h"

namespace vovevez::testing {
namespace {

constexpr platform::Color red = 255;

class AreaTableBesideSolutionTest : public SignedInLessonTest {
protected:
    // Chapter 12, part 1 (z-scores), at a level and type, as New Problem builds it.
    static void buildZScores(int level, int type) { buildSectionProblem(12, 1, level, 3, type); }

    // The cell of the table marked red, as "row,column"; "" when none is.
    static std::string redCell()
    {
        auto& grid = AreasForm->AreasGrid;
        for (int r = 1; r < grid.rows(); ++r) {
            for (int c = 1; c < grid.cols(); ++c) {
                grid.setRow(r);
                grid.setCol(c);
                if (grid.cellBackColor() == red) return std::to_string(r) + "," + std::to_string(c);
            }
        }
        return "";
    }

    // Plays the whole worked solution with the pointer on See Next Step, as a student does; `atEachStep`
    // runs at each pause before the click.
    static void stepThroughWithThePointer(const std::function<void()>& atEachStep = {})
    {
        platform::setWaitAutoAdvance([&] {
            if (LF->TIMER.isEnabled()) {
                LF->TIMER.fire();
                return true;
            }
            if (!LF->SeeSOLUTION.isVisible()) {
                // The solution has ended and waits for the student's next move.
                paused = 2;
                return true;
            }
            if (atEachStep) atEachStep();
            const std::string missed = sweep::pointerClickOn(LF->SeeSOLUTION);
            EXPECT_EQ(missed, "");
            return missed.empty();
        });
        ASSERT_TRUE(LF->SeeSOLUTION.click());
        platform::setWaitAutoAdvance(nullptr);
    }
};

// The area between two z-scores looks both up: the student steps through the whole solution with
// the pointer on See Next Step while the table stays open, and the table shows each look-up's cell.
TEST_F(AreaTableBesideSolutionTest, TheStepsGoOnWithTheTableOpenAndItMarksEachLookUp)
{
    buildZScores(6, 1);
    ASSERT_EQ(ShowNormal, "yes");
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    std::vector<std::string> marked;
    int stepsWithTheTableOpen = 0;
    stepThroughWithThePointer([&] {
        if (AreasForm.isLoaded() && AreasForm->isVisible()) {
            ++stepsWithTheTableOpen;
            EXPECT_TRUE(LF->isEnabled());
            const std::string cell = redCell();
            if (marked.empty() || marked.back() != cell) marked.push_back(cell);
        }
    });
    EXPECT_EQ(platform::activeWaitCount(), 0);
    EXPECT_GT(stepsWithTheTableOpen, 2);
    // Row 1 + 10 times each z's tenths, column 1 + its hundredths digit.
    const auto cellOf = [](const std::string& z) {
        const double value = std::abs(platform::Val(z));
        const int hundredths = static_cast<int>(std::lround(value * 100));
        return std::to_string(hundredths / 10 + 1) + "," + std::to_string(hundredths % 10 + 1);
    };
    EXPECT_EQ(marked, (std::vector<std::string>{cellOf(P6), cellOf(P8)}));
    // Closing it gives the lesson back with its solution on show.
    ASSERT_EQ(sweep::pointerClickOn(AreasForm->CloseTable), "");
    platform::DoEvents();
    EXPECT_FALSE(AreasForm.isLoaded());
    EXPECT_TRUE(LF->isEnabled());
    EXPECT_TRUE(LF->ShowAreaTable.isVisible());
}

// The table a worked solution left open belongs to that solution's problem: a new problem, by
// New Problem or by another section chosen in the menu, closes it, and its button does not come
// back with a problem that has no sketch.
TEST_F(AreaTableBesideSolutionTest, ANewProblemClosesTheTableTheSolutionLeftOpen)
{
    MENUFORM->Show();
    for (const bool fromTheMenu : {false, true}) {
        SCOPED_TRACE(fromTheMenu ? "another section from the menu" : "New Problem");
        buildZScores(6, 1);
        ASSERT_TRUE(LF->SeeSOLUTION.click());
        stepThroughWithThePointer();
        ASSERT_TRUE(AreasForm.isLoaded() && AreasForm->isVisible());
        if (fromTheMenu) {
            ASSERT_EQ(sweep::pointerClickOn(LF->ChangeChapter), "");
            platform::DoEvents();
            MENUFORM->tocbox(3).click();
            MENUFORM->sectButtons(1)(0).click();
        } else {
            ASSERT_EQ(sweep::pointerClickOn(LF->NewPROBLEM), "");
        }
        platform::DoEvents();
        EXPECT_FALSE(AreasForm.isLoaded());
        EXPECT_TRUE(LF->isEnabled());
        EXPECT_EQ(areasOFF, "");
        if (fromTheMenu) {
            EXPECT_EQ(CHAPter, 3);
            EXPECT_FALSE(LF->ShowAreaTable.isVisible());
        }
    }
}

// Where the table opens: on the screens students use it covers none of the problem box, the
// message box and the lesson's buttons, drawn smaller only where the screen has no room for it
// at its design size, and every cell's text shows whole at the size it takes.
TEST_F(AreaTableBesideSolutionTest, TheTableOpensClearOfWhatTheStudentReadsAndPresses)
{
    struct Case {
        int width, height;  // the screen, in pixels
        bool designSize;
    };
    const Case cases[] = {{1920, 1080, true}, {1680, 1050, true}, {1366, 768, false}, {1280, 1024, false}};
    buildZScores(6, 1);
    const std::vector<platform::ScreenRect> inUse = lessonPartsInUse();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        AreasTableForm& table = *AreasForm;
        const platform::ScreenRect screen{0, 0, c.width * 15.0, c.height * 15.0};
        const double points = placeBesideTheLesson(table, screen);
        EXPECT_EQ(points == 9.6, c.designSize) << points;
        const platform::ScreenRect placed = platform::screenRectOf(table);
        EXPECT_GE(placed.left, 0);
        EXPECT_LE(placed.right(), screen.right());
        EXPECT_LE(placed.bottom(), screen.bottom());
        for (const platform::ScreenRect& part : inUse) EXPECT_EQ(platform::overlapArea(placed, part), 0);
        auto& grid = table.AreasGrid;
        EXPECT_LE(grid.left() + grid.width(), table.clientWidth());
        EXPECT_LE(table.CloseTable.top() + table.CloseTable.height(), table.clientHeight());
        for (int col = 0; col < grid.cols(); ++col) {
            const std::string widest = grid.textMatrix(col == 0 ? 30 : 31, col);
            EXPECT_LE(table.TextWidth(widest) + 60, grid.colWidth(col)) << widest;
        }
    }
}

}  // namespace
}  // namespace vovevez::testing
