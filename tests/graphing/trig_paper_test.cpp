/*
 * Checks the trigonometric paper: how clicks become lattice points, where the six curves and the
 * three inverse curves put their dots, and the labels of the inverse paper. Each test opens the
 * window with a sine problem, then clicks or sets AMP, CYCLE, the shifts, REFLECT and the colour
 * word v before calling a plotter. The normal paper has 1 unit to the degree across and 24 to the
 * value 1 upwards; the inverse paper has degrees upwards and 12 units to the value 1 across.
 * Results come from the record of LF->TRIGgraph.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graph_fixture.h"
#include "graphing/trig_paper.h"
#include "platform/screenshot.h"

namespace vovevez {
namespace {

using platform::DrawKind;

class TrigPaperTest : public testing::GraphTest {
protected:
    static void openTrig(const std::string& key)
    {
        openWith([key] {
            CPTgraph = STUans = "sin";
            TOTALstuPOINTS = 3;
            STUplot = 11;
            CPT = key;
            AMP = CYCLE = 1;
            REFLECT = 1;
        });
    }

    static void clickTrig(double c, double r)
    {
        // One lattice step is 15 degrees across and half a value upwards, so (6,2) means 90
        // degrees and the value 1. The click carries no position and uses that of the last mouse
        // move.
        LF->TRIGgraph.mouseMove(0, 0, 15 * c, 12 * r);
        LF->TRIGgraph.click();
    }

    // The dots one plotter drew: the record from `from` on.
    static std::vector<platform::DrawOp> dotsSince(std::size_t from)
    {
        std::vector<platform::DrawOp> dots;
        const auto& record = LF->TRIGgraph.drawRecord();
        for (std::size_t n = from; n < record.size(); ++n)
            if (record[n].kind == DrawKind::Circle) dots.push_back(record[n]);
        return dots;
    }
};

TEST_F(TrigPaperTest, TheReadoutShowsDegreesAndValuesAndTheClickRecordsLatticeUnits)
{
    openTrig("(6,2)(-1,-1)(12,0)");
    ASSERT_TRUE(LF->TRIGgraph.isVisible());
    EXPECT_EQ(minx, -6);
    EXPECT_EQ(maxx, 30);
    // The readout drops the zero before a decimal point, as in -.5. In the literals the comma ends
    // the hex escape, which would otherwise swallow any hex digit that follows.
    const struct {
        double c, r;
        const char* readout;
        const char* point;
    } cases[] = {{6, 2, "(90\xBA,1)", "(6,2)"}, {-1, -1, "(-15\xBA,-.5)", "(-1,-1)"}};
    int slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        // Slightly off the lattice on purpose: 94 and 21 must snap back to 90 and 24.
        LF->TRIGgraph.mouseMove(0, 0, 15 * c.c + 4, 12 * c.r - 3);
        const auto runs = drawn(LF->SHOWpoint, DrawKind::Text);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().text, c.readout);
        ASSERT_TRUE(LF->TRIGgraph.click());
        EXPECT_EQ(STUxy(++slot), c.point);
    }
    // A click on a plotted point takes it back; the next click fills the lowest free slot.
    clickTrig(6, 2);
    // Slot 2 is still taken here, so filling slot 1 next shows that the lowest gap is used and not
    // the end of the list.
    EXPECT_EQ(STUxy(1), "");
    clickTrig(12, 0);
    EXPECT_EQ(STUxy(1), "(12,0)");
}

TEST_F(TrigPaperTest, WithEverySlotFilledAClickDrawsButRecordsNothing)
{
    openTrig("(0,0)(6,2)(12,0)");
    clickTrig(0, 0);
    clickTrig(6, 2);
    clickTrig(12, 0);
    // Marks the record before the extra click, so the first circle after it is that click's red
    // point at 18 * 15 = 270 and -2 * 12 = -24.
    const std::size_t from = LF->TRIGgraph.drawRecord().size();
    clickTrig(18, -2);
    EXPECT_EQ(STU, "(18,-2)");
    for (int slot = 1; slot <= 3; ++slot) EXPECT_NE(STUxy(slot), "(18,-2)");
    const auto dots = dotsSince(from);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.front().x, 270);
    EXPECT_EQ(dots.front().y, -24);
    EXPECT_EQ(dots.front().color, 255u);
    // The three recorded points are the expected ones: the check judges them right.
    ASSERT_TRUE(LF->CheckMYgraph.click());
    EXPECT_EQ(LF->verdictOfLastCheck(), "right");
}

TEST_F(TrigPaperTest, EverySampleLiesOnItsTransformedCurve)
{
    openTrig("(0,0)(6,2)(12,0)");
    struct Case {
        void (*plot)();
        double (*f)(double);
        bool reciprocal;
        double amp, cycle;
        int h, k, reflect;
    };
    // The last three rows name the sine, cosine or tangent whose reciprocal the curve is;
    // reciprocal makes the loop turn the value over.
    const Case cases[] = {
        {drawSIN, [](double a) { return std::sin(a); }, false, 2, 1, 2, 0, 1},
        {drawCOS, [](double a) { return std::cos(a); }, false, 1, 2, -1, 1, -1},
        {drawTAN, [](double a) { return std::tan(a); }, false, 1, 1, 0, 0, 1},
        {drawCSC, [](double a) { return std::sin(a); }, true, 1, 1, 1, 0, 1},
        {drawSEC, [](double a) { return std::cos(a); }, true, 3, 0.5, 0, -1, 1},
        {drawCOT, [](double a) { return std::tan(a); }, true, 1, 1, 0, 0, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++n);
        AMP = c.amp;
        CYCLE = c.cycle;
        hSHIFT = static_cast<std::int16_t>(c.h);
        vSHIFT = static_cast<std::int16_t>(c.k);
        REFLECT = static_cast<std::int16_t>(c.reflect);
        v = "blue";
        const std::size_t from = LF->TRIGgraph.drawRecord().size();
        c.plot();
        const auto dots = dotsSince(from);
        ASSERT_GT(dots.size(), 400u);
        for (const auto& dot : dots) {
            // Here REFLECT also negates the vertical shift, unlike in the shifted algebraic
            // curves. One step of h is 15 degrees. The short value of pi matters near a pole,
            // where a tiny change of angle moves the value a long way.
            double y = c.reflect * (c.amp * c.f((dot.x + 15 * c.h) * c.cycle * 3.1415927 / 180) + c.k);
            // The reciprocal comes last, after amplitude, shift and reflection: the secant row at
            // x = 0 gives 3 * 1 - 1 = 2, so y is 0.5 and the dot lies at 12. A zero stays 0, as it
            // has no reciprocal.
            if (c.reciprocal && y != 0) y = 1 / y;
            ASSERT_NEAR(dot.y, 24 * y, 1e-6 * std::max(1.0, std::fabs(24 * y))) << dot.x;
            // The large dots follow the horizontal shift but not CYCLE: they stay 360 degrees
            // apart even where the curve repeats sooner.
            const bool big = dot.x + 15 * c.h == 0 || dot.x + 15 * c.h == 360;
            ASSERT_EQ(dot.radius, big ? 8 : 1) << dot.x;
            // Dots outside 0 to 360 degrees are red whatever the colour word says; the range is
            // that of the paper and does not move with h.
            ASSERT_EQ(dot.color, dot.x < 0 || dot.x > 360 ? 255u : 16711680u) << dot.x;
        }
        // The word is used up by each plotter, which is why the loop sets it again for every case.
        EXPECT_EQ(v, "");
        EXPECT_EQ(KOLOR, 16711680);
    }
}

TEST_F(TrigPaperTest, TheLargeSineDotsMarkTheFirstPeriod)
{
    openTrig("(0,0)(6,2)(12,0)");
    // A shift of 2 steps moves both marks 30 degrees to the left, from 0 and 360 to -30 and 330.
    for (const auto& c : {std::pair{0, std::pair{0.0, 360.0}}, std::pair{2, std::pair{-30.0, 330.0}}}) {
        hSHIFT = static_cast<std::int16_t>(c.first);
        v = "black";
        const std::size_t from = LF->TRIGgraph.drawRecord().size();
        drawSIN();
        std::vector<double> big;
        for (const auto& dot : dotsSince(from))
            if (dot.radius == 8) big.push_back(dot.x);
        EXPECT_EQ(big, (std::vector<double>{c.second.first, c.second.second})) << c.first;
    }
}

TEST_F(TrigPaperTest, TheInverseCurvesDotsLieOnSineCosineAndTangent)
{
    openTrig("(0,0)(6,2)(12,0)");
    showINVtrigGRAPH();
    EXPECT_EQ(maxy, 13);
    struct Case {
        void (*plot)();
        double (*f)(double);
        int first, last;
        bool redEnds;
    };
    // The inverse tangent stops 5 degrees short of its asymptotes at -90 and 90, so it has no end
    // points to paint red, unlike the other two.
    const Case cases[] = {
        {drawINVsin, [](double a) { return std::sin(a); }, -90, 90, true},
        {drawINVcos, [](double a) { return std::cos(a); }, 0, 180, true},
        {drawINVtan, [](double a) { return std::tan(a); }, -85, 85, false},
    };
    for (const Case& c : cases) {
        const std::size_t from = LF->TRIGgraph.drawRecord().size();
        c.plot();
        std::size_t count = 0;
        for (const auto& dot : dotsSince(from)) {
            if (dot.radius < 0.5) continue;  // lattice dots of the axes' redraw: none expected
            ++count;
            // The angle is read from y and the value from x: at 30 degrees the sine is 0.5, so the
            // dot lies at x = 6.
            ASSERT_NEAR(dot.x, 12 * c.f(dot.y * 3.1415927 / 180), 1e-9);
            const bool end = c.redEnds && (dot.y == c.first || dot.y == c.last);
            ASSERT_EQ(dot.color, end ? 255u : 16711680u) << dot.y;
        }
        // One dot for each whole degree, both ends included: 181 for sine and cosine, 171 for the
        // tangent.
        EXPECT_EQ(count, static_cast<std::size_t>(c.last - c.first + 1));
    }
    // The pi labels of the angle axis.
    std::vector<std::string> labels;
    // The Symbol font shows the text of PEE as the Greek letter; the position -36 picks out this
    // column of labels. The order below is the order in which they are drawn.
    for (const auto& run : drawn(LF->TRIGgraph, DrawKind::Text))
        if (run.fontName == "Symbol" && run.x == -36) labels.push_back(run.text);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[0], PEE);
    EXPECT_EQ(labels[1], "-" + PEE + "/2");
    EXPECT_EQ(labels[2], PEE + "/2");
}

TEST_F(TrigPaperTest, Screenshot)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    // Saves pictures for a person to look at and asserts nothing about them, so it runs only on
    // request.
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    openTrig("(-2,0)(4,4)(10,0)");
    // The curve is 2 sin(x + 30 degrees), and the three clicks lie on it: column 4 is 60 degrees,
    // where the sine is 1 and the value 2, which is row 4.
    hSHIFT = 2;
    AMP = 2;
    v = "blue";
    drawSIN();
    clickTrig(-2, 0);
    clickTrig(4, 4);
    clickTrig(10, 0);
    platform::windowAsShown(*LF).save(QString(folder) + "/shifted_sine.png");
    showINVtrigGRAPH();
    drawINVsin();
    platform::windowAsShown(*LF).save(QString(folder) + "/inverse_paper.png");
}

}  // namespace
}  // namespace vovevez
