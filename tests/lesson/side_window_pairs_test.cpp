// Every side window the lesson opens, alone and in every ordered pair, through the real windows:
// the student clicks the lesson's buttons with the pointer (whether the window takes input then or
// not), real message boxes come up and are closed with the keyboard. From a fresh problem, with an
// answer being typed and with a worked solution waiting at its next step, the tutor lives, the
// lesson keeps its problem and its typing, and the next key reaches the answer box.
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "boxes/figure_box.h"
#include "chapters/ch12/areas_form.h"
#include "core/shared_state.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_form.h"
#include "menu/lesson_search.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/waits.h"
#include "roster/grades_form.h"
#include "roster/roster_views.h"
#include "support/keyboard.h"
#include "sweep/real_pointer.h"
#include "tools/calculator.h"
#include "support/signed_in_lesson.h"

namespace vovevez::testing {
namespace {

// A student clicks where the control is on the screen, whether its window takes input or not.
// As on a desktop, the click also asks for the window it lands on to become the active one (the X
// window system's platform does so for every press, with or without a window manager), which the
// tests' offscreen screen does not do by itself. Returns what lay over the control instead (""
// when the pointer was on it).
std::string clickWhereItIs(platform::Control& control)
{
    const std::string missed = sweep::pointerMoveToMiddle(control);
    if (!missed.empty() && missed.find("takes no input") == std::string::npos) return missed;
    QWindow* window = control.widget()->window()->windowHandle();
    if (window && window != QGuiApplication::focusWindow()) window->requestActivate();
    sweep::pointerClick();
    return "";
}

// While it is armed, a message box or input box that comes up runs `whileOpen`, then is answered
// from the keyboard as a student would: a word typed into an input box, Enter on a message box.
class ModalCloser {
public:
    explicit ModalCloser(std::function<void()> whileOpen = {})
        : whileOpen_(std::move(whileOpen)), before_(QApplication::activeModalWidget())
    {
        arm();
    }
    ~ModalCloser() { *alive_ = false; }
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;

private:
    void arm()
    {
        QTimer::singleShot(0, [this, alive = alive_] {
            if (!*alive) return;
            // A box that was up before this closer was armed belongs to another closer.
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (!modal || modal == before_) return arm();
            if (whileOpen_) std::exchange(whileOpen_, nullptr)();
            if (!*alive || !modal) return;
            if (qobject_cast<QInputDialog*>(modal)) typeOnTheKeyboard("normal");
            if (modal && modal->windowHandle()) QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
            arm();
        });
    }

    std::function<void()> whileOpen_;
    QPointer<QWidget> before_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct SideWindow {
    const char* name;
    // The lesson's button that opens it; null where a worked solution opens it, not the student.
    platform::Control* (*button)();
    bool (*isOpen)();
    // True where it is a message box, answered before its opening click returns.
    bool modal;
    // Closes it as the student does; nothing for a message box.
    void (*close)();
    // What the lesson keeps when the student comes back to it from this window. Coming back
    // from the big-problem window clears the typed answer; the search window is the menu's, and
    // coming back from it builds a new problem, as coming back from the menu does.
    bool keepsProblem;
    bool keepsTyping;
};

template <typename F>
bool shown(platform::FormHandle<F>& handle)
{
    return handle.isLoaded() && handle->isVisible();
}

const SideWindow sideWindows[] = {
    {"calculator", []() -> platform::Control* { return &LF->CALC; }, [] { return shown(Calculator); },
     false, [] { EXPECT_EQ(sweep::pointerClickOn(Calculator->OFF), ""); }, true, true},
    {"area table", []() -> platform::Control* { return &LF->ShowAreaTable; },
     [] { return shown(AreasForm); }, false,
     [] { EXPECT_EQ(sweep::pointerClickOn(AreasForm->CloseTable), ""); }, true, true},
    {"big problem", []() -> platform::Control* { return &LF->ShowBigPbox; }, [] { return shown(BIGpbox); },
     false, [] { EXPECT_EQ(clickWhereItIs(BIGpbox->NoBigPBox), ""); }, true, false},
    {"figure window", []() -> platform::Control* { return nullptr; }, [] { return shown(FigureBox); },
     false, [] { closeFigureBox(); }, true, true},
    {"Grade Report", []() -> platform::Control* { return &LF->cmdGRADES; }, [] { return shown(grades); },
     false, [] { EXPECT_EQ(clickWhereItIs(grades->GradesDone), ""); }, true, true},
    // Its Cancel only empties it; the student closes it by its frame.
    {"Search", []() -> platform::Control* { return &LF->LFSearch; }, [] { return shown(SEARCHform); },
     false, [] { SEARCHform->window()->close(); }, false, false},
    {"Help", []() -> platform::Control* { return &LF->HELP; }, [] { return false; }, true, [] {}, true, true},
    {"screen print", []() -> platform::Control* { return &LF->PrtScr; }, [] { return false; }, true, [] {}, true, true},
};

enum class LessonState { FreshProblem, Typing, SolutionWaiting };

class SideWindowPairsTest : public SignedInLessonTest {
protected:
    void SetUp() override
    {
        SignedInLessonTest::SetUp();
        // The Grade Report opens in its window, as the program installs it at start.
        views_ = rosterViews();
        installGradeSheetWindow();
        // The lesson stands over the menu it was opened from.
        MENUFORM->Show();
        // Every dialog is a real one here, closed from the keyboard.
        unexpected_ = platform::DialogScript::start(nullptr);
        platform::DialogScript::stop();
    }

