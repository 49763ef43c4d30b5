/*
 * Caps repeated random draws. retryUntil turns an attempt that judges itself into the draw and
 * rejection pair that redrawWhile runs; at the cap, redrawWhile either keeps the last draw or
 * raises an error.
 */
#include "core/redraw.h"

#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez {

std::int32_t randomWhole(std::int32_t lowest, std::int32_t highest)
{
    // Subtracting in double keeps a wide range from overflowing 32 bits. For 3 to 7 the count is
    // 5, and a fraction of 0.5 gives Int(2.5) + 3 = 5.
    const double count = static_cast<double>(highest) - lowest + 1;
    return static_cast<std::int32_t>(platform::Int(platform::Rnd() * count)) + lowest;
}

std::int32_t redrawWhile(RedrawRule rule, const std::function<void()>& draw,
                         const std::function<bool()>& rejected)
{
    const std::int32_t cap = (rule == RedrawRule::avoidRepeat) ? kAvoidRepeatCap : kAnswerRightCap;
    std::int32_t draws = 0;
    do {
        if (draws == cap) {
            if (rule == RedrawRule::avoidRepeat) break;
            platform::raiseError(errRedrawLimit, "Can't perform requested operation: no acceptable draw in " +
                                                     platform::CStr(cap) + " tries (chapter " + platform::CStr(CHAPter) +
                                                     ", section " + platform::CStr(SECT) + ", level " +
                                                     platform::CStr(level) + ", type " + platform::CStr(TIPE) + ")");
        }
        draw();
        ++draws;
    } while (rejected());
    return draws;
}

std::int32_t retryUntil(RedrawRule rule, const std::function<bool()>& attempt)
{
    bool accepted = false;
    // Both lambdas share `accepted` by reference, so the test sees the latest attempt.
    return redrawWhile(rule, [&] { accepted = attempt(); }, [&] { return !accepted; });
}

}  // namespace vovevez
