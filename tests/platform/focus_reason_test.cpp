// A control tells whether the focus it got came back with its window or came from inside it.
#include <QCoreApplication>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

class FocusForm : public Form {
public:
    FocusForm() : Form("FOCUS") {}
    CommandButton NewPROBLEM{*this, "NewPROBLEM"};
};

FormHandle<FocusForm> FOCUS;

class FocusReasonTest : public testing::SharedStateTest {};

TEST_F(FocusReasonTest, FocusReturningWithTheWindowIsToldApart)
{
    int actions = 0;
    auto& button = FOCUS->NewPROBLEM;
    button.onGotFocus("NEWproblem_GotFocus", [&] {
        if (!button.focusReturnedWithWindow()) ++actions;
    });
    struct Case {
        Qt::FocusReason reason;
        bool withWindow;
    };
    for (const Case& c : {Case{Qt::ActiveWindowFocusReason, true}, Case{Qt::MouseFocusReason, false},
                          Case{Qt::TabFocusReason, false}, Case{Qt::OtherFocusReason, false}}) {
        QFocusEvent event(QEvent::FocusIn, c.reason);
        QCoreApplication::sendEvent(button.widget(), &event);
        EXPECT_EQ(button.focusReturnedWithWindow(), c.withWindow) << c.reason;
    }
    EXPECT_EQ(actions, 3);
}

}  // namespace
}  // namespace vovevez::platform
