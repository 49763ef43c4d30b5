/*
 * Paints a surface's image and the bare area around it into a window, and tells which image format
 * the window's back buffer has.
 */
#include "platform/surface_paint.h"

#include <QBackingStore>
#include <QPainter>
#include <QWidget>

namespace vovevez::platform {

void paintSurface(QPainter& painter, const QRegion& dirty, const QImage& image, QPoint at, const QColor& back)
{
    const QRect drawn(at, image.size());
    const bool clipped = painter.hasClipping();
    // Saved because each setClipRect below replaces the painter's clip.
    const QRegion userClip = painter.clipRegion();
    for (const QRect& part : dirty) {
        painter.setClipRect(part);
        const QRect shown = part & drawn;
        // Window to image coordinates: with `at` (10, 5), a part starting at (12, 9) reads from
        // (2, 4).
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image, shown.translated(-at));
        if (shown != part) {
            // An empty image covers nothing, so the whole part is filled.
            for (const QRect& bare : QRegion(part).subtracted(drawn)) painter.fillRect(bare, back);
        }
    }
    if (clipped) painter.setClipRegion(userClip);
    else painter.setClipping(false);
}

QImage::Format windowImageFormat(const QWidget& widget)
{
    if (widget.devicePixelRatioF() != 1) return QImage::Format_Invalid;
    QBackingStore* store = widget.backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // The type check makes the cast below valid.
    if (!device || device->devType() != QInternal::Image) return QImage::Format_Invalid;
    return static_cast<const QImage*>(device)->format();
}

}  // namespace vovevez::platform
