#include "platform/glyph_batch.h"

#include <QGlyphRun>
#include <QPainter>

namespace vovevez::platform {

GlyphBatch::Group& GlyphBatch::groupFor(const QRawFont& font)
{
    // Texts mostly follow in the font of the text before.
    if (last_ < used_ && groups_[last_].font == font) return groups_[last_];
    for (std::size_t g = 0; g < used_; ++g) {
        if (groups_[g].font == font) {
            last_ = g;
            return groups_[g];
        }
    }
    if (used_ == groups_.size()) groups_.emplace_back();
    Group& group = groups_[used_];
    group.font = font;
    last_ = used_++;
    return group;
}

void GlyphBatch::add(const std::vector<FontFace::GlyphPiece>& pieces, QPointF at)
{
    for (const FontFace::GlyphPiece& piece : pieces) {
        Group& group = groupFor(piece.font);
        // The painter places a run's glyph at the run's position plus the glyph's own; the sum
        // is made here as it would be made there, so the glyph lands on the same pixels.
        group.indexes.insert(group.indexes.end(), piece.indexes.begin(), piece.indexes.end());
        for (const QPointF& position : piece.positions) group.positions.push_back(at + position);
    }
}

void GlyphBatch::draw(QPainter& painter)
{
    for (std::size_t g = 0; g < used_; ++g) {
        Group& group = groups_[g];
        if (group.indexes.empty()) continue;
        QGlyphRun run;
        run.setRawFont(group.font);
        run.setRawData(group.indexes.data(), group.positions.data(), static_cast<int>(group.indexes.size()));
        // Placed at the origin, each glyph is drawn at exactly the position kept for it.
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    clear();
}

void GlyphBatch::clear()
{
    for (std::size_t g = 0; g < used_; ++g) {
        groups_[g].indexes.clear();
        groups_[g].positions.clear();
    }
    used_ = 0;
    last_ = 0;
}

}  // namespace vovevez::platform
