// The level bar and the grade graph drawn from the grade row, and a click on a level picture.
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

constexpr platform::Color white = 16777215;
constexpr platform::Color yellow = 65535;
constexpr platform::Color lightGrey = 14737632;
constexpr platform::Color lightRed = 12632319;
constexpr platform::Color lightGreen = 12648384;

class LevelBarTest : public LessonTest {
protected:
    // The bars of the grade graph, in drawing order, since its last clearing.
    static std::vector<platform::DrawOp> bars()
    {
        std::vector<platform::DrawOp> out;
        for (const platform::DrawOp& op : LF->GradeGraph.drawRecord())
            if (op.kind == platform::DrawKind::Box) out.push_back(op);
        return out;
    }
};

TEST_F(LevelBarTest, BarsShowThePercentRightInTheStatusColours)
{
    setFields({{"L1R", 3}, {"L1T", 4}, {"L2R", 2}, {"L2T", 3}, {"L3R", 7}, {"L3T", 10},
               {"L4R", 5}, {"L4T", 8}, {"L5R", 7}, {"L5T", 8}});
    level = 2;
    openLesson();
    SETUPgradegraph();
    printLEVELS();
    struct Expected {
        double height;
        platform::Color fill;
    };
    const Expected expected[] = {{75, lightGreen}, {67, lightRed}, {70, lightGreen}, {62, lightRed},
                                 {88, lightGreen}, {0, lightGrey},  {0, lightGrey},  {0, lightGrey}};
    const auto drawn = bars();
    ASSERT_EQ(drawn.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const platform::DrawOp& bar = drawn[n - 1];
        EXPECT_EQ(bar.x, 2 * n - 1);
        EXPECT_EQ(bar.y, 0);
        EXPECT_EQ(bar.x2, 2 * n + 1);
        EXPECT_EQ(bar.y2, expected[n - 1].height);
        EXPECT_EQ(bar.fillColor, expected[n - 1].fill);
    }
    EXPECT_EQ(LF->PicLEVEL(2).BackColor, yellow);
    EXPECT_EQ(LF->PicLEVEL(1).BackColor, white);
    // The empty graph: axes, the marks at 70 and 100, their labels; the level numbers below.
    std::string labels;
    for (const platform::DrawOp& op : LF->GradeGraph.drawRecord())
        if (op.kind == platform::DrawKind::Text) labels += op.text + ",";
    EXPECT_EQ(labels, "70,100,1,2,3,4,5,6,7,8,");
}

TEST_F(LevelBarTest, ARowWithoutTriesShowsEightFlatBoxesAndTheCurrentLevelStaysYellow)
{
    level = 3;
    openLesson();
    STU = CPT;
    LF->OK_Click();  // a right answer redraws the bar
    EXPECT_EQ(LF->PicLEVEL(3).BackColor, yellow);
    const auto drawn = bars();
    ASSERT_EQ(drawn.size(), 8u);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(drawn[n - 1].y2, n == 3 ? 100 : 0) << n;
}

TEST_F(LevelBarTest, ClickingALevelPicture)
{
    // New Problem takes the focus and its focus handler builds a problem at the chosen level.
    level = 1;
    openLesson();
    TIPES = "x   ";
    correct = 1;
    int calls = testLessonLog().generatorCalls;
    ASSERT_TRUE(LF->PicLEVEL(1).click());
    platform::DoEvents();
    EXPECT_EQ(testLessonLog().generatorCalls, calls + 1);
    // The current level keeps its type marks and count of right answers.
    EXPECT_EQ(TIPES.substr(0, 1), "x");
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(LF->lastVerdict(), "");

    calls = testLessonLog().generatorCalls;
    ASSERT_TRUE(LF->PicLEVEL(3).click());
    platform::DoEvents();
    EXPECT_EQ(testLessonLog().generatorCalls, calls + 1);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(TIPES.find('x'), std::string::npos);
    EXPECT_EQ(correct, 0);
    EXPECT_EQ(LF->SeeSOLUTION.caption(), "&See Solution");
    EXPECT_EQ(LF->PicLEVEL(3).BackColor, yellow);
    EXPECT_EQ(LF->PicLEVEL(1).BackColor, white);
    // The new problem is open for an answer at level 3.
    STU = CPT;
    LF->OK_Click();
    EXPECT_EQ(field("L3R"), 1);
}

}  // namespace
}  // namespace vovevez::testing
