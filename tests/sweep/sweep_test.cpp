#include <gtest/gtest.h>

#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "support/temporary_folder.h"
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

    // Runs the sweep over section 1.1 with `generator` standing in for its code.
    sweep::Report sweepWith(void (*generator)(), int seeds = 2)
    {
        setLessonHook([generator](const LessonEntry&, bool solution) {
            if (!solution) generator();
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

TEST_F(SweepTest, ASoundSectionPasses)
{
    const sweep::Report report = sweepWith(soundGenerator);
    ASSERT_EQ(report.sections.size(), 1u);
    EXPECT_TRUE(report.ok()) << sweep::summary(report);
    EXPECT_EQ(report.sections[0].problems, 4);  // two levels, one type, two seeds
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
