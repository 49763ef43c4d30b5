// Code groups that the secondary boxes share with each other (the ones they share with the
// problem box are the problem box's own, in render/math_text_printer.h).
#pragma once

#include <string>
#include <vector>

#include "core/shared_state.h"
#include "render/math_text_printer.h"

namespace vovevez::boxes {

// "[": the radical sign at the size in force, in bold (which stays on), and radicand mode on.
bool boldRadicalSign(render::MathTextPrinter& p);

// The text without its exponent switches (Chr 30 and 31): what a fraction row measures.
std::string withoutExponentSwitches(std::string text);

// Prints one run with one blank appended, from the print position, through `codes`; the
// character after a "_" starts a new line.
void printRunBreakingAtUnderscores(render::MathTextPrinter& p, const std::string& run,
                                   const std::vector<render::CodeHandler>& codes);

// A one-fraction box's rows: `N` and `D` become the text of `v` before and after its first "/",
// and the result holds the offsets that centre the narrower row on the wider, measured by
// `width` without exponent switches.
struct FractionRows {
    double numWidth = 0, denWidth = 0;
    double numOffset = 0, denOffset = 0;
};
template <typename Measure>
FractionRows fractionRows(Measure width)
{
    const auto slash = v.find('/');
    N = v.substr(0, slash);
    D = v.substr(slash + 1);
    FractionRows rows;
    rows.numWidth = width(withoutExponentSwitches(N));
    rows.denWidth = width(withoutExponentSwitches(D));
    if (rows.numWidth < rows.denWidth) rows.numOffset = (rows.denWidth - rows.numWidth) / 2;
    else rows.denOffset = (rows.numWidth - rows.denWidth) / 2;
    return rows;
}

}  // namespace vovevez::boxes
