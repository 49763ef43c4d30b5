// What a drawing surface keeps of its pixels, and the painting helpers that its text and its
// shapes share. Only the surface's own source files include this.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/dot_stamps.h"
#include "platform/fonts.h"
#include "platform/glyph_batch.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace vovevez::platform {

namespace surface_detail {

inline Qt::BrushStyle brushForFill(int fillStyle)
{
    switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

inline void preparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

inline QPen penFor(Color color, int drawWidth) { return shapePen(toQColor(color), drawWidth); }

// The pixel value of a colour, as toQColor(color).rgb() gives it. A plain colour (no system
// colour) is read here: a curve's dots ask for their two colours by the thousand.
inline QRgb opaquePixel(Color color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    const Color plain = (bits & 0x80000000u) == 0 ? static_cast<Color>(bits & 0xFFFFFFu) : resolveColor(color);
    return qRgb(plain & 0xFF, (plain >> 8) & 0xFF, (plain >> 16) & 0xFF);
}

// The smallest rectangle holding both, as QRect's | gives it, without a call for each of a curve's
// thousands of dots.
// Rectangles without pixels add nothing.
inline QRect joined(const QRect& a, const QRect& b)
{
    if (b.isEmpty()) return a;
    if (a.isEmpty()) return b;
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

}  // namespace surface_detail

struct DrawingSurface::Pixels {
    // Made when first drawn on, read or shown: until then the surface shows nothing but its
    // background and picture, and a hidden or measuring surface holds no pixels at all.
    QImage image;
    QSize size;  // in pixels, whether the image is made or not
    QImage picture;
    QColor textPainterColor;
    // The colour the text painter's pen was last asked for, as the pen field gives it (set
    // whenever the painter is made): the same colour again needs no conversion.
    Color textPainterAsked = 0;
    // Glyphs given to the text painter and not drawn yet, in its pen's colour.
    GlyphBatch waitingText;
    // The faces of the pen fonts used last (an exponent, a symbol and the row's own font take
    // turns character by character), so that a font used a moment ago is found again at once.
    struct RecentFace {
        FontSetting setting;
        const FontFace* face = nullptr;
    };
    std::array<RecentFace, 6> recentFaces;
    std::size_t nextRecentFace = 0;
    QRect changed;
    // Where the image may differ from its blank self (the back colour and the picture): the
    // pixels drawn since it was last blank, or all of them when a change did not say which.
    QRect inked;
    bool inkedAll = false;
    // The last dot stamped, and the generation the surface had right after it: while the
    // generation is unchanged, nothing else has touched the image since.
    LastStamp lastStamp;
    unsigned long long stampGeneration = 0;

    // Draws the glyphs waiting with the text painter, then ends it.
    void endText(std::unique_ptr<QPainter>& textPainter)
    {
        if (textPainter) waitingText.draw(*textPainter);
        waitingText.clear();
        textPainter.reset();
    }
};

}  // namespace vovevez::platform
