// The normal-curve sketch as drawn into the lesson window's picture, read from its drawing
// record: the bare curve, the sketch codes, the labels under cut-offs, area labels and arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "chapters/ch12/normal_curve.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using platform::DrawKind;
using platform::DrawOp;

constexpr platform::Color hatch = 8421631;

class NormalSketchTest : public testing::SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        LessonForm::setNotationConstants();
        LF->Normalpic.Cls();
    }

    static const platform::DrawRecord& drawn() { return LF->Normalpic.drawRecord(); }

    static std::vector<DrawOp> lines(platform::Color colour)
    {
        std::vector<DrawOp> found;
        for (const auto& op : drawn())
            if (op.kind == DrawKind::Line && op.color == colour) found.push_back(op);
        return found;
    }

    static std::vector<std::string> texts()
    {
        std::vector<std::string> found;
        for (const auto& op : drawn())
            if (op.kind == DrawKind::Text) found.push_back(op.text);
        return found;
    }

    static const DrawOp* text(const std::string& t)
    {
        for (const auto& op : drawn())
            if (op.kind == DrawKind::Text && op.text == t) return &op;
        return nullptr;
    }

    static void sketch(const std::string& code)
    {
        ShowNormal = code;
        drawNORMAL();
        sketchNORMAL();
    }

    static double curve(double x) { return 3 * std::exp(-x * x / 2) + 0.5; }
};

TEST_F(NormalSketchTest, TheBareCurve)
{
    for (const char* code : {"yes", "oooooooooo"}) {
        SCOPED_TRACE(code);
        LF->Normalpic.Cls();
        sketch(code);
        EXPECT_TRUE(LF->Normalpic.isVisible());
        EXPECT_TRUE(LF->ShowAreaTable.isVisible());
        const auto segments = lines(1);
        ASSERT_EQ(segments.size(), 80u);
        EXPECT_EQ(segments.front().x, -4);
        EXPECT_EQ(segments.front().y, 0.5);
        EXPECT_NEAR(segments.front().x2, -4, 1e-9);
        EXPECT_NEAR(segments.back().x2, 3.9, 1e-9);
        for (const auto& s : segments) EXPECT_NEAR(s.y2, curve(s.x2), 1e-6);
        // The axis and the centre line, nothing else in black.
        const auto black = lines(0);
        ASSERT_EQ(black.size(), 2u);
        EXPECT_EQ(black[0].y, 0);
        EXPECT_EQ(black[0].y2, 0);
        EXPECT_EQ(black[1].x, 0);
        EXPECT_EQ(black[1].y2, 3.5);
        EXPECT_EQ(texts(), (std::vector<std::string>{"0", "z", "x"}));
        EXPECT_EQ(text("z")->y, -0.5);
        EXPECT_EQ(text("x")->y, -0.1);
    }
}

// The picture stands right of the middle of the problem box, a third of its size, its lower edge
// the type frame's height above the box's; the table button 100 twips under it.
TEST_F(NormalSketchTest, PictureAndButtonPlaces)
{
    sketch("yes");
    sketch("yes");
    const auto& box = LF->pbox;
    const auto& pic = LF->Normalpic;
    EXPECT_EQ(pic.height(), box.height() / 3);
    EXPECT_EQ(pic.width(), box.width() / 3);
    // Right of the box's middle, but never past its right edge.
    EXPECT_EQ(pic.left(), std::min((box.left() + box.width()) / 2 + 2250, box.left() + box.width() - pic.width()));
    EXPECT_LE(pic.left() + pic.width(), box.left() + box.width());
    EXPECT_EQ(pic.top() + pic.height(), box.top() + box.height() - LF->TypesFrame.height());
    EXPECT_EQ(LF->ShowAreaTable.left(), pic.left());
    EXPECT_EQ(LF->ShowAreaTable.width(), pic.width());
    EXPECT_EQ(LF->ShowAreaTable.top(), pic.top() + pic.height() + 100);
}

