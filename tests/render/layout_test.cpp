// The problem-box layout: fractions and their bar, columns and alignment on a relation sign, the
// problem statement, the long-problem scale, complex fractions, tall brackets and radicals over
// fractions, rows and the end of a call.
#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "render/math_text_printer.h"
#include "render/render_fixture.h"

namespace vovevez::testing {
namespace {

class LayoutTest : public RenderTest {};

// Where a call with the empty column code starts from pbX = 100: one "X" further right.
double besideStart() { return platform::roundHalfEven(100 + RenderTest::widthAt("X", 16)); }

// The horizontal line of a fraction bar (a filled box of zero height).
std::vector<DrawOp> bars()
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : RenderTest::filledBoxes()) {
        if (op.y == op.y2) out.push_back(op);
    }
    return out;
}

TEST_F(LayoutTest, FractionBarLiesOneLineUnderTheNumeratorAndSpansTheWiderPartPlusABlank)
{
    struct Case {
        const char* text;
        const char* numerator;    // last shown character of the numerator
        const char* denominator;  // last shown character of the denominator
    };
    for (const Case& c : {Case{"\\12345/6\\", "5", "6"}, Case{"\\7/89012\\", "7", "2"}, Case{"44/55", "4", "5"}}) {
        SCOPED_TRACE(c.text);
        restart();
        print(c.text);
        const double th = heightAt("A", 16);
        ASSERT_EQ(bars().size(), 1u);
        const DrawOp bar = bars()[0];
        EXPECT_EQ(bar.x, besideStart());
        EXPECT_NEAR(bar.y, 100 + th, 0.01);
        // Numerator on the top row, denominator one row unit lower.
        const DrawOp num = textRun(c.numerator);
        EXPECT_EQ(num.y, 100);
        const DrawOp den = textRun(c.denominator, box());
        EXPECT_EQ(den.y, pbyNUM + PBOXTH);
        // The bar ends where the wider part ended, its trailing blank included.
        double numEnd = 0, denEnd = 0;
        for (const DrawOp& op : box().drawRecord()) {
            if (op.kind == DrawKind::FilledBox) break;  // the bar; the line ending's blank follows it
            if (op.kind != DrawKind::Text) continue;
            if (op.y == 100) numEnd = std::max(numEnd, op.x2);
            else denEnd = std::max(denEnd, op.x2);
        }
        EXPECT_NEAR(bar.x2, std::max(numEnd, denEnd), 0.5);
        EXPECT_NEAR(fractionBAR, bar.x2, 0.5);
        EXPECT_EQ(pbX0, fractionBAR);
    }
}

TEST_F(LayoutTest, NarrowerPartIsCentredOverTheWiderOne)
{
    print("\\12345/6\\");
    const double offset = (platform::CLng(widthAt("12345", 16)) - platform::CLng(widthAt("6", 16))) / 2.0;
    EXPECT_NEAR(textRun("6").x, besideStart() + offset, 0.01);
    EXPECT_EQ(textRun("1").x, besideStart());
}

TEST_F(LayoutTest, ColumnsAreFractionsOfTheInnerWidth)
{
    const double inner = box().ScaleWidth();
    struct Case {
        const char* center;
        double x;
    };
    const Case cases[] = {
        {"tab0", 10},  // 0, moved to 10 because it lies left of 5
        {"tab.5", inner / 16}, {"tab1", inner / 8}, {"tab1.5", 3 * inner / 16}, {"tab2", inner / 4},
        {"tab2.5", 3 * inner / 8}, {"tab3", inner / 2}, {"tab3.5", 5 * inner / 8}, {"tab4", 3 * inner / 4},
        {"tab4.5", 13 * inner / 16}, {"5", 7 * inner / 8},
        {"", 0},  // beside the previous run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.center);
        restart();
        CENTER = c.center;
        print("k");
        const double expected = std::string(c.center).empty() ? besideStart() : platform::roundHalfEven(c.x);
        EXPECT_EQ(textRun("k").x, expected);
        EXPECT_EQ(CENTER, c.center);
    }
}

