#include "platform/form.h"

#include <QApplication>
#include <QWidget>
#include <QBitmap>
#include <QPixmap>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/encoding.h"
#include "platform/handlers.h"
#include "platform/picture_box.h"
#include "platform/surface_paint.h"

namespace vovevez::platform {

namespace {

// Frame of a window that has one: borders and title bar, in twips.
constexpr double framedWidth = 120;
constexpr double framedHeight = 465;

Form* active = nullptr;

// True while every window is being unloaded: a window hidden meanwhile makes no other one active,
// so that no window's activation handler runs while the program or a test ends.
bool unloadingAll = false;

// Forms in the order they were last activated, the latest at the back.
std::vector<Form*>& activationOrder()
{
    static std::vector<Form*> order;
    return order;
}

// Forms from the back to the front, as they were shown and brought forward or sent back.
std::vector<Form*>& stackingOrder()
{
    static std::vector<Form*> order;
    return order;
}

void moveInStacking(Form* form, bool toFront)
{
    auto& order = stackingOrder();
    order.erase(std::remove(order.begin(), order.end(), form), order.end());
    if (toFront) order.push_back(form);
    else order.insert(order.begin(), form);
}

std::vector<FormHandleBase*>& handles()
{
    static std::vector<FormHandleBase*> all;
    return all;
}

std::vector<std::unique_ptr<Form>>& graveyard()
{
    static std::vector<std::unique_ptr<Form>> buried;
    return buried;
}

// Handlers of any window running now (nested ones count each).
int handlersRunning = 0;

// Destroys the unloaded windows that none of their own handlers keeps. Unless `evenUnderHandlers`,
// nothing is destroyed while any window's handler runs: that handler may have been called from
// inside the window system's own delivery of an event (an activation goes to every widget of the
// window that was active and of the one that becomes active, one after the other), which would
// go on to a window deleted under it.
void collectGraveyard(bool evenUnderHandlers = false)
{
    if (handlersRunning > 0 && !evenUnderHandlers) return;
    auto& buried = graveyard();
    std::vector<std::unique_ptr<Form>> idle;
    for (auto it = buried.begin(); it != buried.end();) {
        if ((*it)->busy()) {
            ++it;
        } else {
            idle.push_back(std::move(*it));
            it = buried.erase(it);
        }
    }
    idle.clear();
}

Form* formOfWidget(QObject* object);
Form* formOfWindowHandle(QObject* object);

// Input to a window goes through here first: a disabled window takes none, and a window with key
// preview sees each key before the control that has the focus.
class InputGate : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride: break;
        default: return false;
        }
        Form* form = formOfWidget(watched);
        // The window-system window of a form gets the pointer and the keys before its widgets do,
        // and a press there moves the keyboard's focus to the control under the pointer before
        // any widget sees the press: a disabled form's input stops at its window, so that a click
        // on it changes nothing, the focus included.
        if (!form) {
            const Form* owner = formOfWindowHandle(watched);
            return owner && !owner->isEnabled();
        }
        if (!form->isEnabled()) return true;
        if (!form->keyPreview()) return false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        // A key event travels up to the parents of its receiver; the window sees it once, at the
        // receiver (the widget with the focus, or the window itself).
        QWidget* window = form->window();
        QWidget* receiver = window->focusWidget() ? window->focusWidget() : window;
        if (watched != receiver) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        std::int16_t code = keyCodeOf(*key);
        if (event->type() == QEvent::KeyRelease) {
            form->dispatchKeyUp(code, shiftStateOf(*key));
            return false;
        }
        form->dispatchKeyDown(code, shiftStateOf(*key));
        std::int16_t ascii = keyAsciiOf(*key);
        if (ascii == 0) return false;
        form->dispatchKeyPress(ascii);
        return ascii == 0;
    }
};

