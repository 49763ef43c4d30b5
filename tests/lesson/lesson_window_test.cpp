// The lesson window driven through its real handlers with the test section: activation builds
// and draws a problem; returning from a side window keeps it; New Problem builds afresh.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/database.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "roster/class_database.h"
#include "support/temporary_folder.h"
#include "sweep/real_pointer.h"
#include "lesson_fixture.h"
#include "test_lesson.h"

namespace vovevez::testing {
namespace {

using platform::DrawKind;
using platform::DrawOp;

class LessonWindowTest : public LessonTest {
protected:
    static const DrawOp* run(const platform::DrawingSurface& surface, const std::string& text)
    {
        for (const DrawOp& op : surface.drawRecord()) {
            if (op.kind == DrawKind::Text && op.text == text) return &op;
        }
        return nullptr;
    }

    // Another window of the program becomes active, then the lesson window again.
    static void returnToLessonWindow()
    {
        BIGpbox->Show();
        BIGpbox->Hide();
        LF->Show();
    }
};

TEST_F(LessonWindowTest, ActivationBuildsAndDrawsAProblem)
{
    forceTIPE(2);
    LF->Show();
    const auto& lf = *LF;
    EXPECT_EQ(testLessonLog().generatorCalls, 1);
    EXPECT_EQ(TOPlevel, 3);
    EXPECT_EQ(TIPES, "0000");
    EXPECT_EQ(TIPE, 2);
    // The notation constants were set before the generator ran.
    EXPECT_EQ(SQUARE, "\x1E" "2\x1F");
    EXPECT_EQ(LTE, "\xA3");
    // Instructions in the message box, starting one "3" in, wrapped at blanks only.
    EXPECT_EQ(printed(lf.Mbox).substr(0, 5), "Solve");
    EXPECT_EQ(lf.Mbox.drawRecord().front().y, 100);
    // Header labels.
    EXPECT_EQ(printed(lf.picCHAPless), "Chapter #1Section #1");
    EXPECT_EQ(printed(lf.TopicBOX), "Whole Numbers and Place Value ");
    EXPECT_EQ(printed(lf.picLevelType), "Level # 1Type #2");
    // Type display: four numbered pictures, the current one in red; the rest untouched.
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(lf.PicTYPE.exists(k));
        EXPECT_TRUE(LF->PicTYPE(k).isVisible());
        const DrawOp* number = run(LF->PicTYPE(k), std::to_string(k));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->color, k == 2 ? 255 : 0);
    }
    EXPECT_NEAR(LF->TypesFrame.left() + LF->TypesFrame.width(), lf.pbox.left() + lf.pbox.width(), 0.5);
    // The problem in blue with the bar under it; three level pictures.
    const DrawOp* x = run(lf.pbox, "x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->color, 16711680);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(LF->PicLEVEL(k).isVisible(), k <= 3) << k;
    EXPECT_FALSE(LF->Mbox.isEnabled());
    EXPECT_EQ(LF->TIMES.caption(), "\xB7");
    EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution");
    EXPECT_NE(LF->TimeNow.caption(), "TimeNow");
    EXPECT_FALSE(LF->ShiftFrame.isVisible());
    platform::saveScreenshot(*LF, "/tmp/vovevez-lesson-window.png");
}

TEST_F(LessonWindowTest, ReturningFromASideWindowKeepsTheProblem)
{
    LF->Show();
    const std::string first = PROBLEM;
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"calculator", [] {
             calcOFF = "off";
             returnToLessonWindow();
         }},
        {"area table", [] {
             areasOFF = "off";
             returnToLessonWindow();
         }},
        {"big window", [] {
             LF->ShowBigPbox_Click();
             BIGpbox->NoBigPBox_Click();
             LF->Show();
         }},
    };
    for (const Case& c : cases) {
        STU = "12";
        c.leave();
        // The typed answer survives the calculator and the area table, not the big window.
        EXPECT_EQ(STU, std::string(c.what) == "big window" ? "" : "12") << c.what;
        EXPECT_EQ(PROBLEM, first) << c.what;
        EXPECT_EQ(testLessonLog().generatorCalls, 1) << c.what;
    }
    EXPECT_EQ(calcOFF, "");
    EXPECT_EQ(areasOFF, "");
    EXPECT_EQ(LF->ShowBigPbox.caption(), "Big");
    // Any other return builds a new problem.
    returnToLessonWindow();
    EXPECT_EQ(testLessonLog().generatorCalls, 2);
}

