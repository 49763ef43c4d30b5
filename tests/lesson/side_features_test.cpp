// The lesson window's side features through its real buttons: help, the lesson search, the
// task-bar switch, the development-mode debug box and the clicks that bring the buttons back.
#include <QWidget>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;
using platform::MsgReply;

class SideFeaturesTest : public LessonTest {
protected:
    static std::vector<std::string> debugLines()
    {
        std::vector<std::string> lines;
        for (const platform::DrawOp& op : LF->DEBUGBOX.drawRecord())
            if (op.kind == platform::DrawKind::Text) lines.push_back(op.text);
        return lines;
    }
};

// Help shows the entry hint as it is, an empty one as an empty box, with the program's title;
// the answer box gets the focus back only while it takes answers.
TEST_F(SideFeaturesTest, HelpShowsTheHintAndGivesTheFocusOnlyToAnEnabledAnswerBox)
{
    struct Case {
        const char* hint;
        bool answerBoxEnabled;
        bool byKey;
    };
    openLesson();
    for (const Case c : {Case{"Type the number, then press ENTER.", true, false}, Case{"", true, true},
                         Case{"Click the points.", false, false}}) {
        SCOPED_TRACE(c.hint);
        MESSAGE = c.hint;
        LF->SBOX.setEnabled(c.answerBoxEnabled);
        LF->HiddenBox.setFocus();
        DialogScript::clear();
        DialogScript::queueReply(MsgReply::OK);
        if (c.byKey) {
            std::int16_t ctrlA = 1;
            LF->Form_KeyPress(ctrlA);
        } else {
            ASSERT_TRUE(LF->HELP.click());
        }
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        const platform::ShownDialog& box = DialogScript::shown()[0];
        EXPECT_EQ(box.prompt, c.hint);
        EXPECT_EQ(box.title, "");
        EXPECT_EQ(box.style, platform::MsgStyle::OKOnly);
        const QWidget* focused = LF->window()->focusWidget();
        EXPECT_EQ(focused, c.answerBoxEnabled ? LF->SBOX.widget() : LF->HiddenBox.widget());
    }
}

// The search button and Ctrl+R run the menu's lesson search.
TEST_F(SideFeaturesTest, SearchRunsTheMenusLessonSearch)
{
    openLesson();
    DialogScript::queueInput("zzzz");
    DialogScript::queueReply(MsgReply::OK);
    ASSERT_TRUE(LF->LFSearch.click());
    DialogScript::queueInput("qqqq");
    DialogScript::queueReply(MsgReply::OK);
    std::int16_t ctrlR = 18;
    LF->Form_KeyPress(ctrlR);
    const auto& shown = DialogScript::shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].prompt, "Type a word.");
    EXPECT_EQ(shown[1].prompt, "Sorry, No lesson found for:zzzz");
    EXPECT_EQ(shown[3].prompt, "Sorry, No lesson found for:qqqq");
}

// Two clicks from the design state show, then hide the task bar: the caption names the next.
TEST_F(SideFeaturesTest, TheTaskBarSwitchCyclesItsCaption)
{
    openLesson();
    EXPECT_EQ(LF->ShowTaskBar.caption(), "Show Task Bar");
    ASSERT_TRUE(LF->ShowTaskBar.click());
    EXPECT_EQ(LF->ShowTaskBar.caption(), "Hide Task Bar");
    ASSERT_TRUE(LF->ShowTaskBar.click());
    EXPECT_EQ(LF->ShowTaskBar.caption(), "Show Task Bar");
}

// The development build shows the check's strings; the finished program never does. A click
// hides the box.
TEST_F(SideFeaturesTest, TheDebugBoxShowsOnlyInTheDevelopmentBuild)
{
    openLesson();
    for (const char* mode : {"no", "yes"}) {
        SCOPED_TRACE(mode);
        exe = mode;
        LF->DEBUGBOX.Cls();
        LF->DEBUGBOX.setVisible(false);
        CPT = "x+2";
        STU = "";
        altCPT = "";
        CPTval = "";
        correct = 0;
        LF->ShowDebugBox();
        if (exe == "no") {
            ASSERT_TRUE(LF->DEBUGBOX.isVisible());
            const auto lines = debugLines();
            ASSERT_EQ(lines.size(), 5u);
            EXPECT_EQ(lines[0], "cpt$=x+2] 3 ");
            EXPECT_EQ(lines[1], "stu$=] 0 ");
            EXPECT_EQ(lines[2], "correct= 0 ");
            ASSERT_TRUE(LF->DEBUGBOX.click());
            EXPECT_FALSE(LF->DEBUGBOX.isVisible());
        } else {
            EXPECT_FALSE(LF->DEBUGBOX.isVisible());
            EXPECT_TRUE(debugLines().empty());
        }
    }
}

// A click on the answer box, the shown answer or the title brings the lesson buttons back.
TEST_F(SideFeaturesTest, ClicksOnTheBoxesBringTheButtonsBack)
{
    openLesson();
    for (platform::PictureBox* box : {&LF->SBOX, &LF->ANSBOX, &LF->TopicBOX}) {
        SCOPED_TRACE(box->name());
        LF->NewPROBLEM.setEnabled(false);
        LF->CALC.setEnabled(false);
        LF->ANSBOXFrame.setVisible(true);
        ASSERT_TRUE(box->click());
        EXPECT_TRUE(LF->NewPROBLEM.isEnabled());
        EXPECT_TRUE(LF->CALC.isEnabled());
    }
}

}  // namespace
}  // namespace vovevez::testing
