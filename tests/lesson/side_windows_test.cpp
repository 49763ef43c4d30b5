// The area table and the calculator through the real windows: while one is open the lesson window
// takes no input; closing it gives the window back with its problem and typed answer. The
// calculator opens when its button takes the focus from inside the window, never when the window
// merely gets its focus back.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>
#include <functional>

#include "boxes/figure_box.h"
#include "chapters/ch12/areas_form.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "platform/window_placement.h"
#include "sweep/real_pointer.h"
#include "tools/calculator.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

class SideWindowsTest : public LessonTest {
protected:
    static void focusCalculatorKey(Qt::FocusReason reason)
    {
        QFocusEvent focus(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(LF->CALC.widget(), &focus);
    }
};

TEST_F(SideWindowsTest, WhileASideWindowIsOpenTheLessonTakesNoInputAndKeepsItsProblem)
{
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<platform::Form&()> window;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"area table by its button",
         [] {
             LF->ShowAreaTable.setVisible(true);
             ASSERT_TRUE(LF->ShowAreaTable.click());
             EXPECT_FALSE(LF->ShowAreaTable.isVisible());
         },
         []() -> platform::Form& { return *AreasForm; }, [] { AreasForm.unload(); }},
        {"area table closed by its Close button",
         [] {
             LF->ShowAreaTable.setVisible(true);
             ASSERT_EQ(sweep::pointerClickOn(LF->ShowAreaTable), "");
         },
         []() -> platform::Form& { return *AreasForm; },
         [] { ASSERT_EQ(sweep::pointerClickOn(AreasForm->CloseTable), ""); }},
        {"calculator by the tab key", [] { focusCalculatorKey(Qt::TabFocusReason); },
         []() -> platform::Form& { return *Calculator; }, [] { ASSERT_TRUE(Calculator->OFF.click()); }},
        {"calculator closed by its frame", [] { focusCalculatorKey(Qt::MouseFocusReason); },
         []() -> platform::Form& { return *Calculator; }, [] { Calculator.unload(); }},
    };
    openLesson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int built = testLessonLog().generatorCalls;
        const std::string problem = PROBLEM;
        LF->pressKey('7');
        ASSERT_EQ(STU, "7");

        c.open();
        EXPECT_TRUE(c.window().isVisible());
        EXPECT_FALSE(LF->isEnabled());
        EXPECT_TRUE(LF->isVisible());
        EXPECT_FALSE(LF->pressKey('8'));
        EXPECT_FALSE(LF->NewPROBLEM.click());
        EXPECT_FALSE(LF->SeeSOLUTION.click());
        EXPECT_EQ(STU, "7");

        c.close();
        platform::DoEvents();
        EXPECT_TRUE(LF->isEnabled());
        EXPECT_TRUE(LF->isActive());
        EXPECT_EQ(PROBLEM, problem);
        EXPECT_EQ(STU, "7");
        EXPECT_EQ(testLessonLog().generatorCalls, built);
        EXPECT_EQ(calcOFF, "");
        EXPECT_EQ(areasOFF, "");
        ASSERT_TRUE(LF->ReDo.click());
    }
    EXPECT_TRUE(LF->ShowAreaTable.isVisible());
}

TEST_F(SideWindowsTest, TheCalculatorOpensOnlyWhenItsButtonTakesTheFocusFromInsideTheWindow)
{
    openLesson();
    // The window getting its focus back, the button's click and Ctrl+C open nothing.
    focusCalculatorKey(Qt::ActiveWindowFocusReason);
    LF->CALC.runClickHandler();
    std::int16_t ctrlC = 3;
    LF->Form_KeyPress(ctrlC);
    EXPECT_FALSE(Calculator.isLoaded() && Calculator->isVisible());
    EXPECT_TRUE(LF->isEnabled());
    // Tabbing onto it opens it.
    focusCalculatorKey(Qt::TabFocusReason);
    EXPECT_TRUE(Calculator->isVisible());
    EXPECT_FALSE(LF->isEnabled());
    ASSERT_TRUE(Calculator->OFF.click());
    EXPECT_FALSE(Calculator->isVisible());
}

// The calculator opens beside the problem box, not over it: where the screen has room it covers
// neither the problem box nor the message box. (Where the area table opens is tested with the
// worked solution that it stands beside.)
TEST_F(SideWindowsTest, TheCalculatorOpensClearOfTheProblemBox)
{
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<platform::Form&()> window;
        std::function<void()> close;
        // Screens, in pixels, where the window fits clear of both boxes.
        std::vector<std::pair<int, int>> roomyScreens;
    };
    const Case cases[] = {
        {"calculator", [] { focusCalculatorKey(Qt::TabFocusReason); }, []() -> platform::Form& { return *Calculator; },
         [] { ASSERT_TRUE(Calculator->OFF.click()); }, {{1024, 1024}, {1280, 800}, {1366, 768}, {1920, 1080}}},
    };
    openLesson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        platform::Form& side = c.window();
        ASSERT_TRUE(side.isVisible());
        const std::vector<platform::ScreenRect> inSight{platform::screenRectOf(LF->pbox), platform::screenRectOf(LF->Mbox),
                                                        platform::screenRectOf(*LF)};
        // Where it opened on this screen: beside the lesson's boxes, inside the free area where it fits.
        const platform::ScreenRect placed = platform::screenRectOf(side);
        const platform::ScreenRect expected =
            platform::placeClearOf(side.width(), side.height(), platform::availableScreenArea(), inSight);
        EXPECT_EQ(placed.left, expected.left);
        EXPECT_EQ(placed.top, expected.top);
        // The same window on the screens students use.
        for (const auto& [w, h] : c.roomyScreens) {
            const platform::ScreenRect place =
                platform::placeClearOf(side.width(), side.height(), {0, 0, w * 15.0, h * 15.0}, inSight);
            EXPECT_EQ(platform::overlapArea(place, inSight[0]), 0) << w << " x " << h;
            EXPECT_EQ(platform::overlapArea(place, inSight[1]), 0) << w << " x " << h;
        }
        c.close();
        platform::DoEvents();
    }
}

// Closing the calculator puts a shown figure window back on top.
TEST_F(SideWindowsTest, ClosingTheCalculatorKeepsTheFigureWindowOnTop)
{
    openLesson();
    ShowFigureBox();
    FigureBox->setStayOnTop(false);
    focusCalculatorKey(Qt::TabFocusReason);
    ASSERT_TRUE(Calculator->OFF.click());
    EXPECT_TRUE(FigureBox->stayOnTop());
}

}  // namespace
}  // namespace vovevez::testing
