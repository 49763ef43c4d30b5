#include "platform/caption_fit.h"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

namespace vovevez::platform {

namespace {

// A button's bevel leaves this many pixels on each side for its caption.
constexpr int buttonMargin = 1;

// Draws `text` in the area with the widget's palette, as the style draws a caption.
void drawCaption(QStylePainter& painter, const QWidget& widget, const QStyleOptionButton& option, const QRect& area,
                 const QFont& font, const QString& text, int alignment)
{
    painter.setFont(font);
    widget.style()->drawItemText(&painter, area, alignment | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                                 widget.isEnabled(), text, QPalette::ButtonText);
}

// An option button or check box: its mark as the style draws it, then its caption beside it.
void paintIndicatorAndCaption(QWidget& widget, QStyleOptionButton option, QStyle::ControlElement element, const QRect& area,
                              const QFont& font)
{
    QStylePainter painter(&widget);
    const QString text = option.text;
    option.text.clear();
    painter.drawControl(element, option);
    drawCaption(painter, widget, option, area, font, text, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

int captionTextFlags(const CaptionLayout& layout)
{
    int flags = layout.wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    flags |= layout.mnemonic ? Qt::TextShowMnemonic : 0;
    return flags;
}

bool captionFits(const QFont& font, const QString& text, const CaptionLayout& layout, const QWidget* device)
{
    if (text.isEmpty()) return true;
    const QFontMetricsF metrics(font, device);
    const QRectF area(layout.area);
    const QRectF needed = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | captionTextFlags(layout), text);
    const bool oneLine = needed.height() < 1.5 * metrics.lineSpacing();
    return needed.width() <= area.width() + 0.01 && (oneLine || needed.height() <= area.height() + 0.01);
}

QFont fittedCaptionFont(const QFont& design, const QString& text, const CaptionLayout& layout, const QWidget* device)
{
    if (captionFits(design, text, layout, device)) return design;
    QFont font = design;
    const double designSize = design.pointSizeF();
    for (double size = std::floor(designSize * 4 - 1) / 4; size >= captionFloorPoints; size -= 0.25) {
        font.setPointSizeF(size);
        if (captionFits(font, text, layout, device)) return font;
    }
    font.setPointSizeF(std::min(designSize, captionFloorPoints));
    return font;
}

// ---------------------------------------------------------------------------------------------

QRect CaptionPushButton::captionArea() const { return rect().adjusted(buttonMargin, buttonMargin, -buttonMargin, -buttonMargin); }

void CaptionPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    drawCaption(painter, *this, option, captionArea(), captionFont, text, Qt::AlignCenter);
}

QRect CaptionRadioButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

void CaptionRadioButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintIndicatorAndCaption(*this, option, QStyle::CE_RadioButton, captionArea(), captionFont);
}

QRect CaptionCheckBox::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

void CaptionCheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintIndicatorAndCaption(*this, option, QStyle::CE_CheckBox, captionArea(), captionFont);
}

}  // namespace vovevez::platform
