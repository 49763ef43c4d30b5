// The run printer's inline codes: exponents and subscripts, colour spans and highlighting,
// radicals, symbol-font characters, padded signs, hard blanks and word wrap.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime.h"
#include "render/render_fixture.h"

namespace vovevez::testing {
namespace {

class InlineCodesTest : public RenderTest {};

TEST_F(InlineCodesTest, EveryRunEndsWithOneBlank)
{
    print("x");
    const auto& record = box().drawRecord();
    ASSERT_GE(record.size(), 2u);
    EXPECT_EQ(record[0].text, "x");
    EXPECT_EQ(record[1].text, " ");
    EXPECT_EQ(pbX0, platform::CLng(record[1].x2));
    EXPECT_EQ(v3, "x ");
}

TEST_F(InlineCodesTest, ExponentsAndSubscriptsChangeSizeAndRow)
{
    struct Case {
        const char* text;
        const char* probe;  // the character whose run is checked
        double size;
        double dy;  // its y minus the row's y, in heights of "A" at 16 points
    };
    const Case cases[] = {
        {"x\x1E" "2\x1F" "y", "2", 12, 0},     // exponent keeps the top
        {"x\x1E" "2\x1F" "y", "y", 16, 0},
        {"x\x14" "1\x15" "y", "1", 12, 0.5},   // subscript half a row down
        {"x\x14" "1\x15" "y", "y", 16, 0},     // and exactly back
        {"x\x1C" "1\x1D" "y", "1", 12, 0.5},   // subscript kept on the row
        {"x\x1C" "1\x1D" "y", "y", 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.probe);
        restart();
        print(c.text);
        const DrawOp op = textRun(c.probe);
        EXPECT_DOUBLE_EQ(op.fontSize, c.size);
        EXPECT_NEAR(op.y - 100, c.dy * heightAt("A", 16), 0.5);
    }
}

TEST_F(InlineCodesTest, ARunEndingInsideAnExponentLeavesTheNextRunSmall)
{
    print("\\x\x1E" "2/y\\");
    EXPECT_DOUBLE_EQ(textRun("y").fontSize, 12);
}

TEST_F(InlineCodesTest, ColourCodesOnlyWhileColorIsYes)
{
    struct Case {
        const char* color;
        const char* text;
        const char* printed;  // shown characters in order
        const char* probe;
        platform::Color probeColor;
    };
    const Case cases[] = {
        {"", "R1D", "R1D", "1", 0},
        {"yes", "R1D", "1", "1", 255},
        {"yes", "Rb(x", "(x", "(", 16711680},
        {"yes", "Rgx", "x", "x", 3329330},
        {"yes", "R1Dx", "1x", "x", 0},
        {"yes", "RX+D1", "+1", "+", 65535},  // hidden: drawn in the back colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        restart();
        Color = c.color;
        print(c.text);
        std::string shown;
        for (const DrawOp& op : shownText()) shown += op.text;
        EXPECT_EQ(shown, c.printed);
        EXPECT_EQ(textRun(c.probe).color, c.probeColor);
    }
}

TEST_F(InlineCodesTest, HighlightSpanPutsAnXSizedBoxUnderEveryCharacterUntilD)
{
    Color = "yes";
    print("R!abDc");
    std::vector<DrawOp> fills;
    for (const DrawOp& op : filledBoxes()) {
        if (op.color == 12640511) fills.push_back(op);
    }
    ASSERT_EQ(fills.size(), 2u);
    const double w = platform::CInt(widthAt("x", 16));
    EXPECT_EQ(fills[0].x, platform::CLng(textRun("a").x));
    EXPECT_EQ(fills[0].x2 - fills[0].x, w);
    EXPECT_EQ(fills[0].y2 - fills[0].y, platform::CInt(heightAt("x", 16)));
    EXPECT_EQ(HighLite, "");
}

TEST_F(InlineCodesTest, HighlightLeftOpenCarriesIntoTheNextCall)
{
    Color = "yes";
    print("R!a");
    EXPECT_EQ(HighLite, "yes");
    LF->pbox.Cls();
    print("b");
    bool filled = false;
    for (const DrawOp& op : filledBoxes()) filled = filled || op.color == 12640511;
    EXPECT_TRUE(filled);
}

TEST_F(InlineCodesTest, RadicalDrawsTheSignAnOverlineAndAnOptionalIndex)
{
    print("[x+1] 2");
    const DrawOp sign = textRun("\xD6");
    EXPECT_EQ(sign.fontName, "symbol");
    EXPECT_DOUBLE_EQ(sign.fontSize, 20);
    // One overline piece per character of the radicand, 10 twips under the row's top, each
    // reaching 8 twips back; nothing after "]".
    int pieces = 0;
    for (const DrawOp& op : filledBoxes()) {
        if (op.y == op.y2) {
            EXPECT_EQ(op.y, 110);
            ++pieces;
        }
    }
    EXPECT_EQ(pieces, 5);  // "x", the padded "+" (three steps) and "1"; none for the blank after "]"
    EXPECT_EQ(RADical, 0);

    LF->pbox.Cls();
    print("[#8]");
    const DrawOp index = textRun("3");
    EXPECT_DOUBLE_EQ(index.fontSize, 12);
    EXPECT_NEAR(textRun("8").x, textRun("\xD6").x2, 0.5);  // where the sign ends
}

// A root index changes nothing but the index itself: the radicand starts where the sign ends and
// its bar lies where it lies without the index, in a plain line and beside a fraction, at the
// normal size and the solutions' smaller one.
TEST_F(InlineCodesTest, AnIndexedRadicalDrawsItsRadicandAndBarAsWithoutTheIndex)
{
    const struct {
        const char* plain;
        const char* indexed;
        const char* index;
    } cases[] = {
        {"[9]x", "[@9]x", "2"},
        {"[8]", "[#8]", "3"},
        {"[16]", "[$16]", "4"},
        {"\\[9](cos\\270/ 2\\)\\", "\\[@9](cos\\270/ 2\\)\\", "2"},
    };
    // Every drawing but the index, as (kind, text, x, y, x2, y2).
    const auto drawn = [](const std::string& index) {
        std::vector<std::tuple<int, std::string, double, double, double, double>> out;
        for (const DrawOp& op : box().drawRecord())
            if (op.kind != DrawKind::Text || op.text != index || op.fontSize > 14 * FSF)
                out.emplace_back(static_cast<int>(op.kind), op.text, op.x, op.y, op.x2, op.y2);
        return out;
    };
    for (const double scale : {1.0, 0.8}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.indexed << " at " << scale);
            restart();
            FSF = scale;
            print(c.plain);
            const auto without = drawn(c.index);
            restart();
            FSF = scale;
            print(c.indexed);
            const DrawOp sign = textRun("\xD6");
            const DrawOp index = textRun(c.index);
            EXPECT_LT(index.fontSize, 14 * FSF);  // the small size
            EXPECT_LT(index.x, sign.x2);  // over the sign
            EXPECT_EQ(drawn(c.index), without);
            // The radicand's first character starts where the sign ends, under its bar.
            bool barred = false;
            for (const DrawOp& op : filledBoxes())
                barred = barred || (op.y == op.y2 && op.x <= sign.x2 && op.x2 > sign.x2);
            EXPECT_TRUE(barred);
        }
    }
}

