// The big-problem window: what a press of "Big" draws, at which sizes, and what it leaves alone.
#include "core/shared_state.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_form.h"
#include "render/render_fixture.h"

namespace vovevez::testing {
namespace {

// The tests press the lesson form's button, then read what was drawn from the big window's own
// surface and the shared variables.
class BigWindowTest : public RenderTest {
protected:
    static platform::DrawingSurface& big() { return BIGpbox.get(); }
    // Joins the text runs in drawing order. Blanks are not among them, so expected strings have
    // none: "2x = 6" reads "2x=6".
    static std::string shownIn(const platform::DrawingSurface& surface)
    {
        std::string out;
        for (const DrawOp& op : shownText(surface)) out += op.text;
        return out;
    }
};

TEST_F(BigWindowTest, ProblemInBlueWithLiveColourCodesAndNoBar)
{
    PROBLEM = "RbSolve. 2x = 6";
    INSTRUCTIONS = "Divide both sides by 2.";
    LF->ShowBigPbox_Click();
    EXPECT_TRUE(BIGpbox->isVisible());
    EXPECT_EQ(LF->ShowBigPbox.caption(), "");
    // "Rb" is a colour code; the statement is blue; the instructions follow in black and keep
    // their capital "D" as a letter.
    EXPECT_EQ(shownIn(big()), "Solve.2x=6Dividebothsidesby2.");
    // Blue sits in the high byte: 16711680 is 255 * 65536, full blue, and 0 is black.
    EXPECT_EQ(textRun("S", big()).color, 16711680);
    EXPECT_EQ(textRun("D", big()).color, 0);
    EXPECT_DOUBLE_EQ(textRun("S", big()).fontSize, 30);
    EXPECT_EQ(textRun("S", big()).fontName, "Arial");
    EXPECT_TRUE(ofKind(DrawKind::FilledBox, big()).empty());
    // Instructions start one 12-point line below where the statement's call ended.
    EXPECT_GT(textRun("D", big()).y, textRun("S", big()).y);
    EXPECT_DOUBLE_EQ(big().FontSize, 12);
    EXPECT_EQ(FSF, 1);
    // Color must be empty again after the press, or the next print would take capitals such as "R"
    // and "D" for colour codes.
    EXPECT_EQ(Color, "");
}

TEST_F(BigWindowTest, InstructionSlashesPrintAsSlashes)
{
    PROBLEM = "x";
    INSTRUCTIONS = "Write 1/2 as a decimal.";
    LF->ShowBigPbox_Click();
    EXPECT_NE(shownIn(big()).find("1/2"), std::string::npos);
    std::size_t lines = 0;
    // A box whose top equals its bottom is a horizontal line. Each comparison adds 0 or 1, so a
    // total of 0 means no fraction bar.
    for (const DrawOp& op : ofKind(DrawKind::FilledBox, big())) lines += op.y == op.y2;
    EXPECT_EQ(lines, 0u);
}

TEST_F(BigWindowTest, LeavesTheProblemBoxPositionsAlone)
{
    // Ten different values, so a position that is overwritten or swapped with another shows up.
    // The problem is a fraction because printing one in the problem box sets the numerator and
    // denominator rows.
    PBOXTH = 111;
    pbyNUM = 1;
    pbySIGN = 2;
    pbyDEN = 3;
    pbX0 = 4;
    pbY0 = 5;
    pbX1 = 6;
    pboxlastY = 7;
    pbX = 8;
    pbY = 9;
    PROBLEM = "\\1/2\\";
    INSTRUCTIONS = "Add.";
    LF->ShowBigPbox_Click();
    EXPECT_EQ(PBOXTH, 111);
    EXPECT_EQ(pbyNUM, 1);
    EXPECT_EQ(pbySIGN, 2);
    EXPECT_EQ(pbyDEN, 3);
    EXPECT_EQ(pbX0, 4);
    EXPECT_EQ(pbY0, 5);
    EXPECT_EQ(pbX1, 6);
    EXPECT_EQ(pboxlastY, 7);
    EXPECT_EQ(pbX, 8);
    EXPECT_EQ(pbY, 9);
}

TEST_F(BigWindowTest, RadicalOverlineLiesFortyTwipsUnderItsRow)
{
    PROBLEM = "[x]";
    LF->ShowBigPbox_Click();
    int pieces = 0;
    for (const DrawOp& op : ofKind(DrawKind::FilledBox, big())) {
        if (op.y == op.y2) {
            EXPECT_EQ(op.y, 40);
            ++pieces;
        }
    }
    // One radicand character gives one piece. The count also keeps the test from passing when no
    // line is drawn at all.
    EXPECT_EQ(pieces, 1);
}

TEST_F(BigWindowTest, EveryPressClearsAndXHidesTheWindow)
{
    PROBLEM = "first";
    LF->ShowBigPbox_Click();
    PROBLEM = "second";
    LF->ShowBigPbox_Click();
    EXPECT_EQ(shownIn(big()), "second");
    // The press has already emptied the caption, so it is filled again to show that closing
    // empties it too.
    LF->ShowBigPbox.setCaption("Big");
    BIGpbox->NoBigPBox_Click();
    EXPECT_FALSE(BIGpbox->isVisible());
    EXPECT_TRUE(BIGpbox.isLoaded());
    EXPECT_EQ(LF->ShowBigPbox.caption(), "");
}

TEST_F(BigWindowTest, LongProblemIsNeverShrunk)
{
    // 200 letters without a blank form one word that wrapping cannot split, yet the size stays at
    // the 30 points a short problem gets.
    PROBLEM = std::string(200, 'W') + " w";
    LF->ShowBigPbox_Click();
    EXPECT_DOUBLE_EQ(textRun(std::string(1, 'W'), big()).fontSize, 30);
}

}  // namespace
}  // namespace vovevez::testing
