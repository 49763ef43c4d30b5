#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dot_stamps.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "support/fixture.h"
#include "support/image_diff.h"

namespace vovevez::platform {
namespace {

// A free-standing surface of a given size in twips.
class Surface : public DrawingSurface {
public:
    Surface(double widthTwips, double heightTwips)
    {
        resizeSurface(widthTwips, heightTwips);
        BackColor = 65535;  // yellow, as the problem box
        FontName = "Comic Sans MS";
        FontSize = 16;
        FontBold = true;
    }
    void grow(double widthTwips, double heightTwips) { resizeSurface(widthTwips, heightTwips); }
    void measureOnly() { setTextPainted(false); }
};

constexpr Color yellow = 65535;
constexpr Color blue = 16711680;

// Pixel rows that hold at least one pixel of `color`.
QSet<int> rowsWith(const QImage& image, Color color)
{
    QSet<int> rows;
    const QRgb wanted = toQColor(color).rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted) rows.insert(y);
        }
    }
    return rows;
}

class SurfaceTest : public testing::SharedStateTest {};

TEST_F(SurfaceTest, PrintStaysOnTheRowAndAdvancesByTextWidth)
{
    Surface box(11160, 5628);
    box.CurrentX = 100;
    box.CurrentY = 100;
    box.Print("x+1", PrintEnd::Stay);
    box.Print("=", PrintEnd::Stay);
    box.FontName = "symbol";
    box.Print("\xA3", PrintEnd::Stay);

    const DrawRecord runs = box.textRuns();
    ASSERT_EQ(runs.size(), 3u);
    box.FontName = "Comic Sans MS";
    const double wide = box.TextWidth("x+1");
    EXPECT_GT(wide, 0);
    EXPECT_DOUBLE_EQ(runs[0].x, 100);
    EXPECT_DOUBLE_EQ(runs[1].x, 100 + wide);
    EXPECT_DOUBLE_EQ(runs[2].x, 100 + wide + box.TextWidth("="));
    for (const DrawOp& run : runs) EXPECT_DOUBLE_EQ(run.y, 100);
    EXPECT_EQ(runs[2].fontName, "symbol");
    EXPECT_EQ(runs[2].text, "\xA3");
    EXPECT_DOUBLE_EQ(box.CurrentX, runs[2].x + runs[2].width);
    EXPECT_DOUBLE_EQ(box.CurrentY, 100);
    // The record keeps the pen's font and colour with every run.
    EXPECT_EQ(runs[0].fontName, "Comic Sans MS");
    EXPECT_DOUBLE_EQ(runs[0].fontSize, 16);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].color, 0);
}

TEST_F(SurfaceTest, BareNewLineMovesByTheCurrentFontsLineHeight)
{
    Surface box(11160, 5628);
    box.CurrentX = 700;
    box.CurrentY = 100;
    const double line16 = box.TextHeight("A");
    box.Print();
    EXPECT_DOUBLE_EQ(box.CurrentX, 0);
    EXPECT_DOUBLE_EQ(box.CurrentY, 100 + line16);

    box.FontSize = 32;
    const double line32 = box.TextHeight("A");
    EXPECT_GT(line32, 1.9 * line16);
    box.Print("item");
    EXPECT_DOUBLE_EQ(box.CurrentX, 0);
    EXPECT_DOUBLE_EQ(box.CurrentY, 100 + line16 + line32);
    // Two lines of text are twice as high as one.
    EXPECT_DOUBLE_EQ(box.TextHeight("a\rb"), 2 * line32);
}

