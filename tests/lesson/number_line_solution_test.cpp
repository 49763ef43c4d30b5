// Section 3.9 through the real windows with the student's pointer and keyboard: the worked
// solution of a number-line problem draws on the number line with nothing laid over it, a worked
// solution left at any step leaves the number line as it was (its labels and arrows in the line's
// own font) whichever way it is left, no colour switch of a left solution reaches the next
// problem's statement, and the division step of level 1 names the sign of the coefficient of x, as
// the problem's numbers give it.
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "graphing/number_line.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "menu/lesson_search.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "support/signed_in_lesson.h"
#include "support/math_text_eval.h"
#include "sweep/real_pointer.h"

namespace vovevez::testing {
namespace {

using sweep::pointerClick;
using sweep::pointerClickOn;
using sweep::pointerMoveTo;

class NumberLineSolutionTest : public SignedInLessonTest {
protected:
    void SetUp() override
    {
        SignedInLessonTest::SetUp();
        MENUFORM->Show();
        platform::DoEvents();
    }

    void TearDown() override
    {
        platform::forceSeed(std::nullopt);
        forceTIPE(0);
        SignedInLessonTest::TearDown();
    }

    // The chapter button (when the contents are shown), then the section button of 3.9, then the
    // level picture when the lesson opened at another level.
    static void openInequalities(int lvl, bool fromContents)
    {
        if (fromContents) { ASSERT_EQ(pointerClickOn(MENUFORM->tocbox(3)), ""); }
        platform::DoEvents();
        // An option button takes a click on its round mark or its caption, at its left.
        platform::OptionButton& section = MENUFORM->sect9(0);
        ASSERT_EQ(pointerMoveTo(section, 120, section.height() / 2.0), "");
        pointerClick();
        platform::DoEvents();
        ASSERT_TRUE(LF->isVisible());
        ASSERT_EQ(CHAPter, 3);
        ASSERT_EQ(SECT, 9);
        if (level != lvl) chooseLevel(lvl);
    }

    static void chooseLevel(int lvl)
    {
        ASSERT_EQ(pointerClickOn(LF->PicLEVEL(lvl)), "");
        platform::DoEvents();
        ASSERT_EQ(level, lvl);
    }

    // A bracket key, then a click on the number n of the line.
    static void bracketAt(platform::CommandButton& key, int n)
    {
        ASSERT_EQ(pointerClickOn(key), "");
        ASSERT_EQ(pointerMoveTo(LF->numberline, 8.0 * n, 0), "");
        pointerClick();
        platform::DoEvents();
    }

    // A level 3 problem answered with wrong brackets ("(" at the lower end, "]" one unit left of
    // the upper one) and judged with CHECK MY GRAPH.
    static void answerWrongOnTheLine()
    {
        ASSERT_EQ(STUans, "xinequality");
        bracketAt(LF->LeftParen, X(1));
        bracketAt(LF->RightBrak, X(2) - 1);
        const int checks = LF->checksJudged();
        ASSERT_EQ(pointerClickOn(LF->CheckMYgraph), "");
        platform::DoEvents();
        ASSERT_GT(LF->checksJudged(), checks);
        ASSERT_EQ(LF->verdictOfLastCheck(), "wrong");
        ASSERT_EQ(LF->SeeSOLUTION.caption(), "&See All Steps");
    }

    // What lies over the number line where it shows the number n; "" when the student sees the
    // line there (it takes no clicks during a worked solution).
    static std::string overTheLineAt(int n)
    {
        const std::string under = pointerMoveTo(LF->numberline, 8.0 * n, 0);
        return under == LF->numberline.fullName() + " takes no input" ? "" : under;
    }

