/*
 * Helpers for drawing math text one character at a time: the run, position and current character
 * sit in shared variables that the handlers read.
 */
#include "boxes/box_codes.h"

#include <algorithm>

#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez::boxes {

bool boldRadicalSign(render::MathTextPrinter& p)
{
    if (khr != "[") return false;
    auto& box = p.box();
    prevFONTname = box.FontName;
    box.FontName = "symbol";
    box.FontBold = true;
    p.put("\xD6");
    box.FontName = prevFONTname;
    RADical = 1;
    return true;
}

std::string withoutExponentSwitches(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char ch) { return ch == '\x1E' || ch == '\x1F'; }),
               text.end());
    return text;
}

void printRunBreakingAtUnderscores(render::MathTextPrinter& p, const std::string& run,
                                   const std::vector<render::CodeHandler>& codes)
{
    v3 = run + " ";
    const auto last = static_cast<std::int32_t>(v3.size());
    for (i = 1; i <= last; ++i) {
        khr = platform::Mid(v3, i, 1);
        // The test looks back, so the underscore itself has already gone through the codes; "a_"
        // becomes "a_ " and breaks before the appended blank.
        if (i > 1 && platform::Mid(v3, i - 1, 1) == "_") p.newLine();
        for (render::CodeHandler handler : codes) {
            // The first handler to return true ends the search, so order in `codes` matters.
            if (handler(p)) break;
        }
    }
}

}  // namespace vovevez::boxes