TEST_F(LayoutTest, EqualsPrefixAlignsTheFirstRelationSignOnTheColumnAndIsRemoved)
{
    struct Case {
        const char* text;
        const char* before;  // the text before the aligned sign
    };
    // "=" wins over "<" wherever it stands; the symbol-font relations count too.
    for (const Case& c : {Case{"3x+5 = 17", "3x+5 "}, Case{"x < 4 = y", "x < 4 "}, Case{"ab \xB3 c", "ab "},
                          Case{"no sign", ""}}) {
        SCOPED_TRACE(c.text);
        restart();
        CENTER = "=tab2";
        print(c.text);
        EXPECT_EQ(CENTER, "tab2");
        EXPECT_EQ(N, c.before);
        const double start = platform::roundHalfEven(box().ScaleWidth() / 4 - platform::CLng(widthAt(c.before, 16)));
        EXPECT_EQ(shownText()[0].x, start);
    }
}

TEST_F(LayoutTest, AlignedColumnLeftOfTheEdgeStartsAtTen)
{
    CENTER = "=tab.5";
    print("1234567890123 = 4");
    EXPECT_EQ(shownText()[0].x, 10);
    EXPECT_LT(cfx0, 5);
}

TEST_F(LayoutTest, RuleUnderAnAlignedRowLeftOfTheEdgeStaysInTheBox)
{
    CENTER = "=tab.5";
    DoUnderLine = 1;
    print("1234567890123 = 4");
    ASSERT_LT(cfx0, 0);
    EXPECT_EQ(filledBoxes().back().x, 0);
}

TEST_F(LayoutTest, ProblemStatementIsBlueWithItsPeriodAndABarUnderIt)
{
    PROBLEM = "Find the value of the unknown x";
    print(PROBLEM);
    EXPECT_EQ(PROBLEM, "Find the value of the unknown x.");
    for (const DrawOp& op : shownText()) EXPECT_EQ(op.color, 16711680) << op.text;
    EXPECT_EQ(textRun(".").color, 16711680);
    // A bar 100 twips high across the whole box, 100 twips under the line after the statement.
    const DrawOp bar = filledBoxes().back();
    EXPECT_EQ(bar.x, 0);
    EXPECT_EQ(bar.x2, LF->pbox.width());
    EXPECT_EQ(bar.y2 - bar.y, 100);
    EXPECT_NEAR(bar.y, 100 + heightAt("A", 16) + 100, 0.01);
    EXPECT_EQ(bar.color, 0);
    // The period is added once.
    print(PROBLEM);
    EXPECT_EQ(PROBLEM, "Find the value of the unknown x.");
}

// The bar under a statement stays below everything the statement drew, also when its last
// segment left the pen on the sign row (a text not enclosed in "\" ends with an empty segment).
TEST_F(LayoutTest, TheProblemBarLiesBelowTheLowestDenominator)
{
    for (const char* problem : {"Solve: \\x+3/4\\ = \\5/6\\", "\\Solve: \\x+3/4\\ = \\5/6\\", "\\x+3/4\\", "Solve for x"}) {
        SCOPED_TRACE(problem);
        restart();
        PROBLEM = problem;
        print(PROBLEM);
        const DrawOp bar = filledBoxes().back();
        ASSERT_EQ(bar.x2, LF->pbox.width());
        double lowest = 0;
        for (const DrawOp& op : shownText()) lowest = std::max(lowest, op.y + op.height);
        EXPECT_GE(bar.y, lowest + 100);
        // Still right under the statement: one line below its last row, not further.
        EXPECT_LE(bar.y, lowest + 100 + 1);
    }
}

TEST_F(LayoutTest, FinalPeriodNeedsTwentyOneCharactersABlankAndALowerCaseEnd)
{
    struct Case {
        const char* problem;
        const char* after;
    };
    for (const Case& c : {Case{"Solve for x abcdefghi", "Solve for x abcdefghi."}, Case{"Solve for x abcdefgh", "Solve for x abcdefgh"},
                          Case{"Solve for x: 2x + 3 = 7", "Solve for x: 2x + 3 = 7"}, Case{"Solveforxabcdefghijklm", "Solveforxabcdefghijklm"}}) {
        PROBLEM = c.problem;
        print(c.problem);
        EXPECT_EQ(PROBLEM, c.after);
    }
}

TEST_F(LayoutTest, TextThatIsNotTheProblemIsBlackWithoutBar)
{
    PROBLEM = "something else entirely";
    print("2x = 6");
    for (const DrawOp& op : shownText()) EXPECT_EQ(op.color, 0);
    EXPECT_TRUE(filledBoxes().empty());
}

