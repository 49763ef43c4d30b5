// Glyphs that wait to be drawn on a surface image. Texts mostly come one character at a time,
// and the painter's set-up for each drawing call costs more than drawing one glyph, so glyphs
// wait while more follow in the same font and colour and are drawn together in one call. That
// sets exactly the pixels that one call per text sets: each glyph keeps the position its own
// call would give it, and glyphs of one colour drawn without smoothing mark the same pixels in
// any order. The surface draws what waits before anything else draws on or reads its image.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <vector>

class QPainter;

namespace vovevez::platform {

class GlyphBatch {
public:
    bool empty() const { return indexes_.empty(); }
    // The glyph runs of one text, whose positions are relative to `at`, in the colour of
    // `painter`'s pen, which is the colour of the glyphs waiting. Glyphs of another font first
    // draw those waiting with `painter`.
    void add(const QList<QGlyphRun>& runs, QPointF at, QPainter& painter);
    // Draws the glyphs waiting with `painter` (pen in their colour) and forgets them.
    void draw(QPainter& painter);
    void clear();

private:
    QRawFont font_;
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
};

}  // namespace vovevez::platform
