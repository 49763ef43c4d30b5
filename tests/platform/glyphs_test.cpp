#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/fonts.h"
#include "platform/glyphs.h"
#include "platform/surface.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

struct Expected {
    unsigned char code;
    char32_t glyph;
};

void expectSymbols(FontEncoding encoding, std::initializer_list<Expected> cases)
{
    for (const Expected& c : cases) {
        EXPECT_EQ(glyphFor(encoding, c.code), c.glyph) << "code " << int(c.code);
    }
}

TEST(SymbolTable, RelationSigns)
{
    expectSymbols(FontEncoding::Symbol, {{163, U'\u2264'}, {179, U'\u2265'}, {185, U'\u2260'}, {177, U'\u00B1'}, {'<', U'<'},
                                         {'=', U'='}, {'>', U'>'}});
}

TEST(SymbolTable, OperatorsAndSigns)
{
    expectSymbols(FontEncoding::Symbol, {{214, U'\u221A'}, {165, U'\u221E'}, {183, U'\u2022'}, {184, U'\u00F7'},
                                         {200, U'\u222A'}, {'-', U'\u2212'}, {' ', U' '}, {'3', U'3'}});
}

TEST(SymbolTable, CodeTwoHundredThirteenIsPi)
{
    EXPECT_EQ(glyphFor(FontEncoding::Symbol, 213), U'\u03C0');
    EXPECT_EQ(glyphFor(FontEncoding::Symbol, 213), glyphFor(FontEncoding::Symbol, 'p'));
}

TEST(SymbolTable, ArrowsAndTallParenthesisPieces)
{
    expectSymbols(FontEncoding::Symbol, {{172, U'\u2190'}, {173, U'\u2191'}, {174, U'\u2192'}, {175, U'\u2193'},
                                         {230, U'\u239B'}, {232, U'\u239D'}, {246, U'\u239E'}, {248, U'\u23A0'}});
}

TEST(SymbolTable, GreekLettersByTheirLatinKeys)
{
    expectSymbols(FontEncoding::Symbol, {{'p', U'\u03C0'}, {'q', U'\u03B8'}, {'m', U'\u03BC'}, {'s', U'\u03C3'},
                                         {'w', U'\u03C9'}, {'D', U'\u0394'}, {'a', U'\u03B1'}, {'S', U'\u03A3'}});
}

TEST(SymbolTable, DingbatCodes)
{
    expectSymbols(FontEncoding::Dingbat, {{250, U'\u2218'}, {231, U'\u2B05'}, {232, U'\u27A1'}});
    // A dingbat code the table does not list draws as its plain character.
    EXPECT_EQ(glyphFor(FontEncoding::Dingbat, 'A'), U'A');
}

TEST(SymbolTable, PlainFontsDrawTheCodePage)
{
    EXPECT_EQ(displayText("\xA3\xB3p\x80", "Arial"), QString::fromUtf8("\u00A3\u00B3p\u20AC"));
    EXPECT_EQ(displayText("\xA3\xB3p", "Symbol"), QString::fromUtf8("\u2264\u2265\u03C0"));
    EXPECT_EQ(encodingOfFont("WINGDINGS"), FontEncoding::Dingbat);
    EXPECT_EQ(encodingOfFont("Comic Sans MS"), FontEncoding::Text);
}

TEST(SymbolTable, EveryGlyphExistsInTheFontThatDrawsIt)
{
    const QFontMetricsF metrics(surfaceFont(FontSetting{"symbol", 16}));
    for (const GlyphEntry& entry : glyphTable()) {
        EXPECT_TRUE(metrics.inFontUcs4(entry.glyph)) << int(entry.code) << " " << entry.meaning;
    }
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
    EXPECT_EQ(fromCp1252("\x80\x93\xB2"), QString::fromUtf8("\u20AC\u201C\u00B2"));
    EXPECT_EQ(toCp1252(QString::fromUtf8("\u03C0")), "?");
}

