// A control tells whether the focus it got came back with its window or came from inside it; the
// window and a picture box show nothing of their focus, so taking or losing it repaints neither.
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "support/fixture.h"
#include "support/paint_counter.h"

namespace vovevez::platform {
namespace {

class FocusForm : public Form {
public:
    FocusForm() : Form("FOCUS") {}
    CommandButton NewPROBLEM{*this, "NewPROBLEM"};
    PictureBox graph{*this, "graph"};
};

FormHandle<FocusForm> FOCUS;

class FocusReasonTest : public testing::SharedStateTest {};

TEST_F(FocusReasonTest, FocusReturningWithTheWindowIsToldApart)
{
    int actions = 0;
    auto& button = FOCUS->NewPROBLEM;
    button.onGotFocus("NEWproblem_GotFocus", [&] {
        // The handler asks while the focus event is being handled, so the control must know the
        // reason before it runs its handler.
        if (!button.focusReturnedWithWindow()) ++actions;
    });
    struct Case {
        Qt::FocusReason reason;
        bool withWindow;
    };
    for (const Case& c : {Case{Qt::ActiveWindowFocusReason, true}, Case{Qt::MouseFocusReason, false},
                          Case{Qt::TabFocusReason, false}, Case{Qt::OtherFocusReason, false}}) {
        // Sending the event directly fixes its reason exactly and needs neither a shown window nor
        // a real change of focus.
        QFocusEvent event(QEvent::FocusIn, c.reason);
        QCoreApplication::sendEvent(button.widget(), &event);
        EXPECT_EQ(button.focusReturnedWithWindow(), c.withWindow) << c.reason;
    }
    // Four events arrive and one of them has the window reason, which leaves three actions.
    EXPECT_EQ(actions, 3);
}

using vovevez::testing::PaintCounter;

TEST_F(FocusReasonTest, TheWindowAndAPictureBoxAreNotRepaintedForTakingOrLosingTheFocus)
{
    FOCUS->graph.move(120, 120, 3000, 3000);
    FOCUS->Show();
    // Works off the paintings that showing the window causes, before the counter is installed.
    QApplication::processEvents();
    for (QWidget* widget : {FOCUS->window(), FOCUS->graph.widget()}) {
        SCOPED_TRACE(widget->metaObject()->className());
        PaintCounter counter;
        widget->installEventFilter(&counter);
        for (const QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut}) {
            QFocusEvent event(type, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(widget, &event);
        }
        // A repaint asked for by a focus event may only be queued, so the queue is emptied while
        // the counter still listens.
        QApplication::processEvents();
        widget->removeEventFilter(&counter);
        EXPECT_EQ(counter.paints, 0);
    }
    FOCUS->Hide();
}

}  // namespace
}  // namespace vovevez::platform