    // The number line as a fresh problem draws it: its labels -9 ... +9 and its arrows in the
    // line's own 12-point font, the infinity signs at 14 points, no bracket, and the picture's
    // font the line's own again.
    static void expectTheLineInItsOwnFont()
    {
        const platform::PictureBox& line = LF->numberline;
        ASSERT_TRUE(line.isVisible());
        std::vector<std::string> labels;
        std::set<double> labelSizes, arrowSizes, otherSizes;
        for (const platform::DrawOp& op : line.drawRecord()) {
            if (op.kind != platform::DrawKind::Text) continue;
            if (op.y == -4) {
                labels.push_back(op.text);
                labelSizes.insert(op.fontSize);
            } else if (op.fontName == "Wingdings") {
                arrowSizes.insert(op.fontSize);
            } else if (op.fontName != "symbol") {
                otherSizes.insert(op.fontSize);
            }
        }
        EXPECT_EQ(labels, (std::vector<std::string>{"-9", "-7", "-5", "-3", "-1", "+1", "+3", "+5", "+7", "+9"}));
        EXPECT_EQ(labelSizes, std::set<double>{12});
        EXPECT_EQ(arrowSizes, std::set<double>{12});
        EXPECT_EQ(otherSizes, std::set<double>{});
        EXPECT_EQ(line.FontName, "Times New Roman");
        EXPECT_EQ(line.FontSize, 12);
        EXPECT_TRUE(line.FontBold);
        EXPECT_FALSE(LF->graph.isVisible());
    }

