#include "platform/dot_stamps.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vovevez::platform {

namespace {

// The painter's raster works in 1/64 pixel.
constexpr double gridSteps = 64;
// Larger circles are rare and are painted as they come.
constexpr double largestStampedRadius = 24;
constexpr int widestStampedPen = 16;
// Centres farther off than this are painted as they come (and mostly miss the image).
constexpr double farthestStampedCentre = 1 << 20;
// The shapes whose masks are kept; past this many the cache starts again.
constexpr std::size_t shapesKept = 32;
constexpr int placesPerPixel = 64 * 64;

struct ShapeKey {
    double rx, ry;
    int penWidth;
    bool filled;
    bool operator==(const ShapeKey&) const = default;
};

// A row of pixels of one colour, placed from the whole-pixel part of the centre.
struct Run {
    int dx, dy, length;
    bool pen;  // the pen colour, else the fill colour
};

struct Mask {
    std::vector<Run> runs;
    bool made = false;
    bool exact = true;  // false when the scratch painting left a pixel neither wholly set nor clear
};

// One shape's masks, by the centre's place within a pixel (64 x 64 places).
struct ShapeMasks {
    ShapeKey shape;
    std::vector<Mask> byPlace = std::vector<Mask>(placesPerPixel);
};

Mask makeMask(const ShapeKey& key, int fx, int fy)
{
    const DotShape shape{key.rx, key.ry, key.penWidth, key.filled};
    const int pad = static_cast<int>(std::ceil(std::max(key.rx, key.ry))) + key.penWidth + 2;
    const int size = 2 * pad + 2;
    QImage scratch(size, size, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    const QRgb penMark = qRgb(0, 0, 255);
    const QRgb fillMark = qRgb(255, 0, 0);
    paintDot(scratch, QPointF(pad + fx / gridSteps, pad + fy / gridSteps), shape, QColor(penMark),
                 QColor(fillMark));
    Mask mask;
    mask.made = true;
    for (int y = 0; y < size; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < size;) {
            const QRgb p = line[x];
            if (p != penMark && p != fillMark) {
                if (qAlpha(p) != 0) mask.exact = false;
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < size && line[end] == p) ++end;
            mask.runs.push_back({x - pad, y - pad, end - x, p == penMark});
            x = end;
        }
    }
    return mask;
}

const Mask& maskFor(const ShapeKey& key, int fx, int fy)
{
    static std::vector<std::unique_ptr<ShapeMasks>> shapes;
    static std::size_t last = 0;
    if (last >= shapes.size() || !(shapes[last]->shape == key)) {
        const auto found = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s->shape == key; });
        if (found != shapes.end()) {
            last = static_cast<std::size_t>(found - shapes.begin());
        } else {
            if (shapes.size() >= shapesKept) shapes.clear();
            shapes.push_back(std::make_unique<ShapeMasks>());
            shapes.back()->shape = key;
            last = shapes.size() - 1;
        }
    }
    Mask& mask = shapes[last]->byPlace[static_cast<std::size_t>(fx * 64 + fy)];
    if (!mask.made) mask = makeMask(key, fx, fy);
    return mask;
}

}  // namespace

QPen shapePen(const QColor& color, int width)
{
    QPen pen(color);
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

std::optional<QPointF> stampDot(QImage& image, QPointF centre, const DotShape& shape, const QColor& pen,
                                const QColor& fill)
{
    const bool sized = shape.rx > 0 && shape.ry > 0 && shape.rx <= largestStampedRadius &&
                       shape.ry <= largestStampedRadius && shape.penWidth <= widestStampedPen;
    const bool near = std::fabs(centre.x()) < farthestStampedCentre && std::fabs(centre.y()) < farthestStampedCentre;
    if (!sized || !near || image.format() != QImage::Format_RGB32 || pen.alpha() != 255 || fill.alpha() != 255)
        return std::nullopt;
    const double gx = std::round(centre.x() * gridSteps);
    const double gy = std::round(centre.y() * gridSteps);
    const double wholeX = std::floor(gx / gridSteps);
    const double wholeY = std::floor(gy / gridSteps);
    const ShapeKey key{shape.rx, shape.ry, std::max(1, shape.penWidth), shape.filled};
    const QPointF onGrid(gx / gridSteps, gy / gridSteps);
    const Mask& mask =
        maskFor(key, static_cast<int>(gx - wholeX * gridSteps), static_cast<int>(gy - wholeY * gridSteps));
    if (!mask.exact) {
        paintDot(image, onGrid, shape, pen, fill);
        return onGrid;
    }
    const int ix = static_cast<int>(wholeX);
    const int iy = static_cast<int>(wholeY);
    const QRgb penRgb = pen.rgb();
    const QRgb fillRgb = fill.rgb();
    const int width = image.width();
    const int height = image.height();
    for (const Run& run : mask.runs) {
        const int y = iy + run.dy;
        if (y < 0 || y >= height) continue;
        const int x0 = std::max(0, ix + run.dx);
        const int x1 = std::min(width, ix + run.dx + run.length);
        if (x0 >= x1) continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + x0, line + x1, run.pen ? penRgb : fillRgb);
    }
    return onGrid;
}

void paintDot(QImage& image, QPointF centre, const DotShape& shape, const QColor& pen, const QColor& fill)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(shapePen(pen, shape.penWidth));
    painter.setBrush(shape.filled ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QRectF(centre.x() - shape.rx, centre.y() - shape.ry, 2 * shape.rx, 2 * shape.ry));
}

}  // namespace vovevez::platform
