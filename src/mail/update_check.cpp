// The menu's online buttons: the check for a newer version, the link to the product's home page
// and the way into the mail window. The check fetches the upgrade page and compares its
// "Last-Modified" date with the program's date; accepting an upgrade hands its address to the
// web browser and ends the tutor. Nothing is downloaded or run by the tutor itself.
#include "core/shared_state.h"
#include "mail/online.h"
#include "mail/send_mail.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/os_services.h"
#include "platform/settings.h"
#include "platform/waits.h"

namespace vovevez {

using platform::MsgBox;
using platform::MsgReply;
using platform::MsgStyle;

namespace {

constexpr platform::Color kRed = 255;

// Keeps a button disabled while its action runs.
class DisabledWhile {
public:
    explicit DisabledWhile(platform::CommandButton& button) : button_(button) { button_.setEnabled(false); }
    ~DisabledWhile() { button_.setEnabled(true); }
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    platform::CommandButton& button_;
};

}  // namespace

void MenuForm::Check4Update_Click()
{
    const DisabledWhile checking(Check4Update);
    if (!forcedConnectionTest()) {
        MsgBox(updateHostDidNotAnswer());
        return;
    }
    Check4NewVersion();
}

void MenuForm::WaitForResponse()
{
    // The request has its own time-out, so this wait always ends.
    platform::waitUntilOrTimeout([this] { return !Inet1.stillExecuting(); },
                                 timeoutSettingMilliseconds(platform::kHttpTimeout) + 1000);
}

void MenuForm::Check4NewVersion()
{
    Inet1.setTimeoutMilliseconds(timeoutSettingMilliseconds(platform::kHttpTimeout));
    Inet1.start(platform::setting(platform::kUpgradePage));
    WaitForResponse();
    // The page's date, strictly in the standard form; anything else is no answer.
    v = Inet1.succeeded() ? Inet1.responseHeader("Last-Modified") : std::string();
    const std::optional<std::string> webDate = lastModifiedDate(v);
    const std::optional<long long> days = webDate ? daysBetween(*webDate, version) : std::nullopt;
    if (!days) {
        MsgBox("Error connecting to internet.");
        return;
    }
    v4 = *webDate;
    if (*days < 0) {
        Check4Update.setGraphical(true);
        Check4Update.setBackColor(kRed);
    }
    if (*days >= -1) {
        MsgBox("You have the latest version.");
        return;
    }
    MsgBox("Your version date: " + version + "\r\n" + "Latest upgrade is:" + v4);
    if (MsgBox("Update now?\rPress Yes or No!", MsgStyle::YesNoCancel | MsgStyle::Exclamation, "") != MsgReply::Yes)
        return;
    const std::string upgrade = platform::setting(platform::kUpgradeAddress);
    platform::openWebAddress(upgrade);
    MsgBox("The upgrade is at " + upgrade + "\r\n" + "Vovevez ends now; start it again after the upgrade.");
    Quit_Click();
}

void MenuForm::URLLINK_MouseDown(int button, int, double, double)
{
    if (button != platform::mouseLeft) return;
    platform::openWebAddress(homePageAddress());
}

void MenuForm::EmailProf_Click()
{
    // A mail server of its own does not depend on the update host: the mail window opens, and
    // sending tells whether that server answers. Without one, the update host is the test of
    // the connection.
    if (platform::setting(platform::kMailSmtpHost).empty() && !forcedConnectionTest()) {
        MsgBox(updateHostDidNotAnswer());
        return;
    }
    v = "comments";
    SendMail->Show();
}

}  // namespace vovevez
