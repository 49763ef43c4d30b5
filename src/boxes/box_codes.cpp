#include "boxes/box_codes.h"

#include <algorithm>

#include "core/shared_state.h"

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

}  // namespace vovevez::boxes
