#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boxes/figure_box.h"
#include "graph_fixture.h"
#include "graphing/figures.h"
#include "platform/screenshot.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using platform::DrawOp;

class FiguresTest : public testing::GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        openWith([] {});
        ShowFigureBox();
    }

    static std::vector<DrawOp> onFigure(DrawKind kind) { return drawn(*FigureBox, kind); }

    static const DrawOp* textRun(const std::string& text)
    {
        static std::vector<DrawOp> runs;
        runs = onFigure(DrawKind::Text);
        for (const DrawOp& run : runs)
            if (run.text == text) return &run;
        return nullptr;
    }

    static void triangle(int c, int b, double angleA, double angleB)
    {
        MAG3 = static_cast<std::int16_t>(c);
        MAG2 = static_cast<std::int16_t>(b);
        ANGLE1 = angleA;
        ANGLE2 = angleB;
        sideA = sideB = sideC = angA = angB = angC = "";
        drawFBOXtriangle();
    }
};

TEST_F(FiguresTest, TheTrianglesWidthAndSideLabelsFollowItsShape)
{
    // ANGLE2 at 90 sizes the sketch by AB, past 90 by the apex.
    triangle(6, 8, 60, 90);
    EXPECT_NEAR(FigureBox->ScaleWidth(), 1.5 * 6 + 5, 1e-9);
    triangle(6, 20, 60, 91);
    EXPECT_NEAR(FigureBox->ScaleWidth(), 1.5 * 20 * std::cos(PY * 60 / 180) + 5, 1e-9);

    // "c=" at MAG3 / 2 rounded, halves to the even neighbour.
    for (const auto& [c, x] : {std::pair{5, 2.0}, std::pair{7, 4.0}}) {
        triangle(c, 4, 50, 60);
        const DrawOp* label = textRun("c=");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x, x) << c;
    }

    // The drawn sides have the given lengths and the angle at A.
    triangle(7, 5, 40, 70);
    const auto lines = onFigure(DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    auto length = [](const DrawOp& l) { return std::hypot(l.x2 - l.x, l.y2 - l.y); };
    EXPECT_NEAR(length(lines[0]), 5, 1e-6);
    EXPECT_NEAR(length(lines[1]), 7, 1e-9);
    EXPECT_NEAR(std::atan2(lines[0].y2, lines[0].x2) * 180 / PY, 40, 1e-6);
}

TEST_F(FiguresTest, ArrowsTakeTheirColourAndStandTheirHeadsAtTheRoundedTip)
{
    DrawFBOXQ1234();
    struct Case {
        const char* colour;
        platform::Color drawn;
        double tipX, tipY;
    } cases[] = {{"Red", 0, 2.4, 3.6}, {"red", 255, 60, 40}, {"blue", 16711680, -50, 70},
                 {"green", 65280, -40, -60}, {"yes", 0, 30, -80}, {"", 0, 0, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        const std::size_t from = FigureBox->drawRecord().size();
        X0 = 0;
        Y0 = 0;
        X8 = c.tipX;
        Y8 = c.tipY;
        Color = c.colour;
        makeVECTOR();
        EXPECT_EQ(Color, "");
        std::vector<DrawOp> lines;
        for (std::size_t n = from; n < FigureBox->drawRecord().size(); ++n) lines.push_back(FigureBox->drawRecord()[n]);
        ASSERT_EQ(lines.size(), 3u);
        for (const DrawOp& l : lines) EXPECT_EQ(l.color, c.drawn);
        EXPECT_EQ(lines[0].x2, c.tipX);
        EXPECT_EQ(lines[0].y2, c.tipY);
        const double tx = platform::roundHalfEven(c.tipX), ty = platform::roundHalfEven(c.tipY);
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(lines[n].x, tx);
            EXPECT_EQ(lines[n].y, ty);
            EXPECT_NEAR(std::hypot(lines[n].x2 - tx, lines[n].y2 - ty), 10, 1e-4);
            // The stroke points back along the shaft at 22.5 degrees to it.
            const double shaft = std::atan2(ty, tx);
            const double stroke = std::atan2(lines[n].y2 - ty, lines[n].x2 - tx) + PY;
            double between = std::fmod(std::fabs(stroke - shaft), 2 * PY);
            if (between > PY) between = 2 * PY - between;
            if (tx != 0 || ty != 0) EXPECT_NEAR(between * 180 / PY, 22.5, 0.01);
        }
    }
}

