// Helpers shared by the chapter 1 generators: the level range, the problem-type choice and the
// grouped number text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/shared_state.h"

namespace vovevez::ch01 {

// Sets TOPlevel to `top` and holds `level` within 1..TOPlevel, so that every generator builds a
// problem whatever level the menu handed over.
void setLevels(std::int32_t top);

// The problem-type choice. The generator sets maxTIPE, then calls one of these; TIPE is the
// chosen type, 1 to maxTIPE. Both stand for the lesson cycle's choosers and hold their rules:
// - chooseTypeAtRandom (getTIPE): a random type whose mark in TIPES is not "x", never the
//   previous type (PREVtipe) while another type is open; PREVtipe = TIPE.
// - chooseTypeInOrder (getPROGtipe): TIPE = correct + 1, the types in order.
// Both create TIPES as maxTIPE marks "0" when it is empty. With every type of the level marked
// they start a fresh set of marks instead of waiting forever.
void chooseTypeAtRandom();
void chooseTypeInOrder();

// Test seam: with a forced type both choosers set TIPE to it (within 1..maxTIPE) without drawing,
// so a test can build a given type on a fixed seed; std::nullopt returns to the real choice.
void forceType(std::optional<std::int32_t> type);

// The digits of a whole number with "," between every three (1,234,567), through `v`.
std::string groupedText(std::int32_t n);

// 10 to the power `exponent` (0 to 9).
std::int32_t powerOfTen(std::int32_t exponent);

// The plain digits of a whole number, no blank, no sign.
std::string digitsText(std::int32_t n);

}  // namespace vovevez::ch01