TEST_F(LessonWindowTest, OneReturnClearsBothSideWindowFlags)
{
    LF->Show();
    calcOFF = "off";
    areasOFF = "off";
    returnToLessonWindow();
    EXPECT_EQ(calcOFF, "");
    EXPECT_EQ(areasOFF, "");
    EXPECT_EQ(testLessonLog().generatorCalls, 1);
    returnToLessonWindow();
    EXPECT_EQ(testLessonLog().generatorCalls, 2);
}

TEST_F(LessonWindowTest, WaitingSolutionKeepsTheProblem)
{
    LF->Show();
    LF->SeeSOLUTION.setCaption("&See Next Step");
    returnToLessonWindow();
    EXPECT_EQ(testLessonLog().generatorCalls, 1);
}

TEST_F(LessonWindowTest, NewProblemClearsAndBuildsAfresh)
{
    LF->Show();
    platform::DoEvents();
    const std::string first = PROBLEM;
    LF->pbox.Print("left over");
    LF->NewPROBLEM_Click();
    platform::DoEvents();
    EXPECT_GE(testLessonLog().generatorCalls, 2);
    EXPECT_NE(PROBLEM, first);
    EXPECT_EQ(run(LF->pbox, "left over"), nullptr);
    EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution");
}

TEST_F(LessonWindowTest, NewProblemFocusFromWindowActivationBuildsNothing)
{
    LF->Show();
    const int before = testLessonLog().generatorCalls;
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(LF->NewPROBLEM.widget(), &back);
    EXPECT_EQ(testLessonLog().generatorCalls, before);
    QFocusEvent tabbed(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(LF->NewPROBLEM.widget(), &tabbed);
    EXPECT_EQ(testLessonLog().generatorCalls, before + 1);
}

// Every click of the pointer on an enabled New Problem builds one new problem: after Ctrl+N, a
// level chosen on the level bar and a right answer, whether the button holds the focus already
// or not.
TEST_F(LessonWindowTest, EveryClickOnNewProblemBuildsOneProblem)
{
    openLesson();
    std::int16_t ctrlN = 14;
    LF->Form_KeyPress(ctrlN);
    platform::DoEvents();
    ASSERT_EQ(sweep::pointerClickOn(LF->PicLEVEL(2)), "");
    platform::DoEvents();
    ASSERT_EQ(level, 2);
    STU = CPT;
    LF->OK_Click();
    platform::DoEvents();
    ASSERT_EQ(LF->verdictOfLastCheck(), "right");
    for (const bool focusOnTheButton : {false, true, true, false}) {
        SCOPED_TRACE(focusOnTheButton ? "the button holds the focus" : "the focus is elsewhere");
        if (focusOnTheButton)
            LF->NewPROBLEM.setFocus();
        else
            LF->HiddenBox.setFocus();
        platform::DoEvents();
        const int before = testLessonLog().generatorCalls;
        ASSERT_TRUE(LF->NewPROBLEM.isEnabled() && LF->NewPROBLEM.isVisible());
        ASSERT_EQ(sweep::pointerClickOn(LF->NewPROBLEM), "");
        platform::DoEvents();
        EXPECT_EQ(testLessonLog().generatorCalls, before + 1);
    }
}

// A long answer stretches the answer box and moves REDO along for its own problem only: the next
// problem has them at their design places again, also after the window was activated anew.
TEST_F(LessonWindowTest, ALongAnswerStretchesTheAnswerBoxForItsOwnProblemOnly)
{
    openLesson();
    const double redoLeft = LF->ReDo.left(), frameWidth = LF->SboxFrame.width();
    ASSERT_GT(frameWidth, 0);
    ASSERT_EQ(redoLeft, LF->SboxFrame.left() + frameWidth - LF->ReDo.width());
    typeAnswerKeys(std::string(60, '7'));
    ASSERT_GT(LF->SboxFrame.width(), frameWidth);
    ASSERT_GT(LF->ReDo.left(), redoLeft);
    returnToLessonWindow();
    platform::DoEvents();
    ASSERT_TRUE(nextProblem());
    EXPECT_EQ(LF->SboxFrame.width(), frameWidth);
    EXPECT_EQ(LF->ReDo.left(), redoLeft);
}

TEST_F(LessonWindowTest, ClearShowsLevelPicturesUpToTheTopAndKeepsEntryZero)
{
    LF->Show();
    TOPlevel = 5;
    for (int k = 3; k <= 8; ++k) LF->PicLEVEL(k).setVisible(k == 7);
    CPTxy(0) = "(0,0)";
    STUxy(0) = "(1,1)";
    CPTxy(3) = "(3,3)";
    PROBLEM = "p";
    CLEAR();
    EXPECT_EQ(CPTxy(0), "(0,0)");
    EXPECT_EQ(STUxy(0), "(1,1)");
    EXPECT_EQ(CPTxy(3), "");
    EXPECT_EQ(PROBLEM, "");
    for (int k = 3; k <= 5; ++k) EXPECT_TRUE(LF->PicLEVEL(k).isVisible()) << k;
    EXPECT_FALSE(LF->PicLEVEL(6).isVisible());
    EXPECT_TRUE(LF->PicLEVEL(7).isVisible());
    EXPECT_FALSE(LF->PicLEVEL(8).isVisible());

    LF->clearLFform();
    EXPECT_EQ(STUxy(0), "");
    EXPECT_EQ(CPTxy(0), "(0,0)");
    EXPECT_EQ(TIPES, "");
    EXPECT_EQ(correct, 0);
}

TEST_F(LessonWindowTest, FigureCodesPlaceTheAnswerFramesAndDrawTheFigure)
{
    int figure = 0;
    setLessonHook([&figure](const LessonEntry&, bool) {
        testGenerator();
        CPTplot = figure;
        X(0) = 2;
        Y(0) = -1;
        RADIUS = 3;
    });
    figure = 5;
    LF->Show();
    const double designLeft = sboxprevLEFT;
    const double paperWidth = LF->graph.width();
    const platform::DrawOp* circle = nullptr;
    for (const platform::DrawOp& op : LF->graph.drawRecord()) {
        if (op.kind == DrawKind::Circle) circle = &op;
    }
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->x, 24);
    EXPECT_EQ(circle->y, -12);
    EXPECT_EQ(circle->radius, 36);
    EXPECT_EQ(circle->drawWidth, 3);
    EXPECT_EQ(LF->graph.FillStyle, platform::fillSolid);
    // Every set-up returns the frames to their design place before moving them beside the paper.
    for (int n = 0; n < 2; ++n) {
        LF->NEWproblem_GotFocus();
        EXPECT_EQ(LF->SboxFrame.left(), designLeft + paperWidth);
        EXPECT_EQ(LF->ANSBOXFrame.left(), designLeft + paperWidth);
    }
    // An unknown figure code draws nothing and fails nothing; no code leaves the frames in place.
    figure = 30;
    LF->NEWproblem_GotFocus();
    figure = 0;
    LF->NEWproblem_GotFocus();
    EXPECT_EQ(LF->SboxFrame.left(), designLeft);
    EXPECT_TRUE(LF->SboxFrame.isVisible());
}

