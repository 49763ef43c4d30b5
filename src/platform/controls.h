// The ordinary controls of a window: label, command button, text box, frame, option button,
// check box, list box, combo box and slider. Each is created on a container under its name (and
// an index inside a control array) and starts at the design defaults of its kind; the window's
// constructor then places it and sets its look. Captions and texts are Windows-1252 bytes; a
// control whose font is "symbol" or "wingdings" shows its caption through the glyph table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QComboBox;
class QSlider;
class QAbstractButton;
class QString;

namespace vovevez::platform {

struct CaptionLayout;

// A control that shows a caption. A caption that does not fit the control at the design font is
// drawn at the largest smaller size that fits (caption_fit.h); the control keeps its design font.
class CaptionedControl : public Control {
public:
    ~CaptionedControl() override;
    std::string caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // The caption as shown, its text area and layout, and the font it is drawn in.
    QString shownCaption() const;
    virtual CaptionLayout captionLayout() const = 0;
    QFont captionFont() const;

protected:
    CaptionedControl(Container& parent, std::string name, int index, QWidget* widget);
    void applyLook() override;
    void geometryChanged() override { fitCaption(); }
    virtual void showCaption() = 0;
    // Chooses the caption's font for the text and the area, and hands it to the widget; with the
    // text, font and area it was last fitted for, it keeps the font it has.
    void fitCaption();
    virtual void useCaptionFont() = 0;
    // The font the caption is drawn in.
    const QFont& fittedFont() const;
    std::string caption_;

private:
    // The fitted font and what it was fitted for.
    struct Fitting;
    std::unique_ptr<Fitting> fitting_;
};

class Label : public CaptionedControl {
public:
    Label(Container& parent, std::string name, int index = -1);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // A transparent label shows its container through it.
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    bool wordWrap() const;
    void setWordWrap(bool wrap);

    CaptionLayout captionLayout() const override;

private:
    void applyLook() override;
    void showCaption() override;
    void useCaptionFont() override;
    QLabel* label() const;
    Alignment alignment_ = Alignment::Left;
    bool transparent_ = false;
};

class CommandButton : public CaptionedControl {
public:
    CommandButton(Container& parent, std::string name, int index = -1);
    // A graphical button shows its own back colour; a standard one has the system's look.
    bool graphical() const { return graphical_; }
    void setGraphical(bool graphical);
    bool flat() const { return flat_; }
    void setFlat(bool flat);
    CaptionLayout captionLayout() const override;

private:
    void applyLook() override;
    void showCaption() override;
    void useCaptionFont() override;
    bool clicksByItself() const override { return true; }
    bool graphical_ = false;
    bool flat_ = false;
};

class TextBox : public Control {
public:
    TextBox(Container& parent, std::string name, int index = -1);
    ~TextBox() override;

    std::string text() const;
    void setText(const std::string& text);
    // The mask character; empty shows the text. A masked text never appears in a failure report.
    std::string passwordChar() const { return passwordChar_; }
    void setPasswordChar(const std::string& mask);
    int maxLength() const;
    void setMaxLength(int length);
    bool locked() const;
    void setLocked(bool locked);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // Selection, counted in characters from 0.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    std::string selText() const;
    void setSelText(const std::string& text);

    // Change: after every change of the text, also by code. Validate: before the focus leaves
    // the box; setting `cancel` keeps the focus in it.
    void onChange(std::string operation, std::function<void()> handler);
    void onValidate(std::string operation, std::function<void(bool& cancel)> handler);
    // Runs the validation as the focus leaving would; false when the handler cancelled.
    bool validate();

private:
    void applyLook() override;
    bool keyPressed(std::int16_t& keyAscii) override;
    void focusLost() override;
    QLineEdit* edit() const;
    std::string passwordChar_;
    Alignment alignment_ = Alignment::Left;
    NamedHandler<std::function<void()>> change_;
    NamedHandler<std::function<void(bool&)>> validate_;
    bool validating_ = false;
};

// A text box of several lines with both scroll bars: the text wraps only at its line breaks, and
// the scroll bars appear when the text outgrows the box; with word wrap on, it wraps at the box's
// width and has only the vertical bar. Its text keeps the line breaks typed (CR LF in the text it
// gives; bare CR or LF in a text set show as line breaks too).
class MultiLineTextBox : public Control {
public:
    MultiLineTextBox(Container& parent, std::string name, int index = -1);

