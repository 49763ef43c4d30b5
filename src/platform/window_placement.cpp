/*
 * Finds a window position that hides as little as possible of a list of rectangles, and moves the
 * window there. moveClearOf feeds the window's size and the primary screen's free area to
 * placeClearOf, which builds four candidate places for each rectangle and compares the areas they
 * cover. Sizes and positions are in twips throughout, so screen pixels are converted before they
 * enter the arithmetic.
 */
#include "platform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/units.h"

namespace vovevez::platform {

namespace {

// The start of a span of `length` pushed inside [low, high]; a span longer than the room keeps
// its start at `low`.
double pushInside(double start, double length, double low, double high)
{
    // The outer max must come last, so that `low` wins when the span is too long: length 120 in
    // [0, 100] gives min(start, -20), which max lifts to 0.
    return std::max(low, std::min(start, high - length));
}

}  // namespace

double overlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const double across = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const double down = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    // Both sides are tested because two negative gaps would multiply to a positive area for
    // rectangles that lie apart diagonally.
    return across > 0 && down > 0 ? across * down : 0;
}

ScreenRect availableScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the area is all zeros, and pushInside then places a window of any positive
    // size at 0, 0.
    if (!screen) return {};
    const QRect free = screen->availableGeometry();
    return {twipsFromPixels(free.left()), twipsFromPixels(free.top()), twipsFromPixels(free.width()),
            twipsFromPixels(free.height())};
}

ScreenRect screenRectOf(const Form& form) { return {form.left(), form.top(), form.width(), form.height()}; }

ScreenRect screenRectOf(const Control& control)
{
    const Form& form = control.form();
    return {form.clientScreenLeft() + control.formLeft(), form.clientScreenTop() + control.formTop(), control.width(),
            control.height()};
}

ScreenRect placeClearOf(double width, double height, const ScreenRect& screen, const std::vector<ScreenRect>& keepClear)
{
    const auto inside = [&](double left, double top) {
        return ScreenRect{pushInside(left, width, screen.left, screen.right()),
                          pushInside(top, height, screen.top, screen.bottom()), width, height};
    };
    std::vector<ScreenRect> tried;
    for (const ScreenRect& r : keepClear) {
        tried.push_back(inside(r.right(), r.top));
        tried.push_back(inside(r.left, r.bottom()));
        tried.push_back(inside(r.left - width, r.top));
        tried.push_back(inside(r.left, r.top - height));
    }
    if (tried.empty()) return inside(screen.left, screen.top);
    const auto covered = [&](const ScreenRect& place) {
        std::vector<double> areas;
        for (const ScreenRect& r : keepClear) areas.push_back(overlapArea(place, r));
        return areas;
    };
    ScreenRect best = tried.front();
    std::vector<double> least = covered(best);
    for (const ScreenRect& place : tried) {
        const std::vector<double> areas = covered(place);
        // Vectors compare element by element, so {0, 900} beats {10, 0}. The strict < keeps the
        // earlier place on a tie.
        if (areas < least) {
            best = place;
            least = areas;
        }
    }
    return best;
}

void moveClearOf(Form& window, const std::vector<ScreenRect>& keepClear)
{
    const ScreenRect place = placeClearOf(window.width(), window.height(), availableScreenArea(), keepClear);
    window.move(place.left, place.top, window.width(), window.height());
}

}  // namespace vovevez::platform