TEST_F(SurfaceTest, CommaMovesToTheNextZoneOfFourteenAverageCharacters)
{
    Surface box(11160, 5628);
    FontSetting font;
    font.name = "Comic Sans MS";
    font.size = 16;
    font.bold = true;
    const double zone = 14 * TextMeasure(font).averageCharWidth();
    ASSERT_GT(zone, 0);

    box.Print("", PrintEnd::NextZone);
    EXPECT_NEAR(box.CurrentX, zone, 1e-6);
    box.Print("", PrintEnd::NextZone);
    EXPECT_NEAR(box.CurrentX, 2 * zone, 1e-6);
    box.CurrentX = 0;
    box.Print("AB", PrintEnd::NextZone);
    EXPECT_NEAR(box.CurrentX, zone, 1e-6);
    // A text that runs past a zone's start goes on to the zone after it.
    box.CurrentX = 0;
    box.Print(std::string(20, 'W'), PrintEnd::NextZone);
    const double end = box.textRuns().back().x2;
    EXPECT_NEAR(box.CurrentX, (std::floor(end / zone) + 1) * zone, 1e-6);
    EXPECT_GT(box.CurrentX, end);
}

TEST_F(SurfaceTest, LineBreakInsideTheTextStartsANewLine)
{
    for (const std::string text : {"A\rB", "A\nB", "A\r\nB"}) {
        Surface box(11160, 5628);
        box.CurrentX = 500;
        box.CurrentY = 200;
        box.Print(text, PrintEnd::Stay);
        const DrawRecord runs = box.textRuns();
        ASSERT_EQ(runs.size(), 2u) << text.size();
        EXPECT_EQ(runs[0].text, "A");
        EXPECT_DOUBLE_EQ(runs[0].x, 500);
        EXPECT_EQ(runs[1].text, "B");
        EXPECT_DOUBLE_EQ(runs[1].x, 0);
        EXPECT_DOUBLE_EQ(runs[1].y, 200 + box.TextHeight("A"));
        EXPECT_DOUBLE_EQ(box.CurrentX, box.TextWidth("B"));
    }
}

TEST_F(SurfaceTest, FilledBoxWithEqualYIsOnePixelHigh)
{
    Surface box(3000, 1500);
    box.Line(0, 300, 2000, 300, 0, LineStyle::FilledBox);
    EXPECT_EQ(rowsWith(box.image(), 0), QSet<int>({20}));
    // A thicker box covers the pixels of both corners: 300 to 330 twips is rows 20 to 22.
    box.Line(0, 600, 2000, 630, blue, LineStyle::FilledBox);
    EXPECT_EQ(rowsWith(box.image(), blue), QSet<int>({40, 41, 42}));

    const DrawRecord& record = box.drawRecord();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].kind, DrawKind::FilledBox);
    EXPECT_EQ(record[1].color, blue);
    EXPECT_DOUBLE_EQ(record[1].y2, 630);
    EXPECT_DOUBLE_EQ(box.CurrentX, 2000);
    EXPECT_DOUBLE_EQ(box.CurrentY, 630);
}

TEST_F(SurfaceTest, UserScaleWithYUpwardsMapsPoints)
{
    // 1650 twips square: 110 pixels, 11 units each way, 150 twips (10 pixels) per unit.
    Surface figure(1650, 1650);
    figure.Scale(-2, 9, 9, -2);
    EXPECT_DOUBLE_EQ(figure.ScaleLeft(), -2);
    EXPECT_DOUBLE_EQ(figure.ScaleTop(), 9);
    EXPECT_DOUBLE_EQ(figure.ScaleWidth(), 11);
    EXPECT_DOUBLE_EQ(figure.ScaleHeight(), -11);

    struct Case {
        double x, y;
        int px, py;
    };
    for (const Case c : {Case{-2, 9, 0, 0}, Case{0, 0, 20, 90}, Case{3.5, 3.5, 55, 55}, Case{8.9, -1.9, 109, 109}}) {
        figure.PSet(c.x, c.y, blue);
        EXPECT_EQ(figure.image().pixel(c.px, c.py), toQColor(blue).rgb()) << c.x << "," << c.y;
        EXPECT_EQ(figure.Point(c.x, c.y), blue);
    }
    EXPECT_EQ(figure.Point(20, 20), -1);

    // Text is measured in the scale's units, and a new line goes down the screen: y decreases.
    const double twips = figure.TextWidth("AB") * 150;
    figure.Scale();
    EXPECT_NEAR(figure.TextWidth("AB"), twips, 1e-9);
    figure.Scale(-2, 9, 9, -2);
    figure.CurrentX = 0;
    figure.CurrentY = 5;
    figure.Print();
    EXPECT_DOUBLE_EQ(figure.CurrentX, -2);
    EXPECT_NEAR(figure.CurrentY, 5 - figure.TextHeight("A"), 1e-9);
}

