#include "platform/control.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/handlers.h"

namespace vovevez::platform {

// Hands the widget's events to its control.
class ControlEvents : public QObject {
public:
    ControlEvents(Control& control, QWidget* widget) : QObject(widget), control_(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != control_.widget()) return false;
        return control_.handleEvent(event);
    }

private:
    Control& control_;
};

struct Control::WidgetRef {
    explicit WidgetRef(QWidget* widget) : pointer(widget) {}
    QPointer<QWidget> pointer;
};

Control::Control(Container& parent, std::string name, int index, QWidget* widget)
    : parent_(parent), form_(parent.form()), name_(std::move(name)), index_(index), widget_(std::make_unique<WidgetRef>(widget))
{
    if (widget->parentWidget() != parent.hostWidget()) widget->setParent(parent.hostWidget());
    // The widget carries the control's name, for whatever reports what lies under a pointer.
    widget->setObjectName(QString::fromStdString(fullName()));
    events_ = new ControlEvents(*this, widget);
    widget->installEventFilter(events_);
    widget->setFocusPolicy(Qt::StrongFocus);
    applyGeometry();
    widget->setVisible(true);
    form_.registerControl(this);
}

Control::~Control()
{
    form_.unregisterControl(this);
    if (widget()) {
        widget()->removeEventFilter(events_);
        delete widget_->pointer.data();
    }
}

QWidget* Control::widget() const { return widget_->pointer.data(); }

std::string Control::fullName() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

// ---------------------------------------------------------------------------------------------
// Geometry, visibility, focus

void clipToFrame(QWidget& child)
{
    auto* frame = qobject_cast<QGroupBox*>(child.parentWidget());
    if (!frame) return;
    // A frame shows its controls inside its border: a control that reaches past it is cut there
    // instead of being drawn over the border.
    constexpr int border = 2;
    const QRect inside = frame->rect().adjusted(border, border, -border, -border);
    const QRect place = child.geometry();
    if (inside.contains(place)) {
        if (!child.mask().isEmpty()) child.clearMask();
        return;
    }
    const QRect shown = inside.intersected(place).translated(-place.topLeft());
    // An empty mask would show the whole control; a control wholly outside shows nothing.
    child.setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(shown));
}

void Control::applyGeometry()
{
    if (!widget()) return;
    widget()->setGeometry(pixelsFromTwips(left_), pixelsFromTwips(top_), std::max(0, pixelsFromTwips(width_)),
                         std::max(0, pixelsFromTwips(height_)));
    clipToFrame(*widget());
    if (qobject_cast<QGroupBox*>(widget())) {
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) clipToFrame(*child);
    }
}

void Control::setLeft(double twips) { move(twips, top_, width_, height_); }
void Control::setTop(double twips) { move(left_, twips, width_, height_); }
void Control::setWidth(double twips) { move(left_, top_, twips, height_); }
void Control::setHeight(double twips) { move(left_, top_, width_, twips); }
void Control::move(double left, double top) { move(left, top, width_, height_); }

void Control::move(double left, double top, double width, double height)
{
    if (width < 0 || height < 0) raiseError(380, "Invalid property value");
    // A control put where it is already stays as it is (and its drawing with it).
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
    geometryChanged();
}

double Control::formLeft() const
{
    const auto* holder = dynamic_cast<const Control*>(&parent_);
    return left_ + (holder ? holder->formLeft() : 0);
}

double Control::formTop() const
{
    const auto* holder = dynamic_cast<const Control*>(&parent_);
    return top_ + (holder ? holder->formTop() : 0);
}

// A control that is hidden or disabled while it (or a control inside it) has the focus hands
// the focus to its window, not to the next control: the window system would otherwise give it to
// the next control in the tab order and run that control's focus handler, as if the student had
// moved there (the lesson window's New Problem builds a problem when it receives the focus).
void Control::releaseFocusToWindow()
{
    if (!widget()) return;
    QWidget* focused = widget()->window()->focusWidget();
    if (focused && (focused == widget() || widget()->isAncestorOf(focused))) widget()->window()->setFocus(Qt::OtherFocusReason);
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    if (!widget()) return;
    if (!visible) releaseFocusToWindow();
    widget()->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!widget()) return;
    if (!enabled) releaseFocusToWindow();
    widget()->setEnabled(enabled);
}

void Control::setZOrder(int position)
{
    if (!widget()) return;
    // A control already in front of (or behind) every sibling control stays where it is: moving
    // it would repaint it and what lies under it for nothing. Other objects among the parent's
    // children have no place in the stacking order. The children are in stacking order, the
    // front last: the search stops at the first control from the end asked about.
    if (const QWidget* parent = widget()->parentWidget()) {
        const auto isControl = [](const QObject* child) {
            return child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow();
        };
        const QObjectList& children = parent->children();
        const QWidget* end = nullptr;
        if (position == 0) {
            for (auto it = children.crbegin(); it != children.crend() && !end; ++it) {
                if (isControl(*it)) end = static_cast<const QWidget*>(*it);
            }
        } else {
            for (auto it = children.cbegin(); it != children.cend() && !end; ++it) {
                if (isControl(*it)) end = static_cast<const QWidget*>(*it);
            }
        }
        if (end == widget()) return;
    }
    if (position == 0) widget()->raise();
    else widget()->lower();
}

