// Section 10.1: the answer keys recomputed with plain arithmetic over many seeds, the fixed cases
// of the conversions, the angle drawn with the shift keys, and the worked solutions' animation
// and conversion steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chapters/ch10/ch10.h"
#include "platform/runtime.h"
#include "solution_support.h"
#include "support/ink_over_ink.h"
#include "support/paper_drawing.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using AnglesTest = testing::SolutionTest;

const std::string kDeg = "\xBA";

// A number to `places` decimals, halves away from zero, as the tutor writes it: no zero before
// the point.
std::string fixed(double x, int places)
{
    const double scale = std::pow(10.0, places);
    const double r = std::round(std::abs(x) * scale) / scale;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, r);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return (x < 0 ? "-" : "") + text;
}

TEST_F(AnglesTest, ConversionsOfFixedAngles)
{
    const struct {
        int degrees;
        const char* radians;
        const char* back;
    } cases[] = {{15, ".3", "17.2"}, {60, "1.0", "57.3"}, {360, "6.3", "361.0"}, {180, "3.1", "177.6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const auto wanted = [&] { return dANGLE == c.degrees; };
        const int type = c.degrees == 15 ? 2 : c.degrees == 60 ? 2 : c.degrees == 180 ? 3 : 7;
        ASSERT_NE(seedWhere(a1001, 2, type, wanted), 0u);
        EXPECT_EQ(ANS, c.radians);
        EXPECT_EQ(CPT, c.radians);
        EXPECT_EQ(CPTval, "yes");
        ASSERT_NE(seedWhere(a1001, 3, type, wanted), 0u);
        EXPECT_EQ(PROBLEM, std::string(c.radians) + "`rad");
        EXPECT_EQ(ANS, std::string(c.back) + "*");
        EXPECT_EQ(CPT, c.back + kDeg);
    }
}

TEST_F(AnglesTest, DegreesAndMinutes)
{
    ASSERT_NE(seedWhere(a1001, 4, 2, [] { return PROBLEM == "45.37" + kDeg; }, 20000), 0u);
    EXPECT_EQ(ANS, "45*22'");
    EXPECT_EQ(CPT, "45" + kDeg + "22'");
    EXPECT_EQ(Q, ".37");
    EXPECT_EQ(verdictOn("45" + kDeg + "22'"), "right");
    EXPECT_EQ(verdictOn("45" + kDeg + "23'"), "wrong");

    ASSERT_NE(seedWhere(a1001, 5, 2, [] { return PROBLEM == "45" + kDeg + "37'"; }, 20000), 0u);
    EXPECT_EQ(ANS, "45.62" + kDeg);
    EXPECT_EQ(CPT, ANS);
    EXPECT_EQ(verdictOn("45.62" + kDeg), "right");
}

// Every key of every level recomputed from the drawn angle with plain arithmetic.
TEST_F(AnglesTest, AnswerKeysOverManySeeds)
{
    const double pi = 3.1415927;
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    forEveryProblem(a1001, 6, 7, seeds, [&](std::int32_t lvl, std::int32_t type) {
        if (lvl == 1 && type > 3) return;
        if (lvl == 6 && type > 2) return;
        ASSERT_EQ(TIPE, type);
        if (lvl == 1) {
            const int drawn = std::stoi(PROBLEM);
            const int answer = std::stoi(ANS);
            ASSERT_EQ(CPT, ANS);
            ASSERT_GE(answer, 1);  // never 0: minus 360 is drawn again
            ASSERT_LE(answer, 360);
            ASSERT_EQ(((drawn - answer) % 360 + 360) % 360, 0);
            ASSERT_EQ(answer % 15, 0);
            ASSERT_EQ(drawn < 0, type == 2);
            ASSERT_EQ(drawn > 360, type == 3);
            ASSERT_EQ(CPTgraph, "angle");
            ASSERT_EQ(STUans, "shift");
            ASSERT_EQ(CPTplot, 3);
            return;
        }
        if (lvl <= 5) {
            const auto fits = [&](double d) {
                const bool inRange[] = {d == 90,  d > 0 && d < 90,    d == 180,           d > 90 && d < 180,
                                        d == 270, d > 180 && d < 270, d > 270 && d <= 360};
                return inRange[type - 1];
            };
            // Level 4 carries a fraction of .995 or more into the next whole degree (shown .00).
            const bool carried = lvl == 4 && PROBLEM.find(".00") != std::string::npos;
            ASSERT_TRUE(fits(dANGLE) || (carried && fits(dANGLE - 1))) << dANGLE;
        }
        const double d = dANGLE;
        switch (lvl) {
        case 2: ASSERT_EQ(CPT, fixed(pi * d / 180, 1)); break;
        case 3: {
            const std::string radians = fixed(pi * d / 180, 1);
            ASSERT_EQ(PROBLEM, radians + "`rad");
            ASSERT_EQ(CPT, fixed(std::stod(radians) * 180 / pi, 1) + kDeg);
            break;
        }
        case 4: {
            const double shown = std::stod(PROBLEM);
            ASSERT_EQ(static_cast<int>(shown), d) << PROBLEM;
            // Hundredths of a degree times 6 are tenths of a minute (always even: no halves).
            const int hundredths = std::stoi(PROBLEM.substr(PROBLEM.find('.') + 1, 2));
            const int minutes = (hundredths * 6 + 5) / 10;
            ASSERT_LT(minutes, 60);
            ASSERT_EQ(CPT, std::to_string(static_cast<int>(d)) + kDeg + std::to_string(minutes) + "'");
            break;
        }
        case 5: {
            const int minutes = std::stoi(Q);
            ASSERT_GE(minutes, 1);
            ASSERT_LE(minutes, 59);
            const std::string decimals = fixed(minutes / 60.0, 2);
            ASSERT_EQ(decimals.size(), 3u);
            ASSERT_EQ(CPT, std::to_string(static_cast<int>(d)) + decimals + kDeg);
            break;
        }
        default: {
            const int whole = type == 1 ? 90 : 180;
            ASSERT_GE(d, 1);
            ASSERT_LE(d, whole - 1);
            ASSERT_EQ(CPT, std::to_string(whole - static_cast<int>(d)) + kDeg);
            ASSERT_EQ(ANS, std::to_string(whole - static_cast<int>(d)) + "*");
        }
        }
        // The key as the student types it is judged right.
        ASSERT_EQ(verdictOn(CPT), "right") << CPT;
    });
}

TEST_F(AnglesTest, TheLargestAngleKeepsItsAnswersApart)
{
    // 360 stays 360 in type 1 and 720 comes down to 360 in type 3; type 2 never shows -360.
    ASSERT_NE(seedWhere(a1001, 1, 1, [] { return dANGLE == 360; }), 0u);
    EXPECT_EQ(CPT, "360");
    ASSERT_NE(seedWhere(a1001, 1, 3, [] { return dANGLE == 720; }), 0u);
    EXPECT_EQ(CPT, "360");
    EXPECT_EQ(seedWhere(a1001, 1, 2, [] { return dANGLE == -360; }, 3000), 0u);
    ASSERT_NE(seedWhere(a1001, 1, 2, [] { return dANGLE == -45; }), 0u);
    EXPECT_EQ(PROBLEM, "-45*");
    EXPECT_EQ(INSTRUCTIONS, "Change the angle to a positive angle. Click SHIFT UP to draw the angle -45*. Each click = 15*. ");
    EXPECT_EQ(CPT, "315");
}

TEST_F(AnglesTest, TheAngleTurnsOnTheGraphPaper)
{
    ASSERT_NE(seedWhere(a1001, 1, 1, [] { return dANGLE == 45; }), 0u);
    int timed = 0;
    onStep = [&](std::size_t) {
        if (LF->TIMER.isEnabled()) ++timed;
    };
    LF->graph.Cls();
    play(howtoa1001);
    onStep = nullptr;
    // One explanation, then a timed wait of a second before each of the three passes.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(messages()[0], "Each time you click on SHIFT UP you increase the measure of the "
                             "angle by 15 degrees. Click it  3 times.");
    EXPECT_GE(timed, 3);
    // The last terminal side drawn in blue ends 8 units out at 45 degrees.
    const platform::DrawRecord& record = LF->graph.drawRecord();
    const platform::DrawOp* last = nullptr;
    for (const platform::DrawOp& op : record)
        if (op.kind == platform::DrawKind::Line && op.color == 16711680) last = &op;
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(std::atan2(last->y2 - last->y, last->x2 - last->x) * 180 / 3.1415927, 45, 0.5);
    bool redInitial = false;
    for (const platform::DrawOp& op : record)
        if (op.kind == platform::DrawKind::Line && op.color == 255 && op.y == op.y2 && op.x2 > op.x) redInitial = true;
    EXPECT_TRUE(redInitial);
}

