// Helpers shared by the chapter 1 generators and worked solutions: the level range, the grouped
// number text and the lines and steps of a solution. The problem type is chosen with the lesson
// cycle's getTIPE and getPROGtipe.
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

// One formula line of a worked solution: `text` printed in the problem box at the font scale
// `size`, with the colour spans on when `colour` is set.
void printLine(const std::string& text, double size = 1, bool colour = false);

// The same at the column `column` ("tab1", "tab3", ...; empty: beside the start of the row),
// which stays in force for the lines after it.
void printAt(const char* column, const std::string& text, double size = 1, bool colour = false);

// One explanation of a worked solution: `text` in the message box, then the step pause.
void explain(const std::string& text);

// Moves the problem box's print row `wanted` text lines down, or fewer when the `rowsBelow` text
// lines that the layout still prints under that point would otherwise run past the bottom of the
// box.
void rowsDownWithin(std::int32_t wanted, double rowsBelow);

// The plain digits of a whole number, no blank, no sign.
std::string digitsText(std::int32_t n);

}  // namespace vovevez::ch01
