// A drawing surface that nobody sees, of another surface's size and with its pen: a text is laid
// out on it to learn where it would be drawn before it is drawn for real.
#pragma once

#include <cstddef>

#include "platform/surface.h"

namespace vovevez::render {

class ScratchCopy : public platform::DrawingSurface {
public:
    // Takes `box`'s size, font, colour and line width. What the surface shows is never looked at;
    // its record is cleared only now and then, to keep it short. Returns the record's index from
    // which the next drawing is recorded.
    std::size_t takeOver(const platform::DrawingSurface& box);
};

}  // namespace vovevez::render