TEST_F(SurfaceTest, APointSetsThePixelsThatFillingItsSquareSets)
{
    // Points of every pen width, inside, on each edge and corner, and wholly off the picture,
    // on a striped picture; each must set what a painter filling the point's square sets.
    Surface figure(40 * 15, 30 * 15);
    figure.setScaleMode(ScaleMode::Pixels);
    figure.Line(0, 10, 39, 12, 255, LineStyle::FilledBox);
    figure.Line(20, 0, 22, 29, 0, LineStyle::FilledBox);
    QImage expected = figure.image().copy();
    struct Case {
        int x, y;
    };
    const Case places[] = {{5, 5}, {20, 11}, {0, 0}, {39, 29}, {0, 15}, {39, 15}, {18, 0}, {18, 29}, {-1, 12}, {41, 3}, {7, -2}, {7, 33}};
    int count = 0;
    for (const int width : {1, 2, 3, 4, 5, 8}) {
        for (const Case c : places) {
            const Color color = count++ % 2 == 0 ? blue : 65280;
            figure.DrawWidth = width;
            figure.PSet(c.x + 0.5, c.y + 0.5, color);
            QPainter painter(&expected);
            painter.fillRect(QRect(c.x - (width - 1) / 2, c.y - (width - 1) / 2, width, width), toQColor(color));
            painter.end();
            ASSERT_EQ(figure.image(), expected) << "width " << width << " at " << c.x << "," << c.y;
        }
    }
    EXPECT_EQ(figure.drawRecord().size(), 2 + std::size(places) * 6);
}

TEST_F(SurfaceTest, TextDrawnAgainInTheBackColourLeavesNoTrace)
{
    Surface box(6000, 1500);
    box.Line(0, 1200, 6000, 1200, 0, LineStyle::FilledBox);
    const QImage before = box.image().copy();

    struct Case {
        const char* font;
        double size;
        bool bold;
        const char* text;
    };
    const Case cases[] = {
        {"Comic Sans MS", 16, true, "x\xB2 + 3x = 10"},
        {"Arial", 14.4, false, "Divide both sides."},
        {"symbol", 20, false, "\xD6\xA3\xB3p"},
        {"Times New Roman", 12, true, "(f\xFAg)(x)"},
    };
    for (const Case& c : cases) {
        box.FontName = c.font;
        box.FontSize = c.size;
        box.FontBold = c.bold;
        box.ForeColor = blue;
        box.CurrentX = 137;
        box.CurrentY = 211;
        box.Print(c.text, PrintEnd::Stay);
        EXPECT_NE(box.image(), before) << c.text;
        // Text is drawn without antialiasing: only the ink and the surface's own colours.
        QSet<QRgb> colours;
        for (int y = 0; y < box.image().height(); ++y) {
            for (int x = 0; x < box.image().width(); ++x) colours.insert(box.image().pixel(x, y));
        }
        EXPECT_EQ(colours, QSet<QRgb>({toQColor(yellow).rgb(), toQColor(0).rgb(), toQColor(blue).rgb()})) << c.text;

        box.ForeColor = box.BackColor;
        box.CurrentX = 137;
        box.CurrentY = 211;
        box.Print(c.text, PrintEnd::Stay);
        EXPECT_EQ(box.image(), before) << c.text;
    }
}

