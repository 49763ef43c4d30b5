// The coordinate readout of the graph papers.
#pragma once

#include <string>

namespace vovevez::platform {
class PictureBox;
}

namespace vovevez {

// Prints `text` into the readout, made as wide as the text and a bar take inside its border.
void showReadout(platform::PictureBox& readout, const std::string& text);

}  // namespace vovevez
