/*
 * Each helper passes its text and settings through shared variables such as v and Color, so these
 * are set before the print routine runs.
 */
#include "lesson/solution_steps.h"

#include <algorithm>

#include "boxes/box_renderers.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "render/pbox_print.h"

namespace vovevez::steps {

void setLevels(std::int32_t top)
{
    TOPlevel = top;
    // TOPlevel must be at least 1 for std::clamp; level 7 with top 4 becomes 4.
    level = std::clamp(level, std::int32_t{1}, TOPlevel);
}

void printLine(const std::string& text, double size, bool colour)
{
    v = text;
    FSF = size;
    // False leaves Color as it stands.
    if (colour) Color = "yes";
    PBOXprint();
}

void printBeside(const std::string& text, double size, bool colour)
{
    NEXTO();
    printLine(text, size, colour);
}

void explain(const std::string& text, bool colour)
{
    v = text;
    if (colour) Color = "yes";
    MBOXprint();
}

void endSolution() { LF->SeeSOLUTION.setVisible(false); }

}  // namespace vovevez::steps
