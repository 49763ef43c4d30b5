// Helpers shared by the chapter 1 generators: the level range and the grouped number text. The
// problem type is chosen with the lesson cycle's getTIPE and getPROGtipe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/shared_state.h"

namespace vovevez::ch01 {

// Sets TOPlevel to `top` and holds `level` within 1..TOPlevel, so that every generator builds a
// problem whatever level the menu handed over.
void setLevels(std::int32_t top);

// The digits of a whole number with "," between every three (1,234,567), through `v`.
std::string groupedText(std::int32_t n);

// 10 to the power `exponent` (0 to 9).
std::int32_t powerOfTen(std::int32_t exponent);

// Moves the problem box's print row `wanted` text lines down, or fewer when the `rowsBelow` text
// lines that the layout still prints under that point would otherwise run past the bottom of the
// box.
void rowsDownWithin(std::int32_t wanted, double rowsBelow);

// The plain digits of a whole number, no blank, no sign.
std::string digitsText(std::int32_t n);

}  // namespace vovevez::ch01
