/*
 * Passes strings to and from text and print routines that work on the shared `v`, so these
 * wrappers overwrite whatever `v` held.
 */
#include "chapters/ch02/common.h"

#include <algorithm>

#include "boxes/box_renderers.h"
#include "core/filter.h"
#include "core/text_edit.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch02 {

void setLevels(std::int32_t top)
{
    TOPlevel = top;
    // Needs the new TOPlevel: with a top of 8, level 9 drops to 8 and 3 stays.
    level = std::min(level, TOPlevel);
}

std::int32_t negatedWithChance(std::int32_t value, double chance)
{
    return platform::Rnd() < chance ? -value : value;
}

std::string numText(double value) { return platform::Str(value); }

std::string withPlusSigns(const std::string& text)
{
    v = text;
    blank2PLUS();
    return v;
}

std::string cleaned(const std::string& text)
{
    v = text;
    blank2PLUS();
    FILTER();
    return v;
}

std::string filtered(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

void printLine(const std::string& text, bool colour)
{
    v = text;
    // Without `colour`, Color keeps its earlier value; it is not cleared here.
    if (colour) Color = "yes";
    PBOXprint();
}

void explain(const std::string& text)
{
    v = text;
    MBOXprint();
}

}  // namespace vovevez::ch02
