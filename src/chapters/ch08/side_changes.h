// What the rectangle problems of chapter 8 share: the words of a side's multiplier and the draw of
// a change of a side ("increased by" or "decreased by" a size from 1 to 4).
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::ch08 {

// The multiplier word of a0 from 1 to 4: empty, "twice", "three`times", "four`times".
std::string multiplierWord(std::int32_t a0);

// A change of a side: a size from 1 to 4, then one chance in two that it is a decrease. The signed
// change goes to `change`, its text ("increased by" or "decreased by" and the size as a number
// text with its leading blank) to `text`.
void drawSideChange(std::int32_t& change, std::string& text);

}  // namespace vovevez::ch08
