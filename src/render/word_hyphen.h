// A "-" that joins two words ("ninety-seven", "ten-thousandths", "non-zero", "x-intercept") is a
// hyphen and is drawn as one, between its letters; every other "-" is a minus sign and keeps the
// room that each box gives its signs.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::render {

// Whether the "-" at the 1-based `position` of `text` joins two words: letters stand on both
// sides, the word after it has at least three letters, neither word has a capital after its first
// letter (so a difference of products such as "kj-hm" or "crR-jvD" stays a difference), and the
// word after it is no function name (so "r-log" and "x-sin" stay differences).
// `spanLetters` is null while the colour codes are off; while they are on, it holds the letters
// that an "R" opening a colour span takes with it, and those codes and the "D" that closes a span
// are read past as the box's printer reads them ("Rten-thousands" joins "ten" and "thousands").
bool isWordHyphen(const std::string& text, std::int32_t position, const char* spanLetters);

}  // namespace vovevez::render