TEST_F(LayoutTest, EmptyTextDrawsOnlyTheProblemBarWhenTheProblemIsEmpty)
{
    print("");
    EXPECT_TRUE(shownText().empty());
    EXPECT_EQ(filledBoxes().size(), 1u);
    LF->pbox.Cls();
    PROBLEM = "x";
    print("");
    EXPECT_TRUE(filledBoxes().empty());
    EXPECT_EQ(FSF, 1);
}

TEST_F(LayoutTest, LongProblemScalesEveryPlainCallToNinetyPercent)
{
    PROBLEM = std::string(400, 'W') + " w";
    print("2x");
    EXPECT_DOUBLE_EQ(textRun("2").fontSize, 14.4);
    EXPECT_EQ(PBOXTH, std::lround(heightAt("A", 14.4)));
    EXPECT_EQ(FSF, 1);
    EXPECT_DOUBLE_EQ(box().FontSize, 16);
    // A call with its own scale keeps it.
    LF->pbox.Cls();
    FSF = 2;
    print("2x");
    EXPECT_DOUBLE_EQ(textRun("2").fontSize, 32);
}

// The long-statement test measures the statement in the box's font at every call; a measure kept
// from an earlier call must not outlive a change of the statement or of the font.
TEST_F(LayoutTest, LongProblemTestFollowsTheStatementAndTheFont)
{
    const double limit = 4 * LF->pbox.width();
    // A statement that is long in the bold face only.
    const bool bold = box().FontBold;
    box().FontSize = 16;
    std::string edge;
    for (box().FontBold = true; box().TextWidth(edge) <= limit;) edge += 't';
    box().FontBold = false;
    ASSERT_LE(box().TextWidth(edge), limit);
    const std::string longProblem = std::string(400, 'W') + " w";
    struct Step {
        std::string problem;
        bool bold;
        double size;
    };
    const Step steps[] = {
        {longProblem, false, 14.4}, {"x", false, 16}, {longProblem, false, 14.4},
        {edge, false, 16},          {edge, true, 14.4}, {edge, false, 16},
    };
    for (const Step& step : steps) {
        restart();
        FSF = 1;
        PROBLEM = step.problem;
        box().FontBold = step.bold;
        print("2x");
        EXPECT_DOUBLE_EQ(textRun("2").fontSize, step.size) << step.problem.size() << " bold " << step.bold;
    }
    box().FontBold = bold;
}

// The quick width test never calls a text narrow that is wider: texts with ligatures, tabs,
// codes and line breaks, in plain and symbol fonts, against rooms around their width.
TEST_F(LayoutTest, QuickWidthTestNeverCallsAWiderTextNarrow)
{
    const std::string texts[] = {"", "x", "AAAword ", "office affluent ffi fl", "a\tb\t\tc", "\x1E" "2\x1F + R3D",
                                 "one\rtwo three", std::string(400, 'W'), "\xA3\xB3\xB9\xD6p"};
    const char* const fonts[] = {"Comic Sans MS", "Times New Roman", "symbol"};
    auto& surface = box();
    const std::string shownFont = surface.FontName;
    for (const char* font : fonts) {
        surface.FontName = font;
        for (const std::string& text : texts) {
            const double width = surface.TextWidth(text);
            for (const double share : {-1.0, 0.0, 0.3, 0.49, 0.5, 0.51, 0.99, 1.0, 1.01, 2.0, 3.0}) {
                const double room = share * width;
                if (width > room) {
                    EXPECT_TRUE(render::mayBeWiderThan(surface, text, room)) << font << " " << text.size() << " " << share;
                }
            }
        }
    }
    surface.FontName = shownFont;
}

TEST_F(LayoutTest, ComplexFractionDrawsABarAndTheLowerPartTwoAndAHalfHeightsDown)
{
    print("\\1/2\\cf\\3/4\\");
    const double th = heightAt("A", 16);
    std::vector<DrawOp> thick;
    for (const DrawOp& op : filledBoxes()) {
        if (op.y2 - op.y == 30 || op.y2 - op.y == 10) thick.push_back(op);
    }
    ASSERT_EQ(thick.size(), 2u);
    EXPECT_EQ(thick[0].x, besideStart());
    EXPECT_NEAR(thick[0].y, std::round(100 + 2 * th) - 15, 0.5);
    EXPECT_EQ(thick[1].y, cflasty - 5);
    EXPECT_EQ(thick[1].x2, cfx1);
    EXPECT_EQ(textRun("3").y, std::round(100 + 2.5 * th));
    EXPECT_EQ(textRun("3").x, besideStart());
    EXPECT_EQ(cf, "");
}