TEST_F(LessonWindowTest, TitleWrapsBeforeAWordThatNoLongerFits)
{
    lessonNAME = "2.3 Evaluating and Simplifying Variable Expressions with Several Unknowns and Exponents";
    LF->Show();
    const auto& topic = LF->TopicBOX;
    double firstY = -1, lastY = -1;
    const platform::DrawOp* lineStart = nullptr;
    for (const platform::DrawOp& op : topic.drawRecord()) {
        if (op.kind != DrawKind::Text) continue;
        if (firstY < 0) firstY = op.y;
        if (op.y > firstY && !lineStart) lineStart = &op;
        lastY = op.y;
    }
    EXPECT_GT(lastY, firstY);
    ASSERT_NE(lineStart, nullptr);
    EXPECT_NEAR(lineStart->x, LF->TopicBOX.TextWidth("   "), 1e-9);
    EXPECT_EQ(printed(topic).substr(0, 10), "Evaluating");
}

// The menu hands over the section's bare title: its first word is part of it.
TEST_F(LessonWindowTest, TitleFromTheMenuKeepsItsFirstWord)
{
    lessonNAME = "Reading and Writing Whole Numbers";
    LF->Show();
    EXPECT_EQ(printed(LF->TopicBOX), "Reading and Writing Whole Numbers ");
}

TEST_F(LessonWindowTest, LevelLabelWithoutTypes)
{
    setLessonHook([](const LessonEntry&, bool) {
        TOPlevel = 8;
        PROBLEM = "7 + 5";
    });
    level = 3;
    LF->Show();
    EXPECT_EQ(printed(LF->picLevelType), "Level # 3");
    // The type display stays as the load left it: hidden.
    EXPECT_FALSE(LF->TypesFrame.isVisible());
    EXPECT_EQ(maxTIPE, 0);
}

}  // namespace
}  // namespace vovevez::testing
