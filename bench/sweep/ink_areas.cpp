#include "sweep/ink_areas.h"

#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/fonts.h"
#include "platform/glyphs.h"
#include "platform/units.h"

namespace vovevez::sweep {

namespace {

using platform::DrawKind;
using platform::DrawOp;

// The glyph boxes of one face, relative to the top left corner of the text cell: measured once
// per text (a character at a time, as the renderers print, or a whole text printed at once).
class FaceInk {
public:
    explicit FaceInk(const platform::FontFace& face) : face_(face), metrics_(face.font()) {}

    const std::optional<render::Area>& of(const std::string& text)
    {
        if (text.size() == 1) {
            auto& single = singles_[static_cast<unsigned char>(text[0])];
            if (!single) single = std::make_unique<std::optional<render::Area>>(measure(text));
            return *single;
        }
        auto it = texts_.find(text);
        if (it == texts_.end()) it = texts_.emplace(text, measure(text)).first;
        return it->second;
    }

private:
    std::optional<render::Area> measure(const std::string& text) const
    {
        const QRectF glyphs = metrics_.tightBoundingRect(platform::displayText(text, face_.encoding()));
        if (glyphs.isEmpty()) return std::nullopt;
        // The glyphs stand on the baseline, the face's ascent below the cell's top.
        const double base = face_.ascent();
        return render::Area{glyphs.left(), base + glyphs.top(), glyphs.right(), base + glyphs.bottom()};
    }

    const platform::FontFace& face_;
    QFontMetricsF metrics_;
    std::array<std::unique_ptr<std::optional<render::Area>>, 256> singles_;
    std::unordered_map<std::string, std::optional<render::Area>> texts_;
};

// The glyph boxes of the face a text was printed in; the face of the last text is kept at hand,
// since a row is printed a character at a time in one font.
FaceInk& faceInkOf(const DrawOp& op)
{
    using Key = std::tuple<std::string, double, bool, bool, bool>;
    static std::map<Key, std::unique_ptr<FaceInk>> faces;
    static const Key* lastKey = nullptr;
    static FaceInk* last = nullptr;
    if (last && std::get<1>(*lastKey) == op.fontSize && std::get<2>(*lastKey) == op.bold &&
        std::get<3>(*lastKey) == op.italic && std::get<4>(*lastKey) == op.strikethru && std::get<0>(*lastKey) == op.fontName)
        return *last;
    Key key{op.fontName, op.fontSize, op.bold, op.italic, op.strikethru};
    auto it = faces.find(key);
    if (it == faces.end()) {
        platform::FontSetting setting;
        setting.name = op.fontName;
        setting.size = op.fontSize;
        setting.bold = op.bold;
        setting.italic = op.italic;
        setting.strikethru = op.strikethru;
        it = faces.emplace(std::move(key), std::make_unique<FaceInk>(platform::FontFace::of(setting))).first;
    }
    lastKey = &it->first;
    last = it->second.get();
    return *last;
}

constexpr double pixel = platform::twipsPerPixel;

Stroke strokeOf(double x1, double y1, double x2, double y2, int drawWidth)
{
    return {x1, y1, x2, y2, std::max(drawWidth, 1) * pixel / 2};
}

render::Area boundsOf(const std::vector<Stroke>& strokes)
{
    render::Area a{strokes[0].x1, strokes[0].y1, strokes[0].x1, strokes[0].y1};
    for (const Stroke& s : strokes) {
        a.left = std::min({a.left, s.x1 - s.half, s.x2 - s.half});
        a.right = std::max({a.right, s.x1 + s.half, s.x2 + s.half});
        a.top = std::min({a.top, s.y1 - s.half, s.y2 - s.half});
        a.bottom = std::max({a.bottom, s.y1 + s.half, s.y2 + s.half});
    }
    return a;
}

Ink strokesInk(std::vector<Stroke> strokes)
{
    Ink ink;
    ink.kind = Ink::Kind::Strokes;
    ink.bounds = boundsOf(strokes);
    ink.strokes = std::move(strokes);
    return ink;
}

Ink barInk(const render::Area& area)
{
    Ink ink;
    ink.kind = Ink::Kind::Bar;
    ink.bounds = area;
    return ink;
}

// A circle's ring, or the part of it an arc draws (with the sides to the centre of an arc whose
// end is negative), as short straight strokes; a dot small enough to be a point, as a box.
Ink circleInk(const DrawOp& op)
{
    const double rx = op.aspect < 1 ? op.radius : op.radius / op.aspect;
    const double ry = op.aspect < 1 ? op.radius * op.aspect : op.radius;
    const double half = std::max(op.drawWidth, 1) * pixel / 2;
    if (op.fillStyle == platform::fillSolid || std::max(rx, ry) <= 2 * pixel)
        return barInk({op.x - rx - half, op.y - ry - half, op.x + rx + half, op.y + ry + half});
    double from = 0, to = 2 * std::numbers::pi;
    if (op.arc) {
        from = std::fabs(op.arcStart);
        to = std::fabs(op.arcEnd);
        if (to <= from) to += 2 * std::numbers::pi;
    }
    constexpr int pieces = 32;
    std::vector<Stroke> strokes;
    const auto at = [&](double angle) { return std::pair{op.x + rx * std::cos(angle), op.y - ry * std::sin(angle)}; };
    auto previous = at(from);
    for (int n = 1; n <= pieces; ++n) {
        const auto next = at(from + (to - from) * n / pieces);
        strokes.push_back(strokeOf(previous.first, previous.second, next.first, next.second, op.drawWidth));
        previous = next;
    }
    if (op.arc && op.arcStart < 0) strokes.push_back(strokeOf(op.x, op.y, at(from).first, at(from).second, op.drawWidth));
    if (op.arc && op.arcEnd < 0) strokes.push_back(strokeOf(op.x, op.y, at(to).first, at(to).second, op.drawWidth));
    return strokesInk(std::move(strokes));
}

// Whether the straight piece from (x1, y1) to (x2, y2) passes through the inside of `area`.
bool segmentMeets(double x1, double y1, double x2, double y2, const render::Area& area)
{
    double from = 0, to = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - area.left, area.right - x1, y1 - area.top, area.bottom - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) from = std::max(from, t);
        else to = std::min(to, t);
        if (from > to) return false;
    }
    return true;
}

