// The instruction box: its subset of the notation, word wrap beside the type display, and the
// print position it leaves.
#include "boxes/instruction_box.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"
#include "support/fixture.h"

namespace vovevez::testing {
namespace {

using platform::DrawKind;
using platform::DrawOp;

// Draws instruction texts into the lesson window's message box and checks the runs and bars its
// drawing record holds afterwards. A test passes a text through draw(), which resets the box and
// calls iboxprint(), then reads the result with texts(), textRun() or printed(). The window, box
// and INSTRUCTIONS are shared state, so SetUp() hides the type display before anything is drawn;
// the wrap test leaves it showing.
class InstructionBoxTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        LF->TypesFrame.setVisible(false);
        draw("");
    }

    // Size and pen are set afresh because a text can leave others behind, such as 12 points after
    // an unclosed exponent. The pen starts away from the corner, so a final position of 0, 0 has
    // to come from iboxprint().
    static void draw(const std::string& text)
    {
        auto& box = LF->Mbox;
        box.Cls();
        box.FontSize = 16;
        box.CurrentX = box.TextWidth("3");
        box.CurrentY = 100;
        INSTRUCTIONS = text;
        iboxprint();
    }

    static std::vector<DrawOp> texts()
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : LF->Mbox.drawRecord()) {
            if (op.kind == DrawKind::Text) out.push_back(op);
        }
        return out;
    }
    // Finds the first run whose whole text matches, so a repeated letter gives its earliest place.
    // Without a match the test is marked failed but goes on with a blank record.
    static const DrawOp& textRun(const std::string& text)
    {
        static DrawOp none;
        for (const DrawOp& op : LF->Mbox.drawRecord()) {
            if (op.kind == DrawKind::Text && op.text == text) return op;
        }
        ADD_FAILURE() << "no run \"" << text << "\"";
        return none;
    }
    static std::string printed()
    {
        std::string out;
        for (const DrawOp& op : texts()) out += op.text;
        return out;
    }
};

TEST_F(InstructionBoxTest, EmptyTextDrawsNothingAndLeavesThePenAtTheCorner)
{
    // The empty text was already drawn by SetUp().
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(LF->Mbox.CurrentX, 0);
    EXPECT_EQ(LF->Mbox.CurrentY, 0);
    EXPECT_DOUBLE_EQ(LF->Mbox.FontSize, 16);
}

TEST_F(InstructionBoxTest, CharactersOfItsSubset)
{
    struct Case {
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {"Simplify.", "Simplify."},
        {"a_b", "a b"},                       // "_" breaks the line and starts it with one blank
        {"equation", "equation"},             // "qu" is a plain q
        {"angle q", "angle  q "},             // theta between blanks
        {"R/D\\{#;", "R/D\\{#;"},              // no colour codes, fractions or other codes here
        {"20*", "20\xBA"},
        {"a`b", "a b"},
    };
    for (const Case& c : cases) {
        draw(c.text);
        EXPECT_EQ(printed(), c.printed) << c.text;
    }
    draw("angle q");
    EXPECT_EQ(textRun(" q ").fontName, "symbol");
    draw("x<y");
    EXPECT_EQ(textRun("<").fontName, "symbol");
    EXPECT_EQ(LF->Mbox.FontName, "Arial");
}

TEST_F(InstructionBoxTest, ExponentsInfinityAndUnionSizes)
{
    // The literal is split after \x1E because a hex escape would otherwise take in the digit 2.
    draw("x\x1E" "2\x1F" "y \xA5 \xC8");
    EXPECT_DOUBLE_EQ(textRun("2").fontSize, 12);
    EXPECT_DOUBLE_EQ(textRun("y").fontSize, 16);
    EXPECT_DOUBLE_EQ(textRun("\xA5").fontSize, 7);
    EXPECT_DOUBLE_EQ(textRun("\xC8").fontSize, 7);
    EXPECT_DOUBLE_EQ(LF->Mbox.FontSize, 16);
    // With no closing \x1F the exponent size stays in force at the end.
    draw("x\x1E" "2");
    EXPECT_DOUBLE_EQ(LF->Mbox.FontSize, 12);
}

TEST_F(InstructionBoxTest, RadicandBarsOverEveryCharacterButTheMinus)
{
    draw("[x-1]");
    EXPECT_EQ(textRun("\xD6").fontName, "symbol");
    std::vector<DrawOp> bars;
    for (const DrawOp& op : LF->Mbox.drawRecord()) {
        if (op.kind == DrawKind::FilledBox) bars.push_back(op);
    }
    // Of the three radicand characters, "x" and "1" get bars; the minus gets none.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].x, platform::CLng(textRun("x").x) - 20);
    EXPECT_EQ(bars[0].y2 - bars[0].y, 20);
    EXPECT_EQ(RADical, 0);
}

TEST_F(InstructionBoxTest, MinusIsPaddedBothSides)
{
    draw("a-b");
    const double dot = LF->Mbox.TextWidth(".");
    EXPECT_NEAR(textRun("-").x - textRun("a").x2, 0.6 * dot, 1e-9);
    EXPECT_NEAR(textRun("b").x - textRun("-").x2, 0.6 * dot, 1e-9);
    // A hyphen between words is no sign.
    draw("the ten-thousandths place");
    // The first "n" in the text is the one ending "ten", right before the hyphen.
    EXPECT_NEAR(textRun("-").x - textRun("n").x2, 0, 1e-9);
}

TEST_F(InstructionBoxTest, WrapsAtBlanksAndEarlierBesideTheTypeDisplay)
{
    // A line that fits the box but not the box less a wide type display.
    std::string words = "Find";
    // TextWidth measures in the current font, so the size must match the one draw() sets.
    LF->Mbox.FontSize = 16;
    while (LF->Mbox.TextWidth(words + " Z") < 8500) words += " more";
    // "Z" occurs once, as the last word, so its y tells which line the text ends on.
    auto lineOf = [](const std::string& word) { return textRun(word).y; };
    draw(words + " Z");
    const double plainY = lineOf("Z");
    LF->TypesFrame.setVisible(true);
    LF->TypesFrame.setWidth(4000);
    draw(words + " Z");
    EXPECT_GT(lineOf("Z"), plainY);
    // A continuation line starts with two blanks at the left edge.
    for (const DrawOp& op : texts()) {
        // The first run below the opening line is where the continuation starts; later runs don't
        // matter.
        if (op.y > texts().front().y) {
            EXPECT_EQ(op.text, "  ");
            EXPECT_EQ(op.x, 0);
            break;
        }
    }
}

}  // namespace
}  // namespace vovevez::testing
