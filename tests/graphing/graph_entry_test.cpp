/*
 * Plays a student answering graph problems with the mouse and the keys. Each test opens the window
 * on a problem whose globals are set in a callback, then clicks lattice points or shift keys. It
 * checks the answer text in STU, the point slots in STUxy, the verdict and which controls remain
 * usable. One lattice step is 12 units on the paper, so drawn positions are divided or multiplied
 * by 12. Tests that open several problems in a loop unload the window after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graph_fixture.h"
#include "platform/dialogs.h"

namespace vovevez {
namespace {

using platform::DrawKind;

class GraphEntryTest : public testing::GraphTest {
protected:
    // Opens the window on a problem answered by clicking `points` points in the entry mode.
    static void openPlotted(const std::string& mode, int points, int check, const std::string& key)
    {
        // The arguments are captured by value, so the callback does not depend on how long the
        // caller's strings live.
        openWith([mode, points, check, key] {
            // In the "2points" mode the problem itself is a "point" graph and only the entry mode
            // keeps the longer name; the other modes use one name for both.
            CPTgraph = mode == "2points" ? "point" : mode;
            STUans = mode;
            TOTALstuPOINTS = static_cast<std::int16_t>(points);
            STUplot = check;
            CPT = key;
            BASE = 2;
        });
    }

    static std::string answerBoxText()
    {
        std::string text;
        // Runs are joined without separators, so a sentence printed in pieces can still be found
        // as one.
        for (const platform::DrawOp& run : drawn(LF->ANSBOX, DrawKind::Text)) text += run.text;
        return text;
    }
};

TEST_F(GraphEntryTest, ThePointerSnapsToTheNearestLatticePointAndTheReadoutShowsIt)
{
    openPlotted("point", 1, 1, "(2,3)");
    struct Case {
        double x, y;
        double snappedX, snappedY;
        const char* readout;
    };
    // Positions are divided by 12 and rounded, halves to the even neighbour: 30 is 2.5 and gives
    // 2, -42 is -3.5 and gives -4, 54 is 4.5 and gives 4.
    const Case cases[] = {
        {30, -42, 2, -4, "(2,-4)"}, {54, 18, 4, 2, "(4,2)"}, {0, 60, 0, 5, "(0,5)"}, {-37, -23, -3, -2, "(-3,-2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readout);
        const std::size_t from = LF->graph.drawRecord().size();
        ASSERT_TRUE(LF->graph.mouseMove(0, 0, c.x, c.y));
        EXPECT_EQ(tempX0, c.snappedX);
        EXPECT_EQ(tempY0, c.snappedY);
        const auto runs = drawn(LF->SHOWpoint, DrawKind::Text);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().text, c.readout);
        const auto marker = drawnSince(from, DrawKind::Circle);
        // Other circles may be recorded by the same move, so one black dot of radius 4 at the
        // snapped place is enough.
        bool markerDrawn = false;
        for (const auto& dot : marker)
            markerDrawn = markerDrawn || (dot.x == 12 * c.snappedX && dot.y == 12 * c.snappedY && dot.radius == 4 && dot.color == 0);
        EXPECT_TRUE(markerDrawn);
    }
    // Off the window the point under the pointer is still taken, but no marker follows.
    const std::size_t from = LF->graph.drawRecord().size();
    // 120 / 12 = 10, which is where tempX0 comes from.
    LF->graph.mouseMove(0, 0, 120, 0);
    EXPECT_EQ(tempX0, 10);
    EXPECT_TRUE(drawnSince(from, DrawKind::Circle).empty());
}

TEST_F(GraphEntryTest, ALineIsJudgedAtItsSecondPointWhicheverWayItIsClicked)
{
    struct Case {
        std::vector<std::pair<int, int>> clicks;
        const char* line;
    };
    // The first two cases click the same points in opposite order and must yield the same text.
    // Slope 2 through the origin is written with x first and positive, as 2x-y=0; the vertical and
    // horizontal lines have the short forms x=2 and y=3.
    const Case cases[] = {
        {{{1, 2}, {3, 6}}, "2x-y=0"},
        {{{3, 6}, {1, 2}}, "2x-y=0"},
        {{{2, 1}, {2, 5}}, "x=2"},
        {{{-1, 3}, {4, 3}}, "y=3"},
        {{{0, 2}, {2, 0}}, "x+y=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        openPlotted("line", 2, 2, c.line);
        // Read after opening, so that only the checks caused by the two clicks are counted.
        const int checks = LF->checksJudged();
        clickAt(c.clicks[0].first, c.clicks[0].second);
        EXPECT_EQ(LF->checksJudged(), checks);
        clickAt(c.clicks[1].first, c.clicks[1].second);
        EXPECT_EQ(LF->checksJudged(), checks + 1);
        EXPECT_EQ(STU, c.line);
        EXPECT_EQ(LF->lastVerdict(), "right");
        // Once the line is judged the paper takes no more clicks.
        EXPECT_FALSE(LF->graph.isEnabled());
        LF.unload();
    }
}

TEST_F(GraphEntryTest, AnErasedPointFreesItsSlotForTheNextClick)
{
    openPlotted("exp", 3, 4, "(0,1)(1,2)(2,4)");
    clickAt(1, 1);
    clickAt(2, 2);
    EXPECT_EQ(PointsPlotted, 2);
    clickAt(1, 1);  // erases A
    EXPECT_EQ(STUxy(1), "");
    clickAt(3, 3);
    // The new point goes into the first empty slot, not behind the last one.
    EXPECT_EQ(STUxy(1), "(3,3)");
    EXPECT_EQ(STUxy(2), "(2,2)");
    // Follows the slot filled last rather than the number of points: slots 1 and 2 are both taken
    // here, yet it reads 1. STU likewise holds only the newest point.
    EXPECT_EQ(PointsPlotted, 1);
    EXPECT_EQ(STU, "(3,3)");
    // Slot 2 is still taken, so this point lands in slot 3.
    clickAt(4, 4);
    EXPECT_EQ(STUxy(3), "(4,4)");
    // The last slot is filled: the paper takes no further click, not even on a red dot.
    clickAt(4, 4);
    EXPECT_EQ(STUxy(3), "(4,4)");
    clickAt(5, 5);
    EXPECT_EQ(STUxy(3), "(4,4)");
    EXPECT_TRUE(LF->CheckMYgraph.isVisible());
}

TEST_F(GraphEntryTest, APointProblemLocksAtItsPointAndCheckMyGraphPointsToTheSteps)
{
    openPlotted("point", 1, 1, "(-3,5)");
    clickAt(-3, 5);
    EXPECT_EQ(STUxy(1), "(-3,5)");
    // On an open paper a second click on a dot erases it; the point surviving shows that the paper
    // is locked.
    clickAt(-3, 5);
    EXPECT_EQ(STUxy(1), "(-3,5)");
    EXPECT_EQ(CPTval, "");
    ASSERT_TRUE(LF->CheckMYgraph.click());
    EXPECT_NE(answerBoxText().find("Click on see all steps for correct answer."), std::string::npos) << answerBoxText();
    EXPECT_EQ(LF->lastVerdict(), "right");
    // Judging empties the entry mode; the level test at the end depends on the next problem
    // setting it again.
    EXPECT_EQ(STUans, "");
}

TEST_F(GraphEntryTest, TwoPointsAreJudgedJoinedInSlotOrder)
{
    openPlotted("2points", 2, 0, "(1,2),(3,-4)");
    // Switched on first, so that the check can be seen to switch it off.
    LF->numberline.setEnabled(true);
    clickAt(1, 2);
    clickAt(3, -4);
    ASSERT_TRUE(LF->CheckMYgraph.click());
    EXPECT_FALSE(LF->numberline.isEnabled());
    EXPECT_EQ(STU, "(1,2),(3,-4)");
    EXPECT_EQ(LF->lastVerdict(), "right");
}

TEST_F(GraphEntryTest, AClickWhileAWorkedSolutionIsOnShowPlacesNothing)
{
    openPlotted("point", 1, 1, "(1,1)");
    // Shown beforehand so that its hiding by the click can be observed.
    LF->CheckMYgraph.setVisible(true);
    // This caption marks a worked solution as being on show. The click is on the correct point and
    // still must leave the slot empty.
    LF->SeeSOLUTION.setCaption("&See Next Step");
    clickAt(1, 1);
    EXPECT_EQ(STUxy(1), "");
    EXPECT_FALSE(LF->CheckMYgraph.isVisible());
}

TEST_F(GraphEntryTest, TheShiftKeysWriteTheShiftAnswerAndRedrawTheGraph)
{
    openWith([] {
        CPTgraph = "exp";
        STUans = "shift";
        CPTplot = 9;
        BASE = 2;
        STUREFLECT = 1;
        // The answer lists the shift to the left, the shift up and the reflection, 1 for upright
        // and -1 for mirrored.
        CPT = "1,2,-1";
    });
    auto& lf = *LF;
    ASSERT_TRUE(lf.ShiftLeft.click());
    EXPECT_EQ(STU, "1,0,1");
    EXPECT_EQ(hSHIFT, 1);
    // The student's graph stands at its new place in blue.
    const auto dots = drawnOnPaper(DrawKind::Circle);
    int curve = 0;
    for (const auto& d : dots) {
        // The curve is made of circles of radius 1; larger dots belong to something else on the
        // paper.
        if (d.radius != 1) continue;
        ++curve;
        EXPECT_EQ(d.color, 16711680);
        // One step left turns 2^x into 2^(x+1), in lattice units.
        EXPECT_NEAR(d.y / 12, std::pow(2, d.x / 12 + 1), 1e-9);
    }
    // Guards against the loop passing because it found no curve at all.
    EXPECT_GT(curve, 100);
    EXPECT_TRUE(lf.CheckMYgraph.isVisible());
    ASSERT_TRUE(lf.ShiftUp.click());
    ASSERT_TRUE(lf.ShiftUp.click());
    ASSERT_TRUE(lf.ReflectXaxis.click());
    EXPECT_EQ(STU, "1,2,-1");
    EXPECT_EQ(REFLECT, -1);
    EXPECT_EQ(LF->checksJudged(), 0);  // a shift never judges by itself
    ASSERT_TRUE(lf.Reset.click());
    EXPECT_EQ(STU, "0,0,1");
    EXPECT_EQ((std::vector<int>{hSHIFT, vSHIFT, REFLECT, STUhSHIFT, STUvSHIFT, STUREFLECT}),
              (std::vector<int>{0, 0, 1, 0, 0, 1}));
    ASSERT_TRUE(lf.ShiftRight.click());
    ASSERT_TRUE(lf.ShiftDown.click());
    // Right and down count as negative, so one press of each gives -1 and -1, which does not match
    // the key 1,2,-1.
    EXPECT_EQ(STU, "-1,-1,1");
    ASSERT_TRUE(lf.CheckMYgraph.click());
    EXPECT_EQ(LF->lastVerdict(), "wrong");
}

TEST_F(GraphEntryTest, AnAngleTurnsFifteenDegreesAKey)
{
    struct Case {
        int up, down;
        const char* answer;
    };
    // Three presses down make -45, written as 315, while 25 up make 375, which is not brought
    // below 360. The count starts from 0, not from the key's 45.
    for (const Case& c : {Case{0, 3, "315"}, Case{25, 0, "375"}, Case{1, 1, "0"}}) {
        SCOPED_TRACE(c.answer);
        openWith([] {
            CPTgraph = "angle";
            STUans = "shift";
            CPTplot = 3;
            CPTxy(1) = "(0,0)";
            CPTxy(2) = "(8,0)";
            CPT = "45";
        });
        for (int n = 0; n < c.up; ++n) ASSERT_TRUE(LF->ShiftUp.click());
        for (int n = 0; n < c.down; ++n) ASSERT_TRUE(LF->ShiftDown.click());
        EXPECT_EQ(STU, c.answer);
        // ANGLE keeps the sign and is in radians: -3 presses give about -0.785 although STU reads
        // 315. The tolerance is so tight that a more exact pi would fail here.
        EXPECT_NEAR(ANGLE, (c.up - c.down) * 3.1415927 / 12, 1e-9);
        // Sideways shifts are not available for an angle, so the click is refused.
        EXPECT_FALSE(LF->ShiftLeft.click());
        LF.unload();
    }
}

TEST_F(GraphEntryTest, ARightGraphThatPassesTheLevelLeavesTheNextProblemItsEntryMode)
{
    // One type per level: every right answer passes the level.
    setLessonHook([](const LessonEntry&, bool solution) {
        if (solution) return;
        TOPlevel = 3;
        PROBLEM = "Plot the point.";
        ANS = "point";
        CPTgraph = "point";
        STUans = "point";
        STUplot = 1;
        TOTALstuPOINTS = 1;
        CPT = "(1,1)";
    });
    LF->Show();
    platform::DoEvents();
    // Queued before the check, so that a reply is ready for the dialog when the level is passed.
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    clickAt(1, 1);
    ASSERT_TRUE(LF->CheckMYgraph.click());
    EXPECT_EQ(level, 2);
    // The check empties STUans, as the point test shows, so "point" here means the clearing did
    // not wipe out what the next problem had set.
    EXPECT_EQ(STUans, "point");
    EXPECT_TRUE(LF->graph.isEnabled());
}

}  // namespace
}  // namespace vovevez
