// Captions that fit their controls. The windows were designed for fonts whose measures differ
// from the installed ones, so a caption or label whose text does not fit its control at the
// design font is drawn at the largest size, down to a floor, at which it fits, in the same face;
// the control keeps its place and size. Button, option-button and check-box captions wrap at
// blanks onto further lines where the control is tall enough, as the original controls did.
#pragma once

#include <QCheckBox>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStyle>

#include <functional>
#include <optional>

class QStyleOptionButton;
class QStylePainter;

namespace vovevez::platform {

// The smallest size a caption is shrunk to, in points.
inline constexpr double captionFloorPoints = 5;

// Where a caption is laid out in its control: the text area in widget pixels, and whether the
// text wraps at blanks and shows "&" as a mnemonic.
struct CaptionLayout {
    QRect area;
    bool wrap = false;
    bool mnemonic = false;
};

// The text flags of a layout (without alignment).
int captionTextFlags(const CaptionLayout& layout);
// True when `text` in `font` fits the area: no line is wider than it, and text of more than one
// line is no taller than it. `device` gives the resolution (the control's widget).
bool captionFits(const QFont& font, const QString& text, const CaptionLayout& layout, const QWidget* device);
// `design`, or the largest size below it in quarter points, down to the floor, at which the text
// fits (the floor when none does).
QFont fittedCaptionFont(const QFont& design, const QString& text, const CaptionLayout& layout, const QWidget* device);

// The face of a graphical button: its back colour inside a border one pixel wide, the same in
// every state but for the focus mark.
struct GraphicalFace {
    QColor back;
    QColor border;
    bool operator==(const GraphicalFace&) const = default;
};

// Buttons that draw their caption themselves: wrapped at blanks and in the font they are given.
class CaptionPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    QRect captionArea() const;
    QFont captionFont;
    // Runs first when the control draws itself (the control fits its caption font then).
    std::function<void()> beforeDrawing;
    // A graphical button draws its face itself; without one the style draws it. Every graphical
    // button shares this one way of drawing, so a new colour is only a repaint, not a restyle.
    void setGraphicalFace(const std::optional<GraphicalFace>& face);
    const std::optional<GraphicalFace>& graphicalFace() const { return face_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Everything a graphical button's pixels depend on.
    struct Look {
        QSize size;
        GraphicalFace face;
        int state = 0;
        QPalette palette;
        int colorGroup = 0;
        QString text;
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        const QStyle* style = nullptr;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool enabled = true;
        bool operator==(const Look&) const = default;
    };
    void paintButton(QStylePainter& painter, const QStyleOptionButton& option, const QString& text, const QFont& font);
    std::optional<GraphicalFace> face_;
    // A graphical button is painted once into pixels of its own, which repaints copy while its
    // look stays: a window repaints its buttons far more often than they change, and laying out
    // a wrapped caption is most of what a button costs.
    QImage kept_;
    Look keptLook_;
};

class CaptionRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    QRect captionArea() const;
    QFont captionFont;
    // Runs first when the control draws itself (the control fits its caption font then).
    std::function<void()> beforeDrawing;

protected:
    void paintEvent(QPaintEvent*) override;
};

class CaptionCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    QRect captionArea() const;
    QFont captionFont;
    // Runs first when the control draws itself (the control fits its caption font then).
    std::function<void()> beforeDrawing;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace vovevez::platform
