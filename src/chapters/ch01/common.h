// Helpers shared by the chapter 1 generators and worked solutions: the level range, the grouped
// number text and the lines and steps of a solution. The problem type is chosen with the lesson
// cycle's getTIPE and getPROGtipe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/shared_state.h"
#include "lesson/solution_steps.h"

namespace vovevez::ch01 {

// The level range, one formula line and one explanation step work as in every chapter.
using steps::explain;
using steps::printLine;
using steps::setLevels;

// The digits of a whole number with "," between every three (1,234,567), through `v`.
std::string groupedText(std::int32_t n);

// 10 to the power `exponent` (0 to 9).
std::int32_t powerOfTen(std::int32_t exponent);

// The same at the column `column` ("tab1", "tab3", ...; empty: beside the start of the row),
// which stays in force for the lines after it.
void printAt(const char* column, const std::string& text, double size = 1, bool colour = false);

// Moves the problem box's print row `wanted` text lines down, or fewer when the `rowsBelow` text
// lines that the layout still prints under that point would otherwise run past the bottom of the
// box.
void rowsDownWithin(std::int32_t wanted, double rowsBelow);

// The plain digits of a whole number, no blank, no sign.
std::string digitsText(std::int32_t n);

}  // namespace vovevez::ch01
