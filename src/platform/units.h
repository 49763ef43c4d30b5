// Units of the platform layer: positions and sizes in twips (1440 per inch, 15 per pixel at the
// fixed 96 dots per inch of every surface), colours as 24-bit values in blue-green-red order
// (blue 16711680, red 255). System colours (the high bit set, the low byte naming the role) are
// resolved to fixed values here, so a window looks the same on every desktop.
#pragma once

#include <cstdint>

class QColor;

namespace vovevez::platform {

using Color = std::int32_t;

inline constexpr double twipsPerPixel = 15.0;
inline constexpr double twipsPerPoint = 20.0;
inline constexpr double twipsPerInch = 1440.0;

// Whole pixels for a length in twips, rounded to the nearest pixel.
int pixelsFromTwips(double twips);
double twipsFromPixels(double pixels);

// A colour from its red, green and blue parts, in the blue-green-red order.
constexpr Color RGB(int red, int green, int blue)
{
    return static_cast<Color>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

// System colours by role.
inline constexpr Color sysScrollBar = static_cast<Color>(0x80000000u);
inline constexpr Color sysDesktop = static_cast<Color>(0x80000001u);
inline constexpr Color sysMenu = static_cast<Color>(0x80000004u);
inline constexpr Color sysWindow = static_cast<Color>(0x80000005u);
inline constexpr Color sysWindowFrame = static_cast<Color>(0x80000006u);
inline constexpr Color sysMenuText = static_cast<Color>(0x80000007u);
inline constexpr Color sysWindowText = static_cast<Color>(0x80000008u);
inline constexpr Color sysHighlight = static_cast<Color>(0x8000000Du);
inline constexpr Color sysHighlightText = static_cast<Color>(0x8000000Eu);
inline constexpr Color sysButtonFace = static_cast<Color>(0x8000000Fu);
inline constexpr Color sysButtonShadow = static_cast<Color>(0x80000010u);
inline constexpr Color sysGrayText = static_cast<Color>(0x80000011u);
inline constexpr Color sysButtonText = static_cast<Color>(0x80000012u);
inline constexpr Color sysInfoBackground = static_cast<Color>(0x80000018u);

// The plain 24-bit value of a colour, system colours resolved.
Color resolveColor(Color color);
QColor toQColor(Color color);
Color fromQColor(const QColor& color);

}  // namespace vovevez::platform
