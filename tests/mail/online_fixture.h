// The online tests' fixture: the menu's fixture (a signed-in student, the end of the program
// recorded), the web addresses the tutor asks the desktop to open recorded instead, and time-outs
// far longer than any answer from 127.0.0.1 takes on a loaded machine: an exchange that is
// answered ends when the answer comes. A test whose server must stay silent sets a small time-out
// of its own, which then only bounds how long the silence lasts.
#pragma once

#include "mail/mx_lookup.h"
#include "menu/menu_fixture.h"
#include "platform/dialogs.h"
#include "platform/os_services.h"
#include "platform/settings.h"
#include "support/dialog_pictures.h"

namespace vovevez::testing {

class OnlineTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        previousOpen_ = platform::setOpenWebAddressAction([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        platform::setSetting(platform::kHttpTimeout, "600");
        platform::setSetting(platform::kMailDnsTimeout, "600");
        platform::setSetting(platform::kMailSmtpTimeout, "600");
    }

    void TearDown() override
    {
        MXControl::setQueryIdSource(nullptr);
        MXControl::setResolverFile("");
        platform::setOpenWebAddressAction(previousOpen_);
        MenuTest::TearDown();
    }

    // The texts of the dialogs shown, in order.
    static std::vector<std::string> prompts()
    {
        std::vector<std::string> texts;
        for (const auto& dialog : platform::DialogScript::shown()) texts.push_back(dialog.prompt);
        return texts;
    }

    static void answer(int count, platform::MsgReply reply = platform::MsgReply::OK)
    {
        for (int i = 0; i < count; ++i) platform::DialogScript::queueReply(reply);
    }

    std::vector<std::string> opened;

private:
    std::function<bool(const std::string&)> previousOpen_;
};

}  // namespace vovevez::testing
