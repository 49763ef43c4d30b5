// The lesson window's side features through its real buttons: help, the lesson search, the
// grade report, the task-bar switch, the development-mode debug box and the clicks that bring
// the buttons back.
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "menu/lesson_search.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "roster/grades_form.h"
#include "support/keyboard.h"
#include "sweep/real_pointer.h"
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

// Help shows the entry hint as it is, with the program's title, and no box at all for an empty
// one (the hint is cleared once the answer is taken); the answer box gets the focus back only
// while it takes answers.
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
        if (*c.hint == 0) {
            EXPECT_TRUE(DialogScript::shown().empty());
            DialogScript::clear();
        } else {
            ASSERT_EQ(DialogScript::shown().size(), 1u);
            const platform::ShownDialog& box = DialogScript::shown()[0];
            EXPECT_EQ(box.prompt, c.hint);
            EXPECT_EQ(box.title, "");
            EXPECT_EQ(box.style, platform::MsgStyle::OKOnly);
        }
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

// The search shows its matches in front of the lesson and opens nothing until the student
// chooses one; a click on a match opens that lesson.
TEST_F(SideFeaturesTest, SearchShowsTheMatchesInFrontAndOpensTheOneChosen)
{
    openLesson();
    DialogScript::queueInput("graph");
    ASSERT_EQ(sweep::pointerClickOn(LF->LFSearch), "");
    platform::DoEvents();
    SearchForm& results = *SEARCHform;
    ASSERT_TRUE(results.isVisible());
    ASSERT_GT(results.SearchList.listCount(), 1);
    EXPECT_EQ(results.SearchList.listIndex(), -1);
    EXPECT_EQ(platform::shownFormsBackToFront().back(), &results);
    EXPECT_EQ(CHAPter, 1);
    EXPECT_EQ(SECT, 1);

    // The second match, as the pointer clicks it.
    const std::string chosen = results.entry(1);
    auto* list = static_cast<QListWidget*>(results.SearchList.widget());
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    platform::DoEvents();
    // "title,chapter,section,part": the chapter and section from the end.
    const auto partComma = chosen.rfind(',');
    const auto sectionComma = chosen.rfind(',', partComma - 1);
    const auto chapterComma = chosen.rfind(',', sectionComma - 1);
    EXPECT_EQ(std::to_string(CHAPter), chosen.substr(chapterComma + 1, sectionComma - chapterComma - 1));
    EXPECT_EQ(std::to_string(SECT), chosen.substr(sectionComma + 1, partComma - sectionComma - 1));
    EXPECT_EQ(lessonNAME, chosen.substr(0, chapterComma));
    EXPECT_TRUE(LF->isVisible());
}

// Grade Report and Ctrl+G show the grade sheet of the lesson's own chapter; a click on the grade
// bar does nothing.
TEST_F(SideFeaturesTest, GradeReportAndCtrlGShowTheLessonsChapter)
{
    installGradeSheetWindow();
    CHAPter = 4;
    openLesson();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+G" : "Grade Report");
        if (grades.isLoaded()) grades->Hide();
        CHapLIST = 9;
        if (byKey) {
            std::int16_t ctrlG = 7;
            LF->Form_KeyPress(ctrlG);
        } else {
            ASSERT_EQ(sweep::pointerClickOn(LF->cmdGRADES), "");
        }
        platform::DoEvents();
        EXPECT_EQ(CHapLIST, 4);
        ASSERT_TRUE(grades.isLoaded());
        EXPECT_TRUE(grades->isVisible());
        EXPECT_EQ(grades->FlexGRADES.textMatrix(1, 0), "Chapter 4");
    }
    grades->Hide();
    CHapLIST = 9;
    ASSERT_EQ(sweep::pointerClickOn(LF->CumulativeGRADE), "");
    EXPECT_EQ(CHapLIST, 9);
    EXPECT_FALSE(grades->isVisible());
}

// Coming back from the grade sheet, by its Done button or by going to the lesson while the sheet
// is still open, returns to the same problem with what was typed, and the keys go on into
// the answer. Once the sheet is closed, the next return from another window builds a new problem.
TEST_F(SideFeaturesTest, ComingBackFromTheGradeSheetKeepsTheProblemAndTheTyping)
{
    installGradeSheetWindow();
    MENUFORM->Show();
    openLesson();
    for (const bool lessonClickedFirst : {false, true}) {
        SCOPED_TRACE(lessonClickedFirst ? "the lesson first, then Done" : "Done");
        ASSERT_TRUE(LF->ReDo.click());
        const int built = testLessonLog().generatorCalls;
        const std::string problem = PROBLEM;
        typeOnTheKeyboard("two thousand");
        ASSERT_EQ(STU, "two thousand");

        ASSERT_EQ(sweep::pointerClickOn(LF->cmdGRADES), "");
        platform::DoEvents();
        ASSERT_TRUE(grades->isVisible());
        EXPECT_EQ(platform::activeForm(), &*grades);
        if (lessonClickedFirst) {
            // The window manager makes the window clicked the active one.
            LF->Show();
            platform::DoEvents();
            EXPECT_EQ(platform::activeForm(), &*LF);
            EXPECT_EQ(PROBLEM, problem);
            EXPECT_EQ(STU, "two thousand");
            grades->Show();
            platform::DoEvents();
        }
        ASSERT_EQ(sweep::pointerClickOn(grades->GradesDone), "");
        platform::DoEvents();
        EXPECT_FALSE(grades.isLoaded());
        EXPECT_EQ(platform::activeForm(), &*LF);
        EXPECT_EQ(testLessonLog().generatorCalls, built);
        EXPECT_EQ(PROBLEM, problem);
        EXPECT_EQ(STU, "two thousand");
        typeOnTheKeyboard(" six");
        EXPECT_EQ(STU, "two thousand six");
    }
    MENUFORM->Show();
    const int built = testLessonLog().generatorCalls;
    LF->Show();
    EXPECT_EQ(testLessonLog().generatorCalls, built + 1);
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
