/*
 * Translates Qt's key and mouse events into the numeric codes and bit sets that handlers receive.
 * A key event gives two separate answers, the key that was pressed and the character it types, and
 * either may be 0 while the other is not. The functions only read the event and keep no state.
 */
#include "platform/keys.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/encoding.h"

namespace vovevez::platform {

namespace {

int shiftFromModifiers(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= shiftKey;
    if (modifiers & Qt::ControlModifier) shift |= ctrlKey;
    if (modifiers & Qt::AltModifier) shift |= altKey;
    return shift;
}

}  // namespace

std::int16_t keyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt numbers these keys by their ASCII capitals and digits, so the value passes unchanged: A
    // is 65 with or without Shift.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<std::int16_t>(key);
    // Both numberings run without gaps, so F5 becomes 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::int16_t>(keyF1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return keyBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; it is the same physical key.
    case Qt::Key_Backtab: return keyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keyReturn;
    case Qt::Key_Shift: return keyShift;
    case Qt::Key_Control: return keyControl;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return keyEscape;
    case Qt::Key_Space: return keySpace;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return keyEnd;
    case Qt::Key_Home: return keyHome;
    case Qt::Key_Left: return keyLeft;
    case Qt::Key_Up: return keyUp;
    case Qt::Key_Right: return keyRight;
    case Qt::Key_Down: return keyDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return keyDelete;
    default: return 0;
    }
}

std::int16_t keyAsciiOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return keyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keyReturn;
    case Qt::Key_Escape: return keyEscape;
    case Qt::Key_Tab: return keyTab;
    default: break;
    }
    // Ctrl and a letter types its control character (Ctrl+A 1 ... Ctrl+Z 26), whatever text the
    // window system attached to the event.
    const int key = event.key();
    // Alt is excluded because AltGr can arrive as Ctrl+Alt, and such a key has to type its own
    // character, for example an at sign.
    if ((event.modifiers() & Qt::ControlModifier) && !(event.modifiers() & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z) {
        return static_cast<std::int16_t>(key - Qt::Key_A + 1);
    }
    const QString text = event.text();
    if (text.size() != 1) return 0;
    const std::string bytes = toCp1252(text);
    // Going through unsigned char keeps codes above 127 positive: 0xE9 gives 233, not -23.
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]));
}

int shiftStateOf(const QKeyEvent& event) { return shiftFromModifiers(event.modifiers()); }

int shiftStateOf(const QMouseEvent& event) { return shiftFromModifiers(event.modifiers()); }

int mouseButtonsOf(const QMouseEvent& event)
{
    // The button that changed for a press or release, the buttons held for a move.
    const Qt::MouseButtons buttons = event.type() == QEvent::MouseMove ? event.buttons() : Qt::MouseButtons(event.button());
    int result = 0;
    if (buttons & Qt::LeftButton) result |= mouseLeft;
    if (buttons & Qt::RightButton) result |= mouseRight;
    if (buttons & Qt::MiddleButton) result |= mouseMiddle;
    return result;
}

}  // namespace vovevez::platform
