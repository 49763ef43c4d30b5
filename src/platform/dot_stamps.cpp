#include "platform/dot_stamps.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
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

}  // namespace

namespace dot_detail {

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
    std::uint64_t number = 0;  // unique among all masks made, so a stamp can name its mask
    std::vector<Run> runs;
    // The same pixels with touching runs joined, for a dot whose pen and fill colours agree.
    std::vector<Run> joined;
    // The pixels' reach about the centre's whole pixel.
    int left = 0, top = 0, right = 0, bottom = 0;
    bool exact = true;  // false when the scratch painting left a pixel neither wholly set nor clear
    // Every pixel the mask sets, one word a row from `top`, bit i for the pixel `left` + i; empty
    // for a mask wider than a word.
    std::vector<std::uint64_t> rowBits;
};

// One shape's masks, by the centre's place within a pixel (64 x 64 places). Many places give the
// same pixels, so each different mask is kept once and the places point to it: a curve's dots
// then share a few masks that stay at hand instead of reaching for thousands.
struct ShapeMasks {
    ShapeKey shape;
    std::vector<const Mask*> byPlace = std::vector<const Mask*>(placesPerPixel, nullptr);
    std::deque<Mask> distinct;  // stays put as it grows
    std::unordered_map<std::string, const Mask*> byBytes;
    std::uint64_t lastTurn = 0;  // when dots last turned to this shape or away from it
};

}  // namespace dot_detail

using namespace dot_detail;

namespace {

// A mask's pixels as bytes, to tell masks apart.
std::string maskBytes(const Mask& mask)
{
    std::string bytes;
    bytes.reserve(mask.runs.size() * 13 + 1);
    bytes.push_back(mask.exact ? 'e' : 'n');
    for (const Run& run : mask.runs) {
        for (int value : {run.dx, run.dy, run.length})
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        bytes.push_back(run.pen ? 'p' : 'f');
    }
    return bytes;
}

Mask makeMask(const ShapeKey& key, int fx, int fy)
{
    const DotShape shape{key.rx, key.ry, key.penWidth, key.filled};
    const int pad = static_cast<int>(std::ceil(std::max(key.rx, key.ry))) + key.penWidth + 2;
    const int size = 2 * pad + 2;
    const QRgb penMark = qRgb(0, 0, 255);
    const QRgb fillMark = qRgb(255, 0, 0);
    // One scratch image, and one painter on it, serve every mask of a size: a curve's masks are
    // made by the thousand. The painter clears the image and paints the dot as paintDot does.
    static QImage scratch;
    static std::unique_ptr<QPainter> painter;
    if (scratch.width() != size) {
        painter.reset();
        scratch = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        painter = std::make_unique<QPainter>(&scratch);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(QRect(0, 0, size, size), Qt::transparent);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(shapePen(QColor(penMark), shape.penWidth));
    painter->setBrush(shape.filled ? QBrush(QColor(fillMark)) : QBrush(Qt::NoBrush));
    const QPointF centre(pad + fx / gridSteps, pad + fy / gridSteps);
    painter->drawEllipse(QRectF(centre.x() - shape.rx, centre.y() - shape.ry, 2 * shape.rx, 2 * shape.ry));
    Mask mask;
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
    for (const Run& run : mask.runs) {
        Run* previous = mask.joined.empty() ? nullptr : &mask.joined.back();
        if (previous && previous->dy == run.dy && previous->dx + previous->length == run.dx) previous->length += run.length;
        else mask.joined.push_back(run);
        mask.left = std::min(mask.left, run.dx);
        mask.right = std::max(mask.right, run.dx + run.length);
        mask.top = std::min(mask.top, run.dy);
        mask.bottom = std::max(mask.bottom, run.dy + 1);
    }
    if (!mask.runs.empty() && mask.right - mask.left <= 64) {
        mask.rowBits.assign(static_cast<std::size_t>(mask.bottom - mask.top), 0);
        for (const Run& run : mask.joined) {
            const int from = run.dx - mask.left;
            const std::uint64_t ones = run.length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << run.length) - 1;
            mask.rowBits[static_cast<std::size_t>(run.dy - mask.top)] |= ones << from;
        }
    }
    return mask;
}

// The masks of the shape, kept among the last few shapes used. The one given stays until another
// shape is asked for.
ShapeMasks& masksOf(const ShapeKey& key)
{
    static std::vector<std::unique_ptr<ShapeMasks>> shapes;
    static std::size_t last = 0;
    static std::uint64_t turns = 0;
    if (last >= shapes.size() || !(shapes[last]->shape == key)) {
        if (last < shapes.size()) shapes[last]->lastTurn = ++turns;
        const auto found = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s->shape == key; });
        if (found != shapes.end()) {
            last = static_cast<std::size_t>(found - shapes.begin());
        } else if (shapes.size() < shapesKept) {
            shapes.push_back(std::make_unique<ShapeMasks>());
            last = shapes.size() - 1;
        } else {
            // The shape gone longest without a dot makes way: the shapes of the paper in use
            // (its lattice, curve and marker dots) keep their masks while the scale changes.
            const auto idle = std::min_element(shapes.begin(), shapes.end(),
                                               [](const auto& a, const auto& b) { return a->lastTurn < b->lastTurn; });
            *idle = std::make_unique<ShapeMasks>();
            last = static_cast<std::size_t>(idle - shapes.begin());
        }
        shapes[last]->shape = key;
        shapes[last]->lastTurn = ++turns;
    }
    return *shapes[last];
}

