#include "chapters/ch04/common.h"

#include <algorithm>

#include "boxes/box_renderers.h"
#include "boxes/solution_grid.h"
#include "core/filter.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch04 {

void setLevels(std::int32_t top)
{
    TOPlevel = top;
    level = std::clamp(level, std::int32_t{1}, TOPlevel);
}

std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance)
{
    const std::int32_t value = randomWhole(lowest, highest);
    return platform::Rnd() < chance ? -value : value;
}

void unequalAddedExponents()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            X(1) = randomWhole(2, 5);
            X(2) = randomWhole(2, 5);
        },
        [] { return X(1) == X(2); });
}

std::string num(std::int64_t value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

std::string bare(std::int64_t value) { return std::to_string(value); }

std::string sup(const std::string& t) { return "\x1E" + t + "\x1F"; }

std::string expo(const std::string& t) { return "^{" + t + "}"; }

std::int64_t power(std::int64_t base, std::int32_t exponent)
{
    std::int64_t result = 1;
    for (std::int32_t n = 0; n < exponent; ++n) result *= base;
    return result;
}

std::string cleaned(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

std::string plusSigned(const std::string& text)
{
    v = text;
    blank2PLUS();
    return v;
}

std::string withoutBlanks(const std::string& text)
{
    v = text;
    delBLANKS();
    return v;
}

std::string signedClean(const std::string& text)
{
    v = text;
    blank2PLUS();
    FILTER();
    return v;
}

void openGrid()
{
    LF->pixgrid.setVisible(true);
    LF->pixgrid.setGridLines(false);
    setupGRIDpixENTRY();
}

void gridEntry(std::int32_t row, std::int32_t column, const std::string& text, const std::string& side)
{
    x1 = row;
    y1 = column;
    v = text;
    LOKATEline = side;
    GRIDpixENTRY(x1, y1, v);
}

void printLine(const std::string& text, double size, bool colour)
{
    v = text;
    FSF = size;
    if (colour) Color = "yes";
    PBOXprint();
}

void explain(const std::string& text)
{
    v = text;
    MBOXprint();
}

void endSolution() { LF->SeeSOLUTION.setVisible(false); }

}  // namespace vovevez::ch04
