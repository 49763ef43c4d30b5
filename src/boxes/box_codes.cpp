#include "boxes/box_codes.h"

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

}  // namespace vovevez::boxes
