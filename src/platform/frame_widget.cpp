#include "platform/frame_widget.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "platform/surface_paint.h"

namespace vovevez::platform {

void FrameWidget::setTitleText(const QString& title)
{
    if (title == this->title()) return;
    pictureValid_ = false;
    setTitle(title);
}

void FrameWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void FrameWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void FrameWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void FrameWidget::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Without a picture to copy from, the group box paints itself; from its second such paint
    // on, the picture is made once this paint is over (a frame that lets its parent show through
    // keeps none).
    if (making_ || !autoFillBackground() || !pictureValid_ || picture_.size() != pixels) {
        QGroupBox::paintEvent(event);
        if (!making_ && autoFillBackground() && ++selfPaints_ >= 2) makePictureSoon();
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // At one pixel a point the picture is copied a rectangle of the dirty region at a time, as a
    // drawing surface is: the region leaves out the controls in the frame, and a copy under a
    // clip of many rectangles is handed out to several threads.
    if (ratio == 1) return paintSurface(painter, event->region(), picture_, QPoint(0, 0), palette().color(backgroundRole()));
    const QRect dirty = event->rect() & rect();
    painter.drawImage(dirty, picture_, QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
}

void FrameWidget::makePictureSoon()
{
    if (makingPosted_) return;
    makingPosted_ = true;
    QTimer::singleShot(0, this, [this] {
        makingPosted_ = false;
        // Hidden before the picture was due: nothing shows, so none is made.
        if (!isVisible()) return;
        const qreal ratio = devicePixelRatioF();
        picture_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        // The group box paints its background and itself into the picture, as onto the screen.
        making_ = true;
        render(&picture_, QPoint(), QRegion(rect()), QWidget::DrawWindowBackground);
        making_ = false;
        pictureValid_ = true;
    });
}

void FrameWidget::resizeEvent(QResizeEvent* event)
{
    pictureValid_ = false;
    QGroupBox::resizeEvent(event);
}

void FrameWidget::changeEvent(QEvent* event)
{
    // Colours, font, enabled state, style or the window's activity: any may change the look.
    pictureValid_ = false;
    QGroupBox::changeEvent(event);
}

void FrameWidget::hideEvent(QHideEvent* event)
{
    // The window's own hiding of its children reaches the frame as well as its own hiding. A
    // small frame keeps its picture and its count of paints while hidden: the answer frames are
    // hidden and shown again with every problem, and each showing would otherwise paint the group
    // box anew. A large frame lets its picture go.
    constexpr qint64 largestKeptPixels = 128 * 1024;
    if (qint64(width()) * height() > largestKeptPixels) {
        picture_ = QImage();
        pictureValid_ = false;
        selfPaints_ = 0;
    }
    QGroupBox::hideEvent(event);
}

}  // namespace vovevez::platform
