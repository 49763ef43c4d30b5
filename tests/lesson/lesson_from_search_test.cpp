// A lesson chosen in the search list while another lesson runs, through the real windows and the
// real sections: whatever the lesson window showed (a graph problem, a finished worked solution),
// the chosen section opens with its own problem, ready to answer, and the keys reach the answer.
#include <QListWidget>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "menu/lesson_search.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/waits.h"
#include "support/keyboard.h"
#include "support/temporary_folder.h"
#include "sweep/real_pointer.h"
#include "sweep/sweep_engine.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;

class LessonFromSearchTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        sweep::signIn();
        MENUFORM->Show();
    }

    void TearDown() override
    {
        platform::setWaitAutoAdvance(nullptr);
        TemporaryFolderTest::TearDown();
    }

    // The student's way into a section: the chapter button, then the section button.
    static void startFromTheMenu(int chapter, int section)
    {
        MENUFORM->tocbox(chapter).click();
        MENUFORM->sectButtons(section)(0).click();
        platform::DoEvents();
    }

    // Searches for `word` with the lesson window's Search button and clicks, with the pointer, the
    // entry that names `title`.
    static void searchAndChoose(const std::string& word, const std::string& title)
    {
        DialogScript::queueInput(word);
        ASSERT_EQ(sweep::pointerClickOn(LF->LFSearch), "");
        platform::DoEvents();
        ASSERT_TRUE(SEARCHform->isVisible());
        auto* list = static_cast<QListWidget*>(SEARCHform->SearchList.widget());
        for (int i = 0; i < SEARCHform->SearchList.listCount(); ++i) {
            if (SEARCHform->SearchList.list(i).find(title) == std::string::npos) continue;
            const QRect row = list->visualItemRect(list->item(i));
            const QPoint at = list->viewport()->mapTo(list, row.center());
            ASSERT_EQ(sweep::pointerMoveTo(SEARCHform->SearchList, at.x() * 15.0, at.y() * 15.0), "");
            sweep::pointerClick();
            platform::DoEvents();
            return;
        }
        FAIL() << "no entry names " << title;
    }

    // The lesson window shows chapter 3 section 2 with a problem ready to answer: the answer box
    // open to keys, the statement at the left of the problem box, the Big button and the type
    // display shown, no paper left over; typed keys reach the answer.
    static void expectLiteralEquationsReady()
    {
        EXPECT_EQ(CHAPter, 3);
        EXPECT_EQ(SECT, 2);
        EXPECT_EQ(platform::activeForm(), &*LF);
        EXPECT_EQ(platform::shownFormsBackToFront().back(), &*LF);
        std::string chapterLabel;
        for (const platform::DrawOp& op : LF->picCHAPless.drawRecord()) chapterLabel += op.text;
        EXPECT_NE(chapterLabel.find("Chapter #3"), std::string::npos) << chapterLabel;
        EXPECT_TRUE(LF->SboxFrame.isVisible());
        EXPECT_TRUE(LF->SBOX.isEnabled());
        EXPECT_TRUE(LF->ShowBigPbox.isVisible());
        EXPECT_TRUE(LF->TypesFrame.isVisible());
        EXPECT_FALSE(LF->graph.isVisible());
        EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution");
        double firstTextX = -1;
        for (const platform::DrawOp& op : LF->pbox.drawRecord()) {
            if (op.kind == platform::DrawKind::Text && firstTextX < 0) firstTextX = op.x;
        }
        EXPECT_GE(firstTextX, 0);
        EXPECT_LT(firstTextX, LF->pbox.ScaleWidth() / 4) << "the statement is not centred";
        typeOnTheKeyboard("b");
        EXPECT_EQ(STU, "b");
    }
};

TEST_F(LessonFromSearchTest, AGraphProblemOnShowGivesWayToTheChosenSection)
{
    startFromTheMenu(7, 1);
    ASSERT_TRUE(LF->graph.isVisible());
    ASSERT_FALSE(LF->SboxFrame.isVisible());
    searchAndChoose("equation", "Solve Literal Equations");
    expectLiteralEquationsReady();
}

TEST_F(LessonFromSearchTest, AFinishedWorkedSolutionGivesWayToTheChosenSection)
{
    startFromTheMenu(1, 1);
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    // Every step is answered with the step button; once the solution has put the button away it
    // waits for a last click, and the student searches instead.
    bool searched = false;
    platform::setWaitAutoAdvance([&] {
        if (LF->SeeSOLUTION.isVisible()) return sweep::pointerClickOn(LF->SeeSOLUTION).empty();
        if (searched) return false;
        searched = true;
        searchAndChoose("equation", "Solve Literal Equations");
        return true;
    });
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    platform::setWaitAutoAdvance(nullptr);
    ASSERT_TRUE(searched);
    EXPECT_EQ(platform::activeWaitCount(), 0);
    EXPECT_FALSE(workedSolutionRunning());
    expectLiteralEquationsReady();
}

}  // namespace
}  // namespace vovevez::testing
