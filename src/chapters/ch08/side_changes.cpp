/*
 * Looks up multiplier words and draws a random signed change with wording to match.
 */
#include "chapters/ch08/side_changes.h"

#include <cstdlib>

#include "core/built_text.h"
#include "core/redraw.h"
#include "platform/runtime.h"

namespace vovevez::ch08 {

std::string multiplierWord(std::int32_t a0)
{
    static const char* const words[] = {"", "", "twice", "three`times", "four`times"};
    return a0 >= 0 && a0 <= 4 ? words[a0] : "";
}

void drawSideChange(std::int32_t& change, std::string& text)
{
    std::string word = "increased by";
    change = randomWhole(1, 4);
    if (platform::Rnd() < 0.5) {
        change = -change;
        word = "decreased by";
    }
    // The word carries the sign, so a change of -3 reads "decreased by" with the size 3.
    text = word + texts::num(std::abs(change));
}

}  // namespace vovevez::ch08