void installInputGate()
{
    static InputGate* gate = nullptr;
    if (gate || !QCoreApplication::instance()) return;
    gate = new InputGate;
    gate->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gate);
    // Windows are unloaded while the application object still exists.
    qAddPostRoutine(&unloadAllForms);
}

}  // namespace

// The window-system window of a form: paints the form's drawing under its controls and passes
// the window's own events on.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form) : form_(form) { setAttribute(Qt::WA_OpaquePaintEvent); }
    Form& form() const { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        paintSurface(painter, event->region(), form_.shownImage(), QPoint(0, 0), toQColor(form_.BackColor));
    }
    // The window takes the focus a control gives up, and gives it to the next control clicked;
    // nothing it paints shows whether it has the focus, so, unlike a plain widget, it is not
    // repainted whole each time.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void closeEvent(QCloseEvent* event) override
    {
        // Closing by the window's frame unloads the window, which may refuse.
        event->ignore();
        QTimer::singleShot(0, this, [this] {
            if (form_.unloader_) form_.unloader_();
            else form_.Hide();
        });
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_.isVisible()) {
            if (form_.isEnabled() && form_.takesActivation()) form_.noteActivated();
            else form_.refuseActivation();
        }
        QWidget::changeEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        const double clientWidth = twipsFromPixels(width());
        const double clientHeight = twipsFromPixels(height());
        if (std::abs(clientWidth - form_.clientWidth()) >= twipsPerPixel ||
            std::abs(clientHeight - form_.clientHeight()) >= twipsPerPixel) {
            form_.width_ = clientWidth + form_.frameWidth();
            form_.height_ = clientHeight + form_.frameHeight();
            form_.resizeSurface(clientWidth, clientHeight);
            form_.runFormHandler("Form_Resize", [this] { form_.Form_Resize(); });
        }
    }
    void mousePressEvent(QMouseEvent* event) override { mouse(event, &Form::Form_MouseDown, "Form_MouseDown"); }
    void mouseMoveEvent(QMouseEvent* event) override { mouse(event, &Form::Form_MouseMove, "Form_MouseMove"); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        mouse(event, &Form::Form_MouseUp, "Form_MouseUp");
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            form_.runFormHandler("Form_Click", [this] { form_.Form_Click(); });
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (form_.keyPreview()) return;
        std::int16_t code = keyCodeOf(*event);
        form_.dispatchKeyDown(code, shiftStateOf(*event));
        std::int16_t ascii = keyAsciiOf(*event);
        if (ascii != 0) form_.dispatchKeyPress(ascii);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (form_.keyPreview()) return;
        std::int16_t code = keyCodeOf(*event);
        form_.dispatchKeyUp(code, shiftStateOf(*event));
    }

private:
    using MouseMember = void (Form::*)(int, int, double, double);
    void mouse(QMouseEvent* event, MouseMember member, const char* operation)
    {
        const int button = mouseButtonsOf(*event);
        const int shift = shiftStateOf(*event);
        const double x = form_.scaleXFromPixel(event->position().x());
        const double y = form_.scaleYFromPixel(event->position().y());
        form_.runFormHandler(operation, [&] { (form_.*member)(button, shift, x, y); });
    }

    Form& form_;
};

