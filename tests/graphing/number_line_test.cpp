#include <gtest/gtest.h>

#include <string>

#include "graph_fixture.h"
#include "graphing/number_line.h"
#include "platform/screenshot.h"

namespace vovevez {
namespace {

using platform::DrawKind;

class NumberLineTest : public testing::GraphTest {
protected:
    // Opens the window on a number-line answer with the answer code `key`, laid as a generator
    // lays it.
    static void openLine(const std::string& key)
    {
        openWith([key] {
            CPTgraph = STUans = "xinequality";
            TOTALstuPOINTS = 2;
            STU = emptyNumberLine;
            CPT = key;
            drawnumberline();
        });
    }

    // A click at scale position x of the line with the given mouse button.
    static void clickLine(double x, int button = 1)
    {
        auto& nl = LF->numberline;
        nl.mouseMove(0, 0, x, 0);
        nl.mouseDown(button, 0, x, 0);
        nl.click();
    }

    static std::string withCode(int number, char code)
    {
        std::string line = emptyNumberLine;
        line[static_cast<std::size_t>(number + 14)] = code;
        return line;
    }
};

TEST_F(NumberLineTest, ThePointerActsOnTheNearestWholeNumberWithinTheClickableRange)
{
    openLine(emptyNumberLine);
    const struct {
        double x;
        double number;
    } cases[] = {{108, 14}, {500, 14}, {-108, -14}, {-900, -14}, {36, 4}, {44, 6}, {-36, -4}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(LF->numberline.mouseMove(0, 0, c.x, 0));
        EXPECT_EQ(tempX0, c.number);
        EXPECT_EQ(tempY0, 0);
    }
}

TEST_F(NumberLineTest, KeysAndClicksBuildTheAnswerCode)
{
    openLine(emptyNumberLine);
    auto& lf = *LF;
    EXPECT_TRUE(lf.LeftParen.isVisible());
    EXPECT_FALSE(lf.SBOX.isEnabled());

    // "(" then a left click on 3: "1" at character 18, the key at rest again.
    ASSERT_TRUE(lf.LeftParen.click());
    EXPECT_EQ(lf.LeftParen.backColor(), 16777088u);
    EXPECT_EQ(lf.RightBrak.backColor(), 8454143u);
    clickLine(24);
    EXPECT_EQ(STU, withCode(3, '1'));
    EXPECT_EQ(STU[17], '1');
    EXPECT_EQ(lf.LeftParen.backColor(), 8454143u);
    EXPECT_EQ(B, "");

    // A left click without a picked key changes nothing.
    clickLine(24);
    EXPECT_EQ(STU, withCode(3, '1'));

    // The last key picked wins, and a second end at one number replaces the first.
    lf.LeftBrak.click();
    lf.RightBrak.click();
    EXPECT_EQ(B, "]");
    clickLine(24);
    EXPECT_EQ(STU, withCode(3, '4'));

    // A right click puts "x" back, whatever was there.
    clickLine(24, 2);
    EXPECT_EQ(STU, emptyNumberLine);

    // Each end is drawn as a tall bracket over its tick.
    lf.RightParen.click();
    clickLine(-16);
    const auto runs = drawn(lf.numberline, DrawKind::Text);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().text, ")");
    EXPECT_EQ(runs.back().fontSize, 42);
    EXPECT_DOUBLE_EQ(runs.back().x, -20);
    EXPECT_DOUBLE_EQ(runs.back().y, 12);
}

TEST_F(NumberLineTest, OnlyOddNumbersCarryLabelsAndZeroHasTheThickTick)
{
    openLine(emptyNumberLine);
    std::vector<std::string> labels;
    for (const auto& run : drawn(LF->numberline, DrawKind::Text))
        if (run.fontName == LF->numberline.FontName && run.y == -4) labels.push_back(run.text);
    const std::vector<std::string> expected = {"-9", "-7", "-5", "-3", "-1", "+1", "+3", "+5", "+7", "+9"};
    EXPECT_EQ(labels, expected);

    int ticks = 0;
    bool thick = false;
    for (const auto& box : drawn(LF->numberline, DrawKind::FilledBox)) {
        if (box.y == 2 && box.y2 == -2) ++ticks;
        thick = thick || (box.x == -0.5 && box.x2 == 0.5);
    }
    EXPECT_EQ(ticks, 37);
    EXPECT_TRUE(thick);
    // The line lies against the problem box's bottom edge.
    EXPECT_EQ(LF->numberline.top() + LF->numberline.height(), LF->pbox.top() + LF->pbox.height());
}

TEST_F(NumberLineTest, ShadingRunsFromTheStartNumberToThirteen)
{
    openLine(emptyNumberLine);
    const struct {
        void (*shade)();
        int start;
        const char* color;
        std::size_t dots;
        double firstX, lastX, y;
    } cases[] = {
        {NLmoreTHAN, 12, "red", 6, 96, 104, 2},
        {NLmoreTHAN, 13, "red", 0, 0, 0, 2},
        {NLlessTHAN, -12, "vbBlue", 6, -96, -104, -2},
        {NLmoreTHAN, 10, "vbBlue", 18, 80, 104, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        drawnumberline();
        Y0 = c.start;
        Color = c.color;
        c.shade();
        const auto dots = drawn(LF->numberline, DrawKind::Circle);
        ASSERT_EQ(dots.size(), c.dots);
        if (dots.empty()) continue;
        EXPECT_NEAR(dots.front().x, c.firstX, 1e-9);
        EXPECT_NEAR(dots.back().x, c.lastX, 1e-9);
        EXPECT_EQ(dots.front().y, c.y);
        EXPECT_EQ(dots.front().color, Color == "vbBlue" ? 16711680u : 255u);
    }
}

TEST_F(NumberLineTest, ACodeWithAnOpenEndAtMinusFourteenIsJudgedRight)
{
    // "1" at character 1: the answer's clean-up must not cut it.
    const std::string key = withCode(-14, '1');
    openLine(key);
    auto& lf = *LF;
    lf.LeftParen.click();
    clickLine(-200);
    EXPECT_EQ(STU, key);
    ASSERT_TRUE(lf.CheckMYgraph.click());
    EXPECT_EQ(lf.verdictOfLastCheck(), "right");
    EXPECT_EQ(STU, key);
}

// Nothing stands over the number line: the answer frame and the Big button move above it, and
// back to their places for a problem without it.
TEST_F(NumberLineTest, TheAnswerFrameAndTheBigButtonStandAboveTheLine)
{
    openLine(withCode(-2, '3'));
    auto& lf = *LF;
    ASSERT_TRUE(lf.numberline.isVisible());
    EXPECT_LE(lf.ANSBOXFrame.top() + lf.ANSBOXFrame.height(), lf.numberline.top());
    EXPECT_LE(lf.ShowBigPbox.top() + lf.ShowBigPbox.height(), lf.numberline.top());
    // The clearing before a new problem hides the line, as New Problem does; this one has none.
    lf.Hide();
    lf.numberline.setVisible(false);
    openWith([] {
        CPTgraph = STUans = "";
        CPT = "5";
    });
    EXPECT_FALSE(lf.numberline.isVisible());
    EXPECT_EQ(lf.ANSBOXFrame.top(), 5400);
    EXPECT_EQ(lf.ShowBigPbox.top(), 6720);
}

TEST_F(NumberLineTest, Screenshot)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    openLine(withCode(-2, '3'));
    LF->LeftBrak.click();
    clickLine(-16);
    LF->RightParen.click();
    clickLine(40);
    Y0 = -2;
    Color = "red";
    NLmoreTHAN();
    platform::windowAsShown(*LF).save(QString(folder) + "/number_line.png");
}

}  // namespace
}  // namespace vovevez
