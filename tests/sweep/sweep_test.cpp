#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"
#include "support/temporary_folder.h"
#include "sweep/answer_typing.h"
#include "sweep/readable_drawing.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

class SweepTest : public testing::TemporaryFolderTest {
protected:
    void TearDown() override
    {
        setLessonHook(nullptr);
        TemporaryFolderTest::TearDown();
    }

    // Runs the sweep over section 1.1 with `generator` (and `solution`, when given) standing in for
    // its code.
    sweep::Report sweepWith(void (*generator)(), int seeds = 2, void (*worked)() = nullptr)
    {
        setLessonHook([generator, worked](const LessonEntry&, bool solution) {
            if (!solution) generator();
            else if (worked) worked();
        });
        sweep::Options options;
        options.seeds = seeds;
        options.seedBase = 40;
        options.chapter = 1;
        options.section = 1;
        return sweep::run(options, sweep::builtSections(options));
    }
};

void soundGenerator()
{
    TOPlevel = 2;
    PROBLEM = "2+2";
    INSTRUCTIONS = "Add.";
    ANS = "4";
    CPT = "4";
}

// A worked solution that writes over the problem statement, past the renderers.
void overTheStatementSolution()
{
    LF->pbox.CurrentX = 300;
    LF->pbox.CurrentY = 120;
    LF->pbox.Print("over");
    LF->SeeSOLUTION.setVisible(false);
}

// A worked solution whose first line stands below the bar under the statement, and which then
// writes beside the statement, above the bar, past the renderers.
void backAboveTheBarSolution()
{
    v = "x=4";
    PBOXprint();
    LF->pbox.CurrentX = 6000;
    LF->pbox.CurrentY = 0;
    LF->pbox.Print("back");
    LF->SeeSOLUTION.setVisible(false);
}

// A worked solution that writes past the bottom of the problem box.
void pastTheBottomSolution()
{
    LF->pbox.CurrentX = 300;
    LF->pbox.CurrentY = LF->pbox.ScaleHeight() - 100;
    LF->pbox.Print("low");
    LF->SeeSOLUTION.setVisible(false);
}

void wrongKeyGenerator()
{
    soundGenerator();
    if (level == 2) CPT = "5";  // the key disagrees with the shown answer
}

void neverAcceptedGenerator()
{
    soundGenerator();
    if (level == 2) redrawWhile(RedrawRule::keepAnswerRight, [] {}, [] { return true; });
}

// One shown answer per level that needs more than plain keys: a degree mark written "*" and as
// character 186, a logarithm's base, an interval's closed ends (shown "{" and "}", drawn and
// typed as square brackets) and a cube root, whose index the radical key only draws.
void markedAnswersGenerator()
{
    TOPlevel = 5;
    PROBLEM = "?";
    INSTRUCTIONS = "Answer.";
    switch (level) {
    case 1:
        ANS = "45*";
        CPT = "45\xBA";
        break;
    case 2:
        ANS = "37\xBA";
        CPT = "37\xBA";
        break;
    case 3:
        ANS = "log\x14" "2\x15" "8";
        CPT = "log^{2}8";
        break;
    case 4:
        ANS = "{2,5)";
        CPT = "[2,5)";
        break;
    default:
        ANS = "[#8]";
        CPT = "sqr[#8]";
        altCPT = "sqr[8]";  // what the student types for a cube root
        break;
    }
}

// A level that asks its chooser only on the draws of one seed (not the first build's), and whose
// second type has a key that disagrees with its shown answer.
double chooserSeedDraw = 0;
void lateTypesGenerator()
{
    soundGenerator();
    TOPlevel = 1;
    if (platform::Rnd() != chooserSeedDraw) return;
    maxTIPE = 2;
    getTIPE();
    if (TIPE == 2) CPT = "5";
}