// Cut-offs with x values, the region shaded, the mean under the centre; nothing at the centre
// or the ends.
TEST_F(NormalSketchTest, CutOffsWithXValuesAndShading)
{
    z1 = -1.3;
    z2 = 0.7;
    XX1 = 36.5;
    XX2 = 57;
    MU = 50;
    sketch("xxsooooooo");
    const auto black = lines(0);
    // Axis and centre line twice (the shading draws the curve again), and the two cut-offs.
    std::vector<double> cutOffs;
    for (const auto& l : black)
        if (l.x == l.x2 && l.x != 0) cutOffs.push_back(l.x);
    EXPECT_EQ(cutOffs, (std::vector<double>{-1.3, 0.7}));
    for (const auto& l : black)
        if (l.x == l.x2 && l.x != 0) {
            EXPECT_EQ(l.y, 0);
            EXPECT_NEAR(l.y2, curve(l.x), 1e-9);
        }
    ASSERT_NE(text(" 36"), nullptr);  // 36.5 rounds half to even
    ASSERT_NE(text(" 57"), nullptr);
    const DrawOp* mean = text(" 50");
    ASSERT_NE(mean, nullptr);
    EXPECT_NEAR(mean->x + mean->width / 2, 0, 1e-9);
    EXPECT_EQ(mean->y, -0.1);
    EXPECT_NEAR(text(" 57")->x + text(" 57")->width / 2, 0.7, 1e-9);
    const auto hatching = lines(hatch);
    ASSERT_FALSE(hatching.empty());
    EXPECT_NEAR(hatching.front().x, -1.3 + 0.06, 1e-9);
    EXPECT_LE(hatching.back().x, 0.7 - 0.09 + 1e-9);
    EXPECT_GT(hatching.back().x, 0.7 - 0.09 - 0.06);
    for (const auto& l : hatching) {
        EXPECT_EQ(l.y, 0.05);
        EXPECT_NEAR(l.y2, curve(l.x) - 0.05, 1e-9);
    }

    // No cut-off is drawn at the centre or at an end, and a code without "x" prints no mean.
    LF->Normalpic.Cls();
    z1 = 0;
    z2 = 4;
    sketch("zzsooooooo");
    for (const auto& l : lines(0)) EXPECT_FALSE(l.x == l.x2 && l.x != 0) << l.x;
    EXPECT_EQ(text(" 50"), nullptr);
    EXPECT_NE(text("x"), nullptr);
    EXPECT_NEAR(lines(hatch).back().x, 3.91, 0.03);
}

// A tail: the question mark at the cut-off, the tail shaded to the right end, its area written
// low across it and a double-headed arrow over it at 1.5.
TEST_F(NormalSketchTest, TailWithAQuestionMark)
{
    z1 = 1.2;
    z2 = 4;
    P9 = ".1151";
    sketch("qosooooo9t");
    const DrawOp* mark = text("?");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->x + mark->width, 1.2, 1e-9);
    EXPECT_EQ(mark->y, -0.5);
    const DrawOp* area = text(".1151");
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(area->x + area->width / 2, 2.6, 1e-9);
    EXPECT_EQ(area->y, 0.5);
    int shafts = 0;
    for (const auto& l : lines(0))
        if (l.y == 1.5 && l.y2 == 1.5) {
            ++shafts;
            EXPECT_TRUE((l.x == 1.2 && l.x2 == 4) || (l.x == 4 && l.x2 == 1.2));
        }
    EXPECT_EQ(shafts, 2);
    EXPECT_EQ(B, "t");
}

// Central areas: an end at -4 or 4 moves to the centre, and the arrows follow it.
TEST_F(NormalSketchTest, CentralAreaLabelsMoveAnEndToTheCentre)
{
    drawNORMAL();
    z1 = -4;
    z2 = 1.3;
    v = ".4032";
    insertCentralAREAmed();
    EXPECT_EQ(z1, 0);
    const DrawOp* area = text(".4032");
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(area->x + area->width / 2, 0.65, 1e-9);
    EXPECT_EQ(area->y, 1.5);
    EXPECT_NEAR(z9, area->width, 1e-9);

    LF->Normalpic.Cls();
    ShowNormal = "zzs6mooooo";
    z1 = 4;
    z2 = -1.6;
    P6 = ".2881";
    drawNORMAL();
    sketchNORMAL();
    EXPECT_EQ(z1, 0);
    EXPECT_NEAR(text(".2881")->y, 1.5, 1e-9);
}

