// The online tests' fixture: the menu's fixture (a signed-in student, the end of the program
// recorded), the web addresses the tutor asks the desktop to open recorded instead, and short
// time-outs, so that a server that never answers costs a test little.
#pragma once

#include "mail/mx_lookup.h"
#include "menu/menu_fixture.h"
#include "platform/dialogs.h"
#include "platform/os_services.h"
#include "platform/settings.h"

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
        platform::setSetting(platform::kHttpTimeout, "3");
        platform::setSetting(platform::kMailDnsTimeout, "1");
        platform::setSetting(platform::kMailSmtpTimeout, "3");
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
