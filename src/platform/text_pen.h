// The painter that draws the text of one surface image. Texts mostly come one character at a
// time, and a painter's set-up for each drawing call costs more than drawing one glyph, so glyphs
// given to the pen wait while more follow in the same font and colour, and are drawn together in
// one call. That sets exactly the pixels that one call per text sets: each glyph keeps the
// position its own call would give it, and glyphs of one colour drawn without smoothing mark the
// same pixels in any order. Whatever else draws on or reads the image closes the pen first, and
// closing draws what waits.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <vector>

#include "platform/units.h"

class QImage;

namespace vovevez::platform {

class TextPen {
public:
    // Opens a painter on the image. Positions given to the pen are in twips, a fifteenth of a
    // pixel, as the surface fonts are sized.
    explicit TextPen(QImage& image);
    TextPen(const TextPen&) = delete;
    TextPen& operator=(const TextPen&) = delete;
    // Draws what waits, then closes the painter.
    ~TextPen();

    // The glyph runs of one text, whose positions are relative to `at`, in `color`.
    void add(const QList<QGlyphRun>& runs, QPointF at, Color color);

private:
    void drawWaiting();

    QPainter painter_;
    bool penSet_ = false;
    Color penColor_ = 0;
    // The glyphs waiting, all of one font in the pen's colour, at their own positions.
    QRawFont font_;
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
};

}  // namespace vovevez::platform
