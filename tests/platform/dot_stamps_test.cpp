#include <QColor>
#include <QImage>
#include <cmath>

#include <gtest/gtest.h>

#include "support/striped_image.h"

#include "platform/dot_stamps.h"

namespace vovevez::platform {
namespace {

QImage paper() { return testing::stripedImage(90, 70, qRgb(0, 0, 0)); }

TEST(DotStamps, AStampSetsExactlyThePixelsThatPaintingTheDotSets)
{
    const DotShape shapes[] = {
        {1.6, 1.6, 4, true},     // a curve's dot
        {1.6, 1.6, 4, false},
        {2.0, 2.0, 1, true},     // whole-pixel sizes take the painter's other way of drawing
        {3.25, 1.625, 3, true},  // an ellipse
        {0.4, 0.4, 2, true},
        {12.7, 12.7, 1, false},
    };
    const QColor pen(0, 0, 255);
    // A curve's dots are filled in their pen colour; other dots in a colour of their own.
    const QColor fills[] = {QColor(255, 0, 0), pen};
    // Centres: whole, half and quarter pixels, fractions off the grid, the same fraction again a
    // few whole pixels on (the mask comes from the cache then), and dots cut by every edge.
    std::vector<QPointF> centres = {{20, 20},       {20.5, 30.5},    {44.25, 10.75},  {51.25, 17.75},
                                    {0, 0},         {89.9, 69.9},    {-1.3, 35.2},    {45.1, -0.8},
                                    {91.5, 35},     {45, 71.2}};
    for (int i = 0; i < 40; ++i) centres.push_back({7 + 1.9371 * i, 5 + std::fmod(0.7391 * i * i, 60)});
    for (const QColor& fill : fills)
    for (const DotShape& shape : shapes) {
        for (const QPointF& centre : centres) {
            SCOPED_TRACE(::testing::Message() << "fill " << fill.name().toStdString() << " rx " << shape.rx << " ry " << shape.ry << " pen " << shape.penWidth
                                              << (shape.filled ? " filled" : "") << " at " << centre.x() << ","
                                              << centre.y());
            QImage stamped = paper();
            const auto used = stampDot(stamped, centre, shape, pen, fill);
            ASSERT_TRUE(used.has_value());
            EXPECT_LE(std::fabs(used->x() - centre.x()), 1.0 / 128);
            EXPECT_LE(std::fabs(used->y() - centre.y()), 1.0 / 128);
            EXPECT_EQ(used->x() * 64, std::round(used->x() * 64));
            EXPECT_EQ(used->y() * 64, std::round(used->y() * 64));
            QImage painted = paper();
            paintDot(painted, *used, shape, pen, fill);
            ASSERT_EQ(stamped, painted);
        }
    }
}

TEST(DotStamps, WhatIsNotStampedIsLeftToThePainter)
{
    const QColor pen(0, 0, 255);
    const QColor fill(255, 0, 0);
    struct Case {
        const char* name;
        DotShape shape;
        QPointF centre;
        QImage::Format format;
        QColor pen;
    };
    const Case cases[] = {
        {"a large circle", {30, 30, 1, true}, {45, 35}, QImage::Format_RGB32, pen},
        {"no radius", {0, 0, 4, true}, {45, 35}, QImage::Format_RGB32, pen},
        {"a wide pen", {2, 2, 20, true}, {45, 35}, QImage::Format_RGB32, pen},
        {"far off", {2, 2, 4, true}, {4e6, 35}, QImage::Format_RGB32, pen},
        {"an image with transparency", {2, 2, 4, true}, {45, 35}, QImage::Format_ARGB32, pen},
        {"a see-through pen", {2, 2, 4, true}, {45, 35}, QImage::Format_RGB32, QColor(0, 0, 255, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = paper().convertToFormat(c.format);
        const QImage before = image;
        EXPECT_FALSE(stampDot(image, c.centre, c.shape, c.pen, fill).has_value());
        EXPECT_EQ(image, before);
    }
}

}  // namespace
}  // namespace vovevez::platform