// A convex piece of ink as its corners, in order round it.
using Corners = std::vector<std::pair<double, double>>;

Corners cornersOf(const render::Area& a) { return {{a.left, a.top}, {a.right, a.top}, {a.right, a.bottom}, {a.left, a.bottom}}; }

// A stroke as the four corners of its band, its ends carried on by its half width as the pen
// draws them.
Corners cornersOf(const Stroke& s)
{
    double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double length = std::hypot(dx, dy);
    if (length == 0) return cornersOf(render::Area{s.x1 - s.half, s.y1 - s.half, s.x1 + s.half, s.y1 + s.half});
    dx *= s.half / length;
    dy *= s.half / length;
    return {{s.x1 - dx + dy, s.y1 - dy - dx}, {s.x2 + dx + dy, s.y2 + dy - dx}, {s.x2 + dx - dy, s.y2 + dy + dx},
            {s.x1 - dx - dy, s.y1 - dy + dx}};
}

// How far two convex pieces reach into one another: of every direction across an edge of
// either, the least overlap of their shadows on it (0 when one direction parts them).
double depthOf(const Corners& a, const Corners& b)
{
    double least = std::numeric_limits<double>::infinity();
    for (const Corners* piece : {&a, &b}) {
        const Corners& p = *piece;
        for (std::size_t n = 0; n < p.size(); ++n) {
            const auto& [x1, y1] = p[n];
            const auto& [x2, y2] = p[(n + 1) % p.size()];
            const double length = std::hypot(x2 - x1, y2 - y1);
            if (length == 0) continue;
            const double ax = (y1 - y2) / length, ay = (x2 - x1) / length;
            const auto shadow = [ax, ay](const Corners& c) {
                double low = std::numeric_limits<double>::infinity(), high = -low;
                for (const auto& [x, y] : c) {
                    low = std::min(low, x * ax + y * ay);
                    high = std::max(high, x * ax + y * ay);
                }
                return std::pair{low, high};
            };
            const auto [lowA, highA] = shadow(a);
            const auto [lowB, highB] = shadow(b);
            least = std::min(least, std::min(highA, highB) - std::max(lowA, lowB));
            if (least <= 0) return 0;
        }
    }
    return std::isfinite(least) ? least : 0;
}

