// What every generator and worked solution of the content does the same way: hold the level
// within the section's levels, print one formula line in the problem box, show one explanation
// as a step, and hide the solution button at the end.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::steps {

// Sets TOPlevel to `top` and holds `level` within 1..TOPlevel.
void setLevels(std::int32_t top);

// One formula line of a worked solution: `text` printed in the problem box at the current row
// and column, at `size` times the normal size, with the colour spans on when `colour` is set.
void printLine(const std::string& text, double size = 1, bool colour = false);
// The same continuing the row of the last line, one letter width after its end.
void printBeside(const std::string& text, double size = 1, bool colour = false);

// One explanation of a worked solution: `text` in the message box, then the step pause; with
// `colour` the colour spans are shown.
void explain(const std::string& text, bool colour = false);

// The last act of every worked solution: the solution button goes away.
void endSolution();

}  // namespace vovevez::steps
