#include "platform/glyph_batch.h"

#include <QPainter>
#include <algorithm>

namespace vovevez::platform {

void GlyphBatch::add(const QList<QGlyphRun>& runs, QPointF at, QPainter& painter)
{
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        if (!font.isValid()) continue;
        if (!(font == font_)) {
            draw(painter);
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

void GlyphBatch::draw(QPainter& painter)
{
    if (indexes_.empty()) return;
    QGlyphRun run;
    run.setRawFont(font_);
    run.setRawData(indexes_.data(), positions_.data(), static_cast<int>(indexes_.size()));
    // Placed at the origin, each glyph is drawn at exactly the position kept for it.
    painter.drawGlyphRun(QPointF(0, 0), run);
    clear();
}

void GlyphBatch::clear()
{
    indexes_.clear();
    positions_.clear();
}

}  // namespace vovevez::platform
