/*
 * Wraps Qt widgets as form controls whose texts go in and out as Windows-1252 bytes and whose
 * out-of-range values raise numbered errors. Each constructor creates the widget, sets the design
 * font, and calls applyLook() last. On the way out, Qt signals reach the handlers through
 * fireClick() or dispatch(). A caption travels from setCaption() or applyLook() to showCaption(),
 * fitCaption() and useCaptionFont(). Push, radio and check buttons put the measuring off until
 * they are painted, and the file-wide flag fittingToDraw tells fitCaption() that this moment has
 * come.
 */
#include "platform/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <utility>

#include "platform/caption_fit.h"
#include "platform/encoding.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/frame_widget.h"
#include "platform/glyphs.h"
#include "platform/handlers.h"

namespace vovevez::platform {

namespace {

// Gives the horizontal part only; callers that need a vertical position add it with |. Values
// other than Right and Center fall back to left.
Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// True while a control that draws its own caption fits it just before drawing it.
bool fittingToDraw = false;

// Sets fittingToDraw for its lifetime.
class FittingToDraw {
public:
    // Keeps the earlier value so that scopes can nest: when captionFont() is asked for while a
    // button is already fitting to draw, the inner scope ends with the flag still true.
    FittingToDraw() : before_(std::exchange(fittingToDraw, true)) {}
    ~FittingToDraw() { fittingToDraw = before_; }
    FittingToDraw(const FittingToDraw&) = delete;
    FittingToDraw& operator=(const FittingToDraw&) = delete;

private:
    bool before_;
};

// These widgets have a beforeDrawing hook that finishes a postponed fit. A widget class added here
// needs such a hook as well, or its caption would stay pending until someone asks for
// captionFont(). Labels and frames are not listed and are fitted at once.
bool drawsOwnCaption(const QWidget* widget)
{
    return dynamic_cast<const CaptionPushButton*>(widget) || dynamic_cast<const CaptionRadioButton*>(widget) ||
           dynamic_cast<const CaptionCheckBox*>(widget);
}

FontSetting designFont()
{
    FontSetting font;
    font.name = "MS Sans Serif";
    font.size = 8.25;
    return font;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct CaptionedControl::Fitting {
    // Everything the choice of font depends on. The defaulted comparison covers every member, so a
    // new input to the fit belongs here too; otherwise a change to it alone would keep the old
    // font.
    struct FittedFor {
        QFont design;
        QString text;
        QRect area;
        bool wrap = false;
        bool mnemonic = false;
        bool operator==(const FittedFor&) const = default;
    };
    QFont font;
    // Empty until the first fit, which forces that first fit to measure.
    std::optional<FittedFor> fittedFor;
    // A control that draws its caption itself fits it when it next draws it (or when its font is
    // asked for): a caption, font or size set several times over before the control is drawn, as
    // a window being built does, is measured once, at the values it is drawn with.
    bool pending = false;
};

CaptionedControl::CaptionedControl(Container& parent, std::string name, int index, QWidget* widget)
    : Control(parent, std::move(name), index, widget), fitting_(std::make_unique<Fitting>())
{
}

// Defined here because the unique_ptr can delete a Fitting only where that type is complete; the
// header just declares it.
CaptionedControl::~CaptionedControl() = default;

// Const for callers, yet it may first carry out a postponed fit. The flag has to be set around the
// call: without it fitCaption() would merely postpone again and the font returned would be the old
// one.
QFont CaptionedControl::captionFont() const
{
    if (fitting_->pending) {
        const FittingToDraw now;
        const_cast<CaptionedControl*>(this)->fitCaption();
    }
    return fitting_->font;
}

// Returns the font as last fitted without settling a pending fit, which is what useCaptionFont()
// needs, as it runs at the end of the fit itself.
const QFont& CaptionedControl::fittedFont() const { return fitting_->font; }

void CaptionedControl::setCaption(const std::string& caption)
{
    // The caption it shows already: its text, font and place are those it was shown with.
    if (caption == caption_) return;
    caption_ = caption;
    showCaption();
}

// The caption comes after the base look for two reasons: the text shown depends on the font's
// name, and the fitted font must be the last one the widget receives.
void CaptionedControl::applyLook()
{
    Control::applyLook();
    showCaption();
}

QString CaptionedControl::shownCaption() const { return displayText(caption_, font_.name); }

// Takes one of three ways. A control that draws its own caption, called outside drawing, only
// marks the fit as pending and asks for a repaint. Called while drawing with nothing pending, it
// keeps the font it has. Otherwise it measures if the text, design font or layout differ from the
// last fit, and hands the font to the widget.
void CaptionedControl::fitCaption()
{
    if (!widget()) return;
    const auto fitFor = [this](const CaptionLayout& layout) {
        return Fitting::FittedFor{widgetFont(font_), shownCaption(), layout.area, layout.wrap, layout.mnemonic};
    };
    if (!fittingToDraw && drawsOwnCaption(widget())) {
        // A caption fitted already for the text, font and place it has now is drawn as it was:
        // the caption it shows set again, or a look that leaves the caption alone, repaints
        // nothing here (a change the widget can see repaints it by itself).
        if (!fitting_->pending && fitting_->fittedFor && *fitting_->fittedFor == fitFor(captionLayout())) return;
        fitting_->pending = true;
        widget()->update();
        return;
    }
    // Nothing has changed since the last fit, so an ordinary repaint costs no measuring.
    if (fittingToDraw && !fitting_->pending && fitting_->fittedFor) return;
    // Cleared before measuring, so a captionFont() call made during the fit returns at once
    // instead of starting another.
    fitting_->pending = false;
    const CaptionLayout layout = captionLayout();
    Fitting::FittedFor wanted = fitFor(layout);
    // Moved, or given the caption it has: the fitted font stays (and goes to the widget again,
    // whose font a new look may have reset).
    if (!fitting_->fittedFor || !(*fitting_->fittedFor == wanted)) {
        // Measures from the design font, not from the font fitted last. A caption shrunk for a
        // narrow control can therefore grow back to its 8.25 points when the control is widened.
        fitting_->font = fittedCaptionFont(wanted.design, wanted.text, layout, widget());
        fitting_->fittedFor = std::move(wanted);
    }
    useCaptionFont();
}

// ---------------------------------------------------------------------------------------------

Label::Label(Container& parent, std::string name, int index)
    : CaptionedControl(parent, std::move(name), index, new QLabel(parent.hostWidget()))
{
    // The font has to be in place before applyLook(), which derives both the shown text and the
    // fit from it.
    font_ = designFont();
    label()->setWordWrap(true);
    label()->setFocusPolicy(Qt::NoFocus);
    // Called here and not in the CaptionedControl constructor, because showCaption(),
    // captionLayout() and useCaptionFont() are pure virtual there and can be reached only once
    // this class is under construction.
    applyLook();
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::applyLook()
{
    CaptionedControl::applyLook();
    label()->setAutoFillBackground(!transparent_);
    label()->setAlignment(qtAlignment(alignment_) | Qt::AlignTop);
}

// The label's caption is fitted immediately: QLabel paints the text itself and offers no hook
// before drawing, so its font must be right beforehand.
void Label::showCaption()
{
    label()->setText(shownCaption());
    fitCaption();
}

// Wrapping follows the label's current setting, so changing it alters the layout and leads to a
// new fit. The final false says that the text has no mnemonic.
CaptionLayout Label::captionLayout() const { return {label()->contentsRect(), label()->wordWrap(), false}; }

void Label::useCaptionFont() { label()->setFont(fittedFont()); }

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    applyLook();
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    applyLook();
}

bool Label::wordWrap() const { return label()->wordWrap(); }

// Goes straight to fitCaption(): the text is unchanged, but the same area holds a different amount
// of it once wrapping is switched.
void Label::setWordWrap(bool wrap)
{
    label()->setWordWrap(wrap);
    fitCaption();
}

// ---------------------------------------------------------------------------------------------

CommandButton::CommandButton(Container& parent, std::string name, int index)
    : CaptionedControl(parent, std::move(name), index, new CaptionPushButton(parent.hostWidget()))
{
    font_ = designFont();
    auto* button = static_cast<CaptionPushButton*>(widget());
    // The button is also the context object, so the connection ends together with the widget.
    QObject::connect(button, &QPushButton::clicked, button, [this] { fireClick(); });
    // Runs as the button is about to paint. The flag turns the postponed request into a real fit,
    // so however many changes were made since the last paint, the caption is measured once.
    button->beforeDrawing = [this] {
        const FittingToDraw now;
        fitCaption();
    };
    applyLook();
}

// An empty face gives the button its standard look; a graphical one passes its back colour and a
// second colour. For a flat button the second is the back colour with its brightness divided by
// 1.3, so a grey of 200 gives about 154; otherwise it is plain gray.
void CommandButton::applyLook()
{
    CaptionedControl::applyLook();
    auto* button = static_cast<CaptionPushButton*>(widget());
    button->setFlat(flat_);
    std::optional<GraphicalFace> face;
    if (graphical_) {
        const QColor back = toQColor(backColor_);
        face = GraphicalFace{back, flat_ ? back.darker(130) : QColor(Qt::gray)};
    }
    button->setGraphicalFace(face);
}

void CommandButton::showCaption()
{
    static_cast<QPushButton*>(widget())->setText(shownCaption());
    fitCaption();
}

CaptionLayout CommandButton::captionLayout() const
{
    return {static_cast<CaptionPushButton*>(widget())->captionArea(), true, true};
}

// The font is stored in the widget's captionFont, not set with setFont(), which would ask for a
// repaint of its own. While drawing, no update is requested, because the paint under way already
// uses the new font.
void CommandButton::useCaptionFont()
{
    auto* button = static_cast<CaptionPushButton*>(widget());
    if (button->captionFont == fittedFont()) return;
    button->captionFont = fittedFont();
    if (!fittingToDraw) button->update();
}

// An unchanged value returns early, which saves rebuilding the look and a repaint.
void CommandButton::setGraphical(bool graphical)
{
    if (graphical == graphical_) return;
    graphical_ = graphical;
    applyLook();
}

void CommandButton::setFlat(bool flat)
{
    if (flat == flat_) return;
    flat_ = flat;
    applyLook();
}

// ---------------------------------------------------------------------------------------------

TextBox::TextBox(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QLineEdit(parent.hostWidget()))
{
    font_ = designFont();
    backColor_ = sysWindow;
    foreColor_ = sysWindowText;
    // textChanged is emitted for typing and for setText() alike, so the change handler also runs
    // when code sets a different text.
    QObject::connect(edit(), &QLineEdit::textChanged, edit(), [this] {
        if (change_) dispatch(change_.operation, change_.call);
    });
    applyLook();
}

// The registered source calls text() on this box, so it has to be withdrawn before the box and its
// widget go. This runs whether or not a mask was set.
TextBox::~TextBox() { unregisterSecretSource(this); }

QLineEdit* TextBox::edit() const { return static_cast<QLineEdit*>(widget()); }

void TextBox::applyLook()
{
    Control::applyLook();
    edit()->setAlignment(qtAlignment(alignment_) | Qt::AlignVCenter);
    // Without a mask, the style sheet is emptied as well, so no earlier mask character lingers.
    // With one, only its first character counts, and it is passed as a character code: "*" becomes
    // 42, which is also the fallback when the font shows nothing for it.
    if (passwordChar_.empty()) {
        edit()->setEchoMode(QLineEdit::Normal);
        edit()->setStyleSheet(QString());
    } else {
        // The mask shows as its font draws it: Chr(183) in "symbol" is a bullet.
        const QString mask = displayText(passwordChar_.substr(0, 1), font_.name);
        edit()->setEchoMode(QLineEdit::Password);
        edit()->setStyleSheet(QString("QLineEdit { lineedit-password-character: %1; }").arg(mask.isEmpty() ? 42 : mask.at(0).unicode()));
    }
}

std::string TextBox::text() const { return toCp1252(edit()->text()); }

void TextBox::setText(const std::string& text) { edit()->setText(fromCp1252(text)); }

// Registers a function and not a copy of the text, so whoever calls it gets the content of that
// moment, including what was typed after the mask was set.
void TextBox::setPasswordChar(const std::string& mask)
{
    passwordChar_ = mask;
    if (mask.empty()) unregisterSecretSource(this);
    else registerSecretSource(this, [this] { return text(); });
    applyLook();
}

// 32767 is QLineEdit's own default limit and stands for "no limit", reported as 0. A limit
// explicitly set to 32767 therefore also reads back as 0.
int TextBox::maxLength() const { return edit()->maxLength() == 32767 ? 0 : edit()->maxLength(); }

// Zero and negative lengths remove the limit. A limit shorter than the present text cuts that text
// off.
void TextBox::setMaxLength(int length) { edit()->setMaxLength(length <= 0 ? 32767 : length); }

bool TextBox::locked() const { return edit()->isReadOnly(); }

void TextBox::setLocked(bool locked) { edit()->setReadOnly(locked); }

void TextBox::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    applyLook();
}

// With a selection the cursor may stand at its far end, so the selection's own start is used.
// Selecting 3 characters from 1 leaves the cursor at 4, and this still gives 1.
int TextBox::selStart() const { return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition(); }

// Moving the cursor drops any selection. A start past the end is cut to the text's length: 10 in a
// text of 4 characters becomes 4. A negative one raises error 380.
void TextBox::setSelStart(int start)
{
    if (start < 0) raiseError(380, "Invalid property value");
    edit()->setCursorPosition(std::min(start, static_cast<int>(edit()->text().size())));
}

int TextBox::selLength() const { return static_cast<int>(edit()->selectedText().size()); }

// Selects forward from the cursor, so setSelStart() comes first: start 2 and then length 3 selects
// characters 2 to 4.
void TextBox::setSelLength(int length)
{
    if (length < 0) raiseError(380, "Invalid property value");
    const int start = edit()->cursorPosition();
    edit()->setSelection(start, length);
}

std::string TextBox::selText() const { return toCp1252(edit()->selectedText()); }

// Replaces the selected text, or inserts at the cursor when nothing is selected.
void TextBox::setSelText(const std::string& text) { edit()->insert(fromCp1252(text)); }

// Holds one handler at a time; setting another replaces it.
void TextBox::onChange(std::string operation, std::function<void()> handler) { change_ = {std::move(operation), std::move(handler)}; }

void TextBox::onValidate(std::string operation, std::function<void(bool&)> handler)
{
    validate_ = {std::move(operation), std::move(handler)};
}

// Without a handler the text is accepted. The flag validating_ keeps the handler from being
// entered again when it moves the focus itself, for instance by showing a window; such a nested
// call also counts as accepted. The text is refused only if the handler sets cancel.
bool TextBox::validate()
{
    if (!validate_ || validating_) return true;
    bool cancel = false;
    validating_ = true;
    dispatch(validate_.operation, [&] { validate_.call(cancel); });
    validating_ = false;
    return !cancel;
}

// Validates as the focus leaves. On refusal the focus is taken back by a zero-delay timer, which
// fires after the current focus change has finished; the edit widget is its context, so nothing
// runs if the widget is gone by then.
void TextBox::focusLost()
{
    // A window going away takes the focus without leaving the box for another control.
    if (!form().isVisible()) return;
    if (validating_ || validate()) return;
    // The handler refused: the focus comes back once the move that took it is over.
    QTimer::singleShot(0, edit(), [this] { setFocus(); });
}

// The handler can change the key through the reference. Zero swallows it. A different code from 32
// up is inserted here and the original key dropped: 'a' (97) turned into 'A' (65) enters "A". In
// the remaining cases the result is true and the key goes on as typed.
bool TextBox::keyPressed(std::int16_t& keyAscii)
{
    const std::int16_t typed = keyAscii;
    Control::keyPressed(keyAscii);
    if (keyAscii == 0) return false;
    if (keyAscii != typed && keyAscii >= 32) {
        // The handler replaced the character: the box receives the replacement instead.
        edit()->insert(fromCp1252(std::string(1, static_cast<char>(keyAscii))));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

MultiLineTextBox::MultiLineTextBox(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QPlainTextEdit(parent.hostWidget()))
{
    font_ = designFont();
    backColor_ = sysWindow;
    foreColor_ = sysWindowText;
    edit()->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Both bars are shown permanently, even when the text fits the box.
    edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of entering a tab character.
    edit()->setTabChangesFocus(true);
    applyLook();
}

QPlainTextEdit* MultiLineTextBox::edit() const { return static_cast<QPlainTextEdit*>(widget()); }

// Qt separates lines with a bare LF, and each becomes CR LF here: "a\nb" gives the four bytes
// "a\r\nb". The text can thus be longer than the one reserved for.
std::string MultiLineTextBox::text() const
{
    std::string lines = toCp1252(edit()->toPlainText());
    std::string text;
    text.reserve(lines.size());
    for (char c : lines) {
        if (c == '\n') text += "\r\n";
        else text += c;
    }
    return text;
}

// Brings all line breaks to the bare LF that Qt expects. The CR of a CR LF pair is skipped and its
// LF kept, while a lone CR turns into LF: "a\r\nb\rc" becomes "a\nb\nc", which text() then gives
// back with CR LF throughout.
void MultiLineTextBox::setText(const std::string& text)
{
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines += text[i] == '\r' ? '\n' : text[i];
    }
    edit()->setPlainText(fromCp1252(lines));
}

bool MultiLineTextBox::locked() const { return edit()->isReadOnly(); }

void MultiLineTextBox::setLocked(bool locked) { edit()->setReadOnly(locked); }

// Wrapped lines end at the box's width, so the horizontal bar has nothing to scroll and is hidden.
void MultiLineTextBox::setWordWrap(bool wrap)
{
    edit()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    edit()->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

// ---------------------------------------------------------------------------------------------

Frame::Frame(Container& parent, std::string name, int index)
    : CaptionedControl(parent, std::move(name), index, new FrameWidget(parent.hostWidget()))
{
    font_ = designFont();
    widget()->setFocusPolicy(Qt::NoFocus);
    applyLook();
}

void Frame::showCaption()
{
    static_cast<FrameWidget*>(widget())->setTitleText(shownCaption());
    fitCaption();
}

// The title stands on the top edge, one line, with a little room at both ends.
CaptionLayout Frame::captionLayout() const
{
    // Takes 8 pixels off each end: a frame 100 wide leaves 84 for the title, and one narrower than
    // 16 leaves 0. The height of 65536 is large enough not to matter, so the width alone decides
    // how far the title shrinks.
    constexpr int room = 8;
    return {QRect(0, 0, std::max(0, widget()->width() - 2 * room), 1 << 16), false, false};
}

void Frame::useCaptionFont() { widget()->setFont(fittedFont()); }

// ---------------------------------------------------------------------------------------------

OptionButton::OptionButton(Container& parent, std::string name, int index)
    : CaptionedControl(parent, std::move(name), index, new CaptionRadioButton(parent.hostWidget()))
{
    font_ = designFont();
    auto* button = static_cast<CaptionRadioButton*>(widget());
    // Qt emits clicked for a user's click or click(), not for setChecked(), so setValue() by
    // itself runs no click handler through this connection.
    QObject::connect(button, &QRadioButton::clicked, button, [this] { fireClick(); });
    button->beforeDrawing = [this] {
        const FittingToDraw now;
        fitCaption();
    };
    applyLook();
}

void OptionButton::showCaption()
{
    static_cast<QRadioButton*>(widget())->setText(shownCaption());
    fitCaption();
}

CaptionLayout OptionButton::captionLayout() const
{
    return {static_cast<CaptionRadioButton*>(widget())->captionArea(), true, true};
}

void OptionButton::useCaptionFont()
{
    static_cast<CaptionRadioButton*>(widget())->captionFont = fittedFont();
    // While drawing, the paint in progress picks up the font just stored, and a further update
    // would only queue a needless second one.
    if (!fittingToDraw) widget()->update();
}

bool OptionButton::value() const { return static_cast<QRadioButton*>(widget())->isChecked(); }

void OptionButton::setValue(bool selected)
{
    auto* button = static_cast<QRadioButton*>(widget());
    // An exclusive radio button refuses to be unchecked directly; the system unselects option
    // buttons by setting their value, so exclusivity is lifted for that one change.
    if (!selected && button->isChecked() && button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    // Checking this button makes Qt uncheck the other auto-exclusive ones with the same parent
    // widget. The options placed in one Frame thus form a group apart from those outside it.
    button->setChecked(selected);
}

// ---------------------------------------------------------------------------------------------

CheckBox::CheckBox(Container& parent, std::string name, int index)
    : CaptionedControl(parent, std::move(name), index, new CaptionCheckBox(parent.hostWidget()))
{
    font_ = designFont();
    auto* box = static_cast<CaptionCheckBox*>(widget());
    // The box starts out with two states, so clicks switch between checked and unchecked; grayed
    // is first reached through setValue().
    box->setTristate(false);
    QObject::connect(box, &QCheckBox::clicked, box, [this] { fireClick(); });
    box->beforeDrawing = [this] {
        const FittingToDraw now;
        fitCaption();
    };
    applyLook();
}

void CheckBox::showCaption()
{
    static_cast<QCheckBox*>(widget())->setText(shownCaption());
    fitCaption();
}

CaptionLayout CheckBox::captionLayout() const
{
    return {static_cast<CaptionCheckBox*>(widget())->captionArea(), true, true};
}

void CheckBox::useCaptionFont()
{
    static_cast<CaptionCheckBox*>(widget())->captionFont = fittedFont();
    if (!fittingToDraw) widget()->update();
}

int CheckBox::value() const
{
    switch (static_cast<QCheckBox*>(widget())->checkState()) {
    case Qt::Checked: return checked;
    case Qt::PartiallyChecked: return grayed;
    default: return unchecked;
    }
}

// Accepts 0 to 2; anything else raises error 380 and leaves the state as it was.
void CheckBox::setValue(int value)
{
    if (value < unchecked || value > grayed) raiseError(380, "Invalid property value");
    static_cast<QCheckBox*>(widget())->setCheckState(value == checked ? Qt::Checked
                                                     : value == grayed ? Qt::PartiallyChecked
                                                                       : Qt::Unchecked);
}

// ---------------------------------------------------------------------------------------------

namespace {

// A list that leaves its current entry as it is when it takes the focus. The window system's
// list makes its first entry current then, which the list box would report as a click on that
// entry: a list shown with the focus would choose its first entry by itself, and a click on
// that entry would then change nothing and choose nothing.
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // Traced for a list without a current entry: before is -1, the base class makes row 0
        // current, and the row is set back to -1. The blocker silences both moves, so no click is
        // reported, and a later real click on row 0 is still a change from -1 to 0.
        const int before = currentRow();
        const QSignalBlocker quiet(this);
        QListWidget::focusInEvent(event);
        if (currentRow() != before) setCurrentRow(before);
    }
};

}  // namespace

ListBox::ListBox(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new ListWidget(parent.hostWidget()))
{
    font_ = designFont();
    backColor_ = sysWindow;
    foreColor_ = sysWindowText;
    // Follows the current row whether the user or setListIndex() moved it. Selecting the row that
    // is already current emits nothing, and losing the current row (-1) is not a click.
    QObject::connect(listWidget(), &QListWidget::currentRowChanged, listWidget(), [this](int row) {
        if (row >= 0) fireClick();
    });
    applyLook();
}

QListWidget* ListBox::listWidget() const { return static_cast<QListWidget*>(widget()); }

void ListBox::applyLook()
{
    Control::applyLook();
    // Each item present gets the design font directly, as an item's own font takes precedence over
    // the list's.
    for (int i = 0; i < listWidget()->count(); ++i) listWidget()->item(i)->setFont(widgetFont(font_));
}

void ListBox::checkPosition(int position) const
{
    if (position < 0 || position >= listCount()) raiseError(381, "Invalid property array index");
}

// A negative position appends, and so does one equal to the count: with 3 items, 3 is accepted and
// 4 raises error 5. The original bytes go into itemTexts_ at the same place, since the shown text
// may have been translated for a symbol font; row i and itemTexts_[i] must stay a pair.
void ListBox::addItem(const std::string& text, int position)
{
    if (position > listCount()) raiseError(5);
    const QString shown = displayText(text, font_.name);
    if (position < 0) listWidget()->addItem(shown);
    else listWidget()->insertItem(position, shown);
    itemTexts_.insert(position < 0 ? itemTexts_.end() : itemTexts_.begin() + position, text);
}

void ListBox::removeItem(int position)
{
    checkPosition(position);
    // takeItem() hands the item over to the caller, so it has to be deleted here.
    delete listWidget()->takeItem(position);
    itemTexts_.erase(itemTexts_.begin() + position);
}

void ListBox::clear()
{
    listWidget()->clear();
    itemTexts_.clear();
}

int ListBox::listCount() const { return listWidget()->count(); }

std::string ListBox::list(int position) const
{
    // Reading past the end gives "", as the system's lists do.
    if (position < 0 || position >= listCount()) return std::string();
    return itemTexts_[static_cast<std::size_t>(position)];
}

void ListBox::setList(int position, const std::string& text)
{
    checkPosition(position);
    itemTexts_[static_cast<std::size_t>(position)] = text;
    listWidget()->item(position)->setText(displayText(text, font_.name));
}

int ListBox::listIndex() const { return listWidget()->currentRow(); }

// -1 leaves no entry current. A real change of row runs the click handler through
// currentRowChanged, so no click is fired here.
void ListBox::setListIndex(int position)
{
    if (position < -1 || position >= listCount()) raiseError(380, "Invalid property value");
    listWidget()->setCurrentRow(position);
}

std::string ListBox::text() const { return list(listIndex()); }

// ---------------------------------------------------------------------------------------------

ComboBox::ComboBox(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QComboBox(parent.hostWidget()))
{
    font_ = designFont();
    backColor_ = sysWindow;
    foreColor_ = sysWindowText;
    combo()->setEditable(true);
    // Pressing Enter after typing does not add the typed text to the list.
    combo()->setInsertPolicy(QComboBox::NoInsert);
    // activated reports a choice made by the user, not one made by code; setListIndex() therefore
    // fires the click itself.
    QObject::connect(combo(), &QComboBox::activated, combo(), [this] { fireClick(); });
    QObject::connect(combo(), &QComboBox::editTextChanged, combo(), [this] {
        if (change_) dispatch(change_.operation, change_.call);
    });
    applyLook();
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

void ComboBox::applyLook() { Control::applyLook(); }

void ComboBox::setDropDownList(bool listOnly) { combo()->setEditable(!listOnly); }

void ComboBox::checkPosition(int position) const
{
    if (position < 0 || position >= listCount()) raiseError(381, "Invalid property array index");
}

// Positions work as in ListBox::addItem(), but the text is only converted from Windows-1252, not
// translated by font. It can be read back from the widget, so no second list is kept.
void ComboBox::addItem(const std::string& text, int position)
{
    if (position > listCount()) raiseError(5);
    if (position < 0) combo()->addItem(fromCp1252(text));
    else combo()->insertItem(position, fromCp1252(text));
}

void ComboBox::removeItem(int position)
{
    checkPosition(position);
    combo()->removeItem(position);
}

void ComboBox::clear()
{
    combo()->clear();
    // Typed text need not belong to any entry, so it is emptied separately from the list.
    if (combo()->isEditable()) combo()->setEditText(QString());
}

int ComboBox::listCount() const { return combo()->count(); }

std::string ComboBox::list(int position) const
{
    if (position < 0 || position >= listCount()) return std::string();
    return toCp1252(combo()->itemText(position));
}

int ComboBox::listIndex() const { return combo()->currentIndex(); }

// Fires the click for every valid entry, even the one already current, unlike the list box, which
// reacts only to a change. Choosing -1 fires none.
void ComboBox::setListIndex(int position)
{
    if (position < -1 || position >= listCount()) raiseError(380, "Invalid property value");
    combo()->setCurrentIndex(position);
    if (position >= 0) fireClick();
}

std::string ComboBox::text() const { return toCp1252(combo()->currentText()); }

// An editable box takes any text. A drop-down list can only select an entry that matches exactly,
// including upper and lower case; without one it raises error 383. Neither way fires a click.
void ComboBox::setText(const std::string& text)
{
    if (combo()->isEditable()) {
        combo()->setEditText(fromCp1252(text));
        return;
    }
    const int found = combo()->findText(fromCp1252(text));
    if (found < 0) raiseError(383, "'Text' property is read-only");
    combo()->setCurrentIndex(found);
}

void ComboBox::onChange(std::string operation, std::function<void()> handler) { change_ = {std::move(operation), std::move(handler)}; }

// ---------------------------------------------------------------------------------------------

Slider::Slider(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QSlider(Qt::Horizontal, parent.hostWidget()))
{
    font_ = designFont();
    slider()->setRange(0, 10);
    slider()->setSingleStep(1);
    slider()->setPageStep(5);
    // valueChanged follows every actual change, by code too, while sliderMoved comes only from the
    // user dragging the thumb. A drag can therefore run both handlers.
    QObject::connect(slider(), &QSlider::valueChanged, slider(), [this] {
        if (change_) dispatch(change_.operation, change_.call);
    });
    QObject::connect(slider(), &QSlider::sliderMoved, slider(), [this] {
        if (scroll_) dispatch(scroll_.operation, scroll_.call);
    });
    applyLook();
}

QSlider* Slider::slider() const { return static_cast<QSlider*>(widget()); }
int Slider::min() const { return slider()->minimum(); }
int Slider::max() const { return slider()->maximum(); }
// Qt pulls the value into the new range: a value of 8 under a range of 0 to 5 becomes 5, which
// also runs the change handler.
void Slider::setRange(int min, int max) { slider()->setRange(min, max); }
int Slider::value() const { return slider()->value(); }

// Checked here because QSlider would silently move an outside value to the nearest end; with the
// default range of 0 to 10, 11 raises error 380.
void Slider::setValue(int value)
{
    if (value < min() || value > max()) raiseError(380, "Invalid property value");
    slider()->setValue(value);
}

int Slider::smallChange() const { return slider()->singleStep(); }
void Slider::setSmallChange(int step) { slider()->setSingleStep(step); }
int Slider::largeChange() const { return slider()->pageStep(); }
void Slider::setLargeChange(int step) { slider()->setPageStep(step); }
void Slider::onChange(std::string operation, std::function<void()> handler) { change_ = {std::move(operation), std::move(handler)}; }
void Slider::onScroll(std::string operation, std::function<void()> handler) { scroll_ = {std::move(operation), std::move(handler)}; }

}  // namespace vovevez::platform