namespace {

// The shown form whose window-system window `object` is; nullptr for any other object.
Form* formOfWindowHandle(QObject* object)
{
    auto* handle = qobject_cast<QWindow*>(object);
    if (!handle) return nullptr;
    for (Form* form : stackingOrder()) {
        if (form->window()->windowHandle() == handle) return form;
    }
    return nullptr;
}

Form* formOfWidget(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    auto* window = dynamic_cast<FormWindow*>(widget->window());
    return window ? &window->form() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Form::Form(std::string name) : name_(std::move(name)), window_(std::make_unique<FormWindow>(*this))
{
    installInputGate();
    window_->setFocusPolicy(Qt::StrongFocus);
    applyFlags();
    applyGeometry();
}

Form::~Form()
{
    added_.clear();
    auto& order = activationOrder();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    auto& stacking = stackingOrder();
    stacking.erase(std::remove(stacking.begin(), stacking.end(), this), stacking.end());
    if (active == this) active = nullptr;
    window_->hide();
}

QWidget* Form::hostWidget() const { return window_.get(); }

QWidget* Form::window() const { return window_.get(); }

double Form::frameWidth() const { return frameless_ ? 0 : framedWidth; }

double Form::frameHeight() const { return frameless_ ? 0 : framedHeight; }

// The frame's borders are equally wide on the left, the right and the bottom; the rest of its
// height is the title bar.
double Form::clientScreenLeft() const { return left_ + frameWidth() / 2; }

double Form::clientScreenTop() const { return top_ + frameHeight() - frameWidth() / 2; }

void Form::applyGeometry()
{
    const double clientWidth = std::max(0.0, width_ - frameWidth());
    const double clientHeight = std::max(0.0, height_ - frameHeight());
    window_->move(pixelsFromTwips(left_), pixelsFromTwips(top_));
    window_->resize(std::max(1, pixelsFromTwips(clientWidth)), std::max(1, pixelsFromTwips(clientHeight)));
    resizeSurface(clientWidth, clientHeight);
    scheduleShapeUpdate();
}

void Form::applyFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    if (frameless_) flags |= Qt::FramelessWindowHint;
    if (stayOnTop_) flags |= Qt::WindowStaysOnTopHint;
    if (!takesActivation_) flags |= Qt::WindowDoesNotAcceptFocus;
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !takesActivation_);
    window_->setWindowFlags(flags);
    if (visible_) window_->show();
}

bool windowShapesSupported() { return !QGuiApplication::platformName().startsWith("wayland"); }

bool Form::setTransparentColor(std::optional<Color> key)
{
    const bool refused = key && !windowShapesSupported();
    transparentColor_ = refused ? std::nullopt : key;
    if (transparentColor_) {
        scheduleShapeUpdate();
    } else {
        shapePending_ = false;
        window_->clearMask();
    }
    return !refused;
}

// The shape follows the drawing; it is made again once the drawing of the moment is done.
void Form::scheduleShapeUpdate()
{
    if (!transparentColor_ || shapePending_) return;
    shapePending_ = true;
    QTimer::singleShot(0, window_.get(), [this] { updateShape(); });
}

void Form::updateShape()
{
    shapePending_ = false;
    // The offscreen platform of the tests shows nothing, so it has no shape to take.
    if (!transparentColor_ || QGuiApplication::platformName() == "offscreen") return;
    // The bitmap's set pixels are the ones that show: every pixel not in the transparent colour.
    const QBitmap shown = QPixmap::fromImage(image()).createMaskFromColor(toQColor(*transparentColor_), Qt::MaskInColor);
    const QRegion drawn(shown);
    // An empty mask would show the whole window; with nothing drawn it shows nothing.
    window_->setMask(drawn.isEmpty() ? QRegion(-1, -1, 1, 1) : drawn);
}

void Form::setLeft(double twips) { move(twips, top_, width_, height_); }
void Form::setTop(double twips) { move(left_, twips, width_, height_); }
void Form::setWidth(double twips) { move(left_, top_, twips, height_); }
void Form::setHeight(double twips) { move(left_, top_, width_, twips); }

void Form::move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Form::setClientSize(double width, double height) { move(left_, top_, width + frameWidth(), height + frameHeight()); }

void Form::setCaption(const std::string& caption)
{
    caption_ = caption;
    window_->setWindowTitle(fromCp1252(caption));
}

void Form::surfaceChanged(const QRect& dirty)
{
    if (!window_) return;
    if (dirty.isNull()) window_->update();
    else window_->update(dirty);
    scheduleShapeUpdate();
}

// ---------------------------------------------------------------------------------------------
// Showing, hiding and activation