TEST_F(InlineCodesTest, OverLineOptionBarsEveryCharacterForOneCall)
{
    DoOverLine = 1;
    print("ab");
    int pieces = 0;
    for (const DrawOp& op : filledBoxes()) {
        if (op.y == op.y2 && op.y == 110) ++pieces;
    }
    EXPECT_EQ(pieces, 3);  // "a", "b" and the run's closing blank
    EXPECT_EQ(DoOverLine, 0);
    restart();
    print("ab");
    EXPECT_TRUE(filledBoxes().empty());
}

TEST_F(InlineCodesTest, OverlineWithASmallerScaleIsLowered)
{
    FSF = 0.9;
    print("[x]");
    for (const DrawOp& op : filledBoxes()) {
        if (op.y == op.y2) { EXPECT_EQ(op.y, 100 + 10 + platform::CInt(heightAt("x", 14.4) * 0.55)); }
    }
}

TEST_F(InlineCodesTest, SymbolFontCharacters)
{
    struct Case {
        const char* text;
        const char* drawn;
        const char* font;
    };
    const Case cases[] = {
        {";m", "m", "symbol"}, {";s", "s", "symbol"}, {"\xA8", "D", "symbol"}, {"\xFA", "\xFA", "wingdings"},
        {"\xDB", "w", "symbol"}, {"\xB7", "\xB7", "symbol"}, {"\xB8", " \xB8 ", "symbol"}, {"\xD5", "\xD5", "symbol"},
        {"\xC8", "\xC8", "symbol"}, {"\xA3", "\xA3", "symbol"}, {"\xB9", "\xB9", "symbol"}, {"q", "q", "symbol"},
        {"qu", "q", "Comic Sans MS"}, {"*", "\xBA", "Comic Sans MS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        restart();
        print(c.text);
        EXPECT_EQ(textRun(c.drawn).fontName, c.font);
        // After the sign the text goes on in the box font.
        EXPECT_EQ(box().FontName, "Comic Sans MS");
    }
}

TEST_F(InlineCodesTest, UnionAndPiAreSmallerAndTheSizeComesBack)
{
    print("\xD5" "r");
    EXPECT_NEAR(textRun("\xD5").fontSize, 12.8, 1e-9);
    EXPECT_DOUBLE_EQ(textRun("r").fontSize, 16);
}

TEST_F(InlineCodesTest, SemicolonCodesAndStrikethrough)
{
    print("x=z;s+;m");
    std::string shown;
    for (const DrawOp& op : shownText()) shown += op.text;
    EXPECT_EQ(shown, "x=zs+m");
    LF->pbox.Cls();
    print("a;xb;oc");
    EXPECT_FALSE(textRun("a").strikethru);
    EXPECT_TRUE(textRun("b").strikethru);
    EXPECT_FALSE(textRun("c").strikethru);
}

TEST_F(InlineCodesTest, PaddedSignsAndHardBlanks)
{
    print("a-b");
    const double dot = widthAt(".", 16);
    EXPECT_NEAR(textRun("-").x - textRun("a").x2, 0.4 * dot, 0.01);
    EXPECT_NEAR(textRun("b").x - textRun("-").x2, 0.6 * dot, 0.01);
    LF->pbox.Cls();
    print("a+b");
    EXPECT_NEAR(textRun("b").x - textRun("+").x2, 0.4 * dot, 0.01);
    LF->pbox.Cls();
    print("a`b#c");
    EXPECT_EQ(printed().substr(0, 5), "a b c");
}

// A hyphen between two words stands close to its letters, in the statement and in a solution's
// coloured line alike; a minus between letters keeps its room.
TEST_F(InlineCodesTest, AHyphenBetweenWordsIsNoSign)
{
    struct Case {
        const char* text;
        const char* colour;
        const char* before;  // the letter before the "-"
        bool hyphen;
    };
    const Case cases[] = {
        {"ninety-seven ", "", "y", true},
        {"Rten-thousandsD", "yes", "n", true},
        {"x-intercept", "", "x", true},
        {"a-b", "", "a", false},
        {"kj-hm", "", "j", false},
        {"log\x14" "2\x15" "r-log", "", "r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LF->pbox.Cls();
        Color = c.colour;
        print(c.text);
        const double gap = textRun("-").x - textRun(c.before).x2;
        if (c.hyphen) EXPECT_NEAR(gap, 0, 0.01);
        else EXPECT_GT(gap, 1);
    }
}

TEST_F(InlineCodesTest, TallParenthesesSpanNumeratorAndDenominatorRows)
{
    print("\\(!x/y)!\\");
    EXPECT_EQ(textRun("\xE6").y, pbyNUM);
    EXPECT_EQ(textRun("\xE8").y, pbyDEN);
    EXPECT_EQ(textRun("\xF6").y, pbyNUM);
    EXPECT_EQ(textRun("\xF8").y, pbyDEN);
}

TEST_F(InlineCodesTest, WordWrapMovesAWordThatDoesNotFitToTheColumn)
{
    const std::string words = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen";
    CENTER = "tab1";
    print(words + " " + words);
    double firstY = shownText().front().y, lastY = firstY;
    for (const DrawOp& op : shownText()) {
        lastY = std::max(lastY, op.y);
        EXPECT_LE(op.x2, box().ScaleWidth());
    }
    EXPECT_GT(lastY, firstY);
    // A wrapped line starts at the column with the blank before its word.
    for (const DrawOp& op : box().drawRecord()) {
        if (op.kind == DrawKind::Text && op.y > firstY) {
            EXPECT_EQ(op.text, " ");
            EXPECT_EQ(op.x, platform::roundHalfEven(box().ScaleWidth() / 8));
            break;
        }
    }
    // A first word wider than the box is never moved.
    LF->pbox.Cls();
    pbY = 100;
    CENTER = "tab0";
    print(std::string(300, 'm'));
    EXPECT_EQ(textRun("m").y, 100);
}

TEST_F(InlineCodesTest, LineBreakInsideARunStartsANewRowTwoBlanksIn)
{
    print("a\rb");
    EXPECT_NEAR(textRun("b").y, 100 + heightAt("A", 16), 0.5);
    EXPECT_NEAR(textRun("b").x, 2 * widthAt(" ", 16), 0.01);
    EXPECT_EQ(pbyNUM, platform::CLng(textRun("b").y));
}

}  // namespace
}  // namespace vovevez::testing
