#include "platform/text_pen.h"

#include <QImage>
#include <QTransform>

namespace vovevez::platform {

TextPen::TextPen(QImage& image) : painter_(&image)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setTransform(QTransform::fromScale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel));
    indexes_.reserve(256);
    positions_.reserve(256);
}

TextPen::~TextPen() { drawWaiting(); }

void TextPen::add(const QList<QGlyphRun>& runs, QPointF at, Color color)
{
    if (!penSet_ || color != penColor_) {
        drawWaiting();
        painter_.setPen(toQColor(color));
        penColor_ = color;
        penSet_ = true;
    }
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        if (!font.isValid()) continue;
        if (!(font == font_)) {
            drawWaiting();
            font_ = font;
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qsizetype count = std::min(indexes.size(), positions.size());
        // The painter places a run's glyph at the run's position plus the glyph's own; the sum
        // is made here as it would be made there, so the glyph lands on the same pixels.
        for (qsizetype g = 0; g < count; ++g) {
            indexes_.push_back(indexes[g]);
            positions_.push_back(at + positions[g]);
        }
    }
}

void TextPen::drawWaiting()
{
    if (indexes_.empty()) return;
    QGlyphRun run;
    run.setRawFont(font_);
    run.setRawData(indexes_.data(), positions_.data(), static_cast<int>(indexes_.size()));
    // Placed at the origin, each glyph is drawn at exactly the position kept for it.
    painter_.drawGlyphRun(QPointF(0, 0), run);
    indexes_.clear();
    positions_.clear();
}

}  // namespace vovevez::platform
