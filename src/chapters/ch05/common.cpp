#include "chapters/ch05/common.h"

#include <algorithm>

#include "boxes/box_renderers.h"
#include "core/filter.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_form.h"
#include "render/pbox_print.h"

namespace vovevez::ch05 {

void setLevels(std::int32_t top)
{
    TOPlevel = top;
    level = std::clamp(level, std::int32_t{1}, TOPlevel);
}

std::string num(std::int64_t value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

std::string bare(std::int64_t value) { return std::to_string(value); }

std::string sup(const std::string& t) { return "\x1E" + t + "\x1F"; }

std::string expo(const std::string& t) { return "^{" + t + "}"; }

std::string cleaned(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

std::string plusSigned(const std::string& text)
{
    v = text;
    blank2PLUS();
    return v;
}

std::string signedClean(const std::string& text)
{
    v = text;
    blank2PLUS();
    FILTER();
    return v;
}

void printLine(const std::string& text, double size, bool colour)
{
    v = text;
    FSF = size;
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

}  // namespace vovevez::ch05
