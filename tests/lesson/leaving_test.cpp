// Leaving the lesson: back to the menu's sections or contents, and the quick exit.
#include <QWidget>

#include "core/shared_state.h"
#include "lesson/close_database.h"
#include "lesson/lesson_form.h"
#include "menu/lesson_search.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/screenshot.h"
#include "platform/program_end.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

class LeavingTest : public LessonTest {};

TEST_F(LeavingTest, BothWaysBackToTheMenuUnselectTheSectionsAndClearTheLesson)
{
    struct Case {
        const char* what;
        platform::CommandButton LessonForm::*button;
        bool contents;
    };
    for (const Case c : {Case{"change section", &LessonForm::GoToMenu, false},
                         Case{"change chapter", &LessonForm::ChangeChapter, true}}) {
        SCOPED_TRACE(c.what);
        openLesson();
        ASSERT_TRUE(nextProblem());
        MENUFORM->sect1(0).setValue(true);
        MENUFORM->sect4(2).setValue(true);
        MENUFORM->sec(3).setVisible(true);
        TIPES = "x   ";
        correct = 2;
        ASSERT_TRUE(((*LF).*(c.button)).click());
        EXPECT_TRUE(MENUFORM->isVisible());
        for (int section = 1; section <= 15; ++section)
            for (int part = 0; part <= 2; ++part) EXPECT_FALSE(MENUFORM->sectButtons(section)(part).value());
        EXPECT_EQ(PROBLEM, "");
        EXPECT_EQ(TIPES, "");
        EXPECT_EQ(correct, 0);
        EXPECT_TRUE(LF.isLoaded());
        EXPECT_EQ(MENUFORM->ContentS.isVisible() && !MENUFORM->sec(3).isVisible(), c.contents);
    }
}

// The fill colour of the first level mark of a section's level bar, as last drawn.
platform::Color firstMarkColour(int section)
{
    platform::Color colour = -1;
    for (const platform::DrawOp& op : MENUFORM->grades(section).drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.x == 200) colour = op.fillColor;
    return colour;
}

// Back on the menu, the level bars of the chapter shown tell the grades just earned.
TEST_F(LeavingTest, TheMenusLevelBarsShowTheGradesOfTheLessonJustLeft)
{
    constexpr platform::Color black = 0, green = 65280;
    MENUFORM->TOCbox_Click(1);
    ASSERT_TRUE(MENUFORM->grades(1).isVisible());
    EXPECT_EQ(firstMarkColour(1), black);
    openLesson();
    STU = CPT;
    LF->OK_Click();
    ASSERT_EQ(LF->lastVerdict(), "right");
    ASSERT_TRUE(LF->GoToMenu.click());
    EXPECT_EQ(firstMarkColour(1), green);
    EXPECT_EQ(firstMarkColour(2), black);
    // Change Chapter shows the contents; the chapter chosen next is read afresh too.
    openLesson();
    ASSERT_TRUE(LF->ChangeChapter.click());
    MENUFORM->TOCbox_Click(1);
    EXPECT_EQ(firstMarkColour(1), green);
}

// The window the student sees where the menu's chapter heading stands.
QWidget* shownAtTheChapterHeading()
{
    QWidget* menu = MENUFORM->hostWidget();
    return menu->childAt(MENUFORM->ChapterLabel.widget()->mapTo(menu, QPoint(10, 10)));
}

// Back on the menu, its headings are those of where the student is going. Before, Change Chapter
// left the last chapter's heading above the table of contents, and Change Section from a lesson
// found by the search showed the chapter browsed before instead of the lesson's.
TEST_F(LeavingTest, TheMenuIsHeadedByWhereTheStudentGoes)
{
    // The menu loads as at sign-in, before any chapter is chosen.
    CHAPter = 0;
    MENUFORM->TOCbox_Click(1);
    openLesson();
    ASSERT_TRUE(LF->ChangeChapter.click());
    EXPECT_EQ(shownAtTheChapterHeading(), MENUFORM->ContentS.widget());
    // So does "See All Chapters".
    MENUFORM->TOCbox_Click(2);
    EXPECT_EQ(shownAtTheChapterHeading(), MENUFORM->ChapterLabel.widget());
    ASSERT_TRUE(MENUFORM->TOC.click());
    EXPECT_EQ(shownAtTheChapterHeading(), MENUFORM->ContentS.widget());

    // Chapter 3 browsed, chapter 7's circle found by the search.
    MENUFORM->TOCbox_Click(3);
    platform::DialogScript::queueInput("circle");
    ASSERT_TRUE(MENUFORM->cmdSEARCH.click());
    SEARCHform->SearchList.setListIndex(0);
    ASSERT_EQ(CHAPter, 7);
    ASSERT_TRUE(LF->isVisible());
    ASSERT_TRUE(LF->GoToMenu.click());
    EXPECT_EQ(shownAtTheChapterHeading(), MENUFORM->ChapterLabel.widget());
    EXPECT_EQ(MENUFORM->ChapterLabel.caption(), "CHAPTER  7 Graphs");
    EXPECT_TRUE(MENUFORM->sec(10).isVisible());
    EXPECT_EQ(MENUFORM->sect10(0).caption(), "The Circle");
    EXPECT_EQ(CHapLIST, 7);
    // A section button now starts a section of chapter 7.
    ASSERT_TRUE(MENUFORM->sect9(0).click());
    EXPECT_EQ(CHAPter, 7);
    EXPECT_EQ(lessonNAME, MENUFORM->sect9(0).caption());
}

TEST_F(LeavingTest, Screenshots)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    CHAPter = 0;
    MENUFORM->TOCbox_Click(1);
    openLesson();
    ASSERT_TRUE(LF->ChangeChapter.click());
    platform::saveScreenshot(*MENUFORM, folder.toStdString() + "/menu_after_change_chapter.png");
    platform::DialogScript::queueInput("circle");
    ASSERT_TRUE(MENUFORM->cmdSEARCH.click());
    SEARCHform->SearchList.setListIndex(0);
    ASSERT_TRUE(LF->GoToMenu.click());
    platform::saveScreenshot(*MENUFORM, folder.toStdString() + "/menu_after_change_section_from_search.png");
}

TEST_F(LeavingTest, QuitClosesTheFigureWindowAndTheDatabaseAndEndsTheProgram)
{
    openLesson();
    FigureBoxVisible = "yes";
    ASSERT_TRUE(cnn && cnn->isOpen());
    bool ended = false;
    const auto previous = platform::setEndAction([&] {
        ended = true;
        EXPECT_EQ(FigureBoxVisible, "no");
        EXPECT_EQ(cnn, nullptr);
        EXPECT_EQ(rs, nullptr);
    });
    ASSERT_TRUE(LF->QuickEXIT.click());
    platform::setEndAction(previous);
    EXPECT_TRUE(ended);
    // Closing again, or with nothing open, only releases.
    CLOSEdbVovevez();
    EXPECT_EQ(cnn, nullptr);
}

}  // namespace
}  // namespace vovevez::testing
