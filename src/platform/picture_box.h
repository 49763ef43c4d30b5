// The picture box: a control whose face is a drawing surface (see surface.h) and which can hold
// other controls. Mouse positions reach its handlers in the surface's scale.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/surface.h"

namespace vovevez::platform {

enum class BorderStyle { None, Sunken, Flat };

class PictureBox : public Control, public Container, public DrawingSurface {
public:
    PictureBox(Container& parent, std::string name, int index = -1);

    QWidget* hostWidget() const override { return widget(); }
    Form& form() override { return Control::form(); }

    BorderStyle borderStyle() const { return border_; }
    void setBorderStyle(BorderStyle border);

    // The widget pixel at a position of the picture's scale.
    void pixelAt(double x, double y, double& pixelX, double& pixelY) const override;

    // A drawing may reach past the right edge of the box's face, like a line of text longer than
    // its field. The drawing area then reaches at least to `rightTwips` (it never narrows until
    // Cls), and the face shows a stretch of it as wide as the face, from `viewLeft` on, in whole
    // pixels, kept within the drawing area. Cls returns both to the face.
    void reachTo(double rightTwips);
    void setViewLeft(double twips);
    double viewLeft() const { return viewPixels_ * twipsPerPixel; }
    // The width in twips of the drawing that the face shows at once: the inside of the border.
    double faceWidth() const;
    int viewLeftPixels() const { return viewPixels_; }
    bool reachesPastFace() const { return reach_ > 0; }

    // The control's colours and font are the pen's.
    Color backColor() const override { return BackColor; }
    void setBackColor(Color color) override { BackColor = color; }
    Color foreColor() const override { return ForeColor; }
    void setForeColor(Color color) override { ForeColor = color; }
    FontSetting font() const override;
    void setFont(const FontSetting& font) override;

protected:
    void surfaceChanged(const QRect& dirty) override;
    void surfaceCleared() override;
    void geometryChanged() override;
    QPointF mousePosition(QPointF pixel) const override;
    void applyLook() override;

private:
    double borderTwips() const;
    BorderStyle border_ = BorderStyle::Sunken;
    double reach_ = 0;    // the drawing area's width when it is wider than the face, else 0
    int viewPixels_ = 0;  // the drawing's pixel column at the face's left edge
};

}  // namespace vovevez::platform