TEST_F(SurfaceTest, ShapesAreRecordedInScaleUnits)
{
    Surface box(3000, 3000);
    box.DrawWidth = 2;
    box.Line(100, 100, 900, 400);
    box.Line(1000, 1000, 1500, 1500, 255, LineStyle::Box);
    box.Circle(2000, 2000, 300, blue);
    box.Circle(2000, 2000, 300, std::nullopt, 0.0, 3.14159, 0.5);
    box.PSet(50, 60);

    const DrawRecord& record = box.drawRecord();
    ASSERT_EQ(record.size(), 5u);
    EXPECT_EQ(record[0].kind, DrawKind::Line);
    EXPECT_EQ(record[0].drawWidth, 2);
    EXPECT_EQ(record[1].kind, DrawKind::Box);
    EXPECT_EQ(record[1].color, 255);
    EXPECT_EQ(record[2].kind, DrawKind::Circle);
    EXPECT_DOUBLE_EQ(record[2].radius, 300);
    EXPECT_FALSE(record[2].arc);
    EXPECT_TRUE(record[3].arc);
    EXPECT_DOUBLE_EQ(record[3].aspect, 0.5);
    EXPECT_EQ(record[4].kind, DrawKind::Point);
    EXPECT_DOUBLE_EQ(box.CurrentX, 50);
    // The circle's ink lies on its radius: 300 twips is 20 pixels below the centre (the flat arc
    // drawn after it covers only the upper half).
    EXPECT_EQ(box.image().pixel(2000 / 15, 2000 / 15 + 20), toQColor(blue).rgb());
    // A box outline leaves its inside alone unless it is filled.
    EXPECT_EQ(box.Point(1250, 1250), yellow);
    box.FillStyle = fillSolid;
    box.FillColor = 32768;
    box.Line(1000, 1000, 1500, 1500, 255, LineStyle::Box);
    EXPECT_EQ(box.Point(1250, 1250), 32768);
}

TEST_F(SurfaceTest, ClsAndANewBackColourEraseTheDrawingAndTheRecord)
{
    Surface box(3000, 1500);
    box.CurrentX = 400;
    box.Print("abc");
    box.Line(0, 0, 1000, 1000);
    box.Cls();
    EXPECT_TRUE(box.drawRecord().empty());
    EXPECT_DOUBLE_EQ(box.CurrentX, 0);
    EXPECT_DOUBLE_EQ(box.CurrentY, 0);
    EXPECT_TRUE(rowsWith(box.image(), 0).isEmpty());
    // Text cleared while its glyphs still wait to be drawn leaves nothing either.
    box.Print("abc");
    box.Cls();
    EXPECT_TRUE(rowsWith(box.image(), 0).isEmpty());

    box.Print("abc");
    box.BackColor = 16777215;
    EXPECT_TRUE(box.drawRecord().empty());
    EXPECT_EQ(box.Point(10, 10), 16777215);
    EXPECT_TRUE(rowsWith(box.image(), 0).isEmpty());
    EXPECT_EQ(static_cast<Color>(box.BackColor), 16777215);

    // Cls in a user scale puts the pen at the top left corner of the scale.
    box.Scale(-10, 5, 10, -5);
    box.Cls();
    EXPECT_DOUBLE_EQ(box.CurrentX, -10);
    EXPECT_DOUBLE_EQ(box.CurrentY, 5);
}