// The animation ends on the answer's terminal side; on an axis it shows over the axis (and at 360
// degrees over the initial side): nothing drawn after it covers it beyond the origin.
TEST_F(AnglesTest, TheLastTerminalSideShowsOnAnAxis)
{
    for (const double degrees : {90.0, 180.0, 270.0, 360.0}) {
        SCOPED_TRACE(degrees);
        ASSERT_NE(seedWhere(a1001, 1, 1, [degrees] { return dANGLE == degrees; }), 0u);
        LF->graph.Cls();
        play(howtoa1001);
        const platform::DrawRecord& record = LF->graph.drawRecord();
        std::size_t last = record.size();
        for (std::size_t n = 0; n < record.size(); ++n)
            if (record[n].kind == platform::DrawKind::Line && record[n].color == 16711680) last = n;
        ASSERT_LT(last, record.size());
        const platform::DrawOp& side = record[last];
        EXPECT_NEAR(std::atan2(side.y2 - side.y, side.x2 - side.x), std::atan2(std::sin(degrees * 3.1415927 / 180),
                                                                               std::cos(degrees * 3.1415927 / 180)), 1e-6);
        EXPECT_EQ(testing::firstCoverOfLine(record, last, 6, 1.5), record.size());
    }
}

TEST_F(AnglesTest, WorkedConversions)
{
    ASSERT_NE(seedWhere(a1001, 2, 2, [] { return dANGLE == 45; }), 0u);
    play(howtoa1001);
    EXPECT_TRUE(spelled("=.7854=.8")) << solutionRuns();
    EXPECT_EQ(messages().back(), "Divide and round to nearest tenth.");
    EXPECT_EQ(messages()[messages().size() - 3], "Cancel.");

    ASSERT_NE(seedWhere(a1001, 4, 2, [] { return PROBLEM == "45.25" + kDeg; }, 20000), 0u);
    play(howtoa1001);
    EXPECT_EQ(messages().back(), "Write the answer in proper form.");
    ASSERT_NE(seedWhere(a1001, 4, 2, [] { return PROBLEM == "45.37" + kDeg; }, 20000), 0u);
    play(howtoa1001);
    EXPECT_EQ(messages().back(), "Round to the nearest minute. Write the answer in proper form.");

    ASSERT_NE(seedWhere(a1001, 6, 1, [] { return dANGLE == 35; }), 0u);
    play(howtoa1001);
    EXPECT_TRUE(hasRow(" 35+ ? = 90*") || spelled("35+ ? = 90")) << solutionRuns();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Complementary angles sum to 90 degress.",
                                                    "Subtract the angle from 90*."}));
}

