// A message box over the lesson, closed with the Enter key, and the keys a student types next on
// the keyboard: every one of them reaches the answer. The boxes are real, the keys are window-
// system key events sent to the window that has the keyboard, as a keyboard sends them.
#include <QApplication>
#include <functional>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "menu/lesson_search.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "support/keyboard.h"
#include "sweep/real_pointer.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;

// While it lives, message boxes and input boxes are shown for real: each message box is closed by
// the Enter key pressed on it, each input box gets a word no lesson title holds and Enter; the
// script's handler comes back afterwards.
class BoxesClosedByEnter {
public:
    BoxesClosedByEnter()
    {
        handler_ = DialogScript::start(nullptr);
        DialogScript::stop();
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible() || !box->windowHandle()) return;
            if (qobject_cast<QInputDialog*>(box)) {
                for (int n = 0; n < 4; ++n) QTest::keyClick(box->windowHandle(), Qt::Key_Q);
            } else {
                ++closed;
            }
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        poll_.start(20);
    }
    ~BoxesClosedByEnter() { DialogScript::start(handler_); }
    int closed = 0;

private:
    QTimer poll_;
    std::function<void(const platform::ShownDialog&)> handler_;
};

class KeysAfterBoxesTest : public LessonTest {};

TEST_F(KeysAfterBoxesTest, EveryKeyTypedAfterABoxClosesReachesTheAnswer)
{
    struct Case {
        const char* box;
        platform::CommandButton LessonForm::*button;
    };
    const Case cases[] = {
        {"the entry hint of Help", &LessonForm::HELP},
        {"the screen print saved as a PDF file", &LessonForm::PrtScr},
        {"a search that finds nothing", &LessonForm::LFSearch},
    };
    platform::useSystemPrinter(false);
    // The menu is loaded, as it is whenever a lesson runs.
    MENUFORM->Show();
    openLesson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        ASSERT_TRUE(LF->ReDo.click());
        MESSAGE = "Type the number in words.";
        {
            BoxesClosedByEnter boxes;
            ASSERT_EQ(sweep::pointerClickOn((*LF).*c.button), "");
            platform::DoEvents();
            EXPECT_EQ(boxes.closed, 1);
        }
        typeOnTheKeyboard("eight thousand six");
        platform::DoEvents();
        EXPECT_EQ(STU, "eight thousand six");
    }
    platform::useSystemPrinter(true);
}

// A search that finds lessons shows its list in front once its input box closes; the lesson
// behind it keeps its problem and what was typed until a lesson is chosen: giving the keyboard
// back to the lesson after the box must not make the lesson active behind the list.
TEST_F(KeysAfterBoxesTest, TheSearchListKeepsTheKeyboardAndTheLessonItsProblem)
{
    MENUFORM->Show();
    openLesson();
    const int built = testLessonLog().generatorCalls;
    const std::string problem = PROBLEM;
    typeOnTheKeyboard("two");
    ASSERT_EQ(STU, "two");
    {
        const std::function<void(const platform::ShownDialog&)> handler = DialogScript::start(nullptr);
        DialogScript::stop();
        QTimer typeTheWord;
        QObject::connect(&typeTheWord, &QTimer::timeout, [] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle()) return;
            for (const Qt::Key key : {Qt::Key_G, Qt::Key_R, Qt::Key_A, Qt::Key_P, Qt::Key_H, Qt::Key_Return})
                QTest::keyClick(box->windowHandle(), key);
        });
        typeTheWord.start(20);
        ASSERT_EQ(sweep::pointerClickOn(LF->LFSearch), "");
        DialogScript::start(handler);
    }
    for (int n = 0; n < 5; ++n) platform::DoEvents();
    EXPECT_TRUE(SEARCHform->isVisible());
    EXPECT_EQ(platform::activeForm(), &*SEARCHform);
    EXPECT_EQ(testLessonLog().generatorCalls, built);
    EXPECT_EQ(PROBLEM, problem);
    EXPECT_EQ(STU, "two");
}

}  // namespace
}  // namespace vovevez::testing
