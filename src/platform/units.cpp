#include "platform/units.h"

#include <QColor>
#include <cmath>

namespace vovevez::platform {

int pixelsFromTwips(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

double twipsFromPixels(double pixels) { return pixels * twipsPerPixel; }

Color resolveColor(Color color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0x80000000u) == 0) return static_cast<Color>(bits & 0xFFFFFFu);
    switch (bits & 0xFFu) {
    case 0x01: return RGB(58, 110, 165);   // desktop
    case 0x04: return RGB(255, 255, 255);  // menu
    case 0x05: return RGB(255, 255, 255);  // window background
    case 0x06: return RGB(0, 0, 0);        // window frame
    case 0x07: return RGB(0, 0, 0);        // menu text
    case 0x08: return RGB(0, 0, 0);        // window text
    case 0x0D: return RGB(10, 36, 106);    // highlight
    case 0x0E: return RGB(255, 255, 255);  // highlight text
    case 0x10: return RGB(128, 128, 128);  // button shadow
    case 0x11: return RGB(128, 128, 128);  // grey text
    case 0x12: return RGB(0, 0, 0);        // button text
    case 0x18: return RGB(255, 255, 225);  // tooltip background
    default: return RGB(212, 208, 200);    // button face and every other role
    }
}

QColor toQColor(Color color)
{
    const Color plain = resolveColor(color);
    return QColor(plain & 0xFF, (plain >> 8) & 0xFF, (plain >> 16) & 0xFF);
}

Color fromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace vovevez::platform
