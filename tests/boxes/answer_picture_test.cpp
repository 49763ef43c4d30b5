// The answer picture (pixboxprint): a line or a stacked fraction centred on the width of "THE
// ANSWER IS", its sizes from call to call, pi lowered below the first row, word wrap against the
// inside of the box, and the radicand's bars.
#include <algorithm>

#include "boxes/box_renderers.h"
#include "boxes/grid_fixture.h"
#include "platform/runtime.h"

namespace vovevez::testing {
namespace {

class AnswerPictureTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The panel a worked solution shows.
        scratch().move(6000, 1600, 2500, 400);
    }
    static void picture(const std::string& text)
    {
        v = text;
        pixboxprint();
    }
    static double heading(double size) { return platform::CLng(widthAt("THE ANSWER IS", size)); }
};

TEST_F(AnswerPictureTest, AFractionIsCentredOnTheHeadingWidthWithABarBetweenItsRows)
{
    picture("x+1/x-2");
    EXPECT_EQ(v, "x+1/x-2");
    std::string top, bottom;
    double topX = -1, bottomX = -1, right = 0, row = 0;
    for (const DrawOp& op : ofKind(DrawKind::Text, scratch())) {
        if (op.y == 0) {
            if (topX < 0) topX = op.x;
            top += op.text;
        } else {
            if (bottomX < 0) bottomX = op.x;
            bottom += op.text;
            row = op.y;
        }
        right = std::max(right, op.x2);
    }
    EXPECT_EQ(top, "x + 1 ");
    EXPECT_EQ(bottom, "x - 2 ");
    const std::int32_t n = platform::CLng(widthAt("x+1", 16.8));
    const std::int32_t d = platform::CLng(widthAt("x-2", 16.8));
    const std::int32_t start = platform::CLng((heading(16.8) - std::max(n, d)) / 2.0);
    EXPECT_NEAR(topX, start + (n < d ? (d - n) / 2.0 : 0), 1e-6);
    EXPECT_NEAR(bottomX, start + (n < d ? 0 : (n - d) / 2.0), 1e-6);
    EXPECT_DOUBLE_EQ(row, heightAt("A", 16.8));
    const auto bars = ofKind(DrawKind::FilledBox, scratch());
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].x, start);
    EXPECT_DOUBLE_EQ(bars[0].y2 - bars[0].y, 40);
    EXPECT_NEAR(bars[0].y, row - 20, 0.5);
    EXPECT_DOUBLE_EQ(bars[0].x2, right);  // past the longer row's appended blank
    // The call ends a line lower, at 7 points, with radicand mode off and `w` empty.
    EXPECT_DOUBLE_EQ(scratch().CurrentX, 0);
    EXPECT_GT(scratch().CurrentY, row);
    EXPECT_DOUBLE_EQ(scratch().FontSize, 7);
    EXPECT_EQ(w, "");
}

TEST_F(AnswerPictureTest, TheFirstCallKeepsTheBoxSizeAndTheNextStartsAtSeven)
{
    picture("f(x)=1");
    EXPECT_DOUBLE_EQ(textRun("f", scratch()).fontSize, 16.8);
    const double first = textRun("f", scratch()).x;
    EXPECT_NEAR(first, platform::CLng((heading(16.8) - platform::CLng(widthAt("f(x)=1", 16.8))) / 2.0), 1e-6);
    picture("f(x)=1");
    EXPECT_DOUBLE_EQ(textRun("f", scratch()).fontSize, 7);
    EXPECT_NEAR(textRun("f", scratch()).x, platform::CLng((heading(7) - platform::CLng(widthAt("f(x)=1", 7))) / 2.0), 1e-6);
}

TEST_F(AnswerPictureTest, ScriptsAreLargerThanTheTextAfterThem)
{
    struct Case {
        const char* text;
        const char* probe;
        double size;
        bool lowered;  // by half the height of "A" at the size before the code
    };
    const Case cases[] = {
        {"x\x1E" "2\x1F" "+1", "2", 12, false},
        {"x\x1E" "2\x1F" "+1", "1", 7, false},
        {"x\x14" "1\x15" "z", "1", 12, true},
        {"[x]z", "\xD6", 16.8, false},
        {"[x]z", "z", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.probe);
        scratch().FontSize = 16.8;
        picture(c.text);
        const DrawOp op = textRun(c.probe, scratch());
        EXPECT_DOUBLE_EQ(op.fontSize, c.size);
        EXPECT_NEAR(op.y, c.lowered ? 0.5 * heightAt("A", 16.8) : 0, 1e-6);
    }
}

