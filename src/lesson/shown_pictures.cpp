#include "lesson/shown_pictures.h"

#include <sstream>
#include <unordered_map>

#include "platform/surface.h"

namespace vovevez {

namespace {

// The pen fields a drawing reads and may change.
struct Pen {
    double currentX = 0, currentY = 0;
    platform::Color foreColor = 0;
    std::string fontName;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false, strikethru = false;
    int drawWidth = 0;
    platform::Color fillColor = 0;
    int fillStyle = 0;

    static Pen of(const platform::DrawingSurface& s)
    {
        return {s.CurrentX, s.CurrentY, s.ForeColor, s.FontName, s.FontSize, s.FontBold, s.FontItalic, s.FontUnderline,
                s.FontStrikethru, s.DrawWidth, s.FillColor, s.FillStyle};
    }
    void putOn(platform::DrawingSurface& s) const
    {
        s.CurrentX = currentX;
        s.CurrentY = currentY;
        s.ForeColor = foreColor;
        s.FontName = fontName;
        s.FontSize = fontSize;
        s.FontBold = bold;
        s.FontItalic = italic;
        s.FontUnderline = underline;
        s.FontStrikethru = strikethru;
        s.DrawWidth = drawWidth;
        s.FillColor = fillColor;
        s.FillStyle = fillStyle;
    }
    // What of the pen decides how a drawing that starts with a clear looks (not its position,
    // which the clear resets).
    std::string look(const platform::DrawingSurface& s) const
    {
        std::ostringstream out;
        out.precision(17);
        out << foreColor << '|' << fontName << '|' << fontSize << '|' << bold << italic << underline << strikethru << '|'
            << drawWidth << '|' << fillColor << '|' << fillStyle << '|' << s.ScaleLeft() << '|' << s.ScaleTop() << '|'
            << s.ScaleWidth() << '|' << s.ScaleHeight();
        return out.str();
    }
};

struct Shown {
    unsigned long long generation = 0;  // the picture's generation when the drawing ended
    std::string key;
    Pen penAfter;
};

std::unordered_map<const platform::DrawingSurface*, Shown>& shown()
{
    static std::unordered_map<const platform::DrawingSurface*, Shown> pictures;
    return pictures;
}

}  // namespace

void redrawUnlessShown(platform::DrawingSurface& picture, const std::string& content, const std::function<void()>& draw)
{
    // Generations are unique among all surfaces, so an entry left by a picture that is gone
    // never matches another one at the same address.
    const std::string key = content + '\n' + Pen::of(picture).look(picture);
    Shown& kept = shown()[&picture];
    if (kept.generation == picture.generation() && kept.key == key) {
        kept.penAfter.putOn(picture);
        return;
    }
    draw();
    kept = {picture.generation(), key, Pen::of(picture)};
}

}  // namespace vovevez
