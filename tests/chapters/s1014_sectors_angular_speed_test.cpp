// Section 10.14: the arc, angle, area and speeds recomputed from the numbers the problem shows,
// the drawn ranges, and the worked solutions' sector and animations.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "chapters/ch10/ch10.h"
#include "solution_support.h"
#include "support/sweep_one_problem.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using SectorsTest = testing::SolutionTest;

const double kPi = 3.14159265358979323846;

// The number that follows `label` in `text` (a blank may stand before it).
double numberAfter(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label << " in " << text;
    return at == std::string::npos ? -1 : std::stod(text.substr(at + label.size()));
}

TEST_F(SectorsTest, SectorKeysFromTheShownNumbers)
{
    std::set<int> angles;
    for (std::int32_t lvl = 1; lvl <= 2; ++lvl) {
        for (std::int32_t type = 1; type <= 3; ++type) {
            for (std::uint64_t seed = 1; seed <= 200; ++seed) {
                build(a1014, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                EXPECT_EQ(CPT, ANS);
                EXPECT_EQ(CPTval, "yes");
                const double r = numberAfter(PROBLEM, lvl == 1 ? "r=" : "radius is");
                EXPECT_EQ(r, RADIUS);
                EXPECT_GE(r, 2);
                EXPECT_LE(r, 21);
                const double key = std::stod(ANS);
                if (type == 1) {
                    // The whole-number arc over the radius.
                    const double s = numberAfter(PROBLEM, lvl == 1 ? "s=" : "arc is");
                    EXPECT_EQ(s, std::floor(s));
                    EXPECT_GE(s, 2);
                    EXPECT_NEAR(key, s / r, 0.05 + 1e-9);
                    continue;
                }
                const double degrees = numberAfter(PROBLEM, lvl == 1 ? THETA + "=" : "angle is");
                angles.insert(static_cast<int>(degrees));
                const double theta = degrees * kPi / 180;
                EXPECT_NEAR(key, type == 2 ? r * theta : 0.5 * r * r * theta, 0.05 + 1e-6);
            }
        }
    }
    // Every multiple of 15 from 60 to 345 comes up, and nothing else.
    EXPECT_EQ(angles.size(), 20u);
    EXPECT_EQ(*angles.begin(), 60);
    EXPECT_EQ(*angles.rbegin(), 345);
    for (int a : angles) EXPECT_EQ(a % 15, 0);
}

TEST_F(SectorsTest, SpeedKeysFromRadiusAndRate)
{
    struct Range {
        double lowRadius, highRadius, lowRate, highRate;
    };
    const Range ranges[5] = {{2, 21, 1, 1}, {2, 21, 500, 1499}, {20, 210, 10, 19}, {15, 17, 200, 499}, {5, 7, 200, 2199}};
    for (std::int32_t lvl = 3; lvl <= 4; ++lvl) {
        for (std::int32_t type = 1; type <= 5; ++type) {
            for (std::uint64_t seed = 1; seed <= 200; ++seed) {
                build(a1014, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                const Range& range = ranges[type - 1];
                EXPECT_GE(RADIUS, range.lowRadius);
                EXPECT_LE(RADIUS, range.highRadius);
                EXPECT_GE(REVOLUTION, range.lowRate);
                EXPECT_LE(REVOLUTION, range.highRate);
                if (type == 3) {
                    EXPECT_EQ(std::fmod(RADIUS, 10), 0);
                }
                // Both numbers stand in the problem as the student reads them.
                EXPECT_NE(PROBLEM.find(" " + std::to_string(static_cast<int>(RADIUS)) + " inches"), std::string::npos);
                if (type > 1) {
                    EXPECT_NE(PROBLEM.find(" " + std::to_string(static_cast<int>(REVOLUTION)) + " rpm"), std::string::npos);
                }
                const double perSecond = 2 * kPi * REVOLUTION / 60;
                EXPECT_NEAR(std::stod(ANS), lvl == 3 ? perSecond * RADIUS : perSecond, 0.005 + 1e-6);
                EXPECT_EQ(CPT, ANS);
            }
        }
    }
    build(a1014, 4, 2, 1);
    EXPECT_EQ(INSTRUCTIONS, "Find the angular velocity of the disk  in rad/s (radians/second) to the nearest hundredth.");
    build(a1014, 3, 1, 1);
    EXPECT_EQ(INSTRUCTIONS, "Express your answer in inches/second to the nearest hundredth.");
}

TEST_F(SectorsTest, TypedAnswersAreJudgedRight)
{
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl)
        for (std::int32_t type = 1; type <= (lvl <= 2 ? 3 : 5); ++type) {
            build(a1014, lvl, type, 7);
            EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right") << lvl << "/" << type << ": " << ANS;
        }
}

// The circle figure's ops of the problem box.
std::vector<platform::DrawOp> shapes(platform::DrawKind kind)
{
    std::vector<platform::DrawOp> out;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == kind) out.push_back(op);
    return out;
}