void Control::setFocus()
{
    if (widget()) widget()->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const { return widget() && widget()->hasFocus(); }

void Control::setTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    if (widget()) widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool Control::canTakeInput() const
{
    if (!visible_ || !enabled_) return false;
    if (const auto* holder = dynamic_cast<const Control*>(&parent_)) return holder->canTakeInput();
    return form_.isVisible() && form_.isEnabled();
}

// ---------------------------------------------------------------------------------------------
// Look

namespace {

bool sameFont(const FontSetting& a, const FontSetting& b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strikethru == b.strikethru;
}

}  // namespace

void Control::applyLook()
{
    if (!widget()) return;
    lookApplied_ = true;
    QPalette palette = widget()->palette();
    const QColor back = toQColor(backColor_);
    const QColor fore = toQColor(foreColor_);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, fore);
    // Setting the palette a widget has already costs a look-up of the application's palette for
    // the widget's class and changes nothing.
    if (!widget()->testAttribute(Qt::WA_SetPalette) || !(palette == widget()->palette()) ||
        palette.resolveMask() != widget()->palette().resolveMask())
        widget()->setPalette(palette);
    widget()->setAutoFillBackground(true);
    widget()->setFont(widgetFont(font_));
}

// A look set to the value it has already leaves the control as it is: the look it shows was made
// from that value.
void Control::setBackColor(Color color)
{
    if (lookApplied_ && color == backColor_) return;
    backColor_ = color;
    applyLook();
}

void Control::setForeColor(Color color)
{
    if (lookApplied_ && color == foreColor_) return;
    foreColor_ = color;
    applyLook();
}

void Control::setFont(const FontSetting& font)
{
    if (lookApplied_ && sameFont(font, font_)) return;
    font_ = font;
    applyLook();
}

void Control::setFontName(const std::string& name)
{
    FontSetting f = font();
    f.name = name;
    setFont(f);
}

void Control::setFontSize(double points)
{
    FontSetting f = font();
    f.size = points;
    setFont(f);
}

void Control::setFontBold(bool bold)
{
    FontSetting f = font();
    f.bold = bold;
    setFont(f);
}

void Control::setFontItalic(bool italic)
{
    FontSetting f = font();
    f.italic = italic;
    setFont(f);
}

void Control::setFontUnderline(bool underline)
{
    FontSetting f = font();
    f.underline = underline;
    setFont(f);
}

void Control::setFontStrikethru(bool strikethru)
{
    FontSetting f = font();
    f.strikethru = strikethru;
    setFont(f);
}

// ---------------------------------------------------------------------------------------------
// Handlers and events

void Control::onClick(std::string operation, ClickHandler handler) { click_ = {std::move(operation), std::move(handler)}; }
void Control::onDblClick(std::string operation, ClickHandler handler) { dblClick_ = {std::move(operation), std::move(handler)}; }
void Control::onGotFocus(std::string operation, ClickHandler handler) { gotFocus_ = {std::move(operation), std::move(handler)}; }
void Control::onLostFocus(std::string operation, ClickHandler handler) { lostFocus_ = {std::move(operation), std::move(handler)}; }
void Control::onMouseDown(std::string operation, MouseHandler handler) { mouseDown_ = {std::move(operation), std::move(handler)}; }
void Control::onMouseMove(std::string operation, MouseHandler handler)
{
    mouseMove_ = {std::move(operation), std::move(handler)};
    // A control that follows the pointer hears of every move over it, with or without a button
    // held: the window system reports moves without a button only to widgets that ask for them.
    if (widget()) widget()->setMouseTracking(static_cast<bool>(mouseMove_));
}
void Control::onMouseUp(std::string operation, MouseHandler handler) { mouseUp_ = {std::move(operation), std::move(handler)}; }
void Control::onKeyPress(std::string operation, KeyPressHandler handler) { keyPress_ = {std::move(operation), std::move(handler)}; }
void Control::onKeyDown(std::string operation, KeyHandler handler) { keyDown_ = {std::move(operation), std::move(handler)}; }
void Control::onKeyUp(std::string operation, KeyHandler handler) { keyUp_ = {std::move(operation), std::move(handler)}; }

void Control::dispatch(const std::string& operation, const std::function<void()>& call)
{
    form_.runFormHandler(operation, call);
}

void Control::fireClick()
{
    if (click_) dispatch(click_.operation, click_.call);
}