// The mask for the place, made when first asked for.
const Mask& maskAt(ShapeMasks& masks, int fx, int fy)
{
    const Mask*& mask = masks.byPlace[static_cast<std::size_t>(fx * 64 + fy)];
    if (!mask) {
        Mask made = makeMask(masks.shape, fx, fy);
        const auto [found, added] = masks.byBytes.try_emplace(maskBytes(made), nullptr);
        if (added) {
            static std::uint64_t masksMade = 0;
            made.number = ++masksMade;
            found->second = &masks.distinct.emplace_back(std::move(made));
        }
        mask = found->second;
    }
    return *mask;
}

const Mask& maskFor(const ShapeKey& key, int fx, int fy) { return maskAt(masksOf(key), fx, fy); }

// std::round (halves away from zero) for the grid places of centres near the image, worked out
// here as a whole number: a curve stamps its dots by the thousand, and the library call costs
// more than the rest of placing one. Truncation is exact below 2^63, and so is the fraction it
// leaves.
inline std::int64_t roundHalfAway(double value)
{
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    return fraction >= 0.5 ? whole + 1 : fraction <= -0.5 ? whole - 1 : whole;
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
                                const QColor& fill, LastStamp* last, std::optional<QRect>* set)
{
    if (pen.alpha() != 255 || fill.alpha() != 255) return std::nullopt;
    return stampOpaqueDot(image, centre, shape, pen.rgb(), fill.rgb(), last, set);
}

namespace {

// A dot put on the grid: its mask and the whole pixel the mask is placed from.
struct PlacedDot {
    const Mask* mask = nullptr;
    int ix = 0, iy = 0;
    QPointF onGrid;
};

// Puts the dot on the grid and finds its mask; nothing for a dot that is not stamped.
std::optional<PlacedDot> placeDot(const QImage& image, QPointF centre, const DotShape& shape)
{
    const bool sized = shape.rx > 0 && shape.ry > 0 && shape.rx <= largestStampedRadius &&
                       shape.ry <= largestStampedRadius && shape.penWidth <= widestStampedPen;
    const bool near = std::fabs(centre.x()) < farthestStampedCentre && std::fabs(centre.y()) < farthestStampedCentre;
    if (!sized || !near || image.format() != QImage::Format_RGB32) return std::nullopt;
    // The centre's place on the painter's grid: its whole pixel and the 1/64 steps within it
    // (64 steps a pixel: the shift floors, the mask keeps the steps).
    const std::int64_t gx = roundHalfAway(centre.x() * gridSteps);
    const std::int64_t gy = roundHalfAway(centre.y() * gridSteps);
    const ShapeKey key{shape.rx, shape.ry, std::max(1, shape.penWidth), shape.filled};
    PlacedDot dot;
    dot.mask = &maskFor(key, static_cast<int>(gx & 63), static_cast<int>(gy & 63));
    dot.ix = static_cast<int>(gx >> 6);
    dot.iy = static_cast<int>(gy >> 6);
    dot.onGrid = QPointF(static_cast<double>(gx) / gridSteps, static_cast<double>(gy) / gridSteps);
    return dot;
}

// The pixels the mask placed there reaches.
QRect reachOf(const PlacedDot& dot)
{
    const Mask& mask = *dot.mask;
    return QRect(dot.ix + mask.left, dot.iy + mask.top, mask.right - mask.left, mask.bottom - mask.top);
}

}  // namespace

