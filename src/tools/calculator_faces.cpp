// The faces of the calculator's function keys: each key's caption drawn into the key itself, in
// its own font and colour, with raised text for exponents ("10" with a raised "x"). The faces are
// drawn in memory at every opening; no file is written.
#include <cmath>
#include <string>

#include "platform/runtime.h"
#include "tools/calculator.h"

namespace vovevez {

namespace {

constexpr char raise = '\x1E';
constexpr char lower = '\x1F';
constexpr double normalSize = 12;
constexpr double raisedSize = 8;

// The caption's width at a size, its raised parts two thirds as large, in whole twips.
std::int32_t captionWidth(platform::PictureBox& key, const std::string& caption, double size)
{
    key.FontSize = size;
    std::int32_t width = 0;
    for (char c : caption) {
        if (c == raise) key.FontSize = size * raisedSize / normalSize;
        else if (c == lower) key.FontSize = size;
        else width = static_cast<std::int32_t>(std::lround(width + key.TextWidth(std::string(1, c))));
    }
    key.FontSize = size;
    return width;
}

// The caption ends at the key's right edge, its trailing blanks forming the margin; raised text
// starts on the same top line in the smaller size. A caption too wide for its key at 12 points
// is drawn smaller, so that it is whole.
void drawFace(platform::PictureBox& key, const std::string& caption)
{
    double size = normalSize;
    std::int32_t width = captionWidth(key, caption, size);
    while (width > key.ScaleWidth() && size > 6) width = captionWidth(key, caption, --size);
    key.Cls();
    key.CurrentX = key.ScaleWidth() - width;
    key.CurrentY = key.TextHeight("A") / 3;
    const double top = key.CurrentY;
    for (char c : caption) {
        if (c == raise) {
            key.FontSize = size * raisedSize / normalSize;
        } else if (c == lower) {
            key.FontSize = size;
        } else {
            key.CurrentY = top;
            key.Print(std::string(1, c), platform::PrintEnd::Stay);
        }
    }
    key.FontSize = size;
}

}  // namespace

void CalculatorForm::drawKeyFaces()
{
    const std::string x = std::string(1, raise) + "x" + lower;
    const std::string inverse = std::string(1, raise) + "-1" + lower;
    drawFace(baseTEN, "10" + x + "   ");
    drawFace(EXPonential, "e" + x + "    ");
    drawFace(LogTEN, "log 10  ");
    drawFace(natLOG, "ln x   ");
    // The radical sign of the symbol font.
    SQRoot.FontName = "symbol";
    drawFace(SQRoot, "\xD6   ");
    drawFace(RECIP, "1/x   ");
    drawFace(INVsin, "sin" + inverse + "   ");
    drawFace(invCOS, "cos" + inverse + "   ");
    drawFace(invTAN, "tan" + inverse + "   ");
    drawFace(SINx, "sin   ");
    drawFace(COSx, "cos   ");
    drawFace(TANx, "tan   ");
}

}  // namespace vovevez