void Control::fireMouse(const NamedHandler<MouseHandler>& handler, int button, int shift, double x, double y)
{
    if (handler) dispatch(handler.operation, [&] { handler.call(button, shift, x, y); });
}

bool Control::click()
{
    if (!canTakeInput()) return false;
    clickState();
    fireClick();
    return true;
}

void Control::postClick()
{
    if (!widget()) return;
    QMetaObject::invokeMethod(widget(), [this] { click(); }, Qt::QueuedConnection);
}

bool Control::mouseDown(int button, int shift, double x, double y)
{
    if (!canTakeInput()) return false;
    fireMouse(mouseDown_, button, shift, x, y);
    return true;
}

bool Control::mouseMove(int button, int shift, double x, double y)
{
    if (!canTakeInput()) return false;
    fireMouse(mouseMove_, button, shift, x, y);
    return true;
}

bool Control::mouseUp(int button, int shift, double x, double y)
{
    if (!canTakeInput()) return false;
    fireMouse(mouseUp_, button, shift, x, y);
    return true;
}

QPointF Control::mousePosition(QPointF pixel) const { return pixel * twipsPerPixel; }

void Control::pixelAt(double x, double y, double& pixelX, double& pixelY) const
{
    pixelX = x / twipsPerPixel;
    pixelY = y / twipsPerPixel;
}

void Control::followPointerTo(double pixelX, double pixelY)
{
    if (!mouseMove_) return;
    if (pointerKnown_ && pointerX_ == pixelX && pointerY_ == pixelY) return;
    pointerKnown_ = true;
    pointerX_ = pixelX;
    pointerY_ = pixelY;
    const QPointF at = mousePosition(QPointF(pixelX, pixelY));
    fireMouse(mouseMove_, 0, 0, at.x(), at.y());
}

bool Control::keyPressed(std::int16_t& keyAscii)
{
    if (keyPress_) dispatch(keyPress_.operation, [&] { keyPress_.call(keyAscii); });
    return keyAscii != 0;
}

bool Control::handleEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A disabled control, or one in a disabled container, takes no mouse input: none of its
        // handlers runs. The window system keeps the click on a disabled button and hands any
        // other on to the control's container.
        if (widget() && !widget()->isEnabled()) {
            pressedInside_ = false;
            return false;
        }
        break;
    default: break;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressedInside_ = true;
        // The handlers that track the pointer know where the press happens before it is
        // reported, as a pointer's move there would have told them: a window system reports no
        // move to a control that appeared or changed under a resting pointer.
        followPointerTo(mouse->position().x(), mouse->position().y());
        const QPointF at = mousePosition(mouse->position());
        fireMouse(mouseDown_, mouseButtonsOf(*mouse), shiftStateOf(*mouse), at.x(), at.y());
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pointerKnown_ = true;
        pointerX_ = mouse->position().x();
        pointerY_ = mouse->position().y();
        const QPointF at = mousePosition(mouse->position());
        fireMouse(mouseMove_, mouseButtonsOf(*mouse), shiftStateOf(*mouse), at.x(), at.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mousePosition(mouse->position());
        fireMouse(mouseUp_, mouseButtonsOf(*mouse), shiftStateOf(*mouse), at.x(), at.y());
        const bool inside = widget() && widget()->rect().contains(mouse->position().toPoint());
        // Buttons click by the left button alone; every other control by the left or the right
        // one (the number line's right click erases an end).
        const bool clickingButton = mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton;
        const bool clicked = !clicksByItself() && pressedInside_ && inside && clickingButton;
        pressedInside_ = false;
        if (clicked) fireClick();
        return false;
    }
    case QEvent::Leave:
    case QEvent::Hide:
        pointerKnown_ = false;
        return false;
    case QEvent::MouseButtonDblClick:
        if (dblClick_) dispatch(dblClick_.operation, dblClick_.call);
        return false;
    case QEvent::FocusIn:
        focusWithWindow_ = static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
        focusWithPress_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        if (gotFocus_) dispatch(gotFocus_.operation, gotFocus_.call);
        return false;
    case QEvent::FocusOut:
        focusLost();
        if (lostFocus_) dispatch(lostFocus_.operation, lostFocus_.call);
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        std::int16_t code = keyCodeOf(*key);
        if (keyDown_) dispatch(keyDown_.operation, [&] { keyDown_.call(code, shiftStateOf(*key)); });
        std::int16_t ascii = keyAsciiOf(*key);
        if (ascii != 0 && !keyPressed(ascii)) return true;
        return false;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        std::int16_t code = keyCodeOf(*key);
        if (keyUp_) dispatch(keyUp_.operation, [&] { keyUp_.call(code, shiftStateOf(*key)); });
        return false;
    }
    default: return false;
    }
}

}  // namespace vovevez::platform
