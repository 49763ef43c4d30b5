// Glyphs that wait to be drawn on a surface image. Texts mostly come one character at a time,
// and the painter's set-up for each drawing call costs more than drawing one glyph, so glyphs
// wait while more follow in the same colour and are drawn together, one call per font. That
// sets exactly the pixels that one call per text sets: each glyph keeps the position its own
// call would give it, and glyphs of one colour drawn without smoothing mark the same pixels in
// any order, whatever their font. The surface draws what waits before anything else draws on or
// reads its image, and before the colour changes.
#pragma once

#include <QPointF>
#include <QRawFont>
#include <cstddef>
#include <vector>

#include "platform/fonts.h"

class QPainter;

namespace vovevez::platform {

class GlyphBatch {
public:
    bool empty() const { return used_ == 0; }
    // The glyphs of one text, whose positions are relative to `at`, in the colour of the glyphs
    // waiting.
    void add(const std::vector<FontFace::GlyphPiece>& pieces, QPointF at);
    // Draws the glyphs waiting with `painter` (pen in their colour) and forgets them.
    void draw(QPainter& painter);
    void clear();

private:
    // The glyphs waiting in one font. Groups stay made when drawn, so that their storage serves
    // the next glyphs; the first `used_` of them hold glyphs.
    struct Group {
        QRawFont font;
        std::vector<quint32> indexes;
        std::vector<QPointF> positions;
    };
    Group& groupFor(const QRawFont& font);
    std::vector<Group> groups_;
    std::size_t used_ = 0;
    std::size_t last_ = 0;  // the group that took the last glyphs
};

}  // namespace vovevez::platform
