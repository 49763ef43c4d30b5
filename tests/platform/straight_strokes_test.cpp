/*
 * Compares strokes and fills set directly in an image's pixels with the same shapes drawn by
 * QPainter, pixel for pixel. Each comparison starts from two equal images, sets one, paints the
 * other and expects them to stay equal. Further tests check the rectangle reported as changed, and
 * that a refused shape returns false with the image untouched, so that the caller can still paint
 * it.
 */
#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "support/striped_image.h"

#include "platform/dot_stamps.h"
#include "platform/straight_strokes.h"

namespace vovevez::platform {
namespace {

QImage striped() { return testing::stripedImage(80, 60, qRgb(0, 128, 0)); }

TEST(StraightStrokes, ALineSetsExactlyThePixelsThatPaintingItSets)
{
    const QColor ink(0, 0, 255);
    // Level and upright lines both ways round, short and long, inside, along and across every
    // edge, and wholly outside.
    const QLine lines[] = {
        {10, 20, 50, 20}, {50, 20, 10, 20}, {30, 5, 30, 45},  {30, 45, 30, 5},   {10, 20, 11, 20},
        {12, 7, 12, 8},   {0, 0, 79, 0},    {79, 59, 0, 59},  {0, 0, 0, 59},     {79, 0, 79, 59},
        {-20, 30, 100, 30}, {40, -10, 40, 70}, {-30, -5, -2, -5}, {85, 10, 85, 50}, {-1, 30, 5, 30},
        {70, 58, 70, 61},
    };
    // 16 is the widest pen tried because 17 is refused, as a later test shows. Even widths have no
    // middle pixel, so they also check on which side of the line the extra pixel falls.
    for (int width : {1, 2, 3, 4, 5, 6, 16}) {
        for (const QLine& line : lines) {
            SCOPED_TRACE(::testing::Message() << "width " << width << " from " << line.x1() << "," << line.y1()
                                              << " to " << line.x2() << "," << line.y2());
            QImage set = striped();
            ASSERT_TRUE(strokeStraightLine(set, line.p1(), line.p2(), ink, width));
            QImage painted = striped();
            {
                // The painter lives in its own block so that it has finished with the image before
                // the comparison.
                QPainter painter(&painted);
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(shapePen(ink, width));
                painter.drawLine(line);
            }
            ASSERT_EQ(set, painted);
        }
    }
}

TEST(StraightStrokes, ABoxSetsExactlyThePixelsThatFillingItSets)
{
    // Boxes inside, over the edges, outside and empty. {-5, -5, 12, 9} leaves only 7 by 4 pixels
    // in the top left corner, and {20, 20, 0, 4} has no width. The outside and empty ones must
    // still return true, having nothing to set.
    const QRect boxes[] = {{10, 10, 20, 5}, {0, 0, 80, 60}, {-5, -5, 12, 9}, {70, 50, 30, 30},
                           {40, 30, 1, 1},  {90, 10, 5, 5}, {20, 20, 0, 4}};
    for (const QRect& box : boxes) {
        SCOPED_TRACE(::testing::Message() << box.x() << "," << box.y() << " " << box.width() << "x" << box.height());
        QImage set = striped();
        ASSERT_TRUE(fillOpaqueRect(set, box, QColor(255, 0, 0)));
        QImage painted = striped();
        QPainter(&painted).fillRect(box, QColor(255, 0, 0));
        ASSERT_EQ(set, painted);
    }
}

TEST(StraightStrokes, OnlyThePixelsOfAnotherColourCountAsChanged)
{
    const QColor ink(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    // A level rule and an upright one (a single column of pixels), each with two of its pixels
    // wiped later.
    const struct {
        const char* what;
        QPoint from, to;
        // between lies in the gap of the two wiped pixels and keeps its ink; beside lies one row
        // or column off the rule and must stay white.
        QPoint wiped1, wiped2, between, beside;
    } rules[] = {
        {"level", {10, 20}, {50, 20}, {30, 20}, {33, 20}, {31, 20}, {40, 21}},
        {"upright", {25, 5}, {25, 45}, {25, 12}, {25, 17}, {25, 14}, {26, 30}},
    };
    for (const auto& r : rules) {
        SCOPED_TRACE(r.what);
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(white);
        QRect changed;
        ASSERT_TRUE(strokeStraightLine(image, r.from, r.to, ink, 1, &changed));
        // A QRect made from two points includes both, so the level rule reports 41 by 1 pixels.
        EXPECT_EQ(changed, QRect(r.from, r.to));

        // The same rule again over a shared copy: nothing changes and the copy is not made.
        const QImage shown = image;
        // Drawn from the other end this time, which must make no difference.
        ASSERT_TRUE(strokeStraightLine(image, r.to, r.from, ink, 1, &changed));
        EXPECT_TRUE(changed.isEmpty());
        // image and shown share their pixels until one is written to. Equal addresses prove that
        // no write took place, since even writing the same colour would have made image take a
        // copy of its own.
        EXPECT_EQ(image.constBits(), shown.constBits());

        // The rule drawn again where two of its pixels were wiped: the change spans those two,
        // and a copy shown meanwhile keeps what it showed.
        image.setPixel(r.wiped1, white);
        image.setPixel(r.wiped2, white);
        // Shares its pixels with image again, so the next stroke must detach before it writes;
        // otherwise the wiped pixels would turn to ink here too.
        const QImage shownWiped = image;
        ASSERT_TRUE(strokeStraightLine(image, r.from, r.to, ink, 1, &changed));
        // One rectangle spans both changes: for the level rule it runs from x 30 to 33, although
        // 31 and 32 already had the ink.
        EXPECT_EQ(changed, QRect(r.wiped1, r.wiped2));
        EXPECT_EQ(image.pixel(r.between), ink.rgb());
        EXPECT_EQ(image.pixel(r.wiped2), ink.rgb());
        EXPECT_EQ(image.pixel(r.beside), white);
        EXPECT_EQ(shownWiped.pixel(r.wiped1), white);
        EXPECT_EQ(shownWiped.pixel(r.wiped2), white);
    }
}

// Each case differs from an accepted stroke in one respect only, so a wrong true points to the
// check that let it through. Strokes of width 1 and 16 on an RGB32 image with opaque ink are
// accepted above.
TEST(StraightStrokes, WhatIsNotSetIsLeftToThePainter)
{
    const QColor ink(0, 0, 255);
    struct Case {
        const char* name;
        QLine line;
        int width;
        QImage::Format format;
        QColor ink;
    };
    const Case cases[] = {
        {"a slanted line", {10, 10, 30, 20}, 1, QImage::Format_RGB32, ink},
        {"a single point", {10, 10, 10, 10}, 1, QImage::Format_RGB32, ink},
        {"a pen too wide", {10, 10, 30, 10}, 17, QImage::Format_RGB32, ink},
        {"an image with transparency", {10, 10, 30, 10}, 1, QImage::Format_ARGB32, ink},
        {"a see-through ink", {10, 10, 30, 10}, 1, QImage::Format_RGB32, QColor(0, 0, 255, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Converting changes the format but not the colours, so the transparency case is refused
        // for its format alone, even though its pixels are opaque.
        QImage image = striped().convertToFormat(c.format);
        const QImage before = image;
        EXPECT_FALSE(strokeStraightLine(image, c.line.p1(), c.line.p2(), c.ink, c.width));
        EXPECT_EQ(image, before);
    }
    // Filling a box has the same limit on the image's format as a stroke.
    QImage image = striped().convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(fillOpaqueRect(image, QRect(5, 5, 10, 10), ink));
    EXPECT_EQ(image, striped().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace vovevez::platform
