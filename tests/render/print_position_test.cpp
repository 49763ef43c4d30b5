// Moving the print position between calls and the colour markers around part of `v`.
#include "core/shared_state.h"
#include "render/pbox_print.h"
#include "render/render_fixture.h"

namespace vovevez::testing {
namespace {

class PrintPositionTest : public RenderTest {};

TEST_F(PrintPositionTest, SkipsAndBacksMoveByTheRowUnit)
{
    struct Case {
        void (*move)();
        int from, to;
    };
    // A fixed row unit makes the expected rows independent of the font; being odd, its half of
    // 127.5 produces the ties that the first two cases round.
    PBOXTH = 255;
    // BACKSKIP takes its direction from the sign: -1 goes up from 1000 to 745, 2 goes down from
    // 100 to 610.
    const Case cases[] = {
        {skipHALFline, 100, 228},  // 227.5 rounds to the even 228
        {skipHALFline, 101, 228},  // 228.5 too
        {skip1line, 100, 355},     {skip2lines, 100, 610}, {SKIP3lines, 100, 865},
        {BACK1line, 1000, 745},    {BACK2lines, 1000, 490},
        {[] { BACKSKIP(-1); }, 1000, 745}, {[] { BACKSKIP(2); }, 100, 610},
    };
    for (const Case& c : cases) {
        pbY = c.from;
        c.move();
        EXPECT_EQ(pbY, c.to) << "from " << c.from;
    }
}

TEST_F(PrintPositionTest, NextoContinuesBesideTheLastRun)
{
    CENTER = "tab2";
    print("x=");
    // Copied now because the second print sets the end of the run anew.
    const int endX = pbX0, endY = pbY0;
    NEXTO();
    EXPECT_EQ(CENTER, "");
    print("5");
    EXPECT_EQ(textRun("5").y, endY);
    EXPECT_EQ(textRun("5").x, platform::roundHalfEven(endX + widthAt("X", 16)));
    pbY = 999;
    prevLINE();
    EXPECT_EQ(pbY, pbY0);
}

TEST_F(PrintPositionTest, InsertRD)
{
    struct Case {
        const char* text;
        int i1, i2;
        const char* result;
    };
    // i1 and i2 count from 1 in the text before insertion, and D goes in front of position i2: 1
    // and 3 enclose "2x", length plus one puts D at the end, equal positions give an empty pair.
    for (const Case& c : {Case{"x+1", 1, 4, "Rx+1D"}, Case{"x+1", 2, 2, "xRD+1"}, Case{"2x+3=7", 1, 3, "R2xD+3=7"}}) {
        v = c.text;
        i1 = c.i1;
        i2 = c.i2;
        insertRD();
        EXPECT_EQ(v, c.result);
    }
}

TEST_F(PrintPositionTest, RemoveRD)
{
    struct Case {
        const char* text;
        const char* result;
    };
    // With both letters present, in either order, they and the blanks go; the sentence holds a D
    // but no R and keeps its blanks.
    for (const Case& c : {Case{"R1D", "1"}, Case{"RX+D", "X+"}, Case{"Rb3x + 5D = 7", "b3x+5=7"},
                          Case{"Distribute twice inside the brackets.", "Distribute twice inside the brackets."},
                          Case{"D before R x", "beforex"}}) {
        v = c.text;
        removeRD();
        EXPECT_EQ(v, c.result) << c.text;
    }
}

}  // namespace
}  // namespace vovevez::testing