    void TearDown() override
    {
        platform::DialogScript::start(unexpected_);
        SignedInLessonTest::TearDown();
        rosterViews() = views_;
    }

    // Chapter 12, part 2 (x-scores), at a level, as New Problem builds it.
    static void buildXScores(int level, std::uint64_t seed)
    {
        buildSectionProblem(12, 2, level, seed, 0);
        ASSERT_TRUE(LF->isActive());
    }

    // Opens a window as the student does: its button clicked with the pointer (a message box that
    // comes up is answered, after `whileOpen` has run in it), or, for the figure window, as a worked
    // solution's step opens it. Returns what lay over its button instead ("" when the click
    // reached it).
    static std::string open(const SideWindow& window, std::function<void()> whileOpen = {})
    {
        platform::Control* button = window.button();
        if (!button) {
            ShowFigureBox();
            if (whileOpen) whileOpen();
            return "";
        }
        ModalCloser closer(std::move(whileOpen));
        const std::string missed = clickWhereItIs(*button);
        platform::DoEvents();
        return missed;
    }

    // Closes whatever side window is still open, so that one case's fault does not spill over.
    static void closeAll()
    {
        for (const SideWindow& window : sideWindows) {
            if (window.isOpen()) window.close();
        }
        platform::DoEvents();
    }

    // Opens `first`, tries to open `second` (null: none), closes what opened. Returns whether the
    // second opened.
    static bool openTryClose(const SideWindow& first, const SideWindow* second)
    {
        bool secondOpened = false;
        const auto trySecond = [&] {
            if (!second) return;
            const bool lessonTakesInput = LF->isEnabled();
            int boxes = 0;
            {
                ModalCloser closer([&] { ++boxes; });
                platform::Control* button = second->button();
                if (button) clickWhereItIs(*button);
                else ShowFigureBox();
                platform::DoEvents();
            }
            secondOpened = second->isOpen() || boxes > 0;
            // Where the first holds the lesson's input (the calculator and the area table opened by
            // the student, a message box), the lesson's buttons open nothing.
            if ((!lessonTakesInput || first.modal) && second->button()) {
                EXPECT_FALSE(secondOpened);
            }
        };
        if (first.modal) {
            // Help has nothing to say while a worked solution holds the lesson's buttons.
            const bool boxDue = first.button()->canTakeInput() && (first.button() != &LF->HELP || !MESSAGE.empty());
            bool boxCame = false;
            open(first, [&] {
                boxCame = true;
                trySecond();
            });
            EXPECT_EQ(boxCame, boxDue);
        } else {
            // A worked solution hides some of the lesson's buttons meanwhile.
            if (open(first).empty()) {
                EXPECT_TRUE(first.isOpen());
            }
            trySecond();
        }
        if (second && second->isOpen()) second->close();
        platform::DoEvents();
        if (first.isOpen()) first.close();
        platform::DoEvents();
        for (const SideWindow& window : sideWindows) EXPECT_FALSE(window.isOpen()) << window.name << " stayed open";
        closeAll();
        return secondOpened;
    }

