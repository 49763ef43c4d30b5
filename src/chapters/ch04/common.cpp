#include "chapters/ch04/common.h"

#include "core/redraw.h"
#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez::ch04 {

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

std::int64_t power(std::int64_t base, std::int32_t exponent)
{
    std::int64_t result = 1;
    for (std::int32_t n = 0; n < exponent; ++n) result *= base;
    return result;
}

}  // namespace vovevez::ch04
