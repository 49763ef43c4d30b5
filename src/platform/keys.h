// Keyboard and mouse as handlers receive them: key codes numbered as the system's keyboard
// numbers them (letters and digits by their character, Enter 13, arrows 37 to 40, F1 112 ...),
// typed characters as Windows-1252 codes, and the shift state and mouse buttons as bit sets.
#pragma once

#include <cstdint>

class QKeyEvent;
class QMouseEvent;

namespace vovevez::platform {

inline constexpr int mouseLeft = 1;
inline constexpr int mouseRight = 2;
inline constexpr int mouseMiddle = 4;
inline constexpr int shiftKey = 1;
inline constexpr int ctrlKey = 2;
inline constexpr int altKey = 4;

inline constexpr std::int16_t keyBack = 8;
inline constexpr std::int16_t keyTab = 9;
inline constexpr std::int16_t keyReturn = 13;
inline constexpr std::int16_t keyShift = 16;
inline constexpr std::int16_t keyControl = 17;
inline constexpr std::int16_t keyEscape = 27;
inline constexpr std::int16_t keySpace = 32;
inline constexpr std::int16_t keyEnd = 35;
inline constexpr std::int16_t keyHome = 36;
inline constexpr std::int16_t keyLeft = 37;
inline constexpr std::int16_t keyUp = 38;
inline constexpr std::int16_t keyRight = 39;
inline constexpr std::int16_t keyDown = 40;
inline constexpr std::int16_t keyDelete = 46;
inline constexpr std::int16_t keyF1 = 112;

// The key code of a key event (0 for keys without one).
std::int16_t keyCodeOf(const QKeyEvent& event);
// The character a key event types, as a Windows-1252 code (0 when it types none).
std::int16_t keyAsciiOf(const QKeyEvent& event);
int shiftStateOf(const QKeyEvent& event);
int shiftStateOf(const QMouseEvent& event);
int mouseButtonsOf(const QMouseEvent& event);

}  // namespace vovevez::platform
