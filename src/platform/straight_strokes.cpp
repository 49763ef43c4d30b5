#include "platform/straight_strokes.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "platform/dot_stamps.h"

namespace vovevez::platform {

namespace {

constexpr int widestPen = 16;

// Where a line's pixels reach beyond its end points, worked out once per pen width and
// direction: the pixels set are the rectangle from the first end point moved by (left, top) to
// the second moved by (right, bottom).
struct Reach {
    bool exact = false;
    int left = 0, top = 0, right = 0, bottom = 0;
};

std::optional<QRect> paintedBounds(int width, bool level, bool forward, int length, int pad)
{
    const int size = 2 * pad + length + 1;
    QImage scratch(size, size, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    const QPoint start(pad, pad);
    const QPoint end = level ? QPoint(pad + length, pad) : QPoint(pad, pad + length);
    const QRgb mark = qRgb(0, 0, 255);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(shapePen(QColor(mark), width));
        if (forward) painter.drawLine(start, end);
        else painter.drawLine(end, start);
    }
    QRect bounds;
    for (int y = 0; y < size; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            if (line[x] == mark) bounds |= QRect(x, y, 1, 1);
            else if (qAlpha(line[x]) != 0) return std::nullopt;
        }
    }
    if (bounds.isEmpty()) return std::nullopt;
    // Only a solid rectangle is copied.
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (line[x] != mark) return std::nullopt;
    }
    return bounds.translated(-pad, -pad);
}

// The reach is trusted only when two lengths of line agree on it.
Reach learnReach(int width, bool level, bool forward)
{
    const int pad = widestPen + 4;
    const auto shortLine = paintedBounds(width, level, forward, 5, pad);
    const auto longLine = paintedBounds(width, level, forward, 12, pad);
    if (!shortLine || !longLine) return {};
    Reach reach;
    reach.left = shortLine->left();
    reach.top = shortLine->top();
    reach.right = level ? shortLine->right() - 5 : shortLine->right();
    reach.bottom = level ? shortLine->bottom() : shortLine->bottom() - 5;
    const QRect expected(QPoint(reach.left, reach.top),
                         QPoint(reach.right + (level ? 12 : 0), reach.bottom + (level ? 0 : 12)));
    reach.exact = *longLine == expected;
    return reach;
}

const Reach& reachFor(int width, bool level, bool forward)
{
    struct Learned {
        bool made = false;
        Reach reach;
    };
    static std::array<Learned, (widestPen + 1) * 4> table;
    Learned& entry = table[static_cast<std::size_t>(width * 4 + (level ? 2 : 0) + (forward ? 1 : 0))];
    if (!entry.made) {
        entry.reach = learnReach(width, level, forward);
        entry.made = true;
    }
    return entry.reach;
}

}  // namespace

bool fillOpaqueRect(QImage& image, const QRect& rect, const QColor& color, QRect* changed)
{
    if (image.format() != QImage::Format_RGB32 || color.alpha() != 255) return false;
    if (changed) *changed = QRect();
    const QRect inside = rect.normalized().intersected(image.rect());
    if (inside.isEmpty()) return true;
    const QRgb rgb = color.rgb();
    const qsizetype stride = image.bytesPerLine();
    // Only the pixels of another colour are set, so a rule drawn again over itself neither copies
    // a shared image nor tells of a change.
    int left = inside.right() + 1, right = inside.left() - 1, top = inside.bottom() + 1, bottom = inside.top() - 1;
    if (inside.width() == 1) {
        // A rule one pixel wide (the grid's columns): each pixel of another colour is set as it
        // is found, the image copied first if it is shared.
        const int x = inside.left();
        const uchar* seen = image.constBits();
        uchar* bits = nullptr;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (reinterpret_cast<const QRgb*>(seen + y * stride)[x] == rgb) continue;
            if (!bits) bits = image.bits();
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
            top = std::min(top, y);
            bottom = y;
        }
        if (changed && bits) *changed = QRect(QPoint(x, top), QPoint(x, bottom));
        return true;
    }
    const uchar* seen = image.constBits();
    // Each row is searched from both ends for its first and last pixel of another colour: a new
    // rule stops at once, a rule drawn again over itself compares its pixels once.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(seen + y * stride);
        int first = inside.left();
        while (first <= inside.right() && line[first] == rgb) ++first;
        if (first > inside.right()) continue;
        int last = inside.right();
        while (line[last] == rgb) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (left > right) return true;
    const QRect different(QPoint(left, top), QPoint(right, bottom));
    uchar* bits = image.bits();
    for (int y = different.top(); y <= different.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + different.left(), line + different.right() + 1, rgb);
    }
    if (changed) *changed = different;
    return true;
}

bool strokeStraightLine(QImage& image, QPoint a, QPoint b, const QColor& color, int width, QRect* changed)
{
    const int pen = std::max(1, width);
    const bool level = a.y() == b.y();
    const bool upright = a.x() == b.x();
    // Points farther off than this are left to the painter (and mostly miss the image).
    constexpr int farthest = 1 << 20;
    const bool near = std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y())}) < farthest;
    if (a == b || (!level && !upright) || pen > widestPen || !near) return false;
    if (image.format() != QImage::Format_RGB32 || color.alpha() != 255) return false;
    // The painter's direction is kept: first point to second.
    const bool forward = level ? a.x() < b.x() : a.y() < b.y();
    const Reach& reach = reachFor(pen, level, forward);
    if (!reach.exact) return false;
    // The reach was learned for the line drawn from its lesser end, whichever way it was drawn.
    const QPoint low = forward ? a : b;
    const QPoint high = forward ? b : a;
    return fillOpaqueRect(image, QRect(low + QPoint(reach.left, reach.top), high + QPoint(reach.right, reach.bottom)),
                          color, changed);
}

}  // namespace vovevez::platform
