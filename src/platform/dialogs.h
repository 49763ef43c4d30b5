// Modal dialogs: the message box and the input box. Both go through one seam: normally they show
// a real dialog and wait for the user; when a script is running (every test), a reply queued in
// advance answers them, every dialog shown is recorded, and a dialog that nothing was queued for
// is reported as unexpected and answered at once instead of waiting.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vovevez::platform {

// Buttons, icon and default button of a message box; combine one of each with |.
enum class MsgStyle : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
constexpr MsgStyle operator|(MsgStyle a, MsgStyle b) { return static_cast<MsgStyle>(static_cast<int>(a) | static_cast<int>(b)); }

// The button that closed a message box, by its code.
enum class MsgReply : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Shows `prompt` with the buttons and icon of `style`; an empty title shows the program's name.
MsgReply MsgBox(const std::string& prompt, MsgStyle style = MsgStyle::OKOnly, const std::string& title = "");
// Asks for a line of text; Cancel gives "".
std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& defaultText = "");

struct ShownDialog {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    std::string prompt;
    std::string title;
    MsgStyle style = MsgStyle::OKOnly;
    std::string defaultText;
};

// The scripted side of the seam.
class DialogScript {
public:
    // From now on dialogs are answered from the queue; `onUnexpected` hears of every dialog that
    // found no fitting reply (a test fails there). Returns the handler it replaces.
    static std::function<void(const ShownDialog&)> start(std::function<void(const ShownDialog&)> onUnexpected);
    static void stop();
    static bool running();

    static void queueReply(MsgReply reply);
    static void queueInput(const std::string& text);
    static void queueInputCancel();
    // Replies queued and not yet used.
    static std::size_t pending();
    // Every dialog shown since the last clear, in order.
    static const std::vector<ShownDialog>& shown();
    // Empties the queue and the record.
    static void clear();
};

}  // namespace vovevez::platform
