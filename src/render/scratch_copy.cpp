/*
 * Matches a reusable surface to a given box, so a trial layout measures text as that box would.
 */
#include "render/scratch_copy.h"

namespace vovevez::render {

std::size_t ScratchCopy::takeOver(const platform::DrawingSurface& box)
{
    if (surfaceWidthTwips() != box.surfaceWidthTwips() || surfaceHeightTwips() != box.surfaceHeightTwips())
        resizeSurface(box.surfaceWidthTwips(), box.surfaceHeightTwips());
    setTextPainted(false);
    // Clear before the size is returned, or the index would count entries already gone.
    if (drawRecord().size() > 4000) Cls();
    // BackColor and the print position are not copied; layOut supplies both itself.
    FontName = box.FontName;
    FontSize = box.FontSize;
    FontBold = box.FontBold;
    FontItalic = box.FontItalic;
    FontUnderline = box.FontUnderline;
    FontStrikethru = box.FontStrikethru;
    ForeColor = box.ForeColor;
    DrawWidth = box.DrawWidth;
    return drawRecord().size();
}

}  // namespace vovevez::render
