// The base of every control on a window: a name (and an index inside a control array), geometry
// in twips relative to its container, visibility, enabling, stacking, focus, colours, font, and
// the events that reach the window's handlers through runHandler. Properties read and write
// through Qt-style accessors, so one statement of the tutor's logic stays one line:
// LF->SeeSOLUTION.setCaption("&See Next Step"), LF->pbox.setLeft(600).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/font_setting.h"
#include "platform/keys.h"
#include "platform/runtime.h"
#include "platform/units.h"

class QEvent;
class QPointF;
class QWidget;

namespace vovevez::platform {

class Form;
class ControlEvents;

// Cuts a control placed on a frame at the frame's border (nothing for other containers).
void clipToFrame(QWidget& child);

// What holds controls: a form, a frame or a picture box.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* hostWidget() const = 0;
    virtual Form& form() = 0;
};

using ClickHandler = std::function<void()>;
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
using KeyPressHandler = std::function<void(std::int16_t& keyAscii)>;
using KeyHandler = std::function<void(std::int16_t& keyCode, int shift)>;

// A handler and the operation name that its failure report shows.
template <typename F>
struct NamedHandler {
    std::string operation;
    F call;
    explicit operator bool() const { return static_cast<bool>(call); }
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    // Position in a control array, -1 for a single control.
    int index() const { return index_; }
    // "name" or "name(index)".
    std::string fullName() const;
    Form& form() const { return form_; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    // The control's top left corner in its window's client area, in twips: its own place plus
    // the places of the frames and pictures that hold it.
    double formLeft() const;
    double formTop() const;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // 0 brings the control to the front of its container, 1 sends it to the back.
    void setZOrder(int position = 0);
    void setFocus();
    bool hasFocus() const;
    // True while the focus the control last received came back with its window becoming active
    // again (not from a click, a key or the code): focus actions use it to run only once.
    bool focusReturnedWithWindow() const { return focusWithWindow_; }
    // True while the focus the control last received came with a mouse button pressed on it: the
    // click that the release makes follows.
    bool focusCameWithPress() const { return focusWithPress_; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);

    virtual Color backColor() const { return backColor_; }
    virtual void setBackColor(Color color);
    virtual Color foreColor() const { return foreColor_; }
    virtual void setForeColor(Color color);
    virtual FontSetting font() const { return font_; }
    virtual void setFont(const FontSetting& font);
    std::string fontName() const { return font().name; }
    double fontSize() const { return font().size; }
    bool fontBold() const { return font().bold; }
    bool fontItalic() const { return font().italic; }
    bool fontUnderline() const { return font().underline; }
    bool fontStrikethru() const { return font().strikethru; }
    void setFontName(const std::string& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFontUnderline(bool underline);
    void setFontStrikethru(bool strikethru);

    // Handlers, each under the operation name its failure report shows.
    void onClick(std::string operation, ClickHandler handler);
    void onDblClick(std::string operation, ClickHandler handler);
    void onGotFocus(std::string operation, ClickHandler handler);
    void onLostFocus(std::string operation, ClickHandler handler);
    void onMouseDown(std::string operation, MouseHandler handler);
    void onMouseMove(std::string operation, MouseHandler handler);
    void onMouseUp(std::string operation, MouseHandler handler);
    void onKeyPress(std::string operation, KeyPressHandler handler);
    void onKeyDown(std::string operation, KeyHandler handler);
    void onKeyUp(std::string operation, KeyHandler handler);

    // The user's actions, for tests and the sweep. They are ignored (false) while the control
    // cannot take input: hidden, disabled, or on a hidden or disabled container or window.
    bool click();
    // The click as an event that the event loop delivers later (what ends a wait).
    void postClick();
    bool mouseDown(int button, int shift, double x, double y);
    bool mouseMove(int button, int shift, double x, double y);
    bool mouseUp(int button, int shift, double x, double y);
    bool canTakeInput() const;
    // The widget pixel at a position in the units the mouse handlers receive: where a pointer
    // stands over the control for them to receive that position.
    virtual void pixelAt(double x, double y, double& pixelX, double& pixelY) const;
    // Runs the click handler as a call from the code does: whatever the control's state, and
    // without changing it.
    void runClickHandler() { fireClick(); }

    // The control's window-system widget; null once the window system destroyed it.
    QWidget* widget() const;

protected:
    // `widget` becomes the control's window-system widget; the control deletes it.
    Control(Container& parent, std::string name, int index, QWidget* widget);

    // Runs a handler through runHandler under this window's name.
    void dispatch(const std::string& operation, const std::function<void()>& call);
    void fireClick();
    void fireMouse(const NamedHandler<MouseHandler>& handler, int button, int shift, double x, double y);
    // Colours and font into the widget; controls with their own look override it.
    virtual void applyLook();
    // What a click does to the control's state before its handler runs (a check box toggles).
    virtual void clickState() {}
    // Mouse position of a widget pixel in the units the handlers receive (twips of the control;
    // a picture box uses its scale).
    virtual QPointF mousePosition(QPointF pixel) const;
    // True when the widget reports clicks itself (buttons); others click on mouse release.
    virtual bool clicksByItself() const { return false; }
    // Key events: false to swallow the key.
    virtual bool keyPressed(std::int16_t& keyAscii);
    virtual void focusLost() {}
    // After every change of position or size.
    virtual void geometryChanged() {}

    Color backColor_ = sysButtonFace;
    Color foreColor_ = sysButtonText;
    FontSetting font_;

private:
    friend class ControlEvents;
    bool handleEvent(QEvent* event);
    // Before a press: the pointer's move to the press's place, unless the move handler last heard
    // of the pointer there.
    void followPointerTo(double pixelX, double pixelY);
    void applyGeometry();
    void releaseFocusToWindow();

    Container& parent_;
    Form& form_;
    std::string name_;
    int index_;
    // The widget, watched so that a widget destroyed with its window reads as null.
    struct WidgetRef;
    std::unique_ptr<WidgetRef> widget_;
    ControlEvents* events_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_ = true;
    bool pressedInside_ = false;
    bool focusWithWindow_ = false;
    bool focusWithPress_ = false;
    // Where the move handler last heard the pointer was, in widget pixels; forgotten when the
    // pointer leaves the control or the control hides.
    // True once applyLook has made the widget's look from the colours and font.
    bool lookApplied_ = false;
    bool pointerKnown_ = false;
    double pointerX_ = 0, pointerY_ = 0;

    NamedHandler<ClickHandler> click_, dblClick_, gotFocus_, lostFocus_;
    NamedHandler<MouseHandler> mouseDown_, mouseMove_, mouseUp_;
    NamedHandler<KeyPressHandler> keyPress_;
    NamedHandler<KeyHandler> keyDown_, keyUp_;
};

// Controls of one kind under one name, reached by index: PicTYPE(3). An index that has no
// control is a run-time failure. Handlers set on the array receive the index and also apply to
// elements loaded later.
template <typename T>
class ControlArray {
public:
    ControlArray(Container& parent, std::string name, int first, int last) : parent_(parent), name_(std::move(name))
    {
        for (int i = first; i <= last; ++i) load(i);
    }

    T& operator()(int index) { return at(index); }
    T& operator[](int index) { return at(index); }
    bool exists(int index) const { return items_.count(index) != 0; }
    int count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    const std::string& name() const { return name_; }

    // A new element at run time; loading an index twice is a run-time failure.
    T& load(int index)
    {
        if (exists(index)) raiseError(360, "Object already loaded");
        auto item = std::make_unique<T>(parent_, name_, index);
        for (const auto& bind : binders_) bind(*item, index);
        T& ref = *item;
        items_.emplace(index, std::move(item));
        return ref;
    }
    void unload(int index)
    {
        if (!exists(index)) raiseError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
        items_.erase(index);
    }

    template <typename Fn>
    void forEach(Fn fn)
    {
        for (auto& [index, item] : items_) fn(*item);
    }

    void onClick(std::string operation, std::function<void(int index)> handler)
    {
        bind([operation, handler](T& item, int index) { item.onClick(operation, [handler, index] { handler(index); }); });
    }
    void onMouseDown(std::string operation, std::function<void(int index, int button, int shift, double x, double y)> handler)
    {
        bind([operation, handler](T& item, int index) {
            item.onMouseDown(operation, [handler, index](int b, int s, double x, double y) { handler(index, b, s, x, y); });
        });
    }
    void onMouseMove(std::string operation, std::function<void(int index, int button, int shift, double x, double y)> handler)
    {
        bind([operation, handler](T& item, int index) {
            item.onMouseMove(operation, [handler, index](int b, int s, double x, double y) { handler(index, b, s, x, y); });
        });
    }
    void onGotFocus(std::string operation, std::function<void(int index)> handler)
    {
        bind([operation, handler](T& item, int index) { item.onGotFocus(operation, [handler, index] { handler(index); }); });
    }
    void onKeyPress(std::string operation, std::function<void(int index, std::int16_t& keyAscii)> handler)
    {
        bind([operation, handler](T& item, int index) {
            item.onKeyPress(operation, [handler, index](std::int16_t& key) { handler(index, key); });
        });
    }

private:
    T& at(int index)
    {
        const auto it = items_.find(index);
        if (it == items_.end()) raiseError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
        return *it->second;
    }
    void bind(std::function<void(T&, int)> binder)
    {
        for (auto& [index, item] : items_) binder(*item, index);
        binders_.push_back(std::move(binder));
    }

    Container& parent_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> items_;
    std::vector<std::function<void(T&, int)>> binders_;
};

}  // namespace vovevez::platform