// A blank surface is not painted again by Cls or by its own back colour; every other change is
// seen in the generation, and the record and the pen are reset either way.
TEST_F(SurfaceTest, ClearingABlankSurfaceChangesNothingButTheRecordAndThePen)
{
    Surface box(3000, 1500);
    box.Cls();
    ASSERT_TRUE(box.isBlank());
    struct Step {
        const char* what;
        std::function<void(Surface&)> act;
        bool changes;
        bool blankAfter;
    };
    const Step steps[] = {
        {"Cls of a blank box", [](Surface& b) { b.Cls(); }, false, true},
        {"the same back colour", [](Surface& b) { b.BackColor = yellow; }, false, true},
        {"a bare new line", [](Surface& b) { b.Print(); }, false, true},
        {"text", [](Surface& b) { b.Print("abc"); }, true, false},
        {"Cls of a drawn box", [](Surface& b) { b.Cls(); }, true, true},
        {"a line", [](Surface& b) { b.Line(0, 0, 500, 500); }, true, false},
        {"the same back colour on a drawing", [](Surface& b) { b.BackColor = yellow; }, true, true},
        {"a point", [](Surface& b) { b.PSet(100, 100); }, true, false},
        {"Cls", [](Surface& b) { b.Cls(); }, true, true},
        {"a circle", [](Surface& b) { b.Circle(500, 500, 200); }, true, false},
        {"Cls", [](Surface& b) { b.Cls(); }, true, true},
        {"another back colour", [](Surface& b) { b.BackColor = blue; }, true, true},
        {"back to twips", [](Surface& b) { b.Scale(); }, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        box.CurrentX = 77;
        const auto before = box.generation();
        step.act(box);
        EXPECT_EQ(box.generation() != before, step.changes);
        EXPECT_EQ(box.isBlank(), step.blankAfter);
        if (step.blankAfter) {
            EXPECT_TRUE(box.drawRecord().empty());
            EXPECT_TRUE(rowsWith(box.image(), 0).isEmpty());
            EXPECT_EQ(box.Point(10, 10), static_cast<Color>(box.BackColor));
        }
    }
    box.Print("abc");
    box.Cls();
    EXPECT_DOUBLE_EQ(box.CurrentX, 0);
}

// A surface that keeps what its window is told to repaint.
class ToldSurface : public Surface {
public:
    using Surface::Surface;
    std::vector<QRect> told;

protected:
    void surfaceChanged(const QRect& dirty) override { told.push_back(dirty); }
};

// Cls (or the same back colour again) tells the window to repaint only where the drawing was
// since the surface was last blank: every pixel it changes lies in that part, and a change that
// did not say where it drew makes the whole surface repaint.
TEST_F(SurfaceTest, ClsRepaintsOnlyWhatWasDrawnSinceTheSurfaceWasBlank)
{
    QImage dot(40, 30, QImage::Format_RGB32);
    dot.fill(Qt::red);
    const struct {
        const char* what;
        std::function<void(ToldSurface&)> draw;
        bool whole;
    } cases[] = {
        {"text in a corner", [](ToldSurface& b) { b.CurrentX = 2000; b.CurrentY = 900; b.Print("x + 3"); }, false},
        {"a line and a circle",
         [](ToldSurface& b) {
             b.Line(100, 100, 600, 300, blue);
             b.Circle(900, 500, 200);
         },
         false},
        {"a filled box, then a point", [](ToldSurface& b) {
             b.Line(300, 300, 900, 700, blue, LineStyle::FilledBox);
             b.PSet(1500, 200);
         }, false},
        {"a back colour, then a line",
         [](ToldSurface& b) {
             b.BackColor = 16777215;
             b.Line(0, 0, 450, 450);
         },
         false},
        {"a picture", [&dot](ToldSurface& b) { b.setPicture(dot); }, true},
    };
    const struct {
        const char* what;
        std::function<void(ToldSurface&)> clear;
    } clears[] = {
        {"Cls", [](ToldSurface& b) { b.Cls(); }},
        {"the same back colour again", [](ToldSurface& b) { b.BackColor = static_cast<Color>(b.BackColor); }},
    };
    for (const auto& [how, clear] : clears) {
        for (const auto& c : cases) {
            SCOPED_TRACE(how);
            SCOPED_TRACE(c.what);
            ToldSurface box(3000, 1500);
            c.draw(box);
            QApplication::processEvents();
            const QImage drawn = box.image().copy();
            box.told.clear();
            clear(box);
            QApplication::processEvents();
            ASSERT_EQ(box.told.size(), 1u);
            const QRect part = box.told.front();
            EXPECT_EQ(part.isNull(), c.whole);
            if (c.whole) continue;
            EXPECT_LT(part.width() * part.height(), drawn.width() * drawn.height() / 2);
            const QImage cleared = box.image();
            // Only the drawn part was filled again, and nothing of the drawing is left anywhere.
            const QRgb back = toQColor(static_cast<Color>(box.BackColor)).rgb();
            int left = 0;
            for (int y = 0; y < cleared.height(); ++y)
                for (int x = 0; x < cleared.width(); ++x) left += cleared.pixel(x, y) != back;
            EXPECT_EQ(left, 0);
            int outside = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (drawn.pixel(x, y) != cleared.pixel(x, y) && !part.contains(x, y)) ++outside;
            EXPECT_EQ(outside, 0);
            // Drawn and cleared again, the surface tells the new drawing's part only.
            box.PSet(100, 100);
            box.Cls();
            box.told.clear();
            QApplication::processEvents();
            ASSERT_EQ(box.told.size(), 1u);
            EXPECT_TRUE(QRect(0, 0, 20, 20).contains(box.told.front()));
        }
    }
}

// A curve's points overlap their neighbours; each tells the window only of the pixels it turned
// to its colour, and one set again over its own pixels tells nothing, though the surface still
// counts it as drawn.
TEST_F(SurfaceTest, APointTellsOnlyThePixelsItChanged)
{
    ToldSurface box(40 * 15, 30 * 15);
    box.setScaleMode(ScaleMode::Pixels);
    box.DrawWidth = 4;
    const struct {
        double x, y;
        Color color;
        QRect told;  // null: nothing told
    } steps[] = {
        {10.5, 10.5, blue, QRect(9, 9, 4, 4)},
        {10.9, 10.2, blue, QRect()},   // the same pixel
        {11.5, 10.5, blue, QRect(13, 9, 1, 4)},
        {11.5, 12.5, blue, QRect(10, 13, 4, 2)},
        {11.5, 12.5, 255, QRect(10, 11, 4, 4)},  // another colour over it
        {-5.5, 3.5, blue, QRect()},     // wholly off the picture
        {0.5, 28.5, blue, QRect(0, 27, 3, 3)},  // cut by the edges
    };
    QImage expected = box.image().copy();
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.x << "," << step.y);
        QApplication::processEvents();
        box.told.clear();
        const auto before = box.generation();
        box.PSet(step.x, step.y, step.color);
        QApplication::processEvents();
        EXPECT_NE(box.generation(), before);
        QPainter painter(&expected);
        const QPoint p(static_cast<int>(std::floor(step.x)), static_cast<int>(std::floor(step.y)));
        painter.fillRect(QRect(p.x() - 1, p.y() - 1, 4, 4), toQColor(step.color));
        painter.end();
        ASSERT_EQ(box.image(), expected);
        if (step.told.isNull()) {
            EXPECT_TRUE(box.told.empty());
        } else {
            ASSERT_EQ(box.told.size(), 1u);
            EXPECT_EQ(box.told.front(), step.told);
        }
    }
    EXPECT_EQ(box.drawRecord().size(), std::size(steps));
}

