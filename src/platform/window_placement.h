// Where a window opens on the screen: inside the screen's free area (without task bars), covering
// as little as it can of the places that must stay in sight, such as another window's text.
// Rectangles are places on the screen in twips.
#pragma once

#include <vector>

namespace vovevez::platform {

class Control;
class Form;

struct ScreenRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// The area the two rectangles share, in square twips (0 when they only touch).
double overlapArea(const ScreenRect& a, const ScreenRect& b);

// The free area of the primary screen.
ScreenRect availableScreenArea();
// The window's outer place on the screen, frame included.
ScreenRect screenRectOf(const Form& form);
// The control's place on the screen.
ScreenRect screenRectOf(const Control& control);

// A place for a window of `width` by `height` beside the rectangles of `keepClear`, which are in
// order of importance: right of, below, left of or above each of them in turn, every place pushed
// inside `screen`. The place chosen covers the least of the first rectangle, then of the second
// and so on; of equally good places the first tried wins. Where the window is larger than the
// screen it keeps its top left corner on the screen.
ScreenRect placeClearOf(double width, double height, const ScreenRect& screen, const std::vector<ScreenRect>& keepClear);

// Moves `window` (keeping its size) to placeClearOf's place on the free area of the screen.
void moveClearOf(Form& window, const std::vector<ScreenRect>& keepClear);

}  // namespace vovevez::platform
