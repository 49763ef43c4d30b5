#include "chapters/ch01/common.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/redraw.h"
#include "platform/runtime.h"

namespace vovevez::ch01 {

namespace {

std::optional<std::int32_t> forcedType;

// The mark of type t: "x" answered right at this level, anything else open (a position past the
// end of TIPES is open).
bool typeDone(std::int32_t t)
{
    return t >= 1 && t <= platform::Len(TIPES) && TIPES[static_cast<std::size_t>(t - 1)] == 'x';
}

std::int32_t openTypes()
{
    std::int32_t open = 0;
    for (std::int32_t t = 1; t <= maxTIPE; ++t)
        if (!typeDone(t)) ++open;
    return open;
}

// TIPES made ready for a choice: maxTIPE open marks when empty, and a fresh set when no type of
// the level is open any more.
void prepareMarks()
{
    if (TIPES.empty() || openTypes() == 0) TIPES = std::string(static_cast<std::size_t>(std::max(maxTIPE, 1)), '0');
}

}  // namespace

void setLevels(std::int32_t top)
{
    TOPlevel = top;
    level = std::clamp(level, std::int32_t{1}, TOPlevel);
}

void forceType(std::optional<std::int32_t> type) { forcedType = type; }

void chooseTypeAtRandom()
{
    RotateWord = "Random";
    prepareMarks();
    if (forcedType) {
        TIPE = std::clamp(*forcedType, std::int32_t{1}, std::max(maxTIPE, 1));
    } else {
        redrawWhile(
            RedrawRule::avoidRepeat,
            [] {
                redrawWhile(RedrawRule::keepAnswerRight, [] { TIPE = randomWhole(1, maxTIPE); },
                            [] { return typeDone(TIPE); });
            },
            [] { return TIPE == PREVtipe && openTypes() >= 2; });
    }
    PREVtipe = TIPE;
}

void chooseTypeInOrder()
{
    RotateWord = "In Order";
    prepareMarks();
    if (forcedType)
        TIPE = *forcedType;
    else
        TIPE = correct + 1;
    TIPE = std::clamp(TIPE, std::int32_t{1}, std::max(maxTIPE, 1));
}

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

std::string digitsText(std::int32_t n) { return platform::CStr(n); }

}  // namespace vovevez::ch01