using vovevez::testing::differingPixels;

// A curve's dots are stamped; a dot whose pixels are those of the dot stamped just before is left
// out, but only while nothing else has drawn since. Whatever is left out, the picture is the one
// painting every dot makes, and what the window is told holds every changed pixel.
TEST_F(SurfaceTest, ADotOverTheDotBeforeSetsNothingUnlessSomethingDrewBetween)
{
    ToldSurface box(40 * 15, 30 * 15);
    box.setScaleMode(ScaleMode::Pixels);
    box.DrawWidth = 4;
    box.FillStyle = fillSolid;
    const Color red = 255;
    const struct {
        const char* what;
        double x, y;
        Color color;
        bool pointFirst;  // a red point at the centre first
        bool toldNothing;
    } steps[] = {
        {"a first dot", 10.5, 10.5, blue, false, false},
        {"the same dot again", 10.5, 10.5, blue, false, true},
        {"the same dot after a point over it", 10.5, 10.5, blue, true, false},
        {"the same place in another colour", 10.5, 10.5, red, false, false},
        {"a dot a pixel on", 11.5, 10.5, red, false, false},
        {"the first dot after other dots", 10.5, 10.5, blue, false, false},
        {"a dot cut by the edge", 0.25, 29.75, blue, false, false},
        {"that dot again", 0.25, 29.75, blue, false, true},
    };
    const double radius = 1.6;
    QImage expected = box.image().copy();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.pointFirst) {
            box.PSet(step.x, step.y, red);
            QPainter painter(&expected);
            painter.fillRect(QRect(static_cast<int>(step.x) - 1, static_cast<int>(step.y) - 1, 4, 4), QColor(255, 0, 0));
        }
        QApplication::processEvents();
        box.told.clear();
        const QImage before = box.image().copy();
        box.FillColor = step.color;
        box.Circle(step.x, step.y, radius, step.color);
        QApplication::processEvents();
        paintDot(expected, QPointF(step.x, step.y), DotShape{radius, radius, 4, true}, toQColor(step.color),
                 toQColor(step.color));
        ASSERT_EQ(box.image(), expected);
        if (step.toldNothing) {
            EXPECT_TRUE(box.told.empty());
        } else {
            ASSERT_EQ(box.told.size(), 1u);
            const QRect changed = differingPixels(before, box.image());
            EXPECT_TRUE(box.told.front().contains(changed)) << "changed pixels outside what was told";
        }
    }
    EXPECT_EQ(box.drawRecord().size(), std::size(steps) + 1);
}

