// The window-system widget of a frame: a group box that keeps a picture of itself (its
// background, border and title, without the controls in it). A frame sits behind controls that
// change their look often (a button's colour, its enabled state), and each such change repaints
// the frame under the control: from the picture, that is a copy of the pixels the group box
// would paint anew. Most frames paint once when their window shows and never again (the
// controls in them paint their own faces), so a frame makes its picture only when it paints
// itself a second time. A large frame that is hidden (or in a hidden window) shows nothing, so
// it lets its picture go; a small one keeps it for its next showing.
#pragma once

#include <QGroupBox>
#include <QImage>

namespace vovevez::platform {

class FrameWidget : public QGroupBox {
public:
    explicit FrameWidget(QWidget* parent) : QGroupBox(parent) {}
    // The title; the picture is made again when it changes.
    void setTitleText(const QString& title);

protected:
    // A click on the frame, or on a disabled control in it (which the window system hands to the
    // control's container), stays with the frame: clicking a frame does nothing, and the click
    // does not go on to the window's own handlers.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void makePictureSoon();

    QImage picture_;
    bool pictureValid_ = false;
    bool making_ = false;
    bool makingPosted_ = false;
    // How often the group box painted itself since its picture was last let go.
    int selfPaints_ = 0;
};

}  // namespace vovevez::platform