TEST_F(SweepTest, KeysForMarkedAnswers)
{
    const struct {
        std::string shown;
        std::optional<std::string> keys;
    } cases[] = {
        {"45*", "45{deg}"},
        {"45*22'", "45{deg}22'"},
        {"37\xBA", "37{deg}"},
        {"log\x14" "2\x15" "8", "log{down}2{up}8"},
        {"ln\x14" "e\x15" "x", "ln{down}e{up}x"},
        {"{2,5)", "[2,5)"},
        {"(-3,4}", "(-3,4]"},
        {"{5,\xA5)", "[5,{inf})"},
        {"(-3,5}", "(-3,5]"},
        {"(-\xA5,-3}\xC8{3,\xA5)", "(-{inf},-3]{union}[3,{inf})"},
        {"x\x1E" "2\x1F+1", "x{up}2{down}+1"},  // an exponent is typed with the raise keys, as before
        {"[#8]", "{sqrt}8{sqrt}"},
        {"2[@x]", "2{sqrt}x{sqrt}"},
        {"x\x14" "1\x15", std::nullopt},  // a subscript that is no logarithm's base has no key
        {"log\x15", std::nullopt},
        // A sentence is typed from after its colon, blanks dropped.
        {"The answer is: x", "x"},
        {"The answer is:3", "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(sweep::keysForShownAnswer(c.shown, false), c.keys) << c.shown;
}

// A two-line key is typed numerator, Down, denominator; its shown answer without a bar (the
// denominator 1 left out) is typed on one line, for the alternative key to accept.
TEST_F(SweepTest, KeysForTwoLineAnswers)
{
    EXPECT_EQ(sweep::keysForShownAnswer("6+3[6]/2", true), "6+3{sqrt}6{sqrt}{down}2");
    EXPECT_EQ(sweep::keysForShownAnswer("2/3", true), "2{down}3");
    EXPECT_EQ(sweep::keysForShownAnswer("-4+3[2]", true), "-4+3{sqrt}2{sqrt}");
}

TEST_F(SweepTest, MarkedAnswersAreTypedAsTheCheckExpects)
{
    const sweep::Report report = sweepWith(markedAnswersGenerator, 1);
    EXPECT_TRUE(report.ok()) << sweep::summary(report);
    EXPECT_EQ(report.sections[0].problems, 5);
}

TEST_F(SweepTest, TypesAreReadAfterEveryBuild)
{
    platform::Randomize(41);
    chooserSeedDraw = platform::Rnd();
    const sweep::Report report = sweepWith(lateTypesGenerator);  // seeds 40 and 41
    ASSERT_FALSE(report.ok());
    const std::string text = sweep::summary(report);
    EXPECT_NE(text.find("1.1 level 1 type 2 seed 41: own answer rejected"), std::string::npos) << text;
    EXPECT_EQ(text.find("type 1 seed"), std::string::npos) << text;
}

// Whole sections run apart, in the reverse of the order handed out (as workers finishing out of
// order would), merge into the report of one run: the same problems, failures, steps and
// messages per section, a type found late included.
TEST_F(SweepTest, SectionsRunApartMergeIntoTheReportOfOneRun)
{
    platform::Randomize(41);
    chooserSeedDraw = platform::Rnd();
    for (void (*generator)() : {lateTypesGenerator, wrongKeyGenerator, markedAnswersGenerator}) {
        setLessonHook([generator](const LessonEntry&, bool solution) {
            if (!solution) generator();
        });
        sweep::Options options;
        options.seeds = 2;
        options.seedBase = 40;
        options.chapter = 1;
        const auto sections = sweep::builtSections(options);
        ASSERT_GT(sections.size(), 2u);
        const sweep::Report whole = sweep::run(options, sections);

        sweep::Plan plan(options, sections, 0);
        {
            sweep::Session session(options);
            std::vector<sweep::Unit> handedOut;
            while (plan.hasWork()) handedOut.push_back(plan.take());
            for (auto unit = handedOut.rbegin(); unit != handedOut.rend(); ++unit) plan.finish(*unit, session.run(*unit));
        }
        ASSERT_TRUE(plan.done());
        const sweep::Report apart = plan.report();
        ASSERT_EQ(apart.sections.size(), whole.sections.size());
        for (std::size_t n = 0; n < whole.sections.size(); ++n) {
            const sweep::SectionResult& a = whole.sections[n];
            const sweep::SectionResult& b = apart.sections[n];
            EXPECT_EQ(b.name, a.name);
            EXPECT_GT(a.problems, 2);
            EXPECT_EQ(b.problems, a.problems) << a.name;
            EXPECT_EQ(b.failures, a.failures) << a.name;
            EXPECT_EQ(b.solutionSteps, a.solutionSteps) << a.name;
            EXPECT_EQ(b.messages, a.messages) << a.name;
            EXPECT_EQ(b.buildMicros.count(), a.buildMicros.count()) << a.name;
        }
    }
}

TEST_F(SweepTest, ASoundSectionPasses)
{
    const sweep::Report report = sweepWith(soundGenerator);
    ASSERT_EQ(report.sections.size(), 1u);
    EXPECT_TRUE(report.ok()) << sweep::summary(report);
    EXPECT_EQ(report.sections[0].problems, 4);  // two levels, one type, two seeds
}

// What a student could not read fails the sweep: a solution's text over the problem statement, a
// shown answer that reaches past its box.
TEST_F(SweepTest, UnreadableDrawingsAreReported)
{
    sweep::Report report = sweepWith(soundGenerator, 1, overTheStatementSolution);
    ASSERT_FALSE(report.ok());
    std::string text = sweep::summary(report);
    EXPECT_NE(text.find("1.1 level 1 type 1 seed 40: the problem box's text \"over\""), std::string::npos) << text;

    // A line drawn above the bar after one below it: the solution no longer reads from top to
    // bottom. A line past the bottom of the box.
    report = sweepWith(soundGenerator, 1, backAboveTheBarSolution);
    text = sweep::summary(report);
    EXPECT_FALSE(report.ok());
    EXPECT_NE(text.find("the problem box's text \"back\" at (6000, 0) is drawn above the bar under the statement"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("after \"x\""), std::string::npos) << text;
    report = sweepWith(soundGenerator, 1, pastTheBottomSolution);
    text = sweep::summary(report);
    EXPECT_FALSE(report.ok());
    EXPECT_NE(text.find("the problem box's text \"low\""), std::string::npos) << text;
    EXPECT_NE(text.find("past the bottom of the box"), std::string::npos) << text;

    // The answer box of the lesson window the sweep leaves: a fraction far wider than the problem
    // box cannot show whole, a short answer does.
    CPTgraph = "";
    ANS = std::string(120, '9') + "/7";
    EXPECT_NE(sweep::answerPastItsBox().find("the shown answer \"999"), std::string::npos);
    ANS = "12";
    EXPECT_EQ(sweep::answerPastItsBox(), "");
}

TEST_F(SweepTest, ARejectedOwnAnswerNamesSectionLevelTypeAndSeed)
{
    const sweep::Report report = sweepWith(wrongKeyGenerator);
    ASSERT_FALSE(report.ok());
    const std::string text = sweep::summary(report);
    EXPECT_NE(text.find("1.1 level 2 type 1 seed 40: own answer rejected"), std::string::npos) << text;
    EXPECT_EQ(text.find("level 1 type"), std::string::npos) << text;
    EXPECT_NE(text.find("sweep FAILED"), std::string::npos);
}

TEST_F(SweepTest, ARedrawThatNeverSucceedsIsReported)
{
    const sweep::Report report = sweepWith(neverAcceptedGenerator, 1);
    ASSERT_FALSE(report.ok());
    const std::string text = sweep::summary(report);
    EXPECT_NE(text.find("1.1 level 2"), std::string::npos) << text;
    EXPECT_NE(text.find("run-time error 17"), std::string::npos) << text;
}

}  // namespace
}  // namespace vovevez
