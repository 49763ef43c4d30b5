/*
 * Thin wrappers that pass their arguments on through shared variables such as `v` and `CENTER`,
 * overwriting what a caller had left there.
 */
#include "chapters/ch01/common.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/redraw.h"
#include "platform/runtime.h"
#include "boxes/box_renderers.h"
#include "lesson/lesson_face.h"
#include "render/pbox_print.h"

namespace vovevez::ch01 {

std::string groupedText(std::int32_t n)
{
    v = digitsText(n);
    ADDcommas();
    return v;
}

std::int32_t powerOfTen(std::int32_t exponent)
{
    std::int32_t power = 1;
    for (std::int32_t n = 0; n < exponent; ++n) power *= 10;
    return power;
}

void printAt(const char* column, const std::string& text, double size, bool colour)
{
    CENTER = column;
    printLine(text, size, colour);
}

void rowsDownWithin(std::int32_t wanted, double rowsBelow)
{
    // With 5.7 lines of room and 2 needed below, 3.7 is cut to 3; negative room gives 0. `wanted`
    // must not be negative, as clamp needs ordered bounds.
    const double room = (LFface->pbox.ScaleHeight() - pbY) / std::max<std::int32_t>(PBOXTH, 1) - rowsBelow;
    BACKSKIP(std::clamp<double>(platform::Int(room), 0, wanted));
}

std::string digitsText(std::int32_t n) { return platform::CStr(n); }

}  // namespace vovevez::ch01
