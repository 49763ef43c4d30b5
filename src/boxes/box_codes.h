// Code groups that the secondary boxes share with each other (the ones they share with the
// problem box are the problem box's own, in render/math_text_printer.h).
#pragma once

#include <string>

#include "render/math_text_printer.h"

namespace vovevez::boxes {

// "[": the radical sign at the size in force, in bold (which stays on), and radicand mode on.
bool boldRadicalSign(render::MathTextPrinter& p);

// The text without its exponent switches (characters 30 and 31), as the width of a fraction's
// row is measured.
std::string withoutExponentSwitches(std::string text);

}  // namespace vovevez::boxes
