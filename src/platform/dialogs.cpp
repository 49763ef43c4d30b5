#include "platform/dialogs.h"

#include <utility>

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <variant>

#include "platform/encoding.h"
#include "platform/form.h"

namespace vovevez::platform {

namespace {

struct InputReply {
    std::optional<std::string> text;  // nullopt: Cancel
};
using Reply = std::variant<MsgReply, InputReply>;

struct Script {
    bool running = false;
    std::function<void(const ShownDialog&)> onUnexpected;
    std::deque<Reply> replies;
    std::vector<ShownDialog> shown;
};

Script& script()
{
    static Script s;
    return s;
}

// A dialog belongs to no window of the tutor, so when it closes no window takes the keyboard back
// by itself (a window manager may hand it on, or may not). The window that was active when the
// dialog opened is made active again once the handler that showed the dialog has gone on: unless
// that handler made another window of the tutor active meanwhile, which then keeps the keyboard.
class GivesTheKeyboardBack {
public:
    GivesTheKeyboardBack() : form_(activeForm()) {}
    ~GivesTheKeyboardBack()
    {
        Form* form = form_;
        if (!form) return;
        // The window's own widget carries the call, so a window destroyed meanwhile takes it along.
        QTimer::singleShot(0, form->window(), [form] {
            if (form == activeForm() && form->isVisible()) form->window()->activateWindow();
        });
    }
    GivesTheKeyboardBack(const GivesTheKeyboardBack&) = delete;
    GivesTheKeyboardBack& operator=(const GivesTheKeyboardBack&) = delete;

private:
    Form* form_;
};

int buttonsOf(MsgStyle style) { return static_cast<int>(style) & 7; }

// The answer a dialog gets when nobody expected it: the button that changes least.
MsgReply safeReply(MsgStyle style)
{
    switch (buttonsOf(style)) {
    case 1:
    case 3:
    case 5: return MsgReply::Cancel;
    case 2: return MsgReply::Abort;
    case 4: return MsgReply::No;
    default: return MsgReply::OK;
    }
}

// True when a box of this style has the button.
bool offers(MsgStyle style, MsgReply reply)
{
    switch (buttonsOf(style)) {
    case 1: return reply == MsgReply::OK || reply == MsgReply::Cancel;
    case 2: return reply == MsgReply::Abort || reply == MsgReply::Retry || reply == MsgReply::Ignore;
    case 3: return reply == MsgReply::Yes || reply == MsgReply::No || reply == MsgReply::Cancel;
    case 4: return reply == MsgReply::Yes || reply == MsgReply::No;
    case 5: return reply == MsgReply::Retry || reply == MsgReply::Cancel;
    default: return reply == MsgReply::OK;
    }
}

QString titleText(const std::string& title)
{
    return title.empty() ? QCoreApplication::applicationName() : fromCp1252(title);
}

// A dialog belongs to the window that is active when it opens: it stands over that window, and
// when it closes that window is the active one again (not whichever window the window system
// picks), so the keys go on where they went before.
QWidget* dialogOwner()
{
    Form* owner = activeForm();
    return owner && owner->isVisible() ? owner->window() : nullptr;
}

MsgReply showMessageBox(const std::string& prompt, MsgStyle style, const std::string& title)
{
    QMessageBox box(dialogOwner());
    box.setWindowTitle(titleText(title));
    box.setText(fromCp1252(prompt));
    const int icon = static_cast<int>(style) & 0x70;
    box.setIcon(icon == 16 ? QMessageBox::Critical
                : icon == 32 ? QMessageBox::Question
                : icon == 48 ? QMessageBox::Warning
                : icon == 64 ? QMessageBox::Information
                             : QMessageBox::NoIcon);
    std::vector<std::pair<QMessageBox::StandardButton, MsgReply>> buttons;
    switch (buttonsOf(style)) {
    case 1: buttons = {{QMessageBox::Ok, MsgReply::OK}, {QMessageBox::Cancel, MsgReply::Cancel}}; break;
    case 2: buttons = {{QMessageBox::Abort, MsgReply::Abort}, {QMessageBox::Retry, MsgReply::Retry}, {QMessageBox::Ignore, MsgReply::Ignore}}; break;
    case 3: buttons = {{QMessageBox::Yes, MsgReply::Yes}, {QMessageBox::No, MsgReply::No}, {QMessageBox::Cancel, MsgReply::Cancel}}; break;
    case 4: buttons = {{QMessageBox::Yes, MsgReply::Yes}, {QMessageBox::No, MsgReply::No}}; break;
    case 5: buttons = {{QMessageBox::Retry, MsgReply::Retry}, {QMessageBox::Cancel, MsgReply::Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, MsgReply::OK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const auto& [button, reply] : buttons) all |= button;
    box.setStandardButtons(all);
    const int defaultIndex = (static_cast<int>(style) & 0x300) >> 8;
    if (defaultIndex < static_cast<int>(buttons.size())) box.setDefaultButton(buttons[static_cast<std::size_t>(defaultIndex)].first);
    const GivesTheKeyboardBack back;
    const int chosen = box.exec();
    for (const auto& [button, reply] : buttons) {
        if (chosen == button) return reply;
    }
    return safeReply(style);
}

}  // namespace

MsgReply MsgBox(const std::string& prompt, MsgStyle style, const std::string& title)
{
    Script& s = script();
    if (!s.running) return showMessageBox(prompt, style, title);
    ShownDialog dialog{ShownDialog::Kind::Message, prompt, title, style, ""};
    s.shown.push_back(dialog);
    if (!s.replies.empty() && std::holds_alternative<MsgReply>(s.replies.front()) &&
        offers(style, std::get<MsgReply>(s.replies.front()))) {
        const MsgReply reply = std::get<MsgReply>(s.replies.front());
        s.replies.pop_front();
        return reply;
    }
    if (s.onUnexpected) s.onUnexpected(dialog);
    return safeReply(style);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    Script& s = script();
    if (!s.running) {
        const GivesTheKeyboardBack back;
        bool ok = false;
        const QString text = QInputDialog::getText(dialogOwner(), titleText(title), fromCp1252(prompt), QLineEdit::Normal,
                                                   fromCp1252(defaultText), &ok);
        return ok ? toCp1252(text) : std::string();
    }
    ShownDialog dialog{ShownDialog::Kind::Input, prompt, title, MsgStyle::OKCancel, defaultText};
    s.shown.push_back(dialog);
    if (!s.replies.empty() && std::holds_alternative<InputReply>(s.replies.front())) {
        const InputReply reply = std::get<InputReply>(s.replies.front());
        s.replies.pop_front();
        return reply.text.value_or(std::string());
    }
    if (s.onUnexpected) s.onUnexpected(dialog);
    return std::string();
}

std::function<void(const ShownDialog&)> DialogScript::start(std::function<void(const ShownDialog&)> onUnexpected)
{
    script().running = true;
    return std::exchange(script().onUnexpected, std::move(onUnexpected));
}

void DialogScript::stop()
{
    script().running = false;
    script().onUnexpected = nullptr;
}

bool DialogScript::running() { return script().running; }

void DialogScript::queueReply(MsgReply reply) { script().replies.emplace_back(reply); }

void DialogScript::queueInput(const std::string& text) { script().replies.emplace_back(InputReply{text}); }

void DialogScript::queueInputCancel() { script().replies.emplace_back(InputReply{std::nullopt}); }

std::size_t DialogScript::pending() { return script().replies.size(); }

const std::vector<ShownDialog>& DialogScript::shown() { return script().shown; }

void DialogScript::clear()
{
    script().replies.clear();
    script().shown.clear();
}

}  // namespace vovevez::platform