TEST_F(SurfaceTest, SavedPictureIsABitmapWhateverItsName)
{
    Surface box(1500, 750);
    box.Line(0, 0, 1500, 750, blue, LineStyle::FilledBox);
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("0").toStdString();
    ASSERT_TRUE(box.SavePicture(path));
    QImage loaded;
    ASSERT_TRUE(loaded.load(QString::fromStdString(path), "BMP"));
    EXPECT_EQ(loaded.size(), QSize(100, 50));
    EXPECT_EQ(loaded.pixel(50, 25), toQColor(blue).rgb());

    // Loaded back as the picture of another surface, it shows under the drawing and after Cls.
    Surface other(3000, 1500);
    ASSERT_TRUE(other.LoadPicture(path));
    other.Cls();
    EXPECT_EQ(other.Point(750, 375), blue);
    EXPECT_EQ(other.Point(2500, 1000), yellow);
}

TEST_F(SurfaceTest, RotatedTextKeepsThePenAndRecordsItsAngle)
{
    Surface box(3000, 3000);
    box.CurrentX = 1500;
    box.CurrentY = 1500;
    box.PrintRotated("Random", 90);
    EXPECT_DOUBLE_EQ(box.CurrentX, 1500);
    ASSERT_EQ(box.textRuns().size(), 1u);
    EXPECT_DOUBLE_EQ(box.textRuns()[0].angle, 90);
    // Turned a quarter counter-clockwise the text runs upwards from the pen: ink above, none
    // to the right on the pen's row band.
    bool inkAbove = false;
    for (int y = 0; y < 100; ++y) inkAbove = inkAbove || box.image().pixel(105, y) == toQColor(0).rgb();
    for (int y = 0; y < 100; ++y) {
        for (int x = 100; x < 110; ++x) inkAbove = inkAbove || box.image().pixel(x, y) == toQColor(0).rgb();
    }
    EXPECT_TRUE(inkAbove);
    for (int x = 140; x < 200; ++x) EXPECT_NE(box.image().pixel(x, 105), toQColor(0).rgb());
}

