// The shapes of a drawing surface: lines, boxes, circles and arcs, dots drawn together, and
// single points.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/dot_stamps.h"
#include "platform/straight_strokes.h"
#include "platform/surface.h"
#include "platform/surface_pixels.h"

namespace vovevez::platform {

using namespace surface_detail;

void DrawingSurface::recordShape(DrawKind kind, double x1, double y1, double x2, double y2, Color color)
{
    DrawOp& op = record_.emplace_back();
    op.kind = kind;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    op.drawWidth = DrawWidth;
    op.fillStyle = FillStyle;
    op.fillColor = FillColor;
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor, LineStyle::Line); }

void DrawingSurface::Line(double x1, double y1, double x2, double y2, LineStyle style)
{
    Line(x1, y1, x2, y2, ForeColor, style);
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, Color color, LineStyle style)
{
    const QPoint a = toPixelPoint(x1, y1);
    const QPoint b = toPixelPoint(x2, y2);
    const QRect box = QRect(a, b).normalized();
    // A surface that only measures records the shape and paints nothing.
    const bool paints = textPainted_;
    if (paints) endTextPainting();
    // Rules and solid boxes are set straight into the image (graph paper has dozens per picture).
    // Such a shape tells only of the pixels it changed.
    QRect changed;
    const bool set = paints && (style == LineStyle::Line ? strokeStraightLine(px_->image, a, b, toQColor(color), DrawWidth, &changed)
                                : style == LineStyle::FilledBox ? fillOpaqueRect(px_->image, box, toQColor(color), &changed)
                                                                : false);
    if (paints && !set) {
        QPainter painter(&px_->image);
        preparePainter(painter);
        switch (style) {
        case LineStyle::Line:
            painter.setPen(penFor(color, DrawWidth));
            if (a == b) painter.drawPoint(a);
            else painter.drawLine(a, b);
            break;
        case LineStyle::FilledBox:
            // Both corners' pixels belong to the box: equal y gives one pixel row.
            painter.fillRect(QRect(box.topLeft(), box.bottomRight()), toQColor(color));
            break;
        case LineStyle::Box:
            if (FillStyle != fillTransparent) {
                painter.fillRect(box, QBrush(toQColor(FillColor), brushForFill(FillStyle)));
            }
            painter.setPen(penFor(color, DrawWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1).normalized());
            break;
        }
    }
    const DrawKind kind = style == LineStyle::Line ? DrawKind::Line
                        : style == LineStyle::Box  ? DrawKind::Box
                                                   : DrawKind::FilledBox;
    recordShape(kind, x1, y1, x2, y2, color);
    CurrentX = x2;
    CurrentY = y2;
    if (!set) imageChanged(false, pixelsAround(x1, y1, x2, y2));
    else if (!changed.isEmpty()) imageChanged(false, changed);
    else drawnWithoutChange();
}

void DrawingSurface::LineTo(double x2, double y2) { Line(CurrentX, CurrentY, x2, y2, ForeColor, LineStyle::Line); }

void DrawingSurface::LineTo(double x2, double y2, Color color) { Line(CurrentX, CurrentY, x2, y2, color, LineStyle::Line); }