    std::function<void(const platform::ShownDialog&)> unexpected_;
    RosterViews views_;
};

// The calculator clicked while the area table holds the lesson's input: nothing opens, the tutor
// lives, and after the table closes the calculator opens from its button as always.
TEST_F(SideWindowPairsTest, TheCalculatorClickedUnderTheAreaTableOpensNothing)
{
    buildXScores(5, 1);
    const std::string problem = PROBLEM;
    ASSERT_EQ(clickWhereItIs(LF->ShowAreaTable), "");
    platform::DoEvents();
    ASSERT_TRUE(AreasForm.isLoaded() && AreasForm->isVisible());
    ASSERT_FALSE(LF->isEnabled());
    ASSERT_EQ(clickWhereItIs(LF->CALC), "");
    platform::DoEvents();
    EXPECT_FALSE(Calculator.isLoaded() && Calculator->isVisible());
    EXPECT_FALSE(LF->isEnabled());
    // The lesson does not hold the keyboard's focus on its calculator key either: tabbing back
    // to the lesson later must not open it.
    EXPECT_NE(QApplication::focusWidget(), LF->CALC.widget());

    ASSERT_EQ(sweep::pointerClickOn(AreasForm->CloseTable), "");
    platform::DoEvents();
    EXPECT_FALSE(AreasForm.isLoaded());
    EXPECT_TRUE(LF->isEnabled());
    EXPECT_FALSE(Calculator.isLoaded() && Calculator->isVisible());
    EXPECT_EQ(PROBLEM, problem);

    ASSERT_EQ(sweep::pointerClickOn(LF->CALC), "");
    platform::DoEvents();
    ASSERT_TRUE(Calculator->isVisible());
    EXPECT_FALSE(LF->isEnabled());
    EXPECT_EQ(clickWhereItIs(LF->ShowAreaTable), "");
    platform::DoEvents();
    EXPECT_FALSE(AreasForm.isLoaded() && AreasForm->isVisible());
    ASSERT_EQ(sweep::pointerClickOn(Calculator->OFF), "");
    platform::DoEvents();
    EXPECT_TRUE(LF->isEnabled());
    EXPECT_EQ(PROBLEM, problem);
}

TEST_F(SideWindowPairsTest, EveryPairFromEveryStateKeepsTheLesson)
{
    const LessonState states[] = {LessonState::FreshProblem, LessonState::Typing, LessonState::SolutionWaiting};
    int cases = 0;
    for (const LessonState state : states) {
        for (const SideWindow& first : sideWindows) {
            for (const SideWindow* second = nullptr;; second = second ? second + 1 : sideWindows) {
                if (second == std::end(sideWindows)) break;
                if (second == &first) continue;
                SCOPED_TRACE(std::string(state == LessonState::FreshProblem ? "fresh problem"
                                         : state == LessonState::Typing     ? "typing"
                                                                            : "solution waiting") +
                             ": " + first.name + (second ? std::string(" then ") + second->name : ""));
                ++cases;
                buildXScores(5, static_cast<std::uint64_t>(cases));
                const std::string problem = PROBLEM;
                std::string typed;
                if (state == LessonState::Typing) {
                    typeOnTheKeyboard("7");
                    typed = "7";
                    ASSERT_EQ(STU, typed);
                }
                if (state != LessonState::SolutionWaiting) {
                    const bool secondOpened = openTryClose(first, second);
                    const bool keepsProblem = first.keepsProblem && (!secondOpened || second->keepsProblem);
                    const bool keepsTyping = keepsProblem && first.keepsTyping && (!secondOpened || second->keepsTyping);
                    if (keepsProblem) {
                        EXPECT_EQ(PROBLEM, problem);
                    }
                    if (keepsTyping) {
                        EXPECT_EQ(STU, typed);
                    } else {
                        typed = STU;
                    }
                    EXPECT_TRUE(LF->isEnabled());
                    EXPECT_TRUE(LF->isActive());
                    typeOnTheKeyboard("5");
                    EXPECT_EQ(STU, typed + "5");
                    continue;
                }
                // At the solution's first pause the pair is opened and closed; the solution then
                // goes on to its next step, and New Problem leaves it.
                int pauses = 0;
                // The first click shows the answer; the second plays the steps.
                ASSERT_EQ(sweep::pointerClickOn(LF->SeeSOLUTION), "");
                platform::setWaitAutoAdvance([&] {
                    if (LF->TIMER.isEnabled()) {
                        LF->TIMER.fire();
                        return true;
                    }
                    ++pauses;
                    if (pauses == 1) {
                        openTryClose(first, second);
                        EXPECT_EQ(PROBLEM, problem);
                        EXPECT_TRUE(LF->SeeSOLUTION.isVisible());
                        return sweep::pointerClickOn(LF->SeeSOLUTION).empty();
                    }
                    return sweep::pointerClickOn(LF->NewPROBLEM).empty();
                });
                ASSERT_EQ(sweep::pointerClickOn(LF->SeeSOLUTION), "");
                platform::setWaitAutoAdvance(nullptr);
                platform::DoEvents();
                EXPECT_GE(pauses, 2);
                EXPECT_EQ(platform::activeWaitCount(), 0);
                closeAll();
                EXPECT_TRUE(LF->isEnabled());
                typeOnTheKeyboard("5");
                EXPECT_EQ(STU, "5");
            }
        }
    }
    // Eight windows alone and in 56 ordered pairs, from three states.
    EXPECT_EQ(cases, 3 * (8 + 56));
}

// The ways into the lesson search: the lesson's Search button and its Ctrl+R, and the menu's
// Search For Lesson, which the menu beside the lesson offers also while a side window holds the
// lesson's input.
enum class SearchWay { Button, CtrlR, Menu };

// The ways into the Grade Report: its button and Ctrl+G.
enum class ReportWay { Button, CtrlG };

// Comes back to the lesson window as a click on its frame does.
void backToTheLesson()
{
    QWindow* window = LF->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    if (window != QGuiApplication::focusWindow()) window->requestActivate();
    platform::DoEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), window);
}

// Types a control key in the lesson window.
void ctrlKeyInTheLesson(Qt::Key key)
{
    backToTheLesson();
    QTest::keyClick(LF->window()->windowHandle(), key, Qt::ControlModifier);
}

// Asks for a lesson by the word "normal" (the three parts of chapter 12) through `way`; `whileAsked`
// runs while the box that asks for the word is up.
void searchForNormal(SearchWay way, std::function<void()> whileAsked = {})
{
    ModalCloser closer(std::move(whileAsked));
    switch (way) {
    case SearchWay::Button: EXPECT_EQ(clickWhereItIs(LF->LFSearch), ""); break;
    case SearchWay::CtrlR: ctrlKeyInTheLesson(Qt::Key_R); break;
    case SearchWay::Menu: EXPECT_EQ(clickWhereItIs(MENUFORM->cmdSEARCH), ""); break;
    }
    platform::DoEvents();
}

// Clicks the first entry of the search list with the pointer, the search window taking the
// activation as the click asks for it.
void chooseTheFirstFound()
{
    auto* list = static_cast<QListWidget*>(SEARCHform->SearchList.widget());
    ASSERT_GT(list->count(), 0);
    const QRect row = list->visualItemRect(list->item(0));
    const QPoint at = list->viewport()->mapTo(list, row.center());
    const std::string missed = sweep::pointerMoveTo(SEARCHform->SearchList, at.x() * 15.0, at.y() * 15.0);
    ASSERT_TRUE(missed.empty() || missed.find("takes no input") != std::string::npos) << missed;
    SEARCHform->window()->windowHandle()->requestActivate();
    sweep::pointerClick();
    platform::DoEvents();
}

// A lesson chosen from the search list leaves nothing of the lesson it replaces open: whichever
// side window that lesson had open, before the search or opened from it while the list was shown,
// and whichever way the search and the Grade Report were reached. The chosen lesson stands in
// front, takes the keys, and the search list stays behind it. A Grade Report open over the lesson
// when a search is asked for (from the lesson or the menu) closes first, so the search list never
// covers it.
TEST_F(SideWindowPairsTest, ALessonChosenFromTheSearchLeavesNoSideWindowOfTheLessonBefore)
{
    const SideWindow& calculator = sideWindows[0];
    const SideWindow& areaTable = sideWindows[1];
    const SideWindow& bigProblem = sideWindows[2];
    const SideWindow& figureWindow = sideWindows[3];
    const SideWindow& gradeReport = sideWindows[4];
    const SideWindow& search = sideWindows[5];
    struct Case {
        const SideWindow& window;
        bool searchFirst;
        SearchWay search;
        ReportWay report;
    };
    const Case cases[] = {
        {gradeReport, false, SearchWay::Button, ReportWay::Button},
        {gradeReport, false, SearchWay::CtrlR, ReportWay::CtrlG},
        {gradeReport, false, SearchWay::Menu, ReportWay::Button},
        {gradeReport, true, SearchWay::Button, ReportWay::Button},
        {gradeReport, true, SearchWay::CtrlR, ReportWay::CtrlG},
        {gradeReport, true, SearchWay::Menu, ReportWay::CtrlG},
        // The calculator and the area table hold the lesson's input: only the menu searches then.
        {calculator, false, SearchWay::Menu, ReportWay::Button},
        {calculator, true, SearchWay::Button, ReportWay::Button},
        {calculator, true, SearchWay::Menu, ReportWay::Button},
        {areaTable, false, SearchWay::Menu, ReportWay::Button},
        {areaTable, true, SearchWay::CtrlR, ReportWay::Button},
        {bigProblem, false, SearchWay::Button, ReportWay::Button},
        {bigProblem, true, SearchWay::Menu, ReportWay::Button},
        {figureWindow, false, SearchWay::CtrlR, ReportWay::Button},
        {figureWindow, true, SearchWay::Button, ReportWay::Button},
    };
    const char* searchNames[] = {"Search", "Ctrl+R", "the menu's Search"};
    int seed = 0;
    for (const Case& c : cases) {
        const bool byCtrlG = &c.window == &gradeReport && c.report == ReportWay::CtrlG;
        SCOPED_TRACE(std::string(c.searchFirst ? "" : c.window.name) + (c.searchFirst ? "" : ", then ") +
                     searchNames[static_cast<int>(c.search)] + (c.searchFirst ? std::string(", then ") + c.window.name : "") +
                     (byCtrlG ? " by Ctrl+G" : ""));
        buildXScores(5, static_cast<std::uint64_t>(++seed));
        const auto openTheSideWindow = [&] {
            if (byCtrlG) {
                ctrlKeyInTheLesson(Qt::Key_G);
            } else {
                // From the search's list, the student comes back to the lesson first.
                if (c.searchFirst) backToTheLesson();
                open(c.window);
            }
            platform::DoEvents();
            ASSERT_TRUE(c.window.isOpen());
        };
        if (!c.searchFirst) openTheSideWindow();
        bool reportWhileAsked = false;
        searchForNormal(c.search, [&] { reportWhileAsked = gradeReport.isOpen(); });
        ASSERT_TRUE(SEARCHform->isVisible());
        ASSERT_EQ(SEARCHform->SearchList.listCount(), 3);
        if (&c.window == &gradeReport && !c.searchFirst) {
            // The lesson's own report closes before the word is asked for, whether the lesson or
            // the menu beside it asks for the search.
            EXPECT_FALSE(reportWhileAsked);
            EXPECT_FALSE(gradeReport.isOpen());
            EXPECT_EQ(platform::shownFormsBackToFront().back(), &*SEARCHform);
        }
        if (c.searchFirst) openTheSideWindow();

        chooseTheFirstFound();
        EXPECT_EQ(CHAPter, 12);
        EXPECT_EQ(lessonX, 1);
        EXPECT_EQ(level, 1);
        for (const SideWindow& window : sideWindows) {
            if (&window == &search) continue;
            EXPECT_FALSE(window.isOpen()) << window.name << " stayed open";
        }
        EXPECT_TRUE(search.isOpen());
        EXPECT_TRUE(LF->isEnabled());
        EXPECT_TRUE(LF->isActive());
        EXPECT_EQ(platform::shownFormsBackToFront().back(), &*LF);
        EXPECT_EQ(STU, "");
        typeOnTheKeyboard("5");
        EXPECT_EQ(STU, "5");
        closeAll();
    }
}

}  // namespace
}  // namespace vovevez::testing

namespace vovevez::testing {
namespace {

// The Types box of a level with problem types stays on show while Help's message is read and
// after it is closed with Enter.
TEST_F(SideWindowPairsTest, HelpLeavesTheTypesBoxOnShow)
{
    for (const auto& [chapter, section] : {std::pair{3, 6}, std::pair{5, 1}}) {
        {
            SCOPED_TRACE(std::to_string(chapter) + "." + std::to_string(section));
            buildSectionProblem(chapter, section, 1, 1, 0);
            ASSERT_TRUE(LF->TypesFrame.isVisible());
            bool shownWhileOpen = false;
            {
                ModalCloser closer([&] { shownWhileOpen = LF->TypesFrame.isVisible(); });
                ASSERT_EQ(clickWhereItIs(LF->HELP), "");
                platform::DoEvents();
            }
            EXPECT_TRUE(shownWhileOpen);
            EXPECT_TRUE(LF->TypesFrame.isVisible());
            typeOnTheKeyboard("5");
            EXPECT_EQ(STU, "5");
        }
    }
}

}  // namespace
}  // namespace vovevez::testing
