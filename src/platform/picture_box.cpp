#include "platform/picture_box.h"

#include <algorithm>
#include <cmath>

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/surface_paint.h"

namespace vovevez::platform {

namespace {

// Paints the box's border and its drawing surface.
class PictureBoxWidget : public QWidget {
public:
    explicit PictureBoxWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    PictureBox* box = nullptr;

protected:
    // Nothing the box paints shows whether it has the focus, so taking or losing it (a click on
    // the graph paper, then on a key) repaints nothing, unlike a plain widget.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void paintEvent(QPaintEvent* event) override
    {
        if (!box) return;
        QPainter painter(this);
        const int inset = box->borderStyle() == BorderStyle::Sunken ? 2 : box->borderStyle() == BorderStyle::Flat ? 1 : 0;
        const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
        // Only what the drawing does not cover shows the back colour, and only a repaint that
        // reaches the edge draws the border again. A drawing wider than the face shows the
        // stretch in view, and nothing of it over the border.
        const int view = box->viewLeftPixels();
        const QRegion region = view > 0 || box->reachesPastFace() ? event->region() & inside : event->region();
        paintSurface(painter, region, box->shownImage(), QPoint(inset - view, inset), toQColor(box->BackColor));
        if (inside.contains(event->rect())) return;
        if (box->borderStyle() == BorderStyle::Sunken) {
            // Each edge is a row or column of whole pixels, filled as such: the same pixels as
            // stroking it with a pen one pixel wide, at a small part of the cost (a picture box is
            // repainted up to its edge whenever a grid line or a new picture reaches across it).
            const int w = width();
            const int h = height();
            const QColor mid(128, 128, 128);
            const QColor dark(64, 64, 64);
            const QColor light(255, 255, 255);
            painter.fillRect(QRect(0, 0, w, 1), mid);
            painter.fillRect(QRect(0, 0, 1, h), mid);
            painter.fillRect(QRect(1, 1, w - 2, 1), dark);
            painter.fillRect(QRect(1, 1, 1, h - 2), dark);
            painter.fillRect(QRect(0, h - 1, w, 1), light);
            painter.fillRect(QRect(w - 1, 0, 1, h), light);
        } else if (box->borderStyle() == BorderStyle::Flat) {
            painter.setPen(Qt::black);
            painter.drawRect(0, 0, width() - 1, height() - 1);
        }
    }
};

}  // namespace

PictureBox::PictureBox(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new PictureBoxWidget(parent.hostWidget()))
{
    static_cast<PictureBoxWidget*>(widget())->box = this;
    widget()->setFocusPolicy(Qt::ClickFocus);
    geometryChanged();
}

double PictureBox::borderTwips() const
{
    switch (border_) {
    case BorderStyle::Sunken: return 2 * twipsPerPixel;
    case BorderStyle::Flat: return twipsPerPixel;
    default: return 0;
    }
}

void PictureBox::setBorderStyle(BorderStyle border)
{
    border_ = border;
    geometryChanged();
}

double PictureBox::faceWidth() const { return std::max(0.0, width() - 2 * borderTwips()); }

void PictureBox::geometryChanged()
{
    // The drawing area is the inside of the border, or wider where a drawing reaches further.
    resizeSurface(std::max(faceWidth(), reach_), std::max(0.0, height() - 2 * borderTwips()));
    setViewLeft(viewLeft());
}

void PictureBox::reachTo(double rightTwips)
{
    if (rightTwips <= surfaceWidthTwips()) return;
    reach_ = rightTwips;
    geometryChanged();
}

void PictureBox::setViewLeft(double twips)
{
    const int widest = std::max(0, pixelsFromTwips(surfaceWidthTwips()) - pixelsFromTwips(faceWidth()));
    const int view = std::clamp(static_cast<int>(std::lround(twips / twipsPerPixel)), 0, widest);
    if (view == viewPixels_) return;
    viewPixels_ = view;
    if (widget()) widget()->update();
}

void PictureBox::surfaceCleared()
{
    if (reach_ == 0 && viewPixels_ == 0) return;
    reach_ = 0;
    viewPixels_ = 0;
    geometryChanged();
    if (widget()) widget()->update();
}

void PictureBox::surfaceChanged(const QRect& dirty)
{
    if (!widget()) return;
    if (dirty.isNull()) {
        widget()->update();
    } else {
        const int inset = static_cast<int>(borderTwips() / twipsPerPixel);
        widget()->update(dirty.translated(inset - viewPixels_, inset));
    }
}

void PictureBox::applyLook() { surfaceChanged({}); }

FontSetting PictureBox::font() const { return penFont(); }

void PictureBox::setFont(const FontSetting& font) { setPenFont(font); }

QPointF PictureBox::mousePosition(QPointF pixel) const
{
    const double inset = borderTwips() / twipsPerPixel;
    return {scaleXFromPixel(pixel.x() - inset + viewPixels_), scaleYFromPixel(pixel.y() - inset)};
}

void PictureBox::pixelAt(double x, double y, double& pixelX, double& pixelY) const
{
    const double inset = borderTwips() / twipsPerPixel;
    pixelX = pixelFromScaleX(x) + inset - viewPixels_;
    pixelY = pixelFromScaleY(y) + inset;
}

}  // namespace vovevez::platform