TEST_F(AnswerPictureTest, PiIsDrawnInTheSymbolFontAndLoweredBelowTheFirstRow)
{
    picture("2\xD5");
    const DrawOp onTop = textRun("\xD5", scratch());
    EXPECT_EQ(onTop.fontName, "symbol");
    EXPECT_DOUBLE_EQ(onTop.fontSize, 0.8 * 17);  // of the size kept in whole points
    EXPECT_DOUBLE_EQ(onTop.y, 0);

    // On the denominator's row the sign sits a twentieth of the row's y lower, and the row goes
    // on where it was.
    picture("1/2\xD5" "x");
    const double row = textRun("2", scratch()).y;
    ASSERT_GT(row, 0);
    EXPECT_NEAR(textRun("\xD5", scratch()).y, row * 1.05, 1e-6);
    EXPECT_DOUBLE_EQ(textRun("x", scratch()).y, row);
}

TEST_F(AnswerPictureTest, AWordThatDoesNotFitWrapsToTheLeftEdge)
{
    // A line wider than the heading starts at the left edge; the word that would leave less than
    // "AAA" of room inside the box starts the next line with its blank.
    scratch().FontSize = 7;
    const std::string sentence = "aaaa bbbb cccc dddd eeee ffff";
    const double room = widthAt("aaaa bbbb", 7) + widthAt(" cccc" "AAA", 7);
    struct Case {
        double width;
        bool wraps;
    };
    for (const Case& c : {Case{room - 10, true}, Case{room + 10, false}}) {
        SCOPED_TRACE(c.width);
        scratch().setWidth(c.width);
        scratch().FontSize = 7;
        picture(sentence);
        EXPECT_DOUBLE_EQ(textRun("a", scratch()).x, 0);
        const auto runs = ofKind(DrawKind::Text, scratch());
        const auto c0 = std::find_if(runs.begin(), runs.end(), [](const DrawOp& op) { return op.text == "c"; });
        ASSERT_NE(c0, runs.end());
        const DrawOp blank = *(c0 - 1);
        if (c.wraps) {
            EXPECT_DOUBLE_EQ(blank.x, 0);
            EXPECT_NEAR(blank.y, heightAt("A", 7), 1e-6);
        } else {
            EXPECT_DOUBLE_EQ(blank.y, 0);
        }
    }
}

TEST_F(AnswerPictureTest, CharactersOfTheSubset)
{
    struct Case {
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {"", " "},
        {"a\\b", "a/b "},
        {"{x}", "[x] "},
        {"2*", "2\xBA "},
        {"a`b", "a b "},
        {"RqD#;_", "RqD#;_ "},  // no colour spans, theta or line break here
        {"1/2/3", "1 2/3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color = "yes";
        picture(c.text);
        EXPECT_EQ(printed(scratch()), c.printed);
    }
    // An empty text starts at half the heading's width.
    scratch().FontSize = 16.8;
    picture("");
    EXPECT_DOUBLE_EQ(textRun(" ", scratch()).x, platform::CLng(heading(16.8) / 2.0));
}

TEST_F(AnswerPictureTest, RadicandCharactersAreBarredAndAnOpenRadicalEndsOff)
{
    picture("[x+1");
    const auto bars = ofKind(DrawKind::FilledBox, scratch());
    // "x", the padded "+", "1" and the appended blank; the radical sign gets none.
    ASSERT_EQ(bars.size(), 4u);
    const DrawOp plus = textRun(" + ", scratch());
    const double x1 = platform::CLng(plus.x2), y1 = platform::CLng(plus.y);
    EXPECT_DOUBLE_EQ(bars[1].x, x1 - 20);
    EXPECT_DOUBLE_EQ(bars[1].y, y1 + 20);
    EXPECT_DOUBLE_EQ(bars[1].x2, x1 - platform::CInt(widthAt(" + ", 7)));
    EXPECT_DOUBLE_EQ(bars[1].y2, y1 + 40);
    EXPECT_EQ(RADical, 0);
    EXPECT_TRUE(scratch().FontBold);
}

}  // namespace
}  // namespace vovevez::testing