void DrawingSurface::Circle(double x, double y, double radius, std::optional<Color> color, std::optional<double> start,
                            std::optional<double> end, double aspect)
{
    const Color ink = color.value_or(ForeColor);
    const double unitX = kx();
    const double r = std::fabs(radius * unitX) / twipsPerPixel;
    const double rx = aspect < 1.0 ? r : r / aspect;
    const double ry = aspect < 1.0 ? r * aspect : r;
    // As toPixel gives it, with the scale's factor read once.
    QPointF centre((x - scaleLeft_) * unitX / twipsPerPixel, (y - scaleTop_) * ky() / twipsPerPixel);
    const bool isArc = start.has_value() || end.has_value();
    // A surface that only measures records the circle and paints nothing. Between texts the
    // image is ready, and a curve's dots need not ask to end a text.
    const bool paints = textPainted_;
    if (paints && (textPainter_ || px_->image.isNull())) endTextPainting();
    // A full circle with a solid fill or none is stamped (a curve's dots come by the thousand).
    // A stamp tells only of the pixels it set, and a dot that would set the pixels of the one
    // before again, with nothing drawn between them, changes nothing.
    std::optional<QPointF> stamped;
    std::optional<QRect> stampSet;
    if (paints && !isArc && (FillStyle == fillSolid || FillStyle == fillTransparent)) {
        const DotShape shape{rx, ry, DrawWidth, FillStyle == fillSolid};
        if (px_->stampGeneration != generation_) px_->lastStamp = {};
        stamped = stampOpaqueDot(px_->image, centre, shape, opaquePixel(ink), opaquePixel(FillColor), &px_->lastStamp,
                                 &stampSet);
        if (stamped) centre = *stamped;
    }
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    if (paints && !stamped) {
        QPainter painter(&px_->image);
        preparePainter(painter);
        painter.setPen(penFor(ink, DrawWidth));
        const QBrush fill = FillStyle == fillTransparent ? QBrush(Qt::NoBrush)
                                                         : QBrush(toQColor(FillColor), brushForFill(FillStyle));
        if (!isArc) {
            painter.setBrush(fill);
            painter.drawEllipse(bounds);
        } else {
            const double twoPi = 2 * std::numbers::pi;
            const double a0 = std::fabs(start.value_or(0));
            const double a1 = std::fabs(end.value_or(twoPi));
            double span = a1 - a0;
            if (span <= 0) span += twoPi;
            const int startSixteenths = static_cast<int>(std::lround(a0 * 180 / std::numbers::pi * 16));
            const int spanSixteenths = static_cast<int>(std::lround(span * 180 / std::numbers::pi * 16));
            const bool joinStart = start.value_or(0) < 0;
            const bool joinEnd = end.value_or(0) < 0;
            if (joinStart && joinEnd) {
                painter.setBrush(fill);
                painter.drawPie(bounds, startSixteenths, spanSixteenths);
            } else {
                painter.drawArc(bounds, startSixteenths, spanSixteenths);
                const auto edge = [&](double angle) {
                    return QPointF(centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle));
                };
                if (joinStart) painter.drawLine(centre, edge(a0));
                if (joinEnd) painter.drawLine(centre, edge(a1));
            }
        }
    }
    DrawOp& op = record_.emplace_back(circleRecord(x, y, radius, ink));
    op.aspect = aspect;
    op.arc = isArc;
    op.arcStart = start.value_or(0);
    op.arcEnd = end.value_or(0);
    CurrentX = x;
    CurrentY = y;
    if (stampSet) {
        if (stampSet->isEmpty()) drawnWithoutChange();
        else imageChanged(false, *stampSet);
        px_->stampGeneration = generation_;
        return;
    }
    const int spread = std::max(1, DrawWidth) + 1;
    // The whole pixels the bounds touch, and the pen's spread about them. Near the image this is
    // worked out directly, as QRectF::toAlignedRect does it; its range checks cost more than a
    // dot.
    constexpr double nearby = 1 << 24;
    const bool near = std::fabs(bounds.left()) < nearby && std::fabs(bounds.right()) < nearby &&
                      std::fabs(bounds.top()) < nearby && std::fabs(bounds.bottom()) < nearby;
    QRect touched;
    if (near) {
        const int left = static_cast<int>(std::floor(bounds.left()));
        const int top = static_cast<int>(std::floor(bounds.top()));
        touched = QRect(left, top, static_cast<int>(std::ceil(bounds.right())) - left,
                        static_cast<int>(std::ceil(bounds.bottom())) - top);
    } else {
        touched = bounds.toAlignedRect();
    }
    imageChanged(false, touched.adjusted(-spread, -spread, spread, spread));
}

DrawOp DrawingSurface::circleRecord(double x, double y, double radius, Color color) const
{
    DrawOp op;
    op.kind = DrawKind::Circle;
    op.x = op.x2 = x;
    op.y = op.y2 = y;
    op.color = color;
    op.drawWidth = DrawWidth;
    op.fillStyle = FillStyle;
    op.fillColor = FillColor;
    op.radius = radius;
    return op;
}