    static void shoot(const std::string& name)
    {
        const char* folder = std::getenv("VOVEVEZ_SCREENSHOTS");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        platform::saveScreenshot(*LF, std::string(folder) + "/" + name + ".png");
    }
};

// Clean start, chapter 3, 3.9, level 3, wrong brackets, CHECK MY GRAPH, See All Steps: at every
// step of the worked solution the number line shows at both ends of the interval, with no
// coordinate paper over it, until the solution is done.
TEST_F(NumberLineSolutionTest, TheWorkedSolutionDrawsOnTheNumberLineWithNothingOverIt)
{
    openInequalities(3, true);
    answerWrongOnTheLine();
    const int low = X(1), high = X(2);
    std::vector<std::string> covered;
    int steps = 0;
    bool done = false;
    platform::setWaitAutoAdvance([&] {
        if (done) return false;
        if (!LF->SeeSOLUTION.isVisible()) {
            // The solution has ended and put the step button away; the student asks for a new
            // problem, which ends its closing wait.
            done = true;
            return pointerClickOn(LF->NewPROBLEM).empty();
        }
        ++steps;
        if (steps == 1) shoot("numberline_solution_first_step");
        for (const int n : {low, high}) {
            const std::string over = overTheLineAt(n);
            if (!over.empty()) covered.push_back("step " + std::to_string(steps) + ": " + over);
        }
        if (LF->graph.isVisible()) covered.push_back("step " + std::to_string(steps) + ": the coordinate paper shows");
        if (steps == 3) shoot("numberline_solution_both_ends");
        return pointerClickOn(LF->SeeSOLUTION).empty();
    });
    ASSERT_EQ(pointerClickOn(LF->SeeSOLUTION), "");
    platform::DoEvents();
    platform::setWaitAutoAdvance(nullptr);
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, 4);  // the reading, both ends, the kind of interval
    EXPECT_EQ(covered, std::vector<std::string>{});
    EXPECT_FALSE(workedSolutionRunning());
}

// The worked solution left at each of its steps (from the second on the picture prints its
// brackets large) in every way a student leaves it; the next problem with a number line (back in
// 3.9 where the way led out of it) draws its labels and arrows in the line's own font.
TEST_F(NumberLineSolutionTest, ASolutionLeftEarlyLeavesTheNumberLineAsItWas)
{
    struct Way {
        const char* name;
        std::function<void()> leave;  // at the solution's step, with the pointer or the keys
        std::function<void()> comeBack;
    };
    const auto searchForInequalities = [] {
        platform::DialogScript::queueInput("Inequalities");
        ASSERT_EQ(pointerClickOn(LF->LFSearch), "");
        platform::DoEvents();
        ASSERT_TRUE(SEARCHform->isVisible());
        auto* list = static_cast<QListWidget*>(SEARCHform->SearchList.widget());
        for (int i = 0; i < SEARCHform->SearchList.listCount(); ++i) {
            if (SEARCHform->SearchList.list(i).find("Solve Inequalities") == std::string::npos) continue;
            const QRect row = list->visualItemRect(list->item(i));
            const QPoint at = list->viewport()->mapTo(list, row.center());
            ASSERT_EQ(pointerMoveTo(SEARCHform->SearchList, at.x() * 15.0, at.y() * 15.0), "");
            pointerClick();
            platform::DoEvents();
            return;
        }
        FAIL() << "no entry names Solve Inequalities";
    };
    const auto menuKey = [] {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    };
    const Way ways[] = {
        {"Change Section", [] { EXPECT_EQ(pointerClickOn(LF->GoToMenu), ""); }, [] { openInequalities(3, false); }},
        {"Change Chapter", [] { EXPECT_EQ(pointerClickOn(LF->ChangeChapter), ""); }, [] { openInequalities(3, true); }},
        {"New Problem", [] { EXPECT_EQ(pointerClickOn(LF->NewPROBLEM), ""); }, [] {}},
        {"another level", [] { EXPECT_EQ(pointerClickOn(LF->PicLEVEL(2)), ""); }, [] {}},
        {"Search", searchForInequalities, [] { chooseLevel(3); }},
        {"the menu key", menuKey, [] { openInequalities(3, false); }},
    };
    openInequalities(3, true);
    for (const Way& way : ways) {
        // Step 1 reads the inequality; from step 2 on the ends stand on the line in large brackets.
        for (int leaveAt = 1; leaveAt <= 4; ++leaveAt) {
            SCOPED_TRACE(::testing::Message() << way.name << " at step " << leaveAt);
            if (level != 3) chooseLevel(3);
            answerWrongOnTheLine();
            int steps = 0;
            bool left = false;
            platform::setWaitAutoAdvance([&] {
                if (left) return false;
                if (++steps < leaveAt) return pointerClickOn(LF->SeeSOLUTION).empty();
                left = true;
                way.leave();
                return true;
            });
            ASSERT_EQ(pointerClickOn(LF->SeeSOLUTION), "");
            platform::DoEvents();
            platform::setWaitAutoAdvance(nullptr);
            ASSERT_TRUE(left);
            EXPECT_FALSE(workedSolutionRunning());
            EXPECT_EQ(platform::activeWaitCount(), 0);
            way.comeBack();
            EXPECT_EQ(SECT, 9);
            EXPECT_TRUE(level == 2 || level == 3) << level;
            expectTheLineInItsOwnFont();
            if (std::string(way.name) == "Change Section" && leaveAt == 2) shoot("numberline_after_change_section");
        }
    }
}

// The last level's worked solution shows the number it adds in colour: left at that first step,
// its colour switch goes with it, and the next lesson's problem shows every letter of its
// statement (capital R and D are colour codes only while the switch is on).
TEST_F(NumberLineSolutionTest, ASolutionLeftEarlyLeavesNoColourSwitchOn)
{
    openInequalities(8, true);
    ASSERT_EQ(pointerClickOn(LF->SeeSOLUTION), "");  // the correct answer
    bool left = false;
    platform::setWaitAutoAdvance([&] {
        if (left) return false;
        left = true;
        EXPECT_EQ(pointerClickOn(LF->GoToMenu), "");
        return true;
    });
    ASSERT_EQ(pointerClickOn(LF->SeeSOLUTION), "");
    platform::DoEvents();
    platform::setWaitAutoAdvance(nullptr);
    ASSERT_TRUE(left);
    // Chapter 8, section 1, at the seed and type of "The sum of 3 consecutive ODD integers ...".
    platform::forceSeed(1);
    forceTIPE(5);
    ASSERT_EQ(pointerClickOn(MENUFORM->TOC), "");
    ASSERT_EQ(pointerClickOn(MENUFORM->tocbox(8)), "");
    platform::OptionButton& section = MENUFORM->sect1(0);
    ASSERT_EQ(pointerMoveTo(section, 120, section.height() / 2.0), "");
    pointerClick();
    platform::DoEvents();
    ASSERT_EQ(CHAPter, 8);
    ASSERT_NE(PROBLEM.find("ODD"), std::string::npos) << PROBLEM;
    std::string shown;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text) shown += op.text;
    EXPECT_NE(shown.find("ODD"), std::string::npos) << shown;
    EXPECT_EQ(Color, "");
    shoot("statement_after_left_colour_solution");
}

