// A font as the tutor names it: a face name as its designer wrote it ("Comic Sans MS", "symbol"),
// a size in points and its styles. fonts.h resolves it to an installed face.
#pragma once

#include <string>

namespace vovevez::platform {

struct FontSetting {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points, fractions allowed
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

}  // namespace vovevez::platform
