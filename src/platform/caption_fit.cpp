#include "platform/caption_fit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/surface_paint.h"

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

namespace {

// What a caption needs in a font: the size of its laid-out text and the font's line spacing.
struct CaptionMeasure {
    double width = 0;
    double height = 0;
    double lineSpacing = 0;
};

// A caption in a font, laid out one way: what a measure depends on.
struct MeasureKey {
    QFont font;
    int flags = 0;
    int dpi = 0;
    int wrapWidth = -1;  // the area's width for wrapped text; text on one line needs the same in any
    QString text;
    bool operator==(const MeasureKey&) const = default;
};

size_t qHash(const MeasureKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.flags, key.dpi, key.wrapWidth, key.text);
}

// Captions are fitted again whenever their control is resized, often many times over with the
// same text and font: what a text needs in a font is measured once.
CaptionMeasure measureCaption(const QFont& font, const QString& text, const CaptionLayout& layout, const QWidget* device)
{
    static QHash<MeasureKey, CaptionMeasure> measured;
    const int flags = captionTextFlags(layout);
    const MeasureKey key{font, flags, device ? device->logicalDpiY() : 0, layout.wrap ? layout.area.width() : -1, text};
    const auto kept = measured.constFind(key);
    if (kept != measured.constEnd()) return *kept;
    const QFontMetricsF metrics(font, device);
    const QRectF area(layout.area);
    const QRectF needed = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | flags, text);
    const CaptionMeasure measure{needed.width(), needed.height(), metrics.lineSpacing()};
    if (measured.size() >= 4096) measured.clear();
    measured.insert(key, measure);
    return measure;
}

// No line of the text is wider than the area, and text of more than one line is no taller.
bool measureFits(const CaptionMeasure& needed, const CaptionLayout& layout)
{
    const QRectF area(layout.area);
    const bool oneLine = needed.height < 1.5 * needed.lineSpacing;
    return needed.width <= area.width() + 0.01 && (oneLine || needed.height <= area.height() + 0.01);
}

}  // namespace

bool captionFits(const QFont& font, const QString& text, const CaptionLayout& layout, const QWidget* device)
{
    if (text.isEmpty()) return true;
    return measureFits(measureCaption(font, text, layout, device), layout);
}

namespace {

// The sizes a caption is tried at, from the design size down to the floor.
std::vector<double> trialSizes(double designSize)
{
    std::vector<double> sizes{designSize};
    for (double size = std::floor(designSize * 4 - 1) / 4; size >= captionFloorPoints; size -= 0.25) sizes.push_back(size);
    return sizes;
}

// For text on one line the measures at every trial size hold for any area: they are kept per
// font, text and layout kind, and a new area only looks them up. They are taken from the design
// size down as far as a fitting asks for them: most captions fit at the design size, and each
// smaller size is measured once, when an area first needs it.
struct LadderKey {
    QFont design;
    int flags = 0;
    int dpi = 0;
    QString text;
    bool operator==(const LadderKey&) const = default;
};

size_t qHash(const LadderKey& key, size_t seed = 0) { return qHashMulti(seed, key.design, key.flags, key.dpi, key.text); }

std::vector<CaptionMeasure>& measuresAtTrialSizes(const QFont& design, const QString& text, const CaptionLayout& layout,
                                                  const QWidget* device)
{
    static QHash<LadderKey, std::vector<CaptionMeasure>> ladders;
    const LadderKey key{design, captionTextFlags(layout), device ? device->logicalDpiY() : 0, text};
    auto kept = ladders.find(key);
    if (kept != ladders.end()) return *kept;
    if (ladders.size() >= 1024) ladders.clear();
    return *ladders.insert(key, {});
}

}  // namespace

QFont fittedCaptionFont(const QFont& design, const QString& text, const CaptionLayout& layout, const QWidget* device)
{
    const double designSize = design.pointSizeF();
    if (!text.isEmpty() && !layout.wrap) {
        std::vector<CaptionMeasure>& measures = measuresAtTrialSizes(design, text, layout, device);
        const std::vector<double> sizes = trialSizes(designSize);
        for (std::size_t n = 0; n < sizes.size(); ++n) {
            if (n == measures.size()) {
                QFont font = design;
                font.setPointSizeF(sizes[n]);
                measures.push_back(measureCaption(font, text, layout, device));
            }
            if (!measureFits(measures[n], layout)) continue;
            if (n == 0) return design;
            QFont font = design;
            font.setPointSizeF(sizes[n]);
            return font;
        }
        QFont font = design;
        font.setPointSizeF(std::min(designSize, captionFloorPoints));
        return font;
    }
    if (captionFits(design, text, layout, device)) return design;
    QFont font = design;
    for (double size = std::floor(designSize * 4 - 1) / 4; size >= captionFloorPoints; size -= 0.25) {
        font.setPointSizeF(size);
        if (captionFits(font, text, layout, device)) return font;
    }
    font.setPointSizeF(std::min(designSize, captionFloorPoints));
    return font;
}

// ---------------------------------------------------------------------------------------------

QRect CaptionPushButton::captionArea() const { return rect().adjusted(buttonMargin, buttonMargin, -buttonMargin, -buttonMargin); }

void CaptionPushButton::setGraphicalFace(const std::optional<GraphicalFace>& face)
{
    if (face == face_) return;
    face_ = face;
    update();
}

void CaptionPushButton::paintEvent(QPaintEvent*)
{
    if (beforeDrawing) beforeDrawing();
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();
    // The caption's font as the widget's painter would complete it, so that painting elsewhere
    // draws the same glyphs.
    const QFont font = captionFont.resolve(this->font());
    // Only a graphical face covers every pixel of the button, so only it can be copied as kept.
    const QImage::Format format = face_ ? windowImageFormat(*this) : QImage::Format_Invalid;
    if (format == QImage::Format_Invalid) {
        QStylePainter painter(this);
        paintButton(painter, option, text, font);
        return;
    }
    Look look{size(),
              *face_,
              static_cast<int>(option.state),
              option.palette,
              static_cast<int>(option.palette.currentColorGroup()),
              text,
              font,
              logicalDpiX(),
              logicalDpiY(),
              style(),
              option.direction,
              isEnabled()};
    if (kept_.size() != size() || kept_.format() != format || !(keptLook_ == look)) {
        kept_ = QImage(size(), format);
        // Fonts are sized for the button's resolution, not the picture's.
        kept_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        kept_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        QStylePainter onKept(&kept_, this);
        paintButton(onKept, option, text, font);
        keptLook_ = std::move(look);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), kept_);
}

void CaptionPushButton::paintButton(QStylePainter& painter, const QStyleOptionButton& option, const QString& text,
                                    const QFont& font)
{
    if (face_) {
        // Pressed, flat, default or not, the face is the back colour in its border; the focus
        // mark is the style's, just inside the border.
        painter.fillRect(rect(), face_->back);
        painter.setPen(face_->border);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    } else {
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    drawCaption(painter, *this, option, captionArea(), font, text, Qt::AlignCenter);
}

QRect CaptionRadioButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

void CaptionRadioButton::paintEvent(QPaintEvent*)
{
    if (beforeDrawing) beforeDrawing();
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
    if (beforeDrawing) beforeDrawing();
    QStyleOptionButton option;
    initStyleOption(&option);
    paintIndicatorAndCaption(*this, option, QStyle::CE_CheckBox, captionArea(), captionFont);
}

}  // namespace vovevez::platform
