#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>

class QPainter;
class QWidget;

namespace vovevez::platform {

// Puts the part `dirty` of a surface's image, placed at `at` in the painter's coordinates, on the
// window, and fills what the image does not cover with `back`.
//
// Each rectangle of the dirty region is painted on its own, under a clip of that one rectangle:
// the image's rows are then copied straight onto the window, and only the bare part is filled.
// (Under a clip of many rectangles the same copy and fill would go through span blending, which
// Qt hands to its thread pool for large areas: a wake-up of other threads for every repaint.)
void paintSurface(QPainter& painter, const QRegion& dirty, const QImage& image, QPoint at, const QColor& back);

// The pixel format of the back buffer the widget's window is painted into, or
// QImage::Format_Invalid when that is not an image at one device pixel per pixel. A picture a
// widget keeps of itself in this format and copies to the window shows exactly what painting
// the window straight would show.
QImage::Format windowImageFormat(const QWidget& widget);

}  // namespace vovevez::platform