std::vector<Corners> piecesOf(const Ink& ink)
{
    if (ink.kind != Ink::Kind::Strokes) return {cornersOf(ink.bounds)};
    std::vector<Corners> out;
    out.reserve(ink.strokes.size());
    for (const Stroke& s : ink.strokes) out.push_back(cornersOf(s));
    return out;
}

}  // namespace

std::optional<Ink> inkOf(const DrawOp& op)
{
    switch (op.kind) {
    case DrawKind::Text: {
        if (op.text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
        // A turned text: its cell.
        if (op.angle != 0) {
            const auto cell = render::areaOf(op);
            if (!cell) return std::nullopt;
            return barInk(*cell);
        }
        const auto& glyphs = faceInkOf(op).of(op.text);
        if (!glyphs) return std::nullopt;
        Ink ink;
        ink.bounds = {op.x + glyphs->left, op.y + glyphs->top, op.x + glyphs->right, op.y + glyphs->bottom};
        if (op.text.find_first_not_of("_ ") == std::string::npos) {
            ink.kind = Ink::Kind::Bar;
            ink.underline = true;
        }
        return ink;
    }
    case DrawKind::Line:
        return strokesInk({strokeOf(op.x, op.y, op.x2, op.y2, op.drawWidth)});
    case DrawKind::Box:
        return strokesInk({strokeOf(op.x, op.y, op.x2, op.y, op.drawWidth), strokeOf(op.x2, op.y, op.x2, op.y2, op.drawWidth),
                           strokeOf(op.x2, op.y2, op.x, op.y2, op.drawWidth), strokeOf(op.x, op.y2, op.x, op.y, op.drawWidth)});
    case DrawKind::FilledBox:
        // Both corners' pixels belong to the box.
        return barInk({std::min(op.x, op.x2), std::min(op.y, op.y2), std::max(op.x, op.x2) + pixel,
                       std::max(op.y, op.y2) + pixel});
    case DrawKind::Circle:
        if (op.radius == 0) return std::nullopt;
        return circleInk(op);
    case DrawKind::Point: {
        const double half = std::max(op.drawWidth, 1) * pixel / 2;
        return barInk({op.x - half, op.y - half, op.x + half, op.y + half});
    }
    }
    return std::nullopt;
}

bool inkMeets(const Ink& ink, const render::Area& area)
{
    if (!render::overlap(ink.bounds, area)) return false;
    if (ink.kind != Ink::Kind::Strokes) return true;
    return std::any_of(ink.strokes.begin(), ink.strokes.end(), [&area](const Stroke& s) {
        const render::Area widened{area.left - s.half, area.top - s.half, area.right + s.half, area.bottom + s.half};
        return segmentMeets(s.x1, s.y1, s.x2, s.y2, widened);
    });
}

double depthOf(const Ink& a, const Ink& b)
{
    if (!render::overlap(a.bounds, b.bounds)) return 0;
    double deepest = 0;
    const std::vector<Corners> mine = piecesOf(a), theirs = piecesOf(b);
    for (const Corners& p : mine)
        for (const Corners& q : theirs) deepest = std::max(deepest, depthOf(p, q));
    return deepest;
}

QJsonArray pixelsOf(const platform::DrawingSurface& box, const render::Area& area)
{
    const double x1 = box.pixelFromScaleX(area.left), x2 = box.pixelFromScaleX(area.right);
    const double y1 = box.pixelFromScaleY(area.top), y2 = box.pixelFromScaleY(area.bottom);
    return {static_cast<int>(std::floor(std::min(x1, x2))), static_cast<int>(std::floor(std::min(y1, y2))),
            static_cast<int>(std::ceil(std::max(x1, x2))), static_cast<int>(std::ceil(std::max(y1, y2)))};
}

void widen(std::optional<render::Area>& into, const render::Area& area)
{
    if (!into) {
        into = area;
        return;
    }
    into->left = std::min(into->left, area.left);
    into->top = std::min(into->top, area.top);
    into->right = std::max(into->right, area.right);
    into->bottom = std::max(into->bottom, area.bottom);
}

}  // namespace vovevez::sweep