// A surface makes its image when it is first drawn on, read or shown. Whatever happened before
// (a new back colour, a picture over another, a new size, a Cls), the image it makes then shows
// what an image made at the start would show, and so does what is drawn on it afterwards.
TEST_F(SurfaceTest, AnImageMadeLateShowsWhatAnImageMadeAtTheStartShows)
{
    QImage large(60, 30, QImage::Format_RGB32);
    large.fill(QColor(0, 0, 255));
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(QColor(0, 255, 0));
    struct Case {
        const char* what;
        std::function<void(Surface&)> before;
    };
    const Case cases[] = {
        {"nothing", [](Surface&) {}},
        {"a new back colour", [](Surface& b) { b.BackColor = blue; }},
        {"grown, then a new back colour",
         [](Surface& b) {
             b.grow(4500, 2250);
             b.BackColor = 16777215;
         }},
        {"a picture, then a smaller one over it",
         [&](Surface& b) {
             b.setPicture(large);
             b.setPicture(small);
         }},
        {"a picture, then none", [&](Surface& b) {
             b.setPicture(large);
             b.setPicture(QImage());
         }},
        {"a picture, then cut smaller", [&](Surface& b) {
             b.setPicture(large);
             b.grow(600, 300);
         }},
        {"a picture and a Cls", [&](Surface& b) {
             b.setPicture(small);
             b.Cls();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface early(3000, 1500);
        (void)early.image();
        Surface late(3000, 1500);
        c.before(early);
        c.before(late);
        EXPECT_EQ(late.image(), early.image());
        // Drawing on a surface whose image is not made yet draws on the background it shows.
        Surface drawnLate(3000, 1500);
        c.before(drawnLate);
        for (Surface* box : {&early, &drawnLate}) {
            box->Line(0, 0, 300, 300, 255, LineStyle::FilledBox);
            box->Circle(600, 300, 150);
            box->PSet(900, 150);
            box->CurrentX = 1000;
            box->Print("x");
        }
        EXPECT_EQ(drawnLate.image(), early.image());
        Surface read(3000, 1500);
        c.before(read);
        EXPECT_EQ(read.Point(15, 15), fromQColor(QColor(late.image().pixel(1, 1)))) << "read before any drawing";
    }
}

TEST_F(SurfaceTest, AMeasuringSurfaceRecordsWhatAPaintingOneRecordsAndPaintsNothing)
{
    Surface painting(3000, 1500);
    Surface measuring(3000, 1500);
    measuring.measureOnly();
    for (Surface* box : {&painting, &measuring}) {
        box->CurrentX = 100;
        box->Print("x + 1", PrintEnd::Stay);
        box->Line(0, 0, 900, 0);
        box->Line(100, 100, 700, 400, 255);
        box->Line(200, 200, 500, 500, 255, LineStyle::FilledBox);
        box->FillStyle = fillSolid;
        box->Circle(1500, 700, 150, blue);
        box->Circle(1500, 700, 300, blue, 0.5, 2.0);
        box->DrawWidth = 3;
        box->PSet(2000, 300);
        box->PrintRotated("y", 90);
    }
    EXPECT_EQ(measuring.drawRecord(), painting.drawRecord());
    EXPECT_EQ(measuring.CurrentX, painting.CurrentX);
    EXPECT_EQ(measuring.CurrentY, painting.CurrentY);
    EXPECT_FALSE(measuring.isBlank());
    const Surface untouched(3000, 1500);
    EXPECT_EQ(measuring.image(), untouched.image());
    EXPECT_NE(painting.image(), untouched.image());
}

}  // namespace
}  // namespace vovevez::platform
