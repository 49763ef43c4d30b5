// Where a side window opens: beside the places that must stay in sight, inside the screen, and
// where the screen is too small, covering the least of the most important place.
#include <gtest/gtest.h>

#include "platform/window_placement.h"

namespace vovevez::platform {
namespace {

// A lesson-sized window at the screen's top left corner, with its problem box and message box.
const ScreenRect lessonWindow{0, 0, 13668, 10140};
const ScreenRect problemBox{600, 1440, 11160, 5628};
const ScreenRect messageBox{600, 7175, 11160, 2088};
const std::vector<ScreenRect> inSight{problemBox, messageBox, lessonWindow};

ScreenRect screenOf(int widthPixels, int heightPixels) { return {0, 0, widthPixels * 15.0, heightPixels * 15.0}; }

bool inside(const ScreenRect& r, const ScreenRect& screen)
{
    return r.left >= screen.left && r.top >= screen.top && r.right() <= screen.right() && r.bottom() <= screen.bottom();
}

TEST(WindowPlacement, OverlapArea)
{
    EXPECT_EQ(overlapArea({0, 0, 100, 100}, {50, 50, 100, 100}), 2500);
    EXPECT_EQ(overlapArea({0, 0, 100, 100}, {100, 0, 100, 100}), 0);  // touching edges share nothing
    EXPECT_EQ(overlapArea({0, 0, 100, 100}, {300, 300, 10, 10}), 0);
    EXPECT_EQ(overlapArea({0, 0, 100, 100}, {10, 10, 10, 10}), 100);
}

TEST(WindowPlacement, BesideTheLessonWindowWhereTheScreenHasRoom)
{
    struct Case {
        const char* what;
        double width, height;
        ScreenRect screen;
        double left, top;
    };
    const Case cases[] = {
        // Right of the lesson window, at its top.
        {"calculator, 1366 x 768", 6204, 4977, screenOf(1366, 768), 13668, 0},
        {"area table, 1920 x 1080", 13056, 10293, screenOf(1920, 1080), 13668, 0},
        // No room to the right: below the lesson window.
        {"calculator, 1024 x 1024", 6204, 4977, screenOf(1024, 1024), 0, 10140},
        // A screen that starts lower (a task bar on top): still beside, inside the free area.
        {"calculator, free area from y 600", 6204, 4977, {0, 600, 20490, 10920}, 13668, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenRect place = placeClearOf(c.width, c.height, c.screen, inSight);
        EXPECT_EQ(place.left, c.left);
        EXPECT_EQ(place.top, c.top);
        EXPECT_EQ(place.width, c.width);
        EXPECT_EQ(place.height, c.height);
        EXPECT_TRUE(inside(place, c.screen));
        for (const ScreenRect& r : inSight) EXPECT_EQ(overlapArea(place, r), 0);
    }
}

TEST(WindowPlacement, ClearOfTheProblemBoxBeforeTheRestOfTheWindow)
{
    // 1280 x 800: no room beside the lesson window; at the screen's right edge the window covers
    // part of the button column but neither box.
    const ScreenRect screen = screenOf(1280, 800);
    const ScreenRect place = placeClearOf(6204, 4977, screen, inSight);
    EXPECT_TRUE(inside(place, screen));
    EXPECT_EQ(overlapArea(place, problemBox), 0);
    EXPECT_EQ(overlapArea(place, messageBox), 0);
    EXPECT_GT(overlapArea(place, lessonWindow), 0);
}

TEST(WindowPlacement, OnATooSmallScreenTheLeastOfTheProblemBoxIsCovered)
{
    // 1366 x 768 and a window nearly as large as the lesson window: it stands at the screen's right
    // edge, so the problem box's left part, where a statement starts, stays in sight.
    const ScreenRect screen = screenOf(1366, 768);
    const ScreenRect place = placeClearOf(13056, 10293, screen, inSight);
    EXPECT_TRUE(inside(place, screen));
    EXPECT_EQ(place.right(), screen.right());
    EXPECT_GT(place.left, problemBox.left + problemBox.width / 2);
}

TEST(WindowPlacement, AWindowLargerThanTheScreenKeepsItsTopLeftCornerOnIt)
{
    const ScreenRect screen{300, 450, 6000, 4500};
    const ScreenRect place = placeClearOf(9000, 6000, screen, inSight);
    EXPECT_EQ(place.left, 300);
    EXPECT_EQ(place.top, 450);
    // With nothing to keep in sight, the screen's top left corner.
    const ScreenRect free = placeClearOf(1000, 1000, screen, {});
    EXPECT_EQ(free.left, 300);
    EXPECT_EQ(free.top, 450);
}

}  // namespace
}  // namespace vovevez::platform
