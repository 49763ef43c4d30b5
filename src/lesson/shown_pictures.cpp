#include "lesson/shown_pictures.h"

#include <unordered_map>
#include <utility>

#include "platform/surface.h"

namespace vovevez {

namespace {

// The pen fields a drawing reads and may change, and the scale it draws in.
struct Pen {
    double currentX = 0, currentY = 0;
    platform::Color foreColor = 0;
    std::string fontName;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false, strikethru = false;
    int drawWidth = 0;
    platform::Color fillColor = 0;
    int fillStyle = 0;
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
    double widthTwips = 0, heightTwips = 0;  // the scale maps onto this size

    static Pen of(const platform::DrawingSurface& s)
    {
        return {s.CurrentX,   s.CurrentY,      s.ForeColor,      s.FontName,      s.FontSize,       s.FontBold,
                s.FontItalic, s.FontUnderline, s.FontStrikethru, s.DrawWidth,     s.FillColor,      s.FillStyle,
                s.ScaleLeft(), s.ScaleTop(),   s.ScaleWidth(),   s.ScaleHeight(), s.surfaceWidthTwips(),
                s.surfaceHeightTwips()};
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
    // Equal to the surface's pen in all that decides how a drawing that starts with a clear
    // looks: everything but the position, which the clear resets. Read from the surface in place,
    // without a copy of its pen.
    bool looksLikeThePenOf(const platform::DrawingSurface& s) const
    {
        return foreColor == s.ForeColor && fontName == s.FontName && fontSize == s.FontSize && bold == s.FontBold &&
               italic == s.FontItalic && underline == s.FontUnderline && strikethru == s.FontStrikethru &&
               drawWidth == s.DrawWidth && fillColor == s.FillColor && fillStyle == s.FillStyle &&
               scaleLeft == s.ScaleLeft() && scaleTop == s.ScaleTop() && scaleWidth == s.ScaleWidth() &&
               scaleHeight == s.ScaleHeight() && widthTwips == s.surfaceWidthTwips() &&
               heightTwips == s.surfaceHeightTwips();
    }
};

struct Shown {
    unsigned long long generation = 0;  // the picture's generation when the drawing ended
    std::string content;
    Pen penBefore;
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
    Shown& kept = shown()[&picture];
    if (kept.generation == picture.generation() && kept.content == content && kept.penBefore.looksLikeThePenOf(picture)) {
        kept.penAfter.putOn(picture);
        return;
    }
    Pen before = Pen::of(picture);
    draw();
    kept.generation = picture.generation();
    kept.content = content;
    kept.penBefore = std::move(before);
    kept.penAfter = Pen::of(picture);
}

}  // namespace vovevez