TEST(Fonts, NamedFontsResolveToInstalledFamilies)
{
    struct Case {
        const char* name;
        const char* family;
    };
    const Case cases[] = {
        {"Comic Sans MS", "Comic Neue"},     {"Arial", "Liberation Sans"},         {"ARIAL BLACK", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}, {"MS Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},       {"System", "Liberation Sans"},        {"symbol", "DejaVu Sans"},
        {"Wingdings", "DejaVu Sans"},        {"No Such Font", "Liberation Sans"},
    };
    for (const Case& c : cases) EXPECT_EQ(resolveFontFamily(c.name), c.family) << c.name;
    EXPECT_TRUE(resolveFontFamily("Arial Narrow").startsWith("Liberation Sans"));
}

TEST(Fonts, MeasuresAreInTwipsAtAFixedResolution)
{
    FontSetting font{"Arial", 12};
    const TextMeasure measure(font);
    // 12 points is 240 twips; a line of Arial is a little more than its size.
    EXPECT_GT(measure.lineHeight(), 240);
    EXPECT_LT(measure.lineHeight(), 320);
    font.size = 24;
    EXPECT_NEAR(TextMeasure(font).width("Divide both sides."), 2 * measure.width("Divide both sides."), 1.0);
    // A symbol code is measured as its glyph, not as the code page's character.
    const TextMeasure symbols(FontSetting{"symbol", 12});
    EXPECT_DOUBLE_EQ(symbols.width("\xD6"), symbols.displayWidth(QString::fromUtf8("\u221A")));
}

TEST(Fonts, KeptWidthsMatchFreshMeasuresThroughRepeatsAndAFullStore)
{
    // Texts asked for twice in a row, in turn with others, and past the most a face keeps (the
    // store starts afresh while the last text asked for is still the one remembered): every
    // width is the one measured afresh.
    const FontSetting setting{"Times New Roman", 11, false, true};
    const FontFace& face = FontFace::of(setting);
    const auto fresh = [&](const std::string& text) { return face.displayWidth(displayText(text, face.encoding())); };
    const std::string texts[] = {"x", "x+1", "x", "W", "W", "Divide both sides.", "x+1"};
    for (const std::string& text : texts) {
        EXPECT_DOUBLE_EQ(face.width(text), fresh(text)) << text;
        EXPECT_DOUBLE_EQ(face.laidOut(text).width, fresh(text)) << text;
    }
    for (std::size_t n = 0; n <= FontFace::maxKeptTexts + 2; ++n) {
        const std::string text = n % 2 == 0 ? std::to_string(n) : "W" + std::string(n % 7, 'i');
        ASSERT_DOUBLE_EQ(face.width(text), fresh(text)) << text;
        ASSERT_DOUBLE_EQ(face.laidOut(text).width, fresh(text)) << text;
    }
}

// Settings drawn with the same Qt font share a face: sizes that round to the same whole twips,
// names of one family in any case. The shared face's font is each setting's own font, and text
// drawn with either setting's font sets the same pixels. A twip apart, a style or a code page
// apart, the faces differ.
TEST(Fonts, SettingsDrawnAlikeShareOneFace)
{
    const auto pixels = [](const FontSetting& setting) {
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(1.0 / 15, 1.0 / 15);
        painter.setFont(surfaceFont(setting));
        painter.drawText(QPointF(0, 300), QString::fromUtf8("x+\u221A2 = \u03C0 W"));
        return image;
    };
    const struct {
        FontSetting a, b;
        bool shared;
    } cases[] = {
        {{"Arial", 12}, {"Arial", 12.02}, true},
        {{"Arial", 8.25}, {"arial", 8.26}, true},
        {{"Comic Sans MS", 13.99}, {"Comic Sans MS", 14.02}, true},
        {{"symbol", 10}, {"Symbol", 10.01}, true},
        {{"Arial", 12}, {"Arial", 12.05}, false},
        {{"Arial", 12}, {"Arial", 12, true}, false},
        {{"Arial", 12}, {"Times New Roman", 12}, false},
        {{"symbol", 12}, {"wingdings", 12}, false},  // one family, two code pages
    };
    for (const auto& c : cases) {
        const std::string name = c.a.name + " " + std::to_string(c.a.size) + " / " + c.b.name + " " + std::to_string(c.b.size);
        const FontFace& a = FontFace::of(c.a);
        const FontFace& b = FontFace::of(c.b);
        EXPECT_EQ(&a == &b, c.shared) << name;
        EXPECT_EQ(a.font(), surfaceFont(c.a)) << name;
        EXPECT_EQ(b.font(), surfaceFont(c.b)) << name;
        EXPECT_EQ(a.encoding(), encodingOfFont(c.a.name)) << name;
        EXPECT_EQ(b.encoding(), encodingOfFont(c.b.name)) << name;
        if (c.shared) {
            EXPECT_EQ(pixels(c.a), pixels(c.b)) << name;
        }
    }
}

// The texts kept by all faces together stay within their bound, and a face whose texts went
// out still measures every text as measured afresh.
TEST(Fonts, KeptTextsStayBoundedAcrossFaces)
{
    const FontFace* faces[] = {&FontFace::of({"Arial", 9.5}), &FontFace::of({"Courier New", 11}), &FontFace::of({"symbol", 9.5})};
    for (std::size_t n = 0; n < 2 * FontFace::maxKeptTexts; ++n) {
        const FontFace& face = *faces[n % 3];
        const std::string text = n % 5 == 0 ? "x" : "t" + std::to_string(n);
        const double fresh = face.displayWidth(displayText(text, face.encoding()));
        ASSERT_DOUBLE_EQ(face.laidOut(text).width, fresh) << text;
        ASSERT_DOUBLE_EQ(face.width(text), fresh) << text;
        ASSERT_LE(FontFace::keptTextCount(), FontFace::maxKeptTexts);
    }
    EXPECT_EQ(FontFace::keptTextCount(), FontFace::maxKeptTexts);
}

// Draws every glyph of the table at 16 points with its code, for the eye. Set
// VOVEVEZ_SCREENSHOTS to a folder to keep the sheet there.
TEST(SymbolTable, GlyphSheet)
{
    const char* folder = std::getenv("VOVEVEZ_SCREENSHOTS");
    const auto& table = glyphTable();
    const int perRow = 10;
    const int rows = static_cast<int>((table.size() + perRow - 1) / perRow);
    const double cellWidth = 1200;
    const double cellHeight = 900;

    class Sheet : public DrawingSurface {
    public:
        Sheet(double w, double h)
        {
            resizeSurface(w, h);
            BackColor = 16777215;
        }
    } sheet(perRow * cellWidth, rows * cellHeight);

    for (std::size_t i = 0; i < table.size(); ++i) {
        const GlyphEntry& entry = table[i];
        const double x = static_cast<double>(i % perRow) * cellWidth;
        const double y = static_cast<double>(i / perRow) * cellHeight;
        sheet.Line(x, y, x + cellWidth, y + cellHeight, 12632256, LineStyle::Box);
        sheet.FontName = "Arial";
        sheet.FontSize = 7;
        sheet.ForeColor = 8421504;
        sheet.CurrentX = x + 60;
        sheet.CurrentY = y + 30;
        sheet.Print((entry.encoding == FontEncoding::Dingbat ? "W " : "S ") + std::to_string(entry.code), PrintEnd::Stay);
        sheet.FontName = entry.encoding == FontEncoding::Dingbat ? "wingdings" : "symbol";
        sheet.FontSize = 16;
        sheet.ForeColor = 0;
        sheet.CurrentX = x + 300;
        sheet.CurrentY = y + 300;
        sheet.Print(std::string(1, static_cast<char>(entry.code)), PrintEnd::Stay);
    }
    EXPECT_EQ(sheet.textRuns().size(), 2 * table.size());
    if (folder) {
        EXPECT_TRUE(sheet.image().save(QDir(folder).filePath("vovevez-glyphs.png")));
    }
}

}  // namespace
}  // namespace vovevez::platform