void DrawingSurface::Circles(const std::vector<std::pair<double, double>>& centres, double radius,
                             std::optional<Color> color)
{
    // Only stamped dots are drawn together; others are drawn as Circle draws them.
    if (!textPainted_ || (FillStyle != fillSolid && FillStyle != fillTransparent)) {
        for (const auto& [x, y] : centres) Circle(x, y, radius, color);
        return;
    }
    if (centres.empty()) return;
    if (textPainter_ || px_->image.isNull()) endTextPainting();
    const Color ink = color.value_or(ForeColor);
    const double unitX = kx();
    const double unitY = ky();
    const double r = std::fabs(radius * unitX) / twipsPerPixel;
    const DotShape shape{r, r, DrawWidth, FillStyle == fillSolid};
    const QRgb pen = opaquePixel(ink);
    const QRgb fill = opaquePixel(FillColor);
    DrawOp op = circleRecord(0, 0, radius, ink);
    // Nothing else draws between the dots, so the pixels they changed are told once, as one
    // change; dots that changed nothing move the generation all the same.
    QRect changed;
    bool drawn = false;
    // Dots of one colour set their pixels together, each pixel once; the gathered pixels go on
    // the image before anything is told or painted.
    std::optional<OneColourDots> oneColour;
    if (pen == fill) oneColour.emplace(px_->image, pen, shape);
    const auto tell = [&] {
        if (oneColour) oneColour->flush();
        if (!changed.isEmpty()) imageChanged(false, changed);
        else if (drawn) drawnWithoutChange();
        if (drawn) px_->stampGeneration = generation_;
        changed = QRect();
        drawn = false;
    };
    if (px_->stampGeneration != generation_) px_->lastStamp = {};
    for (const auto& [x, y] : centres) {
        // As toPixel gives it.
        const QPointF centre((x - scaleLeft_) * unitX / twipsPerPixel, (y - scaleTop_) * unitY / twipsPerPixel);
        std::optional<QRect> set;
        const std::optional<QPointF> stamped =
            oneColour ? oneColour->stamp(centre, &px_->lastStamp, &set)
                      : stampOpaqueDot(px_->image, centre, shape, pen, fill, &px_->lastStamp, &set);
        if (!stamped) {
            tell();
            Circle(x, y, radius, color);
            if (px_->stampGeneration != generation_) px_->lastStamp = {};
            continue;
        }
        op.x = op.x2 = x;
        op.y = op.y2 = y;
        record_.push_back(op);
        drawn = true;
        if (set) {
            changed = joined(changed, *set);
        } else {
            // Painted where no mask is exact: told as Circle tells it.
            tell();
            const QRectF bounds(stamped->x() - r, stamped->y() - r, 2 * r, 2 * r);
            const int spread = std::max(1, DrawWidth) + 1;
            imageChanged(false, bounds.toAlignedRect().adjusted(-spread, -spread, spread, spread));
            px_->lastStamp = {};
        }
    }
    tell();
    CurrentX = centres.back().first;
    CurrentY = centres.back().second;
}

void DrawingSurface::PSet(double x, double y) { PSet(x, y, ForeColor); }

void DrawingSurface::PSet(double x, double y, Color color)
{
    const QPoint p = toPixelPoint(x, y);
    const int size = std::max(1, DrawWidth);
    // A surface that only measures records the point and paints nothing.
    if (textPainted_) endTextPainting();
    const QRect block(p.x() - (size - 1) / 2, p.y() - (size - 1) / 2, size, size);
    // A curve's points overlap their neighbours mostly, so a point tells only of the pixels it
    // changed; one set again over its own pixels changes nothing and repaints nothing.
    QRect changed;
    bool set = true;
    if (textPainted_) {
        set = fillOpaqueRect(px_->image, block, toQColor(color), &changed);
        if (!set) {
            QPainter painter(&px_->image);
            preparePainter(painter);
            painter.fillRect(block, toQColor(color));
        }
    }
    recordShape(DrawKind::Point, x, y, x, y, color);
    CurrentX = x;
    CurrentY = y;
    if (!textPainted_ || !set) imageChanged(false, pixelsAround(x, y, x, y));
    else if (!changed.isEmpty()) imageChanged(false, changed);
    else drawnWithoutChange();
}

Color DrawingSurface::Point(double x, double y) const
{
    const QPoint p = toPixelPoint(x, y);
    endTextPainting();
    if (!px_->image.valid(p)) return -1;
    return fromQColor(QColor(px_->image.pixel(p)));
}

}  // namespace vovevez::platform
