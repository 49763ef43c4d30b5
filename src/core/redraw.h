// The one way a generator draws again. Generators draw their numbers at random and reject some
// draws ("draw again while ..."); every such loop runs through `redrawWhile`, so that no problem
// can hang the lesson. The rule says what the condition protects:
// - avoidRepeat: the condition only keeps the new problem from repeating the previous one. After
//   `kAvoidRepeatCap` draws it gives way and the last draw stands.
// - keepAnswerRight: the condition keeps the problem and its answer key right. It never gives
//   way: after `kAnswerRightCap` draws, far beyond any acceptance rate a generator has, the
//   generator is broken and a run-time failure (`errRedrawLimit`) says so.
// The random source is seeded once per problem by the lesson cycle; generators only draw.
#pragma once

#include <cstdint>
#include <functional>

namespace vovevez {

enum class RedrawRule { avoidRepeat, keepAnswerRight };

inline constexpr std::int32_t kAvoidRepeatCap = 20;
inline constexpr std::int32_t kAnswerRightCap = 100000;

// The failure raised when a condition that keeps the answer key right is still not met after
// kAnswerRightCap draws ("Can't perform requested operation").
inline constexpr int errRedrawLimit = 17;

// A whole number from `lowest` to `highest`, each with equal chance: the whole part of a fresh
// random fraction times the number of values, plus the smallest value.
std::int32_t randomWhole(std::int32_t lowest, std::int32_t highest);

// Runs `draw` once, then again while `rejected()` holds, within the rule's cap. Returns the
// number of draws made.
std::int32_t redrawWhile(RedrawRule rule, const std::function<void()>& draw,
                         const std::function<bool()>& rejected);

// The same for a draw that judges itself: runs `attempt` again while it returns false (a draw
// that was rejected and has to start over).
std::int32_t retryUntil(RedrawRule rule, const std::function<bool()>& attempt);

}  // namespace vovevez