TEST_F(FiguresTest, GetAngleUsesTheLawOfCosines)
{
    const struct {
        double opposite, side1, side2, angle;
    } cases[] = {{5, 3, 4, 90}, {3, 4, 5, 36.8699}, {4, 3, 5, 53.1301}};
    for (const auto& c : cases) {
        side = c.opposite;
        Side1 = c.side1;
        Side2 = c.side2;
        GetAngle();
        EXPECT_NEAR(ANGLE, c.angle, 1e-4) << c.opposite;
    }
}

TEST_F(FiguresTest, RotatedLabelsTurnAboutTheirStart)
{
    DrawFBOXQ1234();
    for (const auto& [angle, degrees] : {std::pair{"", 0.0}, std::pair{"45", 45.0}}) {
        X0 = 20;
        Y0 = -30;
        ANG = angle;
        v = "5 N";
        LF->RotateVarFbox();
        const auto runs = onFigure(DrawKind::Text);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().text, "5 N");
        EXPECT_EQ(runs.back().angle, degrees);
        EXPECT_EQ(runs.back().x, 20);
        EXPECT_EQ(runs.back().y, -30);
        EXPECT_EQ(FigureBox->CurrentX, 0);
        EXPECT_EQ(FigureBox->CurrentY, 0);
    }
}

TEST_F(FiguresTest, RightTriangleLabels)
{
    X(1) = 0; Y(1) = 0; X(2) = 6; Y(2) = 0; X(3) = 6; Y(3) = 4;
    THETA = "";
    ANGEL = "";
    makeRIGHTtriangle();
    EXPECT_EQ(onFigure(DrawKind::Text).size(), 0u);
    EXPECT_EQ(v, "Draw a right triangle with an acute angle ");
    x9 = 6;
    y9 = 4;
    X0 = 6;
    Y0 = 1;
    p = "6";
    Q = "4";
    R = "[52]";
    LABEL3sides();
    const DrawOp* hyp = textRun("hyp=[52]");
    ASSERT_NE(hyp, nullptr);
    EXPECT_EQ(hyp->x, 0);
    const DrawOp* opp = textRun("opp=4");
    ASSERT_NE(opp, nullptr);
    EXPECT_EQ(opp->angle, 90);
}

TEST_F(FiguresTest, Screenshot)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    X(1) = 0; Y(1) = 0; X(2) = 6; Y(2) = 0; X(3) = 6; Y(3) = 4;
    THETA = "q";
    ANGEL = "";
    makeRIGHTtriangle();
    x9 = 6; y9 = 4; X0 = 6; Y0 = 1; p = "6"; Q = "4"; R = "[52]";
    LABEL3sides();
    platform::windowAsShown(*LF).save(QString(folder) + "/right_triangle.png");
    DrawFBOXQ1234();
    const int tips[4][2] = {{80, 60}, {-70, 50}, {-60, -70}, {50, -80}};
    const char* colours[] = {"", "red", "blue", "green"};
    for (int n = 0; n < 4; ++n) {
        X0 = Y0 = 0;
        X8 = tips[n][0];
        Y8 = tips[n][1];
        Color = colours[n];
        makeVECTOR();
    }
    platform::windowAsShown(*LF).save(QString(folder) + "/vectors.png");
    MAG3 = 7; MAG2 = 5; ANGLE1 = 40; ANGLE2 = 70;
    angA = "40*"; angB = "70*"; angC = "70*"; sideA = "4.6"; sideB = "5"; sideC = "7";
    drawFBOXtriangle();
    platform::windowAsShown(*LF).save(QString(folder) + "/oblique_triangle.png");
}

}  // namespace
}  // namespace vovevez
