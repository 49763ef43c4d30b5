// The message box: its subset of the display notation, word wrap, the reduced size of long
// texts, colour spans, radicands, and the step pause after every explanation.
#include <cmath>

#include "boxes/box_fixture.h"
#include "platform/runtime.h"

namespace vovevez::testing {
namespace {

class MessageBoxTest : public BoxTest {};

TEST_F(MessageBoxTest, EmptyTextDrawsItsBlanksBreaksTheLineAndPauses)
{
    message("", "yes");
    EXPECT_EQ(printed(mbox()), "   ");
    EXPECT_EQ(mbX, 0);
    EXPECT_EQ(mbY, platform::CLng(heightIn(mbox(), "A", "Arial", 16)));
    EXPECT_DOUBLE_EQ(mbox().FontSize, 16);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(Color, "");
    EXPECT_EQ(w, "");
}

TEST_F(MessageBoxTest, ThePauseComesAfterTheDrawingAndColourIsClearedAfterIt)
{
    std::string colourDuringPause, shownDuringPause;
    std::int32_t rowDuringPause = -1;
    platform::setWaitAutoAdvance([&] {
        colourDuringPause = Color;
        shownDuringPause = shown(mbox());
        rowDuringPause = mbY;
        paused = 2;
        return true;
    });
    message("RrxD y", "yes");
    EXPECT_EQ(colourDuringPause, "yes");
    EXPECT_EQ(shownDuringPause, "xy");
    EXPECT_EQ(rowDuringPause, platform::CLng(heightIn(mbox(), "A", "Arial", 16)));
    EXPECT_EQ(Color, "");
}

TEST_F(MessageBoxTest, CharactersOfTheSubset)
{
    struct Case {
        const char* text;
        const char* printed;  // everything printed, the two leading hard blanks and the final blank included
    };
    const Case cases[] = {
        {"x-1", "  x- 1 "},
        {"a non-zero digit", "  a non-zero digit "},  // a hyphen between words is no sign
        {"x=1", "  x= 1 "},
        {"a\\b", "  a/b "},
        {"2*", "  2\xBA "},
        {"a`b", "  a b "},
        {"equation", "  equation "},
        {"q", "   q  "},                      // theta between two blanks
        {"a_b", "  a  b "},                    // new line, two blanks, no underscore
        {"a\rb", "  a  b "},                   // a carriage return does the same
        {"RbRXD", "  RbRXD "},                 // no colour codes unless Color is "yes"
        {"x\x1E" "2\x1F", "  x2 "},
        {"[x]", "  \xD6x "},
        {"/{}#!;cf", "  /{}#!;cf "},           // codes of other boxes print as themselves
        {"\x1C\x1D\xB7\xDD", "  \x1C\x1D\xB7\xDD "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RADical = 0;
        message(c.text);
        EXPECT_EQ(printed(mbox()), c.printed);
    }
    RADical = 0;
}

TEST_F(MessageBoxTest, SymbolsInTheirFontsSizesAndRows)
{
    struct Case {
        const char* text;
        const char* probe;
        const char* font;
        double size;
        double raisedBy;  // heights of "A" in the symbol font at 16 points
    };
    const Case cases[] = {
        {"\xA3", "\xA3", "symbol", 12, 0},
        {"\xB3", "\xB3", "symbol", 12, 0},
        {"\xB9", "\xB9", "symbol", 12, 0},
        {"\xC8", "\xC8", "symbol", 12, 0},
        {"\xD5", "\xD5", "symbol", 14.4, 0},
        {"\xB8", "\xB8", "symbol", 16, 0},
        {"\xA8", "D", "symbol", 16, 0},
        {"\xFA", "\xFA", "wingdings", 16, 0},
        {"q", " q ", "symbol", 16, 0},
        {"qu", "q", "Arial", 16, 0},
        {"\xDB", "w", "symbol", 16, 0.1},
        {"\xA5", "\xA5", "symbol", 20.8, 0.3},
    };
    const double rowHeight = heightIn(mbox(), "A", "symbol", 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        message(std::string(c.text) + "z");
        const DrawOp op = textRun(c.probe, mbox());
        EXPECT_EQ(op.fontName, c.font);
        EXPECT_NEAR(op.fontSize, c.size, 1e-9);
        EXPECT_NEAR(op.y, -c.raisedBy * rowHeight, 1);
        // The character after it is back in the box's font, size and row.
        const DrawOp after = textRun("z", mbox());
        EXPECT_EQ(after.fontName, "Arial");
        EXPECT_DOUBLE_EQ(after.fontSize, 16);
        EXPECT_DOUBLE_EQ(after.y, 0);
    }
}

TEST_F(MessageBoxTest, RelationSignsAreSpacedByDots)
{
    message("a\xA3" "b");
    const DrawOp a = textRun("a", mbox());
    const DrawOp sign = textRun("\xA3", mbox());
    const DrawOp b = textRun("b", mbox());
    const double dot = widthIn(mbox(), ".", "symbol", 12);
    EXPECT_NEAR(sign.x, a.x2 + 0.4 * dot, 1e-6);
    EXPECT_NEAR(b.x, sign.x2 + 0.6 * dot, 1e-6);
}

TEST_F(MessageBoxTest, ExponentsHaveFixedSizesAndSubscriptsFollowTheFontScale)
{
    struct Case {
        double fsf;
        const char* text;
        const char* probe;
        double size;
        double droppedBy;  // heights of "A" in Arial at 16 points
    };
    const Case cases[] = {
        {1, "x\x1E" "2\x1F" "z", "2", 14, 0},
        {1, "x\x1E" "2\x1F" "z", "z", 16, 0},
        {0.5, "x\x1E" "2\x1F" "z", "2", 14, 0},
        {1, "x\x14" "1\x15" "z", "1", 14, 0.5},
        {1, "x\x14" "1\x15" "z", "z", 16, 0},
        {0.5, "x\x14" "1\x15" "z", "1", 7, 0.5},
        {0.5, "x\x14" "1\x15" "z", "z", 8, 0},
        {0.5, "x\xFA" "z", "z", 8, 0},         // the dingbat comes back at the saved size times FSF
        {0.5, "x" "qz", "z", 8, 0},            // so does theta
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.probe + " FSF " + std::to_string(c.fsf));
        FSF = c.fsf;
        message(c.text);
        const DrawOp op = textRun(c.probe, mbox());
        EXPECT_NEAR(op.fontSize, c.size, 1e-9);
        // Subscript off moves up by half the height of "A" at the restored size.
        const double drop = c.droppedBy * heightIn(mbox(), "A", "Arial", 16);
        if (std::string(c.probe) != "z" || c.fsf == 1) { EXPECT_NEAR(op.y, drop, 1e-6); }
    }
}

TEST_F(MessageBoxTest, ColourSpans)
{
    struct Case {
        const char* text;
        const char* shown;
        const char* probe;
        platform::Color color;
    };
    const Case cases[] = {
        {"Rrx", "x", "x", 255},
        {"Rbx", "x", "x", 16711680},
        {"RXx", "x", "x", 16777215},   // hidden in the box's back colour
        {"Rgx", "gx", "g", 32768},     // any other character starts green and is drawn
        {"R!", "!", "!", 32768},
        {"RDx", "x", "x", 0},
        {"Divide", "ivide", "i", 0},   // every capital D is a code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        mbox().ForeColor = 8421504;
        message(c.text, "yes");
        EXPECT_EQ(shown(mbox()), c.shown);
        EXPECT_EQ(textRun(c.probe, mbox()).color, c.color);
    }
}

TEST_F(MessageBoxTest, ASpanKeepsTheColourTheBoxHadBeforeItAndEndsInBlack)
{
    mbox().ForeColor = 8421504;
    message("In symbols, we write RrbetweenD as a double inequality. ", "yes");
    EXPECT_EQ(shown(mbox()), "Insymbols,wewritebetweenasadoubleinequality.");
    EXPECT_EQ(wordRun("In", mbox()).color, 8421504);
    EXPECT_EQ(wordRun("between", mbox()).color, 255);
    EXPECT_EQ(wordRun("as", mbox()).color, 0);
    // An open span carries its colour into the next text.
    message("RbOpen", "yes");
    message("next");
    EXPECT_EQ(wordRun("next", mbox()).color, 16711680);
}

TEST_F(MessageBoxTest, LongTextsAreReducedUntilACodeSetsASize)
{
    struct Case {
        std::string text;
        const char* probe;
        double size;
    };
    const Case cases[] = {
        {std::string(222, 'x'), " ", 16},
        {std::string(223, 'x'), " ", 12.8},
        {std::string(219, 'x') + "a\x1E" "2\x1F" "b", "b", 16},  // exponent off sets 16
        {std::string(220, 'x') + "a\xA3" "b", "b", 13},          // the saved size is whole points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        mbox().FontSize = 16;
        message(c.text);
        EXPECT_NEAR(textRun(c.probe, mbox()).fontSize, c.size, 1e-9);
        EXPECT_DOUBLE_EQ(mbox().FontSize, 16);
    }
}

TEST_F(MessageBoxTest, RadicandCharactersGetABarFromTheGeneralRuleOnly)
{
    mbox().FontBold = false;
    message("[x+1 =`2]9");
    const DrawOp sign = textRun("\xD6", mbox());
    EXPECT_EQ(sign.fontName, "symbol");
    EXPECT_TRUE(sign.bold);
    EXPECT_TRUE(mbox().FontBold);  // bold stays on
    const auto bars = ofKind(DrawKind::FilledBox, mbox());
    // "x", "+", "1", the plain blank and "2" get a bar; "= " and the hard blank have rows of their
    // own and get none, nor does "9" after "]".
    ASSERT_EQ(bars.size(), 5u);
    const DrawOp x = textRun("x", mbox());
    const double x1 = platform::CLng(x.x), y1 = platform::CLng(x.y);
    EXPECT_DOUBLE_EQ(bars[0].x, x1 - 20);
    EXPECT_DOUBLE_EQ(bars[0].y, y1 + 20);
    EXPECT_DOUBLE_EQ(bars[0].x2, x1 + platform::CInt(widthIn(mbox(), "x", "Arial", 16)));
    EXPECT_DOUBLE_EQ(bars[0].y2, y1 + 40);
    EXPECT_EQ(RADical, 0);
}

TEST_F(MessageBoxTest, AnOpenRadicandCarriesIntoTheNextText)
{
    message("[x");
    EXPECT_EQ(RADical, 1);
    message("y");
    EXPECT_FALSE(ofKind(DrawKind::FilledBox, mbox()).empty());
    RADical = 0;
}

TEST_F(MessageBoxTest, WordWrapAtBlanksAgainstTheOuterWidth)
{
    // Where "aaaa" ends, measured in a wide box.
    message("aaaa bbbb");
    const double end = wordRun("aaaa", mbox()).x2;
    const double need = widthIn(mbox(), "bbbb AAA", "Arial", 16);
    const double line = heightIn(mbox(), "A", "Arial", 16);
    const double indent = widthIn(mbox(), "   ", "Arial", 16) + widthIn(mbox(), " ", "Arial", 16);
    struct Case {
        const char* text;
        double width;
        bool wraps;
    };
    const Case cases[] = {
        {"aaaa bbbb", end + need - 1, true},
        {"aaaa bbbb", end + need + 1, false},
        {"aaaa`bbbb", 500, false},  // a hard blank is never a wrap point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        mbox().setWidth(c.width);
        message(c.text);
        const DrawOp b = wordRun("bbbb", mbox());
        if (c.wraps) {
            EXPECT_DOUBLE_EQ(b.y, line);
            EXPECT_NEAR(b.x, indent, 1e-6);
        } else {
            EXPECT_DOUBLE_EQ(b.y, 0);
        }
    }
}

TEST_F(MessageBoxTest, AWordWiderThanTheBoxIsNeverSplit)
{
    mbox().setWidth(1500);
    message("a bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb c");
    const DrawOp word = wordRun("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", mbox());
    EXPECT_GT(word.y, 0);
    EXPECT_GT(word.x2, 1500);
    EXPECT_GT(textRun("c", mbox()).y, word.y);
}

}  // namespace
}  // namespace vovevez::testing
