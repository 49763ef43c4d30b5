// A student's pointer: Qt's own mouse events handed to the window system's queue of the window
// under the pointer, so that the widget that lies under it there receives them, as a real mouse
// would deliver them. Moves carry no button; a click is a press and a release at the pointer's
// place. The sweep answers graph problems with it, and the tests drive the lesson window's
// papers and keys with it.
#pragma once

#include <string>

namespace vovevez::platform {
class Control;
}

namespace vovevez::sweep {

enum class PointerButton { Left, Right };

// Moves the pointer, no button held, to the position (x, y) of the control in the units its
// mouse handlers receive (a picture box's scale, twips for other controls). Returns what lies
// under the pointer there when it is not the control itself or a part of it (another control
// covers it, or it is hidden), "" when the pointer is over the control.
std::string pointerMoveTo(platform::Control& control, double x, double y);

// Moves the pointer to the middle of a control, whatever its state; returns what moveTo returns.
std::string pointerMoveToMiddle(platform::Control& control);

// Presses and releases a button where the pointer stands.
void pointerClick(PointerButton button = PointerButton::Left);

// Moves the pointer to the middle of a control and clicks it there; returns what lay under the
// pointer instead of the control, "" when the control took the click.
std::string pointerClickOn(platform::Control& control, PointerButton button = PointerButton::Left);

}  // namespace vovevez::sweep