std::optional<QPointF> stampOpaqueDot(QImage& image, QPointF centre, const DotShape& shape, QRgb penRgb, QRgb fillRgb,
                                      LastStamp* last, std::optional<QRect>* set)
{
    const std::optional<PlacedDot> placed = placeDot(image, centre, shape);
    if (!placed) return std::nullopt;
    penRgb |= 0xFF000000u;
    fillRgb |= 0xFF000000u;
    const Mask& mask = *placed->mask;
    const int ix = placed->ix;
    const int iy = placed->iy;
    const QPointF onGrid = placed->onGrid;
    if (set) set->reset();
    if (!mask.exact) {
        paintDot(image, onGrid, shape, QColor::fromRgb(penRgb), QColor::fromRgb(fillRgb));
        if (last) *last = {};
        return onGrid;
    }
    const bool oneColour = penRgb == fillRgb;
    // The colour of pixels the mask gives the fill has no say when the pen covers them too.
    const QRgb fillSeen = oneColour ? penRgb : fillRgb;
    if (last && last->mask == mask.number && last->x == ix && last->y == iy && last->pen == penRgb &&
        last->fill == fillSeen) {
        if (set) *set = QRect();
        return onGrid;
    }
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    const std::vector<Run>& runs = oneColour ? mask.joined : mask.runs;
    const QRect reach = reachOf(*placed);
    const bool inside = reach.left() >= 0 && reach.right() < width && reach.top() >= 0 && reach.bottom() < height;
    if (inside) {
        for (const Run& run : runs) {
            auto* line = reinterpret_cast<QRgb*>(bits + (iy + run.dy) * stride) + ix + run.dx;
            std::fill(line, line + run.length, run.pen || oneColour ? penRgb : fillRgb);
        }
        if (set) *set = reach;
    } else {
        for (const Run& run : runs) {
            const int y = iy + run.dy;
            if (y < 0 || y >= height) continue;
            const int x0 = std::max(0, ix + run.dx);
            const int x1 = std::min(width, ix + run.dx + run.length);
            if (x0 >= x1) continue;
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(line + x0, line + x1, run.pen || oneColour ? penRgb : fillRgb);
        }
        if (set) *set = reach & QRect(0, 0, width, height);
    }
    if (last) *last = {mask.number, ix, iy, penRgb, fillSeen};
    return onGrid;
}

OneColourDots::OneColourDots(QImage& image, QRgb colour, const DotShape& shape)
    : image_(image), colour_(colour | 0xFF000000u), shape_(shape), width_(image.width()), height_(image.height()),
      words_((image.width() + 2 * margin + 63) / 64 + 1)
{
    stampable_ = shape.rx > 0 && shape.ry > 0 && shape.rx <= largestStampedRadius && shape.ry <= largestStampedRadius &&
                 shape.penWidth <= widestStampedPen && image.format() == QImage::Format_RGB32;
}

OneColourDots::~OneColourDots()
{
    flush();
    if (keptInUse_) *keptInUse_ = false;
}

