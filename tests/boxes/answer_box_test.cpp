// The answer box: placing and widening the frame, the stacked fraction, its subset of the display
// notation, overlines under a radicand, word wrap, and the empty text that hides the frame.
#include <algorithm>

#include "boxes/box_fixture.h"
#include "platform/runtime.h"

namespace vovevez::testing {
namespace {

class AnswerBoxTest : public BoxTest {
protected:
    static double width12(const std::string& text) { return widthIn(ansbox(), text, "Arial", 12); }
    static double line12() { return heightIn(ansbox(), "A", "Arial", 12); }
};

TEST_F(AnswerBoxTest, ShowsTheFrameBesideTheEntryAndLeavesTheBoxReady)
{
    win().ANSBOXFrame.setVisible(false);
    win().graph.setVisible(true);
    win().graph.setEnabled(true);
    win().CheckMYgraph.setVisible(true);
    RADical = 1;
    w = "scratch";
    ANS = "12";
    answer("12");
    EXPECT_TRUE(win().ANSBOXFrame.isVisible());
    EXPECT_TRUE(ansbox().isVisible());
    EXPECT_EQ(win().specialKeysCleared, 1);
    EXPECT_DOUBLE_EQ(win().ANSBOXFrame.left(), win().SboxFrame.left());
    EXPECT_FALSE(win().CheckMYgraph.isVisible());
    EXPECT_FALSE(win().graph.isEnabled());
    EXPECT_EQ(printed(ansbox()), "12 ");
    EXPECT_DOUBLE_EQ(ansbox().FontSize, 14);
    EXPECT_EQ(RADical, 0);
    EXPECT_EQ(w, "");
    EXPECT_EQ(pauses, 0);
    EXPECT_DOUBLE_EQ(textRun("1", ansbox()).fontSize, 12);
}

TEST_F(AnswerBoxTest, BesideAGraphWithTheEntryHiddenTheFrameMovesToTheProblemBoxesRightEdge)
{
    win().graph.setVisible(true);
    win().SBOX.setVisible(false);
    ANS = "(1,2)";
    answer("The blue point is the correct point.");
    EXPECT_DOUBLE_EQ(win().ANSBOXFrame.left(), win().pbox.width() - ansboxW);
}

TEST_F(AnswerBoxTest, ALongAnswerWidensTheBoxUnlessItIsAFraction)
{
    const std::string longAnswer = "x = 123456789012345678901234567890";
    struct Case {
        std::string ans;
        std::string text;
        double boxWidth;   // 0: the measured width of ANS
        double frameWidth; // 0: the box width + 500
    };
    const Case cases[] = {
        {"12", "12", 3495, 4095},
        {longAnswer, longAnswer, 0, 0},
        {longAnswer, "Click on see all steps for correct answer.", 0, 0},  // ANS decides, not v
        {"1234567/7", "1234567/7", 3495, 4095},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ans);
        ANS = c.ans;
        answer(c.text);
        const double box = c.boxWidth ? c.boxWidth : width12(c.ans);
        EXPECT_NEAR(ansbox().width(), box, 1e-6);
        EXPECT_NEAR(win().ANSBOXFrame.width(), c.frameWidth ? c.frameWidth : box + 500, 1e-6);
    }
    // Every call starts again from the saved widths.
    ANS = "1";
    answer("1");
    EXPECT_DOUBLE_EQ(ansbox().width(), 3495);
    EXPECT_DOUBLE_EQ(win().ANSBOXFrame.width(), 4095);
}

TEST_F(AnswerBoxTest, AnEmptyTextHidesTheFrameAndKeepsTheDrawing)
{
    ANS = "5";
    answer("5");
    MESSAGE = "Type the answer.";
    answer("");
    EXPECT_FALSE(win().ANSBOXFrame.isVisible());
    EXPECT_EQ(MESSAGE, "");
    EXPECT_EQ(printed(ansbox()), "5 ");
}

TEST_F(AnswerBoxTest, AFractionIsStackedAndCentred)
{
    struct Case {
        const char* text;
        const char* numerator;    // printed on the first row, appended blank included
        const char* denominator;  // printed on the second row
    };
    const Case cases[] = {
        {"1/2", "1 ", "2 "},
        {"1/2/3", "1 ", "2/3 "},   // the rest after the first "/" is the denominator
        {"/5", " ", "5 "},         // an empty numerator
        {"x\x1E" "2\x1F" "/12", "x2 ", "12 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ANS = c.text;
        answer(c.text);
        const std::string text = c.text;
        const std::string n = text.substr(0, text.find('/'));
        const std::string d = text.substr(text.find('/') + 1);
        auto strip = [](std::string s) {
            s.erase(std::remove_if(s.begin(), s.end(), [](char ch) { return ch == '\x1E' || ch == '\x1F'; }),
                    s.end());
            return s;
        };
        const std::int32_t nw = platform::CLng(width12(strip(n)));
        const std::int32_t dw = platform::CLng(width12(strip(d)));
        const double left = platform::CLng((platform::CLng(width12("THE ANSWER IS")) - std::max(nw, dw)) / 2.0);
        std::string top, bottom;
        double topX = -1, bottomX = -1, right = 0;
        for (const DrawOp& op : ansbox().textRuns()) {
            if (op.y < line12() / 2 || op.y == 0) {
                if (topX < 0) topX = op.x;
                top += op.text;
            } else {
                if (bottomX < 0) bottomX = op.x;
                bottom += op.text;
            }
            right = std::max(right, op.x2);
        }
        EXPECT_EQ(top, c.numerator);
        EXPECT_EQ(bottom, c.denominator);
        EXPECT_NEAR(topX, left + (nw < dw ? (dw - nw) / 2.0 : 0), 1e-6);
        EXPECT_NEAR(bottomX, left + (nw < dw ? 0 : (nw - dw) / 2.0), 1e-6);
        const auto bars = ofKind(DrawKind::FilledBox, ansbox());
        ASSERT_EQ(bars.size(), 1u);
        const double rowTwo = textRun(std::string(1, c.denominator[0]), ansbox()).y;
        EXPECT_DOUBLE_EQ(bars[0].x, left);
        EXPECT_NEAR(bars[0].y, rowTwo - 20, 0.5);  // the row's top in whole twips
        EXPECT_NEAR(bars[0].y2, rowTwo + 20, 0.5);
        EXPECT_DOUBLE_EQ(bars[0].x2, right);  // one blank past the longer row
    }
}

// How far the drawing reaches: leftmost, rightmost and lowest of what shows.
struct Reach {
    double left = 1e9, right = 0, bottom = 0;
};
Reach reachOf(const platform::DrawingSurface& box)
{
    Reach reach;
    for (const DrawOp& op : box.drawRecord()) {
        if (op.kind == DrawKind::Text) {
            if (op.text.find_first_not_of(' ') == std::string::npos) continue;
            reach = {std::min(reach.left, op.x), std::max(reach.right, op.x + op.width),
                     std::max(reach.bottom, op.y + op.height)};
        } else {
            reach = {std::min({reach.left, op.x, op.x2}), std::max({reach.right, op.x, op.x2}),
                     std::max({reach.bottom, op.y, op.y2})};
        }
    }
    return reach;
}

// Answers whose drawing is wider than their plain measure (the room around signs, the box's
// border) or than the words a fraction is centred in show whole: the box and its frame widen
// until the drawing lies inside the box, and a fraction starts at the box's left edge.
TEST_F(AnswerBoxTest, TheWholeAnswerLiesInsideTheBox)
{
    const std::string cubes = "(n+1)(n\x1E" "2\x1F-n+1)(n-1)(n\x1E" "2\x1F+n+1)";
    const std::string points = "(0,-6),(-4,0),(-3,0),x=2,x=-1,y=1";
    const std::string fraction = "123456789012345678901234567890/7";
    for (bool besideTheGraph : {false, true}) {
        win().graph.setVisible(besideTheGraph);
        win().SBOX.setVisible(!besideTheGraph);
        for (const std::string& text : {cubes, points, fraction}) {
            SCOPED_TRACE(text + (besideTheGraph ? " beside the graph" : ""));
            ANS = text;
            answer(text);
            const Reach reach = reachOf(ansbox());
            EXPECT_GE(reach.left, 0);
            EXPECT_LE(reach.right, ansbox().ScaleWidth());
            EXPECT_LE(reach.bottom, ansbox().ScaleHeight());
            EXPECT_GT(ansbox().width(), 3495);
            EXPECT_DOUBLE_EQ(win().ANSBOXFrame.width(), ansbox().width() + 500);
            // Beside the graph the frame keeps its right end at the problem box's right edge.
            if (besideTheGraph) EXPECT_DOUBLE_EQ(win().ANSBOXFrame.left(), win().pbox.width() - ansbox().width());
            else EXPECT_DOUBLE_EQ(win().ANSBOXFrame.left(), win().SboxFrame.left());
        }
    }
    win().graph.setVisible(false);
    win().SBOX.setVisible(true);
}

TEST_F(AnswerBoxTest, CharactersOfTheSubset)
{
    struct Case {
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {"x+1", "x + 1 "},
        {"x-1", "x - 1 "},
        {"ninety-seven ", "ninety-seven  "},  // a hyphen between words is no sign
        {"kj-hm", "kj - hm "},
        {"a\\b", "a/b "},
        {"{x}", "[x] "},
        {"2*", "2\xBA "},
        {"a`b", "a b "},
        {"R#D", "R#D "},          // colour spans have no meaning here
        {"q;m\x1C", "q;m\x1C "},  // nor theta, the semicolon codes or the row-keeping subscript
        {"[2]", "\xD6" "2 "},
        {"x\x14" "1\x15", "x1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ANS = c.text;
        Color = "yes";
        answer(c.text);
        EXPECT_EQ(printed(ansbox()), c.printed);
    }
}

TEST_F(AnswerBoxTest, SizesAndFontsOfCodes)
{
    struct Case {
        const char* text;
        const char* probe;
        const char* font;
        double size;
        double droppedBy;  // heights of "A" in Arial at 12 points
    };
    const Case cases[] = {
        {"x\x1E" "2\x1F" "z", "2", "Arial", 8, 0},       // an exponent hangs from the row's top
        {"x\x1E" "2\x1F" "z", "z", "Arial", 12, 0},
        {"x\x14" "1\x15" "z", "1", "Arial", 8, 0.5},
        {"x\x14" "1\x15" "z", "z", "Arial", 12, 0},
        {"x\x1E[2]\x1F", "\xD6", "symbol", 8, 0},        // a radical sign at the size in force
        {"x\x1E[2]\x1F", "2", "Arial", 12, 0},           // and its radicand at the text size
        {"\xA3" "z", "\xA3", "symbol", 12, 0},
        {"\xB3" "z", "\xB3", "symbol", 12, 0},
        {"\xA5" "z", "\xA5", "symbol", 12, 0},
        {"\xB9" "z", "\xB9", "symbol", 12, 0},
        {"\xC8" "z", "\xC8", "symbol", 12, 0},
        {"2\xD5" "z", "\xD5", "symbol", 9.6, 0},
        {"2\xD5" "z", "z", "Arial", 12, 0},
        {"x\x1E\xD5\x1F", "\xD5", "symbol", 6.4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.probe);
        FSF = 0.5;  // not read by the answer box
        ANS = c.text;
        answer(c.text);
        const DrawOp op = textRun(c.probe, ansbox());
        EXPECT_EQ(op.fontName, c.font);
        EXPECT_NEAR(op.fontSize, c.size, 1e-9);
        EXPECT_NEAR(op.y, c.droppedBy * line12(), 1e-6);
    }
}

TEST_F(AnswerBoxTest, RadicandCharactersAreOverlinedAfterTheyArePrinted)
{
    ANS = "[x+{1}]";
    answer("[x+{1}]");
    const auto bars = ofKind(DrawKind::FilledBox, ansbox());
    // "x", the padded "+" and "1" are overlined; the radical sign and the brackets are not, nor is
    // the appended blank after "]".
    ASSERT_EQ(bars.size(), 3u);
    struct Case {
        const char* printed;
        std::size_t bar;
    };
    for (const Case& c : {Case{"x", 0}, Case{" + ", 1}, Case{"1", 2}}) {
        SCOPED_TRACE(c.printed);
        const DrawOp run = textRun(c.printed, ansbox());
        const double x1 = platform::CLng(run.x2), y1 = platform::CLng(run.y);
        EXPECT_DOUBLE_EQ(bars[c.bar].x, x1 - 20);
        EXPECT_DOUBLE_EQ(bars[c.bar].y, y1 + 20);
        EXPECT_DOUBLE_EQ(bars[c.bar].x2, x1 - platform::CInt(width12(c.printed)));
        EXPECT_DOUBLE_EQ(bars[c.bar].y2, y1 + 40);
    }
    EXPECT_EQ(RADical, 0);
    EXPECT_TRUE(ansbox().FontBold);
}

TEST_F(AnswerBoxTest, TheDegreeSignIsOverlinedAsWideAsTheStar)
{
    ANS = "[9*]";
    answer("[9*]");
    const auto bars = ofKind(DrawKind::FilledBox, ansbox());
    ASSERT_EQ(bars.size(), 2u);
    const DrawOp sign = textRun("\xBA", ansbox());
    EXPECT_DOUBLE_EQ(bars[1].x2, platform::CLng(sign.x2) - platform::CInt(width12("*")));
}

TEST_F(AnswerBoxTest, WordWrapAgainstTheOuterWidthStartsTheLineWithItsBlank)
{
    // Two words, so that the wrapped text still fits the box's two rows.
    const std::string sentence = "Click on";
    ANS = "1";
    answer(sentence);
    const double end = wordRun("Click", ansbox()).x2;
    const double need = width12("on AAA");
    struct Case {
        double width;
        bool wraps;
    };
    for (const Case& c : {Case{end + need - 1, true}, Case{end + need + 1, false}}) {
        SCOPED_TRACE(c.width);
        ansboxW = static_cast<std::int16_t>(c.width);
        answer(sentence);
        // The outer width counts, not the inside of the sunken border.
        ASSERT_LT(ansbox().ScaleWidth(), ansbox().width());
        const DrawOp on = wordRun(" on", ansbox());
        if (c.wraps) {
            EXPECT_DOUBLE_EQ(on.x, 0);
            EXPECT_NEAR(on.y, line12(), 1e-6);
        } else {
            EXPECT_DOUBLE_EQ(on.y, 0);
        }
    }
}

}  // namespace
}  // namespace vovevez::testing
