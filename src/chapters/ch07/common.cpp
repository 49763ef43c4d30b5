#include "chapters/ch07/common.h"

#include "core/points_lines.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez::ch07 {

std::string pointText(std::int32_t x, std::int32_t y) { return cleaned("(" + num(x) + "," + num(y) + ")"); }

std::string barePoint(std::int32_t x, std::int32_t y) { return "(" + bare(x) + "," + bare(y) + ")"; }

void readPoint(const std::string& point, std::int32_t& x, std::int32_t& y)
{
    v = point;
    GETxy();
    x = ABSCISSA;
    y = ORDINATE;
}

std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance)
{
    const std::int32_t value = randomWhole(lowest, highest);
    return platform::Rnd() < chance ? -value : value;
}

void printAt(const std::string& column, const std::string& text)
{
    CENTER = column;
    printLine(text);
}

std::string comparisonSquares(const std::string& text)
{
    v = text;
    w = SQUARE;
    khr = "^{2}";
    changeCHR();
    return v;
}

}  // namespace vovevez::ch07
