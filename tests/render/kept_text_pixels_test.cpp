// Text drawn from what the fonts keep (widths and laid-out glyphs) sets exactly the pixels that
// measuring and drawing every text afresh sets: a table of texts in plain print, in the problem
// box and in the big-problem window, compared pixel for pixel.
#include <QImage>
#include <functional>
#include <utility>
#include <vector>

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

// Glyphs kept waiting for more of their kind are drawn before anything else touches the
// picture: a box over text covers it, text over a box shows, a colour written over another wins,
// and a pixel read back sees the text printed just before, as when every text is drawn at once.
TEST_F(KeptTextPixels, TextAmongOtherDrawingAndReads)
{
    auto& surface = LF->Mbox;
    std::vector<platform::Color> read;
    const auto readBack = [&] {
        for (int k = 0; k < 900; ++k) read.push_back(surface.Point(100 + 15 * (k % 45), 40 + 15 * (k / 45)));
    };
    const auto draw = [&]() -> const QImage& {
        surface.Cls();
        surface.FontName = "Comic Sans MS";
        surface.FontBold = false;
        surface.FontItalic = false;
        surface.FontUnderline = false;
        surface.FontStrikethru = false;
        surface.FontSize = 18;
        surface.ForeColor = 0;
        surface.CurrentX = 100;
        surface.CurrentY = 40;
        // Sizes and fonts change from one character to the next, as in exponents and signs.
        for (const char c : std::string("x2+3y")) {
            surface.FontSize = c == '2' ? 12 : 18;
            surface.FontName = c == '+' ? "symbol" : "Comic Sans MS";
            surface.Print(std::string(1, c), platform::PrintEnd::Stay);
        }
        readBack();
        // Three colours in turn, each over part of the one before: the later one shows.
        double x = 700;
        for (const platform::Color color : {255, 65280, 16711680}) {
            surface.ForeColor = color;
            surface.CurrentX = x;
            x += 60;
            surface.CurrentY = 40;
            surface.Print("W", platform::PrintEnd::Stay);
        }
        // A box over part of the text, then text over the box.
        surface.Line(80, 30, 400, 200, 12640511, platform::LineStyle::FilledBox);
        readBack();
        surface.ForeColor = 128;
        surface.CurrentX = 150;
        surface.CurrentY = 60;
        surface.Print("abc", platform::PrintEnd::Stay);
        surface.PSet(160, 70, 65535);
        surface.Print("def", platform::PrintEnd::Stay);
        readBack();
        surface.PrintRotated("up", 90);
        surface.Print("ghi");
        const QImage between = surface.image().copy();
        surface.Print("jkl");
        EXPECT_NE(surface.image(), between);
        return surface.image();
    };
    platform::setTextCaching(false);
    const QImage fresh = draw().copy();
    const std::vector<platform::Color> freshRead = std::exchange(read, {});
    platform::setTextCaching(true);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(draw(), fresh);
        EXPECT_EQ(std::exchange(read, {}), freshRead);
    }
}

// A window's paint reads the picture between texts, often a character apart, while the text
// painter stays open: the picture then is the one drawn without paints between, each paint shows
// every text printed before it, and a copy of what a paint showed stays as it was.
TEST_F(KeptTextPixels, PaintsBetweenTextsShowEveryTextAndChangeNothing)
{
    auto& surface = LF->Mbox;
    const auto draw = [&](bool paintBetween, std::vector<QImage>* shown) -> const QImage& {
        surface.Cls();
        surface.FontName = "Comic Sans MS";
        surface.FontSize = 16;
        surface.ForeColor = 0;
        surface.CurrentX = 60;
        surface.CurrentY = 30;
        const std::string text = "x\xB2 + 3 = 7";
        for (std::size_t n = 0; n < text.size(); ++n) {
            // A colour and a font that change between paints.
            surface.ForeColor = n % 4 == 3 ? 255 : 0;
            surface.FontName = text[n] == '+' ? "symbol" : "Comic Sans MS";
            surface.Print(text.substr(n, 1), platform::PrintEnd::Stay);
            if (paintBetween) {
                const QImage& painted = surface.shownImage();
                if (shown) shown->push_back(painted);
            }
        }
        return surface.image();
    };
    const QImage whole = draw(false, nullptr).copy();
    std::vector<QImage> shown;
    EXPECT_EQ(draw(true, &shown), whole);
    // Each copy holds the texts printed up to its paint and nothing after: the last shows all,
    // and no two show the same picture.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), whole);
    for (std::size_t n = 1; n < shown.size(); ++n) {
        if (surface.drawRecord()[n].text != " ") {
            EXPECT_NE(shown[n], shown[n - 1]) << n;
        }
    }
    EXPECT_EQ(draw(true, nullptr), whole);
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