// Levels 2 and 3 write the given angle again below the unit fractions, the first factor of a
// product whose other factor, a dot and a unit fraction, the solution prints beside it: each
// product stands on one row, the fraction's numerator level with the angle and the dot between
// them inside the row, and no bar runs between the factors or through the row (the bar that goes
// under a statement is left out there). No line stands on another.
TEST_F(AnglesTest, EachProductOfTheAngleAndAUnitFractionStandsOnOneRow)
{
    const double boxWidth = LF->pbox.ScaleWidth();
    for (const std::int32_t lvl : {2, 3}) {
        for (std::int32_t type = 1; type <= 7; ++type) {
            for (std::uint64_t seed = 1; seed <= 2; ++seed) {
                build(a1001, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << PROBLEM);
                testing::ProblemBoxLines lines;
                play(howtoa1001);
                EXPECT_EQ(testing::inkOverInk(lines, statementRuns), "");
                EXPECT_EQ(drawnOutsideTheBox(), "");
                // The steps that write a product: with the unit fraction, then with pi's value.
                ASSERT_GE(steps.size(), 4u);
                const platform::DrawRecord& record = LF->pbox.drawRecord();
                for (const std::size_t step : {2u, 3u}) {
                    SCOPED_TRACE(steps[step].text);
                    std::vector<platform::DrawOp> texts;
                    for (std::size_t n = steps[step - 1].boxRuns; n < steps[step].boxRuns; ++n) {
                        const platform::DrawOp& op = record[n];
                        if (op.kind == platform::DrawKind::FilledBox && op.x2 - op.x > boxWidth / 2)
                            ADD_FAILURE() << "a bar across the box at " << op.y;
                        if (op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos)
                            texts.push_back(op);
                    }
                    const auto dot = std::find_if(texts.begin(), texts.end(),
                                                  [](const platform::DrawOp& op) { return op.text == "\xB7"; });
                    ASSERT_TRUE(dot != texts.begin() && dot != texts.end()) << solutionRuns();
                    const double row = texts.front().y;
                    const double rowEnd = row + PBOXTH;
                    EXPECT_GT(dot->y, row);
                    EXPECT_LT(dot->y + dot->height / 2, rowEnd);
                    // The fraction: its numerator on the angle's row, its denominator the row under.
                    double numerator = 1e9;
                    for (auto op = dot + 1; op != texts.end(); ++op) {
                        EXPECT_GT(op->x, dot->x);
                        numerator = std::min(numerator, op->y);
                    }
                    EXPECT_EQ(numerator, row);
                }
            }
        }
    }
}

TEST_F(AnglesTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a1001, howtoa1001, {3, 7, 7, 7, 7, 2}, solutionSeeds(15));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(AnglesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 1, 1, "1.6", "right"},
        {2, 1, 1, "1.60", "right"},
        {2, 1, 1, "1.5", "wrong"},
        {2, 3, 1, "3.1", "right"},
        // The answer is in radians: a degree mark makes another angle.
        {2, 1, 1, "1.6{deg}", "wrong"},
        {2, 3, 1, "3.1{deg}", "wrong"},
        {3, 1, 1, "91.7{deg}", "right"},
        {3, 1, 1, "91.7", "right"},  // the degree mark may be left out
        {3, 1, 1, "91.6{deg}", "wrong"},
        // The degree sign of a keyboard is the degree mark.
        {3, 1, 1, "91.7\xB0", "right"},
        {6, 0, 5, "138\xB0", "right"},
        {6, 0, 5, "138{deg}", "right"},
        {6, 0, 5, "139\xB0", "wrong"},
        {4, 1, 1, "90{deg}45'", "right"},
        {4, 1, 1, "90.75{deg}", "wrong"},  // degrees and minutes are asked
        {4, 1, 1, "90{deg}75'", "wrong"},
    };
    testing::expectNotationVerdicts(a1001, cases);
}

}  // namespace
}  // namespace vovevez
