// The online tests' fixture: the menu's fixture (a signed-in student, the end of the program
// recorded), the web addresses the tutor asks the desktop to open recorded instead, and time-outs
// far longer than any answer from 127.0.0.1 takes on a loaded machine: an exchange that is
// answered ends when the answer comes. A test whose server must stay silent sets a small time-out
// of its own, which then only bounds how long the silence lasts.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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

// While it lives, message boxes are shown for real: each one is saved as a picture ("prefix-1.png",
// "prefix-2.png", ...) and closed with "No" where it offers one, else with its first button.
class DialogPictures {
public:
    explicit DialogPictures(std::string prefix) : prefix_(std::move(prefix))
    {
        handler_ = platform::DialogScript::start(nullptr);
        platform::DialogScript::stop();
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            box->grab().save(QString::fromStdString(prefix_ + "-" + std::to_string(++count) + ".png"));
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->buttons().first())->click();
        });
        poll_.start(100);
    }
    ~DialogPictures() { platform::DialogScript::start(handler_); }
    int count = 0;

private:
    std::string prefix_;
    QTimer poll_;
    std::function<void(const platform::ShownDialog&)> handler_;
};

}  // namespace vovevez::testing
