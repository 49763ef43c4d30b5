// Windows. Each window of the tutor is a class derived from Form, with its controls as members
// placed in the constructor at their design positions in twips, and its handlers as member
// functions with the system's names. Every window exists at most once and is reached by name
// through a FormHandle, which creates (loads) it on first use: LF->pbox, LF.isLoaded(),
// LF.unload(). A form's own client area is a drawing surface with the same operations as a
// picture box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/surface.h"

class QWidget;

namespace vovevez::platform {

class FormWindow;
class PictureBox;

class Form : public Container, public DrawingSurface {
public:
    // `name` is the window's system name ("LF", "BIGpbox"); failure reports show it.
    explicit Form(std::string name);
    ~Form() override;

    const std::string& name() const { return name_; }
    QWidget* hostWidget() const override;
    Form& form() override { return *this; }
    QWidget* window() const;

    // Place on the screen and outer size, in twips. The client area (the drawing surface, where
    // controls sit) is the outer size less the frame, which a frameless window does not have.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top, double width, double height);
    void setClientSize(double width, double height);
    double clientWidth() const { return surfaceWidthTwips(); }
    double clientHeight() const { return surfaceHeightTwips(); }
    // The client area's top left corner on the screen, in twips: the window's place plus its
    // frame's left border and title bar, which a frameless window does not have.
    double clientScreenLeft() const;
    double clientScreenTop() const;

    std::string caption() const { return caption_; }
    void setCaption(const std::string& caption);

    // Shows the window without blocking and makes it the active window (its activation handler
    // runs when it was not active); a window that takes no activation shows without it.
    void Show();
    void Hide();
    bool isVisible() const { return visible_; }
    // 0 brings the window in front of the program's other windows, 1 sends it behind them.
    void setZOrder(int position = 0);
    // A disabled window stays as it looks but takes no input.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setStayOnTop(bool onTop);
    bool stayOnTop() const { return stayOnTop_; }
    void setFrameless(bool frameless);
    bool frameless() const { return frameless_; }
    // A window that takes no activation (a display floating over another window) never becomes
    // the active window and never takes the keyboard focus: the window under it keeps both.
    void setTakesActivation(bool takes);
    bool takesActivation() const { return takesActivation_; }
    // Colour-key transparency: the pixels of the window's drawing in this colour are see-through
    // and let clicks through, so only what is drawn in other colours shows. Returns false, and
    // leaves the window opaque, where the window system cannot shape windows. nullopt: opaque.
    bool setTransparentColor(std::optional<Color> key);
    std::optional<Color> transparentColor() const { return transparentColor_; }
    // With key preview the window's key handlers see every key before its controls do.
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    bool keyPreview() const { return keyPreview_; }
    bool isActive() const;

    // Controls by name: every control of the window registers here.
    Control* findControl(const std::string& fullName) const;
    std::vector<std::string> controlNames() const;
    // A picture box created at run time under `name`, with the window as its container; a name
    // already present is a run-time failure.
    PictureBox& addPictureBox(const std::string& name);
    // The order in which the Tab key walks the given controls, first to last.
    void setTabOrder(const std::vector<Control*>& controls);
    // Removes a control created at run time; a name that is missing is a run-time failure.
    void removeControl(const std::string& name);

    // The user's actions on the window itself, for tests (ignored while it takes no input).
    bool pressKey(std::int16_t keyAscii);
    bool click();

    // Runs one of this window's handlers through runHandler, keeping the window alive meanwhile.
    void runFormHandler(const std::string& operation, const std::function<void()>& call);

    // Used by the controls and the handles.
    void registerControl(Control* control);
    void unregisterControl(Control* control);
    void load();
    bool queryUnload();
    void setUnloader(std::function<void()> unloader) { unloader_ = std::move(unloader); }
    bool busy() const { return busy_ > 0; }
    void noteActivated();
    // A disabled window, and one that takes no activation, is never the active window: where the
    // window system activates it all the same (a click on it, its showing), the window that had
    // the activation gets it back, and this window's activation handler does not run.
    void refuseActivation();
    void dispatchKeyPress(std::int16_t& keyAscii);
    void dispatchKeyDown(std::int16_t& keyCode, int shift);
    void dispatchKeyUp(std::int16_t& keyCode, int shift);

protected:
    // The window's events; a window overrides the ones it handles.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Setting `cancel` to non-zero keeps the window loaded.
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Click() {}
    virtual void Form_KeyPress(std::int16_t& keyAscii) { (void)keyAscii; }
    virtual void Form_KeyDown(std::int16_t& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void Form_KeyUp(std::int16_t& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void Form_MouseDown(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_MouseMove(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_MouseUp(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_Resize() {}

    void surfaceChanged(const QRect& dirty) override;

private:
    friend class FormWindow;
    void applyGeometry();
    void applyFlags();
    void scheduleShapeUpdate();
    void updateShape();
    double frameWidth() const;
    double frameHeight() const;

    std::string name_;
    std::unique_ptr<FormWindow> window_;
    std::string caption_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    bool visible_ = false;
    bool enabled_ = true;
    bool stayOnTop_ = false;
    bool frameless_ = false;
    bool keyPreview_ = false;
    bool takesActivation_ = true;
    std::optional<Color> transparentColor_;
    bool shapePending_ = false;
    int busy_ = 0;
    std::vector<Control*> controls_;
    std::vector<std::unique_ptr<PictureBox>> added_;
    std::function<void()> unloader_;
};

// The last form that became active, nullptr when none is.
Form* activeForm();

// The shown windows from the back to the front: windows kept on top above the others, and
// among each group the one shown or brought to the front last nearest the front.
std::vector<Form*> shownFormsBackToFront();

// True where the window system can make parts of a window see-through (shaped windows).
bool windowShapesSupported();

// The global handle of one window: creates and loads it on first use.
class FormHandleBase {
public:
    FormHandleBase();
    virtual ~FormHandleBase();
    virtual bool isLoaded() const = 0;
    // Runs the window's unload handler; unless it cancels, hides the window and destroys it (at
    // once, or as soon as none of its handlers is running). The next use creates it anew.
    virtual void unload() = 0;
    // Rises with every window loaded: the window loaded last has the largest.
    unsigned long long loadOrder() const { return loadOrder_; }

protected:
    void noteLoaded();

private:
    unsigned long long loadOrder_ = 0;
};

// Unloads every loaded window, the last loaded first (at the end of the program and between
// tests), so that a side window's unload handler still finds the window it was opened from. A
// window that an unload handler loads again is unloaded in its turn: none is left loaded.
void unloadAllForms();

// Takes an unloaded window; it is destroyed as soon as none of its handlers is running.
void buryForm(std::unique_ptr<Form> form);

template <typename F>
class FormHandle : public FormHandleBase {
public:
    F* operator->() { return &get(); }
    F& operator*() { return get(); }
    F& get()
    {
        if (!instance_) {
            instance_ = std::make_unique<F>();
            noteLoaded();
            instance_->setUnloader([this] { unload(); });
            instance_->load();
        }
        return *instance_;
    }
    bool isLoaded() const override { return instance_ != nullptr; }
    void unload() override
    {
        if (!instance_ || !instance_->queryUnload()) return;
        instance_->setUnloader(nullptr);
        buryForm(std::unique_ptr<Form>(instance_.release()));
    }

private:
    std::unique_ptr<F> instance_;
};

}  // namespace vovevez::platform
