#include <QApplication>
#include <QImage>
#include <QRect>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/surface.h"
#include "support/fixture.h"
#include "support/image_diff.h"

namespace vovevez::platform {
namespace {

constexpr Color white = 16777215;
constexpr Color blue = 16711680;
constexpr Color red = 255;

// A free-standing surface with a user scale (y upwards), that notes every change its window is
// told of.
class Paper : public DrawingSurface {
public:
    Paper()
    {
        resizeSurface(300 * 15, 240 * 15);
        BackColor = white;
        Scale(-100, 80, 100, -80);
    }
    void measureOnly() { setTextPainted(false); }
    // Wider than 64 words of pixels.
    void widen()
    {
        resizeSurface(4200 * 15, 240 * 15);
        Scale(-100, 80, 100, -80);
    }
    std::vector<QRect> told;

protected:
    void surfaceChanged(const QRect& dirty) override { told.push_back(dirty); }
};

using vovevez::testing::differingPixels;

// True when what the window was told (a null rectangle: the whole surface) holds every pixel in
// which the two images differ.
bool toldHolds(const std::vector<QRect>& told, const QImage& before, const QImage& after)
{
    const QRect changed = differingPixels(before, after);
    if (changed.isEmpty()) return true;
    QRect all;
    for (const QRect& r : told) all = r.isNull() ? after.rect() : all | r;
    return all.contains(changed);
}

// Samples of a steep curve at small steps, so that many dots fall on the pixels of the dot
// before, with some far off the paper.
std::vector<std::pair<double, double>> curveSamples()
{
    std::vector<std::pair<double, double>> samples;
    for (int n = 0; n <= 400; ++n) {
        const double x = -96 + 0.48 * n;
        samples.emplace_back(x, 0.004 * x * x * x / 4 - 20);
    }
    samples.emplace_back(1e7, 3);  // far off: painted, not stamped
    samples.emplace_back(12, 12);
    samples.emplace_back(12, 12);  // the same dot again
    samples.emplace_back(-99.9, 79.9);  // cut by the edge
    return samples;
}

class DotRunsTest : public testing::SharedStateTest {};

// Dots drawn together set the pixels, make the record and leave the pen as the same dots drawn
// one by one; the window is told of every changed pixel.
TEST_F(DotRunsTest, DotsDrawnTogetherAreTheDotsDrawnOneByOne)
{
    const struct {
        const char* what;
        int drawWidth;
        int fillStyle;
        double radius;
        std::optional<Color> color;
        bool measuring;
        bool wide = false;
    } cases[] = {
        {"a curve's filled dots", 4, fillSolid, 1, std::nullopt, false},
        {"outlined dots in a given colour", 2, fillTransparent, 1.5, red, false},
        {"lattice dots one pixel wide", 1, fillSolid, 0.5, std::nullopt, false},
        {"hatched dots, drawn one by one", 1, 2, 3, std::nullopt, false},
        {"dots wider than 64 pixels", 16, fillSolid, 16, std::nullopt, false},
        {"dots on a surface that only measures", 4, fillSolid, 1, std::nullopt, true},
        {"a curve's dots on a very wide surface", 4, fillSolid, 0.1, std::nullopt, false, true},
    };
    const auto samples = curveSamples();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Paper oneByOne, together;
        for (Paper* p : {&oneByOne, &together}) {
            if (c.measuring) p->measureOnly();
            if (c.wide) p->widen();
            p->DrawWidth = c.drawWidth;
            p->FillStyle = c.fillStyle;
            p->ForeColor = blue;
            p->FillColor = blue;
            p->Line(-100, 0, 100, 0);  // something drawn before
        }
        QApplication::processEvents();
        const QImage before = together.image().copy();
        together.told.clear();
        for (const auto& [x, y] : samples) oneByOne.Circle(x, y, c.radius, c.color);
        together.Circles(samples, c.radius, c.color);
        QApplication::processEvents();
        EXPECT_EQ(together.image(), oneByOne.image());
        EXPECT_EQ(together.drawRecord(), oneByOne.drawRecord());
        EXPECT_EQ(together.CurrentX, oneByOne.CurrentX);
        EXPECT_EQ(together.CurrentY, oneByOne.CurrentY);
        EXPECT_TRUE(toldHolds(together.told, before, together.image())) << "changed pixels outside what was told";
        // A dot drawn after the run over its last dot sets nothing new, as after single dots.
        const auto generation = together.generation();
        together.Circles({samples.back()}, c.radius, c.color);
        oneByOne.Circle(samples.back().first, samples.back().second, c.radius, c.color);
        EXPECT_NE(together.generation(), generation);
        EXPECT_EQ(together.image(), oneByOne.image());
    }
}

}  // namespace
}  // namespace vovevez::platform