std::optional<QPointF> OneColourDots::stamp(QPointF centre, LastStamp* last, std::optional<QRect>* set)
{
    const bool near = std::fabs(centre.x()) < farthestStampedCentre && std::fabs(centre.y()) < farthestStampedCentre;
    if (!stampable_ || !near) return stampOne(centre, false, last, set);
    // The centre's place on the grid, as placeDot finds it.
    const std::int64_t gx = roundHalfAway(centre.x() * gridSteps);
    const std::int64_t gy = roundHalfAway(centre.y() * gridSteps);
    if (!masks_) masks_ = &masksOf(ShapeKey{shape_.rx, shape_.ry, std::max(1, shape_.penWidth), shape_.filled});
    const auto fx = static_cast<int>(gx & 63);
    const auto fy = static_cast<int>(gy & 63);
    const Mask* made = masks_->byPlace[static_cast<std::size_t>(fx * 64 + fy)];
    const Mask& mask = made ? *made : maskAt(*masks_, fx, fy);
    const auto ix = static_cast<int>(gx >> 6);
    const auto iy = static_cast<int>(gy >> 6);
    const int left = ix + mask.left;
    const int top = iy + mask.top;
    const int right = ix + mask.right;
    const int bottom = iy + mask.bottom;
    // Dots that reach past the image by less than the margin are gathered too; the flush sets
    // only the pixels on the image.
    const bool gatherable = left >= -margin && right <= width_ + margin && top >= -margin && bottom <= height_ + margin;
    if (!mask.exact || !gatherable || mask.rowBits.empty()) return stampOne(centre, !mask.exact, last, set);
    const QPointF onGrid(static_cast<double>(gx) / gridSteps, static_cast<double>(gy) / gridSteps);
    if (last && last->mask == mask.number && last->x == ix && last->y == iy && last->pen == colour_ &&
        last->fill == colour_) {
        if (set) *set = QRect();
        return onGrid;
    }
    if (!bits_) {
        // The gathering words are kept from batch to batch, all clear: a flush clears what it
        // set. A batch made while another is open has its own.
        static std::vector<std::uint64_t> kept;
        static bool keptInUse = false;
        const auto needed = static_cast<std::size_t>(height_ + 2 * margin) * static_cast<std::size_t>(words_);
        if (!keptInUse) {
            keptInUse = true;
            keptInUse_ = &keptInUse;
            if (kept.size() < needed) kept.assign(needed, 0);
            bits_ = kept.data();
        } else {
            own_.assign(needed, 0);
            bits_ = own_.data();
        }
    }
    const int shift = (left + margin) & 63;
    std::uint64_t* line = bits_ + static_cast<std::ptrdiff_t>(top + margin) * words_ + ((left + margin) >> 6);
    for (const std::uint64_t pixels : mask.rowBits) {
        line[0] |= pixels << shift;
        // The pixels that pass into the next word (none when the row starts a word).
        line[1] |= (pixels >> 1) >> (63 - shift);
        line += words_;
    }
    if (gatheredRight_ <= gatheredLeft_) {
        gatheredLeft_ = left;
        gatheredTop_ = top;
        gatheredRight_ = right;
        gatheredBottom_ = bottom;
    } else {
        gatheredLeft_ = std::min(gatheredLeft_, left);
        gatheredTop_ = std::min(gatheredTop_, top);
        gatheredRight_ = std::max(gatheredRight_, right);
        gatheredBottom_ = std::max(gatheredBottom_, bottom);
    }
    if (set) {
        // The pixels set on the image, as stampOpaqueDot tells them.
        const int x0 = std::max(left, 0), x1 = std::min(right, width_);
        const int y0 = std::max(top, 0), y1 = std::min(bottom, height_);
        *set = x0 < x1 && y0 < y1 ? QRect(x0, y0, x1 - x0, y1 - y0) : QRect();
    }
    if (last) *last = {mask.number, ix, iy, colour_, colour_};
    return onGrid;
}

std::optional<QPointF> OneColourDots::stampOne(QPointF centre, bool painted, LastStamp* last, std::optional<QRect>* set)
{
    // A painted dot blends with what is under it, so the gathered pixels go down first. Other dots
    // cut at the image's edge or too wide for a word are set now, in the same colour as the
    // gathered ones, which makes their order of no account.
    if (painted) flush();
    masks_ = nullptr;  // the dot may ask for another shape's masks
    return stampOpaqueDot(image_, centre, shape_, colour_, colour_, last, set);
}

void OneColourDots::flush()
{
    if (gatheredRight_ <= gatheredLeft_) return;
    const qsizetype stride = image_.bytesPerLine();
    uchar* image = image_.bits();
    const int firstWord = (gatheredLeft_ + margin) >> 6;
    const int lastWord = (gatheredRight_ + margin - 1) >> 6;
    for (int y = gatheredTop_; y < gatheredBottom_; ++y) {
        std::uint64_t* line = bits_ + static_cast<std::ptrdiff_t>(y + margin) * words_;
        const bool onImage = y >= 0 && y < height_;
        auto* pixels = onImage ? reinterpret_cast<QRgb*>(image + y * stride) : nullptr;
        for (int w = firstWord; w <= lastWord; ++w) {
            std::uint64_t word = line[w];
            line[w] = 0;
            while (onImage && word != 0) {
                // Each run of set bits is a run of pixels; those off the image are left out.
                const int from = std::countr_zero(word);
                const int length = std::countr_one(word >> from);
                const int x0 = std::max(0, w * 64 + from - margin);
                const int x1 = std::min(width_, w * 64 + from + length - margin);
                if (x0 < x1) std::fill(pixels + x0, pixels + x1, colour_);
                word = length + from >= 64 ? 0 : word & ~(((std::uint64_t{1} << length) - 1) << from);
            }
        }
    }
    gatheredLeft_ = gatheredRight_ = 0;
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
