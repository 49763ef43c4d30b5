// Small full circles (the dots a curve or a shaded area is drawn with, thousands to a picture)
// are stamped from pixel masks instead of being stroked one by one. A dot's centre is first put
// on the painter's own 1/64-pixel grid; its mask, worked out once by painting the same circle
// with the same pen on a scratch image, then says which pixels take the pen colour and which the
// fill colour. Aliased painting in opaque colours sets each pixel wholly or not at all, and moves
// whole pixels with the centre, so a stamp sets exactly the pixels that painting the circle there
// sets.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <optional>
#include <vector>

class QColor;
class QImage;
class QPen;

namespace vovevez::platform {

namespace dot_detail {
struct ShapeMasks;
}

struct DotShape {
    double rx = 0;     // half width and half height in pixels
    double ry = 0;
    int penWidth = 1;  // pixels
    bool filled = false;
};

// The pen every shape is drawn with: the colour, at least a pixel wide, square caps, mitred
// joins.
QPen shapePen(const QColor& color, int width);

// The pixels the last stamp on an image set. A curve is sampled more finely than its pixels, so
// its next dot often sets the very pixels of the one before, in the same colours: while nothing
// else has touched the image since, that dot changes nothing and is left out.
struct LastStamp {
    std::uint64_t mask = 0;  // the mask's number, unique among all masks ever made; 0: none
    int x = 0, y = 0;        // the whole pixel the mask was placed from
    QRgb pen = 0, fill = 0;
};

// Sets the dot's pixels about `centre` (pixels; put on the grid here) in the pen colour and, when
// filled, in the fill colour, and gives the centre it used. Gives nothing, and touches nothing,
// for a dot that is not stamped: too large, too far off, or on an image of another kind than the
// surfaces' own.
// With `last` (which the caller empties whenever anything else touched the image), a dot that
// would set the pixels of the last stamp again is left out, and `last` is kept up. With `set`, a
// stamp from a mask gives there the pixels it set (an empty rectangle for a dot left out or
// wholly off the image); for a dot that had to be painted it stays empty (no value).
std::optional<QPointF> stampDot(QImage& image, QPointF centre, const DotShape& shape, const QColor& pen,
                                const QColor& fill, LastStamp* last = nullptr, std::optional<QRect>* set = nullptr);
// The same for opaque colours given as pixel values.
std::optional<QPointF> stampOpaqueDot(QImage& image, QPointF centre, const DotShape& shape, QRgb pen, QRgb fill,
                                      LastStamp* last = nullptr, std::optional<QRect>* set = nullptr);

// Dots of one opaque colour, stamped as stampOpaqueDot stamps them with that colour for pen and
// fill. Every pixel any of them sets ends in that colour whatever their order, so the pixels of
// dots on or near the image are gathered as bits and set once each, when the batch is flushed or
// ends; a curve's dots overlap their neighbours many times over. `stamp` gives what
// stampOpaqueDot gives.
class OneColourDots {
public:
    OneColourDots(QImage& image, QRgb colour, const DotShape& shape);
    ~OneColourDots();
    OneColourDots(const OneColourDots&) = delete;
    OneColourDots& operator=(const OneColourDots&) = delete;
    std::optional<QPointF> stamp(QPointF centre, LastStamp* last = nullptr, std::optional<QRect>* set = nullptr);
    // Sets the gathered pixels on the image.
    void flush();

private:
    std::optional<QPointF> stampOne(QPointF centre, bool painted, LastStamp* last, std::optional<QRect>* set);
    // Gathered pixels may lie this far off the image (a word's width), and are left out there.
    static constexpr int margin = 64;

    QImage& image_;
    QRgb colour_;
    DotShape shape_;
    int width_, height_;
    int words_;  // gathering words a row, one more than the image and its margins need
    bool stampable_ = false;
    dot_detail::ShapeMasks* masks_ = nullptr;  // the shape's masks, found at the first dot
    std::uint64_t* bits_ = nullptr;
    std::vector<std::uint64_t> own_;
    bool* keptInUse_ = nullptr;
    // The pixels the gathered dots reach: left and top in, right and bottom past; none when
    // right <= left.
    int gatheredLeft_ = 0, gatheredTop_ = 0, gatheredRight_ = 0, gatheredBottom_ = 0;
};

// Paints the dot with a painter at `centre` as given, as a stamp would at a centre on the grid.
void paintDot(QImage& image, QPointF centre, const DotShape& shape, const QColor& pen, const QColor& fill);

}  // namespace vovevez::platform
