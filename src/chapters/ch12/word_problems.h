// What the word-problem generator and its worked solution share.
#pragma once

#include <string>

namespace vovevez::ch12 {

// The opening of story 1 .. 5 with the current mean and deviation (the asked condition follows).
std::string wordStory(int story);

}  // namespace vovevez::ch12