TEST_F(LayoutTest, TallBracketsAndRadicalOverAFraction)
{
    print("\\()[]x/4\\+ 1");
    const double s = widthAt(" ", 16);
    const double t = pbyNUM, b = pbyDEN + (pbyDEN - pbyNUM);
    // Three strokes per bracket, 30 twips thick, from the numerator row to the bottom of the
    // denominator row; then the radical's bar over the fraction and its upright.
    int uprights = 0;
    for (const DrawOp& op : filledBoxes()) {
        if (op.y == t && op.y2 == b) ++uprights;
    }
    EXPECT_EQ(uprights, 3);
    bool overbar = false;
    for (const DrawOp& op : filledBoxes()) {
        if (op.y == t - 30 && op.y2 == t && op.x2 == fractionBAR) overbar = true;
    }
    EXPECT_TRUE(overbar);
    const auto lines = ofKind(DrawKind::Line, box());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].drawWidth, 2);
    EXPECT_NEAR(lines[0].x - lines[0].x2, 215, 0.01);
    EXPECT_EQ(lines[0].y - lines[0].y2, 550);
    // The plain segment after the brackets starts three blanks right of the wider part.
    EXPECT_NEAR(textRun("+").x, fractionBAR + 3 * s + 0.4 * widthAt(".", 16), 1.0);
    EXPECT_EQ(ROOT, "");
    EXPECT_EQ(box().DrawWidth, 1);
}

TEST_F(LayoutTest, DenominatorWithARadicalIsLowered)
{
    print("\\1/[2]\\");
    EXPECT_EQ(pbyDEN, std::lround(100 + PBOXTH + 0.2 * PBOXTH));
    EXPECT_NEAR(bars().back().y, 100 + heightAt("A", 16), 0.01);
}

TEST_F(LayoutTest, LineEndings)
{
    // Plain text: one line down; a fraction: two row units; a fraction ending in ";" stays on
    // its line at the sign row.
    print("x = 5");
    EXPECT_EQ(pbX, 0);
    EXPECT_NEAR(pbY, 100 + heightAt("A", 16), 0.5);
    restart();
    print("\\1/2\\");
    EXPECT_NEAR(pbY, 100 + 2 * heightAt("A", 16), 1.0);
    restart();
    print("\\1/2\\;\\");
    EXPECT_EQ(pbY, pbySIGN);
    EXPECT_GT(pbX, besideStart());
}

TEST_F(LayoutTest, PlainSegmentSitsOnTheSignRowAndTheNextFractionStartsAfterIt)
{
    print("\\x = \\1/2\\");
    EXPECT_EQ(textRun("x").y, pbySIGN);
    EXPECT_GT(textRun("1").x, textRun("=").x2);
    EXPECT_EQ(pbX0, fractionBAR);
}

TEST_F(LayoutTest, BackslashesOfATextWithoutFractions)
{
    print("\\abc\\");
    EXPECT_EQ(printed().substr(0, 3), "abc");
    LF->pbox.Cls();
    print("a\\b");
    EXPECT_EQ(printed().substr(0, 3), "a/b");
}

TEST_F(LayoutTest, UnclosedSegmentedTextEndsAtTheEndOfTheText)
{
    // Begins with "\", holds "/", lacks the final "\": the last segment still prints, once.
    print("\\1/2\\ + 3");
    EXPECT_NE(printed().find('3'), std::string::npos);
    EXPECT_EQ(v, "\\");
    LF->pbox.Cls();
    print("\\1/2");
    EXPECT_EQ(bars().size(), 1u);
}

TEST_F(LayoutTest, UnderlineRuleAndResetsAtTheEndOfACall)
{
    DoUnderLine = 1;
    chrALIGN = 300;
    RJustify = 20;
    Color = "yes";
    print("x+1");
    EXPECT_EQ(textRun("x").x, besideStart() + 320);
    const DrawOp rule = filledBoxes().back();
    EXPECT_EQ(rule.y2 - rule.y, 10);
    EXPECT_EQ(rule.x, cfx0);
    EXPECT_EQ(rule.x2, cfx1);
    EXPECT_EQ(DoUnderLine, 0);
    EXPECT_EQ(chrALIGN, 0);
    EXPECT_EQ(RJustify, 0);
    EXPECT_EQ(Color, "");
    EXPECT_EQ(FSF, 1);
    EXPECT_EQ(box().ForeColor, 0);
}

}  // namespace
}  // namespace vovevez::testing
