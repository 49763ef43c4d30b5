#include "platform/frame_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace vovevez::platform {

void FrameWidget::setTitleText(const QString& title)
{
    if (title == this->title()) return;
    pictureValid_ = false;
    setTitle(title);
}

void FrameWidget::paintEvent(QPaintEvent* event)
{
    // Making the picture paints the group box as it always paints itself.
    if (painting_) {
        QGroupBox::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!pictureValid_ || picture_.size() != pixels) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        painting_ = true;
        render(&picture_, QPoint(), QRegion(rect()), QWidget::DrawWindowBackground);
        painting_ = false;
        pictureValid_ = true;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect dirty = event->rect() & rect();
    painter.drawImage(dirty, picture_, QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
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

}  // namespace vovevez::platform