TEST_F(SectorsTest, TheSectorOnTheCircle)
{
    // Type 3: hatched red, from 0 to the angle in radians.
    build(a1014, 1, 3, 5);
    const double degrees = ANGLE1;
    play(howtoa1014);
    const auto circles = shapes(platform::DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    const platform::DrawOp& sector = circles[0];
    EXPECT_EQ(sector.x, 1250);
    EXPECT_EQ(sector.y, 3000);
    EXPECT_EQ(sector.radius, 1000);
    EXPECT_TRUE(sector.arc);
    EXPECT_LT(sector.arcStart, 0);
    EXPECT_GT(sector.arcStart, -1e-6);
    EXPECT_NEAR(sector.arcEnd, -degrees * kPi / 180, 1e-6);
    EXPECT_EQ(sector.fillStyle, 3);
    EXPECT_EQ(sector.fillColor, 255);
    EXPECT_EQ(steps.size(), 5u);
    EXPECT_EQ(messages().front(), "Use the formula for area of a circular sector.");

    // Type 1: the radian answer is the sector's angle, its arc then drawn alone in red.
    build(a1014, 2, 1, 5);
    play(howtoa1014);
    const auto arcs = shapes(platform::DrawKind::Circle);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].arcEnd, -ANGLE1, 1e-9);
    EXPECT_EQ(arcs[1].color, 255);
    EXPECT_NEAR(arcs[1].arcEnd, ANGLE1, 1e-9);
    EXPECT_GE(arcs[1].arcStart, 0);
}

// Lines from the centre to the circle's point at `degrees`.
std::vector<platform::DrawOp> radiiTo(double degrees)
{
    std::vector<platform::DrawOp> out;
    const double x = 1250 + 1000 * std::cos(degrees * 3.1415927 / 180);
    const double y = 3000 + 1000 * std::sin(degrees * 3.1415927 / 180);
    for (const platform::DrawOp& op : shapes(platform::DrawKind::Line))
        if (op.x == 1250 && op.y == 3000 && std::fabs(op.x2 - x) < 1e-6 && std::fabs(op.y2 - y) < 1e-6) out.push_back(op);
    return out;
}

class AnimationTest : public SectorsTest {
public:
    // Counts the waits of 100 ms on the lesson window's timer.
    std::size_t timedWaits = 0;
    void countTimedWaits()
    {
        onStep = [this](std::size_t) {
            if (LF->TIMER.isEnabled() && LF->TIMER.interval() == 100) ++timedWaits;
        };
    }
};

TEST_F(AnimationTest, LinearSpeedLeavesEveryRadius)
{
    build(a1014, 3, 1, 2);
    countTimedWaits();
    play(howtoa1014);
    onStep = nullptr;
    EXPECT_EQ(timedWaits, 26u);
    // The frames' radii stay: none is drawn again in the background colour.
    std::size_t frames = 0;
    for (int degrees = 30; degrees <= 330; degrees += 30) {
        const auto radii = radiiTo(degrees);
        frames += radii.size();
        for (const auto& op : radii) EXPECT_NE(op.color, LF->pbox.BackColor) << degrees;
    }
    // 360 and 0 are the same point; with the 11 others they make 13 frames.
    EXPECT_EQ(frames, 11u);
    EXPECT_FALSE(radiiTo(-30).empty());
    bool sweepHand = false;
    for (const auto& said : messages())
        sweepHand = sweepHand || said.find("The sweep hand makes 1 revolution") != std::string::npos;
    EXPECT_TRUE(sweepHand);
    build(a1014, 3, 2, 2);
    play(howtoa1014);
    for (const auto& said : messages()) EXPECT_EQ(said.find("sweep hand"), std::string::npos);
}

TEST_F(AnimationTest, AngularVelocityErasesEachRadius)
{
    build(a1014, 4, 4, 2);
    countTimedWaits();
    play(howtoa1014);
    onStep = nullptr;
    EXPECT_EQ(timedWaits, 26u);
    for (int degrees = 30; degrees <= 330; degrees += 30) {
        const auto radii = radiiTo(degrees);
        ASSERT_EQ(radii.size(), 2u) << degrees;
        EXPECT_EQ(radii[0].color, 255);
        EXPECT_EQ(radii[1].color, static_cast<platform::Color>(LF->pbox.BackColor));
    }
    EXPECT_EQ(messages().back(), "Round to the nearest hundredth.");
}

// Level 3, every object (a statement of two rows and of three): the formula for linear speed
// starts right of the circle, in the column of the working below it, where its fractions reached
// down over the top of the circle. The sweep finds nothing drawn over anything at any step.
class SectorsProblemBoxTest : public testing::SweepOneProblemTest {};

TEST_F(SectorsProblemBoxTest, TheSpeedFormulaStandsClearOfTheCircle)
{
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(::testing::Message() << "gen 10 14 3 1 --type " << type);
        EXPECT_EQ(sweepVerdict(10, 14, 3, type, 1), "");
    }
}

TEST_F(SectorsTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a1014, howtoa1014, {3, 3, 5, 5}, solutionSeeds(2));
}

// Pictures of one worked solution, for a look by eye (under /tmp/shots).
TEST_F(SectorsTest, SolutionPictures) { shootMidAndEnd(a1014, howtoa1014, 1, 3, 5, 2, "s1014_level1_sector"); }

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(SectorsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "4.40", "right"},
        {1, 1, 1, "4.38", "wrong"},  // not to the nearest tenth
        {1, 1, 1, "251.2", "wrong"},  // degrees where radians are asked
        {1, 3, 1, "376.10", "right"},
        {1, 3, 1, "752.1", "wrong"},  // the one half of the sector formula left out
        {3, 2, 1, "2,002.56", "right"},
        {3, 2, 1, "2002.560", "right"},
        {3, 2, 1, "2002.6", "wrong"},  // not to the nearest hundredth
        {3, 2, 1, "154.04", "wrong"},  // the angular speed, not the linear one
        {4, 1, 1, "0.1", "right"},
        {4, 1, 1, ".10", "right"},
        {4, 1, 1, "6.28", "wrong"},  // a turn a minute, not per second
    };
    testing::expectNotationVerdicts(a1014, cases);
}

}  // namespace
}  // namespace vovevez
