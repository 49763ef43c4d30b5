// Solid rectangles and straight axis-parallel lines set directly in a surface's image. Graph
// paper is ruled with dozens of such lines, and a curve of points is set pixel block by pixel
// block; opening a painter for each costs far more than the pixels. Aliased painting in an
// opaque colour on an image without transparency sets each pixel wholly or not at all, so
// setting the same pixels directly gives the same picture.
#pragma once

#include <QPoint>
#include <QRect>

class QColor;
class QImage;

namespace vovevez::platform {

// Sets the pixels of `rect` that lie in the image to `color`, as a painter's fillRect would, and
// gives in `changed` (when asked) the smallest rectangle that holds every pixel whose colour it
// changed: empty when all were that colour already, and then the image is not even detached.
// False, touching nothing, for a colour with transparency or an image of another kind than the
// surfaces' own.
bool fillOpaqueRect(QImage& image, const QRect& rect, const QColor& color, QRect* changed = nullptr);

// Draws the line from a to b, level or upright, with the shape pen of `width` pixels, as a
// painter would. False, touching nothing, for a slanted line, a single point, a pen too wide, an
// end point far off, or what fillOpaqueRect refuses. `changed` as for fillOpaqueRect.
bool strokeStraightLine(QImage& image, QPoint a, QPoint b, const QColor& color, int width, QRect* changed = nullptr);

}  // namespace vovevez::platform
