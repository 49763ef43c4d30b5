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

    // The control's colours and font are the pen's.
    Color backColor() const override { return BackColor; }
    void setBackColor(Color color) override { BackColor = color; }
    Color foreColor() const override { return ForeColor; }
    void setForeColor(Color color) override { ForeColor = color; }
    FontSetting font() const override;
    void setFont(const FontSetting& font) override;

protected:
    void surfaceChanged(const QRect& dirty) override;
    void geometryChanged() override;
    QPointF mousePosition(QPointF pixel) const override;
    void applyLook() override;

private:
    double borderTwips() const;
    BorderStyle border_ = BorderStyle::Sunken;
};

}  // namespace vovevez::platform