void Form::Show()
{
    if (!visible_) {
        visible_ = true;
        window_->show();
    }
    moveInStacking(this, true);
    // The offscreen platform of the tests has no stacking of windows to change.
    if (QGuiApplication::platformName() != "offscreen") window_->raise();
    if (!takesActivation_) return;
    window_->activateWindow();
    noteActivated();
}

void Form::setZOrder(int position)
{
    if (!visible_) return;
    moveInStacking(this, position == 0);
    if (QGuiApplication::platformName() == "offscreen") return;
    if (position == 0)
        window_->raise();
    else
        window_->lower();
}

std::vector<Form*> shownFormsBackToFront()
{
    std::vector<Form*> shown;
    for (Form* form : stackingOrder()) {
        if (form->isVisible()) shown.push_back(form);
    }
    std::stable_partition(shown.begin(), shown.end(), [](const Form* form) { return !form->stayOnTop(); });
    return shown;
}

void Form::Hide()
{
    if (!visible_) return;
    visible_ = false;
    window_->hide();
    if (active != this) return;
    active = nullptr;
    if (unloadingAll) return;
    // The window that was active before this one becomes active again.
    const auto& order = activationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (*it != this && (*it)->isVisible()) {
            (*it)->window_->activateWindow();
            (*it)->noteActivated();
            break;
        }
    }
}

bool Form::isActive() const { return active == this; }

Form* activeForm() { return active; }

void Form::noteActivated()
{
    if (active == this) return;
    active = this;
    auto& order = activationOrder();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    order.push_back(this);
    runFormHandler("Form_Activate", [this] { Form_Activate(); });
}

void Form::setEnabled(bool enabled) { enabled_ = enabled; }

void Form::refuseActivation()
{
    Form* holder = active;
    if (holder == this || (holder && !holder->isVisible())) holder = nullptr;
    const auto& order = activationOrder();
    for (auto it = order.rbegin(); !holder && it != order.rend(); ++it) {
        if (*it != this && (*it)->isVisible() && (*it)->isEnabled() && (*it)->takesActivation()) holder = *it;
    }
    if (!holder) return;
    // After the window system has finished activating this window.
    QPointer<QWidget> window = holder->window_.get();
    QTimer::singleShot(0, window, [window] {
        if (window && window->isVisible()) window->activateWindow();
    });
}

void Form::setStayOnTop(bool onTop)
{
    stayOnTop_ = onTop;
    applyFlags();
}

void Form::setTakesActivation(bool takes)
{
    takesActivation_ = takes;
    applyFlags();
}

void Form::setFrameless(bool frameless)
{
    // The client area keeps its size; the outer size follows the frame.
    const double clientW = clientWidth();
    const double clientH = clientHeight();
    frameless_ = frameless;
    applyFlags();
    setClientSize(clientW, clientH);
}

// ---------------------------------------------------------------------------------------------
// Loading and unloading

void Form::load() { runFormHandler("Form_Load", [this] { Form_Load(); }); }

bool Form::queryUnload()
{
    int cancel = 0;
    runFormHandler("Form_Unload", [&] { Form_Unload(cancel); });
    if (cancel != 0) return false;
    Hide();
    return true;
}

void Form::runFormHandler(const std::string& operation, const std::function<void()>& call)
{
    ++busy_;
    ++handlersRunning;
    runHandler(name_, operation, call);
    --busy_;
    if (--handlersRunning == 0 && !graveyard().empty()) {
        // Destroy unloaded windows from the event loop, never under a handler still on the stack.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { collectGraveyard(); });
    }
}

void buryForm(std::unique_ptr<Form> form)
{
    graveyard().push_back(std::move(form));
    collectGraveyard();
}

FormHandleBase::FormHandleBase() { handles().push_back(this); }

