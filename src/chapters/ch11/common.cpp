/*
 * Turns routines that work on shared variables into functions that return their text result; each
 * such call overwrites what those variables held before.
 */
#include "chapters/ch11/common.h"

#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez::ch11 {

std::string replaced(const std::string& text, const std::string& from, const std::string& to)
{
    v = text;
    w = from;
    khr = to;
    changeCHR();
    return v;
}

std::string inX(const std::string& text, const std::string& to) { return replaced(text, "x", to); }

std::string polynomialInX()
{
    B = "x";
    makepoly();
    return POLY;
}

std::int32_t signFlippedByChance(std::int32_t value) { return platform::Rnd() < 0.5 ? -value : value; }

// Gives -4 to 4; a drawn 0 stays 0 under either sign, so callers must expect zero coefficients.
std::int32_t smallSignedWhole() { return signFlippedByChance(randomWhole(0, 4)); }

std::string withSign(const std::string& text)
{
    v = text;
    firstPLUS();
    return v;
}

}  // namespace vovevez::ch11