// A text wider than its region is printed turned upright beside the centre line, standing on the
// axis, not across the region.
TEST_F(NormalSketchTest, AnAreaTooWideForItsRegionIsTurned)
{
    const struct {
        double z1, z2;
        bool turned;
    } cases[] = {{0, 0.2, true}, {-0.2, 0, true}, {0, 2.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z2 - c.z1);
        LF->Normalpic.Cls();
        drawNORMAL();
        z1 = c.z1;
        z2 = c.z2;
        v = " .0793";
        insertCentralAREAlow();
        const DrawOp* area = text(".0793");
        ASSERT_NE(area, nullptr);
        if (c.turned) {
            EXPECT_EQ(area->angle, 90);
            EXPECT_EQ(area->y, 0);
        } else {
            EXPECT_EQ(area->angle, 0);
            EXPECT_EQ(area->y, 0.5);
        }
    }
}

TEST_F(NormalSketchTest, RedAnswerOverTheQuestionMark)
{
    drawNORMAL();
    z0 = 0.5;
    drawqZ();
    const DrawOp mark = *text("?");
    drawREDz();
    const auto& record = drawn();
    const DrawOp& blot = record[record.size() - 2];
    EXPECT_EQ(blot.text, "?");
    EXPECT_EQ(blot.color, 16777215);
    EXPECT_EQ(blot.x, mark.x);
    EXPECT_EQ(blot.y, mark.y);
    const DrawOp& answer = record.back();
    EXPECT_EQ(answer.text, ".50");
    EXPECT_EQ(answer.color, 255);
    EXPECT_EQ(answer.fontSize, 10);
    EXPECT_EQ(answer.y, -0.5);
    EXPECT_EQ(LF->Normalpic.FontSize, 8.4);
    EXPECT_EQ(LF->Normalpic.ForeColor, 0);

    X0 = 63;
    z0 = -1;
    drawQX();
    drawREDx();
    EXPECT_EQ(drawn().back().text, " 63");
    EXPECT_EQ(drawn().back().y, -0.1);
    EXPECT_NEAR(drawn().back().x + drawn().back().width / 2, -1, 0.05);
}

// Arrows: the height letter, the barbs 0.3 long at 22.5 degrees on either side pointing back.
TEST_F(NormalSketchTest, Arrows)
{
    drawNORMAL();
    const double barbX = 0.3 * std::cos(std::numbers::pi / 8), barbY = 0.3 * std::sin(std::numbers::pi / 8);
    const struct {
        const char* letter;
        double x1, y1, x2, y2;
        double shaftY;
        double backX, backY;  // direction of the barbs from the head
    } cases[] = {
        {"m", 0, 0.2, 1.5, 3, 1.5, -1, 0},
        {".3413", 0, 2, 1.5, 2, 2, -1, 0},
        {"l", 1.5, 9, 0, 9, 0.5, 1, 0},
        {"h", -2, 0, -1, 0, 2.5, -1, 0},
        {"", 1, 0.5, 1, 3, -1, 0, -1},
        {"", 1, 3, 1, 0.5, -1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        LF->Normalpic.Cls();
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        v = c.letter;
        DrawArrowS(x1, y1, x2, y2);
        EXPECT_EQ(v, "");
        const auto& record = drawn();
        ASSERT_EQ(record.size(), 3u);
        if (c.shaftY >= 0) {
            EXPECT_EQ(record[0].y, c.shaftY);
            EXPECT_EQ(record[0].y2, c.shaftY);
        }
        const double hx = record[0].x2, hy = record[0].y2;
        double ends[2][2];
        for (int b = 0; b < 2; ++b) {
            const DrawOp& barb = record[1 + b];
            EXPECT_EQ(barb.x, hx);
            EXPECT_EQ(barb.y, hy);
            EXPECT_NEAR(std::hypot(barb.x2 - hx, barb.y2 - hy), 0.3, 1e-9);
            ends[b][0] = barb.x2 - hx;
            ends[b][1] = barb.y2 - hy;
        }
        // Both barbs point back along the shaft, one to either side.
        const double along0 = ends[0][0] * c.backX + ends[0][1] * c.backY;
        const double along1 = ends[1][0] * c.backX + ends[1][1] * c.backY;
        EXPECT_NEAR(along0, barbX, 1e-9);
        EXPECT_NEAR(along1, barbX, 1e-9);
        const double side0 = ends[0][0] * -c.backY + ends[0][1] * c.backX;
        const double side1 = ends[1][0] * -c.backY + ends[1][1] * c.backX;
        EXPECT_NEAR(std::fabs(side0), barbY, 1e-9);
        EXPECT_NEAR(side0, -side1, 1e-9);
    }
}

}  // namespace
}  // namespace vovevez