// The sign of the coefficient of x, from the problem's own numbers: the x terms of the left side
// less those of the right side (each side read at x = 0 and x = 1).
int coefficientSign(const std::string& problem)
{
    const auto relation = problem.find_first_of("<>\xA3\xB3");
    const auto left = linearPartsOf(problem.substr(0, relation));
    const auto right = linearPartsOf(problem.substr(relation + 1));
    if (!left || !right) {
        ADD_FAILURE() << "cannot read " << problem;
        return 0;
    }
    const Exact slope = left->first - right->first;
    return slope.num < 0 ? -1 : slope.num > 0 ? 1 : 0;
}

// The number a message names right after `lead` ("... divide by sides by -11. ..."); nothing
// when it holds no such text.
std::optional<int> numberAfter(const std::string& message, const std::string& lead)
{
    const auto at = message.find(lead);
    if (at == std::string::npos) return std::nullopt;
    return std::atoi(message.c_str() + at + lead.size());
}

// Level 1, types 2 to 5, through the lesson window's solution button: the step that divides by
// the coefficient names the coefficient and its sign as the problem gives them. The type 2 step
// calls the coefficient POSITIVE or NEGATIVE (never x itself); types 3 to 5 tell to change the sign
// exactly when the coefficient is negative.
TEST_F(NumberLineSolutionTest, TheDivisionStepNamesTheSignOfTheCoefficient)
{
    std::vector<std::string> said;
    // Every step pause is answered as the step button answers it; the explanation waiting there
    // is kept. The solution's last act hides the button, before the closing wait.
    platform::setWaitAutoAdvance([&] {
        if (LF->SeeSOLUTION.isVisible()) said.push_back(v);
        paused = 2;
        return true;
    });
    int negatives = 0, positives = 0;
    for (int type = 2; type <= 5; ++type) {
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            buildSectionProblem(3, 9, 1, seed, type);
            ASSERT_EQ(TIPE, type);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            const int sign = coefficientSign(PROBLEM);
            (sign < 0 ? negatives : positives) += 1;
            said.clear();
            ASSERT_TRUE(LF->SeeSOLUTION.click());  // the correct answer
            ASSERT_TRUE(LF->SeeSOLUTION.click());  // the steps
            std::string division;
            for (const std::string& message : said) {
                EXPECT_EQ(message.find("Since x is"), std::string::npos) << message;
                if (message.find("ivide both sides by ") != std::string::npos ||
                    message.find("divide by sides by ") != std::string::npos)
                    division = message;
            }
            ASSERT_FALSE(division.empty());
            if (type == 2) {
                const auto divisor = numberAfter(division, "divide by sides by ");
                ASSERT_TRUE(divisor);
                EXPECT_EQ(*divisor < 0 ? -1 : 1, sign);
                EXPECT_NE(division.find(sign < 0 ? "Since the coefficient of x is NEGATIVE we CHANGE the sign:"
                                                 : "Since the coefficient of x is POSITIVE we keep the sign:"),
                          std::string::npos)
                    << division;
            } else {
                const auto divisor = numberAfter(division, "Divide both sides by ");
                ASSERT_TRUE(divisor);
                EXPECT_EQ(*divisor < 0 ? -1 : 1, sign);
                EXPECT_EQ(division.find("we are dividing by a negative number") != std::string::npos, sign < 0)
                    << division;
            }
        }
    }
    platform::setWaitAutoAdvance(nullptr);
    EXPECT_GT(negatives, 0);
    EXPECT_GT(positives, 0);
}

}  // namespace
}  // namespace vovevez::testing
