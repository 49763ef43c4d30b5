// Text drawn from what the fonts keep (widths and laid-out glyphs) sets exactly the pixels that
// measuring and drawing every text afresh sets: a table of texts in plain print, in the problem
// box and in the big-problem window, compared pixel for pixel.
#include <QImage>
#include <functional>

#include "core/shared_state.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_form.h"
#include "platform/fonts.h"
#include "render/render_fixture.h"

namespace vovevez::testing {
namespace {

class KeptTextPixels : public RenderTest {
protected:
    void TearDown() override
    {
        platform::setTextCaching(true);
        RenderTest::TearDown();
    }

    // The picture `draw` leaves, drawn afresh, then from what the fonts keep: once when they
    // first lay a text out and once more when they have it already.
    static void expectSamePixels(const std::function<const QImage&()>& draw)
    {
        platform::setTextCaching(false);
        const QImage fresh = draw().copy();
        platform::setTextCaching(true);
        const QImage first = draw().copy();
        const QImage again = draw().copy();
        EXPECT_EQ(first, fresh);
        EXPECT_EQ(again, fresh);
    }
};

const char* const problemTexts[] = {
    "x+1",
    "RbSolve. 2x = 6",
    "\\1/2\\ + 3",
    "\\x = \\1/2\\",
    "\\12345/6\\",
    "\\(!x/y)!\\",
    "1234567890123 = 4",
    "a`b#c",
    "R!abDc",
    "[x+1] 2",
    "\\1/2\\cf\\3/4\\",
    "x=z;s+;m",
    "Write 3,482 in words: three thousand, four hundred eighty-two",
    "fi ffl AVAWAY Ta \xD5r \xB2 \xB1 \xB7",
};

TEST_F(KeptTextPixels, PlainPrintInEveryFontAndStyle)
{
    struct Font {
        const char* name;
        double size;
        bool bold, italic, underline, strikethru;
    };
    const Font fonts[] = {
        {"Comic Sans MS", 16, true, false, false, false}, {"Arial", 8.25, false, false, false, false},
        {"Times New Roman", 12, false, true, false, false}, {"symbol", 14, false, false, false, false},
        {"Arial", 30, true, false, false, false},          {"MS Sans Serif", 10, false, false, true, false},
        {"Comic Sans MS", 12, false, false, false, true},   {"wingdings", 12, false, false, false, false},
    };
    auto& surface = LF->Mbox;
    for (const Font& font : fonts) {
        SCOPED_TRACE(font.name);
        expectSamePixels([&]() -> const QImage& {
            surface.Cls();
            surface.FontName = font.name;
            surface.FontSize = font.size;
            surface.FontBold = font.bold;
            surface.FontItalic = font.italic;
            surface.FontUnderline = font.underline;
            surface.FontStrikethru = font.strikethru;
            surface.ForeColor = 16711680;
            // Pen positions that fall between pixels, a character at a time and whole texts.
            surface.CurrentX = 7.4;
            surface.CurrentY = 3.3;
            for (const char c : std::string("Divide both sides by 2.")) surface.Print(std::string(1, c), platform::PrintEnd::Stay);
            surface.Print();
            for (const char* text : problemTexts) surface.Print(text, platform::PrintEnd::NextZone);
            surface.Print("\xA3\xB3\xB9\xD6p \t  lead and trail  ");
            // A character at many positions between pixels, in both directions.
            for (int k = 0; k < 90; ++k) {
                surface.CurrentX = 3000 + 13.37 * k;
                surface.CurrentY = 200 + 7.77 * (k % 30);
                surface.Print(k % 2 ? "x" : "7", platform::PrintEnd::Stay);
            }
            return surface.image();
        });
    }
}

TEST_F(KeptTextPixels, ProblemBoxAndBigWindow)
{
    for (const char* text : problemTexts) {
        SCOPED_TRACE(text);
        expectSamePixels([&]() -> const QImage& {
            restart();
            print(text);
            return box().image();
        });
        expectSamePixels([&]() -> const QImage& {
            PROBLEM = text;
            INSTRUCTIONS = "Divide both sides by 2.";
            LF->ShowBigPbox_Click();
            return BIGpbox.get().image();
        });
    }
}

}  // namespace
}  // namespace vovevez::testing