    std::string text() const;
    void setText(const std::string& text);
    bool locked() const;
    void setLocked(bool locked);
    void setWordWrap(bool wrap);

private:
    QPlainTextEdit* edit() const;
};

class Frame : public CaptionedControl, public Container {
public:
    Frame(Container& parent, std::string name, int index = -1);
    QWidget* hostWidget() const override { return widget(); }
    Form& form() override { return Control::form(); }
    CaptionLayout captionLayout() const override;

private:
    void showCaption() override;
    void useCaptionFont() override;
};

class OptionButton : public CaptionedControl {
public:
    OptionButton(Container& parent, std::string name, int index = -1);
    bool value() const;
    void setValue(bool selected);
    CaptionLayout captionLayout() const override;

private:
    void showCaption() override;
    void useCaptionFont() override;
    void clickState() override { setValue(true); }
    bool clicksByItself() const override { return true; }
};

inline constexpr int unchecked = 0;
inline constexpr int checked = 1;
inline constexpr int grayed = 2;

class CheckBox : public CaptionedControl {
public:
    CheckBox(Container& parent, std::string name, int index = -1);
    int value() const;
    void setValue(int value);
    CaptionLayout captionLayout() const override;

private:
    void showCaption() override;
    void useCaptionFont() override;
    void clickState() override { setValue(value() == checked ? unchecked : checked); }
    bool clicksByItself() const override { return true; }
};

// A list of texts, one of them current (-1 for none). The click handler runs when the current
// item changes, also by code.
class ListBox : public Control {
public:
    ListBox(Container& parent, std::string name, int index = -1);
    // Adds at the end, or before `position`.
    void addItem(const std::string& text, int position = -1);
    void removeItem(int position);
    void clear();
    int listCount() const;
    std::string list(int position) const;
    void setList(int position, const std::string& text);
    int listIndex() const;
    void setListIndex(int position);
    // The current item's text, "" when none.
    std::string text() const;

private:
    void applyLook() override;
    bool clicksByItself() const override { return true; }
    QListWidget* listWidget() const;
    void checkPosition(int position) const;
    std::vector<std::string> itemTexts_;
};

// A text box with a list under it: the text can be typed (unless it is a drop-down list) or
// chosen from the list.
class ComboBox : public Control {
public:
    ComboBox(Container& parent, std::string name, int index = -1);
    void setDropDownList(bool listOnly);
    void addItem(const std::string& text, int position = -1);
    void removeItem(int position);
    void clear();
    int listCount() const;
    std::string list(int position) const;
    int listIndex() const;
    void setListIndex(int position);
    std::string text() const;
    void setText(const std::string& text);
    void onChange(std::string operation, std::function<void()> handler);

private:
    void applyLook() override;
    bool clicksByItself() const override { return true; }
    QComboBox* combo() const;
    void checkPosition(int position) const;
    NamedHandler<std::function<void()>> change_;
};

class Slider : public Control {
public:
    Slider(Container& parent, std::string name, int index = -1);
    int min() const;
    int max() const;
    void setRange(int min, int max);
    int value() const;
    void setValue(int value);
    int smallChange() const;
    void setSmallChange(int step);
    int largeChange() const;
    void setLargeChange(int step);
    // Change: after the value changed, also by code. Scroll: while the thumb is dragged.
    void onChange(std::string operation, std::function<void()> handler);
    void onScroll(std::string operation, std::function<void()> handler);

private:
    QSlider* slider() const;
    NamedHandler<std::function<void()>> change_, scroll_;
};

}  // namespace vovevez::platform