FormHandleBase::~FormHandleBase()
{
    auto& all = handles();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void FormHandleBase::noteLoaded()
{
    static unsigned long long loads = 0;
    loadOrder_ = ++loads;
}

void unloadAllForms()
{
    // A window whose unload handler refuses stays loaded; each is asked once. Unload handlers
    // that keep loading each other again end after a few rounds instead of never.
    std::vector<FormHandleBase*> refused;
    const bool nested = std::exchange(unloadingAll, true);
    for (std::size_t round = 0; round < 4 * handles().size(); ++round) {
        FormHandleBase* last = nullptr;
        for (FormHandleBase* handle : handles()) {
            if (!handle->isLoaded() || std::find(refused.begin(), refused.end(), handle) != refused.end()) continue;
            if (!last || handle->loadOrder() > last->loadOrder()) last = handle;
        }
        if (!last) break;
        last->unload();
        if (last->isLoaded()) refused.push_back(last);
    }
    unloadingAll = nested;
    collectGraveyard(true);
}

// ---------------------------------------------------------------------------------------------
// Controls and input

void Form::registerControl(Control* control) { controls_.push_back(control); }

void Form::unregisterControl(Control* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

namespace {

// True when the control's full name (its name, with "(index)" after it in a control array) is
// `fullName`; the full name is only built for an array member whose name starts it.
bool hasFullName(const Control& control, const std::string& fullName)
{
    const std::string& name = control.name();
    if (control.index() < 0) return name == fullName;
    return fullName.size() > name.size() && fullName.compare(0, name.size(), name) == 0 && control.fullName() == fullName;
}

}  // namespace

Control* Form::findControl(const std::string& fullName) const
{
    for (Control* control : controls_) {
        if (hasFullName(*control, fullName)) return control;
    }
    return nullptr;
}

std::vector<std::string> Form::controlNames() const
{
    std::vector<std::string> names;
    for (const Control* control : controls_) names.push_back(control->fullName());
    return names;
}

void Form::setTabOrder(const std::vector<Control*>& controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1]->widget(), controls[i]->widget());
}

PictureBox& Form::addPictureBox(const std::string& name)
{
    if (findControl(name)) raiseError(727, "There is already a control with the name '" + name + "'");
    added_.push_back(std::make_unique<PictureBox>(*this, name));
    return *added_.back();
}

void Form::removeControl(const std::string& name)
{
    const auto it = std::find_if(added_.begin(), added_.end(), [&](const auto& box) { return hasFullName(*box, name); });
    if (it == added_.end()) raiseError(730, "Control '" + name + "' not found");
    added_.erase(it);
}

void Form::dispatchKeyPress(std::int16_t& keyAscii)
{
    runFormHandler("Form_KeyPress", [&] { Form_KeyPress(keyAscii); });
}

void Form::dispatchKeyDown(std::int16_t& keyCode, int shift)
{
    runFormHandler("Form_KeyDown", [&] { Form_KeyDown(keyCode, shift); });
}

void Form::dispatchKeyUp(std::int16_t& keyCode, int shift)
{
    runFormHandler("Form_KeyUp", [&] { Form_KeyUp(keyCode, shift); });
}

bool Form::click()
{
    if (!visible_ || !enabled_) return false;
    runFormHandler("Form_Click", [this] { Form_Click(); });
    return true;
}

bool Form::pressKey(std::int16_t keyAscii)
{
    if (!visible_ || !enabled_) return false;
    Qt::Key key = Qt::Key_unknown;
    QString text;
    switch (keyAscii) {
    case keyBack: key = Qt::Key_Backspace; break;
    case keyReturn: key = Qt::Key_Return; text = "\r"; break;
    case keyEscape: key = Qt::Key_Escape; break;
    case keyTab: key = Qt::Key_Tab; break;
    default: {
        text = fromCp1252(std::string(1, static_cast<char>(keyAscii)));
        const QChar upper = text.at(0).toUpper();
        if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') || upper == ' ') key = static_cast<Qt::Key>(upper.unicode());
    }
    }
    QWidget* target = window_->focusWidget() ? window_->focusWidget() : window_.get();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    return true;
}

}  // namespace vovevez::platform
