// Message boxes shown for real, each saved as a picture, for the eye.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/dialogs.h"

namespace vovevez::testing {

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
