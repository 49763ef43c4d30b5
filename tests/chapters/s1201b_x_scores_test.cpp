#include <algorithm>
#include <functional>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/ch12/ch12.h"
#include "chapters/ch12/conversion_steps.h"
#include "chapters/ch12/normal_curve.h"
#include "solution_support.h"
#include "solution_transcript.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "support/ink_over_ink.h"
#include "support/sweep_check.h"
#include "support/temporary_folder.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using testing::GeneratorTest;
using testing::SolutionTest;

using XScores = GeneratorTest;
using XScoreSolutions = SolutionTest;

// Plain arithmetic, independent of the tutor: hundredths and four places half away from zero,
// and the four-place central area of z from erf.
double roundTo(double x, double unit)
{
    const double k = std::floor(std::fabs(x) / unit + .5 + 1e-9);
    return std::copysign(k * unit, x);
}
double hundredth(double z) { return roundTo(z, .01); }
double fourPlaces(double x) { return roundTo(x, .0001); }
double area(double z) { return fourPlaces(std::erf(std::fabs(z) / std::sqrt(2.0)) / 2); }
// The two-place z of the x-value x.
double zOf(double x) { return hundredth((x - MU) / SIGMA); }
// The table z (0.00 .. 3.10) whose area is `central` exactly; -1 when there is none.
double tableZ(double central)
{
    for (int k = 0; k <= 310; ++k)
        if (std::fabs(area(k / 100.0) - central) < 1e-9) return k / 100.0;
    return -1;
}

TEST_F(XScores, MeanAndDeviationLeaveThreeDeviationsAboveTen)
{
    forEveryProblem(a1201b, 6, 1, 60, [](int lvl, int) {
        EXPECT_EQ(TOPlevel, 6);
        EXPECT_GE(MU, 50);
        EXPECT_LE(MU, 99);
        EXPECT_GE(SIGMA, 5);
        EXPECT_LE(SIGMA, 24);
        EXPECT_GE(MU - 3 * SIGMA, 10);
        if (lvl >= 2 && lvl <= 5) {
            EXPECT_NE(PROBLEM.find("`````;m=" + platform::CStr(MU) + "`;s=" + platform::CStr(SIGMA)), std::string::npos);
        }
    });
}

// Level 1: the translated condition is the phrase's inequality with the problem's numbers.
TEST_F(XScores, TranslationsWriteThePhrasesInequality)
{
    const char* heads[] = {"", "x<", "x<", "x\xA3", "x<", "x\xB3", "x\xB3", "x>", "x\xA3", "x>"};
    forEveryProblem(a1201b, 1, 12, 20, [&](int, int type) {
        EXPECT_TRUE(ShowNormal.empty());
        EXPECT_EQ(XX1, std::round(XX1));
        EXPECT_LT(XX1, XX2);
        if (type <= 9) {
            EXPECT_EQ(ANS, std::string(heads[type]) + platform::CStr(XX2));
            EXPECT_EQ(PROBLEM, P5 + platform::CStr(XX2));
        } else {
            EXPECT_EQ(ANS, platform::CStr(XX1) + "<x<" + platform::CStr(XX2));
            EXPECT_EQ(PROBLEM, "x is between " + platform::CStr(XX1) + "`and`" + platform::CStr(XX2));
        }
        EXPECT_EQ(CPT, ANS);
    });
}

// Levels 2 to 4: each x comes back whole from its two-place z, and the area answer is the area
// of the type's region computed here from the problem's x-values.
TEST_F(XScores, AreaAnswersAreTheAreasOfTheirRegions)
{
    // Each level over its own types (level 1 has fewer).
    const auto everyAreaProblem = [](const std::function<void(int, int)>& check) {
        for (int lvl = 2; lvl <= 4; ++lvl)
            for (int type = 1; type <= 15; ++type)
                for (std::uint64_t seed = 1; seed <= 25; ++seed) {
                    build(a1201b, lvl, type, seed);
                    SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed
                                                      << ": " << PROBLEM << " = " << ANS);
                    check(lvl, type);
                }
    };
    everyAreaProblem([](int, int type) {
        const double z1 = zOf(XX1), z2 = zOf(XX2);
        const double a1 = area(z1), a2 = area(z2);
        // The x-values that were not moved across the mean come back from their z.
        if (type != 11 && type != 13) { EXPECT_EQ(std::floor(z1 * SIGMA + MU + 1e-9), XX1); }
        if (type != 10) { EXPECT_EQ(std::floor(z2 * SIGMA + MU + 1e-9), XX2); }
        double expected = 0;
        switch (type) {
        case 1: case 2: expected = .5; EXPECT_EQ(XX1, MU); break;
        case 3: expected = a1; EXPECT_LT(XX1, MU); break;
        case 4: expected = a2; EXPECT_GT(XX2, MU); break;
        case 5: case 15: expected = .5 + a2; break;
        case 6: case 14: expected = .5 + a1; break;
        case 7: expected = .5 - a2; break;
        case 8: expected = .5 - a1; break;
        case 9: expected = a1 + a2; EXPECT_LT(z1 * z2, 0); break;
        case 10:
        case 11: {
            // One side of the mean, XX1 the farther, z-scores at least .5 apart.
            expected = std::fabs(a1 - a2);
            EXPECT_GT(z1 * z2, 0);
            EXPECT_GT(std::fabs(XX1 - MU), std::fabs(XX2 - MU));
            EXPECT_GE(std::fabs(z1 - z2), .5 - 1e-9);
            if (type == 10) EXPECT_LT(XX1, MU);
            else EXPECT_GT(XX1, MU);
            break;
        }
        case 12: expected = 1 - (a1 + a2); break;
        case 13: expected = (.5 + a1) + (.5 - a2); EXPECT_GT(XX2, XX1); break;
        }
        EXPECT_NEAR(platform::Val(ANS), fourPlaces(expected), 1e-9);
        EXPECT_EQ(ANS.size(), 5u);
        EXPECT_EQ(CPT, ANS);
        EXPECT_EQ(verdictOn("0" + ANS), "right");
        EXPECT_EQ(ShowNormal.size(), 10u);
        EXPECT_EQ(INSTRUCTIONS, "Write your answer as a four place decimal.");
    });
}

TEST_F(XScores, LevelThreeAndFourNameTheRegion)
{
    struct Case {
        int level, type;
        const char* prefix;
    } cases[] = {
        {3, 5, "Find P(x\xA3"}, {3, 13, "Find P(x<"}, {3, 11, "Find P("},
        {4, 12, "Find the area for x is less than "}, {4, 2, "Find the area to the right of x="},
    };
    for (const Case& c : cases) {
        build(a1201b, c.level, c.type, 3);
        SCOPED_TRACE(PROBLEM);
        EXPECT_EQ(PROBLEM.rfind(c.prefix, 0), 0u);
        EXPECT_EQ(ShowNormal, "oooooooooo");
    }
    build(a1201b, 3, 11, 3);
    EXPECT_NE(PROBLEM.find("P(" + platform::CStr(XX2) + "<x<" + platform::CStr(XX1) + ") "), std::string::npos);
    build(a1201b, 3, 13, 3);
    EXPECT_NE(PROBLEM.find(")R or DP(x>" + platform::CStr(XX2)), std::string::npos);
}

// Level 5: the answer is the nearest whole to the mean plus the table z of the sketched area
// times the deviation.
TEST_F(XScores, CutoffScoresComeFromTheTableZ)
{
    for (int type = 1; type <= 7; ++type)
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        build(a1201b, 5, type, seed);
        SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << ANS);
        EXPECT_EQ(INSTRUCTIONS, "Express your answer to the nearest whole.");
        if (type == 7) {
            const double z = tableZ(fourPlaces(platform::Val(P9) / 2));
            ASSERT_GE(z, 0);
            const double low = std::round(MU - z * SIGMA), high = std::round(MU + z * SIGMA);
            EXPECT_EQ(ANS, platform::CStr(low) + "," + platform::CStr(high));
            EXPECT_EQ(verdictOn(platform::CStr(low) + "," + platform::CStr(high)), "right");
            EXPECT_EQ(verdictOn(platform::CStr(high) + "," + platform::CStr(low)), "right");
            EXPECT_EQ(verdictOn(platform::CStr(low) + "," + platform::CStr(high + 1)), "wrong");
            EXPECT_TRUE(CPTval.empty());
            continue;
        }
        // The central area the sketch gives, and the side of its cut-off.
        double central = 0;
        bool above = true;
        switch (type) {
        case 1: central = platform::Val(P8); break;
        case 2: central = platform::Val(P6); above = false; break;
        case 3: central = .5 - platform::Val(P9); break;
        case 4: central = .5 - platform::Val(P9); above = false; break;
        case 5: central = platform::Val(P9) - .5; break;
        case 6: central = platform::Val(P9) - .5; above = false; break;
        }
        const double z = tableZ(fourPlaces(central));
        ASSERT_GE(z, 0) << central;
        EXPECT_EQ(platform::Val(ANS), std::round(MU + (above ? z : -z) * SIGMA));
        EXPECT_EQ(CPTval, "yes");
        EXPECT_EQ(verdictOn(ANS), "right");
        }
}

// Level 6: a cut-off z-score for a percentage, asked for and answered as a z.
TEST_F(XScores, PercentCutoffsAskForTheNearestTableZ)
{
    for (int type = 1; type <= 15; ++type)
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        build(a1201b, 6, type, seed);
        SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
        const int group = (type - 1) % 5;
        const double percent = platform::Val(P9);
        EXPECT_EQ(PROBLEM.rfind("Find the missing cutoff z-score ", 0), 0u);
        EXPECT_EQ(INSTRUCTIONS, "Express your answer to the nearest hundredth.");
        if (type <= 5) EXPECT_NE(ShowNormal.find('q'), std::string::npos);
        else EXPECT_EQ(ShowNormal, "yes");
        if (group <= 1) {
            EXPECT_LE(percent, 30);
            EXPECT_NE(percent, 25);
        } else if (group <= 3) {
            EXPECT_GE(percent, 60);
        } else {
            EXPECT_GE(percent, 40);
            EXPECT_LE(percent, 80);
        }
        const double central = group <= 1 ? .5 - percent / 100 : group <= 3 ? percent / 100 - .5 : percent / 200;
        // The nearest table z, computed here.
        double best = 0, bestGap = 1;
        for (int k = 0; k <= 310; ++k) {
            const double gap = std::fabs(area(k / 100.0) - fourPlaces(central));
            if (gap < bestGap - 1e-9) {
                bestGap = gap;
                best = k / 100.0;
            }
        }
        if (group <= 3) { EXPECT_GT(bestGap, 1e-9) << "an exact table area"; }
        const bool negative = group == 1 || group == 2;
        if (group == 4) {
            EXPECT_EQ(verdictOn(platform::CStr(-best) + "," + platform::CStr(best)), "right");
        } else {
            EXPECT_NEAR(platform::Val(ANS), negative ? -best : best, 1e-9);
            EXPECT_EQ(verdictOn(ANS), "right");
        }
        }
}

TEST_F(XScores, HalfwayPercentagesAcceptBothTableZ)
{
    // 12 % leaves the central area .3800 half-way between the areas of 1.17 and 1.18.
    struct Case {
        int type;
        const char* lower;
        const char* upper;
        const char* beyond;
    } cases[] = {{1, "1.17", "1.18", "1.19"}, {2, "-1.17", "-1.18", "-1.19"}};
    for (const Case& c : cases) {
        const std::uint64_t seed = seedWhere(a1201b, 6, c.type, [] { return P9 == "12%"; });
        ASSERT_NE(seed, 0u);
        build(a1201b, 6, c.type, seed);
        EXPECT_EQ(verdictOn(c.lower), "right");
        EXPECT_EQ(verdictOn(c.upper), "right");
        EXPECT_EQ(verdictOn(c.beyond), "wrong");
    }
    // 76 % in the middle: half of it is .3800 again, and both pairs are right.
    const std::uint64_t seed = seedWhere(a1201b, 6, 5, [] { return P9 == "76%"; });
    ASSERT_NE(seed, 0u);
    build(a1201b, 6, 5, seed);
    for (const char* typed : {"-1.17,1.17", "-1.18,1.18"}) EXPECT_EQ(verdictOn(typed), "right") << typed;
    EXPECT_EQ(verdictOn("-1.17,1.18"), "wrong");
}

TEST_F(XScores, CentralPairIsRightWithOrWithoutLeadingZeros)
{
    const std::uint64_t seed = seedWhere(a1201b, 6, 10, [] { return platform::Val(Q) < 1; });
    ASSERT_NE(seed, 0u);
    build(a1201b, 6, 10, seed);
    const std::string with = ANS;  // -0.84,0.84
    std::string without = with;
    for (std::size_t at; (at = without.find("0.")) != std::string::npos;) without.erase(at, 1);
    EXPECT_EQ(with.substr(0, 3), "-0.");
    EXPECT_EQ(verdictOn(with), "right") << with;
    EXPECT_EQ(verdictOn(without), "right") << without;
}

// A level above the lesson's six builds nothing; the lesson cycle holds the level first.
TEST_F(XScores, ALevelAboveSixIsHeldBeforeTheProblemIsBuilt)
{
    build(a1201b, 7, 0, 1);
    EXPECT_EQ(TOPlevel, 6);
    EXPECT_TRUE(PROBLEM.empty());
    EXPECT_TRUE(CPT.empty());
    CHAPter = 12;
    SECT = 1;
    lessonX = 2;
    level = 7;
    clearProblemRecord();
    GETlesson();
    EXPECT_EQ(level, 6);
    EXPECT_FALSE(PROBLEM.empty());
    EXPECT_FALSE(CPT.empty());
}


// The conversion rows in the problem box, from the statement's row on.
std::vector<std::string> conversionRows(void (*conversion)(), const char* value)
{
    MU = 100;
    SIGMA = 15;
    LF->pbox.Cls();
    pbX = 100;
    pbY = 100;
    CENTER = "";
    v = value;
    conversion();
    return SolutionTest::boxRows();
}

TEST_F(XScoreSolutions, ConversionsPrintTheirRowsAndLeaveTheResultInQ)
{
    struct Case {
        void (*conversion)();
        const char* value;
        std::vector<std::string> lastRows;
        std::size_t rows;
        const char* result;
    } cases[] = {
        {XtoZ, "130", {"z=2"}, 5, "2"},
        {XtoZ, "110", {"z=.6667", "z=.67"}, 6, ".6667"},
        {XtoZ, "100", {"z=0"}, 5, "0"},
        {ZtoX, "2", {"x=130"}, 5, "130"},
        {ZtoX, "1.645", {"x=124.675", "x=124.68"}, 6, "124.68"},
        {ZtoX, "1.5", {"x=122.5"}, 5, "122.5"},
        {ZtoX, "-1.28", {"x=80.8"}, 5, "80.8"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows = conversionRows(c.conversion, c.value);
        SCOPED_TRACE(c.value);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[0], c.conversion == XtoZ ? "Change x to z" : "Change z to x");
        EXPECT_NE(rows[2].find(c.value), std::string::npos) << rows[2];
        EXPECT_EQ(std::vector<std::string>(rows.end() - c.lastRows.size(), rows.end()), c.lastRows);
        EXPECT_EQ(Q, c.result);
    }
}

// The y of the first row the solution draws, and whether some row holds `text` twice (the second
// conversion printed beside the first).
double firstSolutionRow(const SolutionTest& test)
{
    const auto& record = LF->pbox.drawRecord();
    for (std::size_t n = test.statementRuns; n < record.size(); ++n)
        if (record[n].kind == platform::DrawKind::Text && record[n].text.find_first_not_of(' ') != std::string::npos)
            return record[n].y;
    return -1;
}
bool twiceInOneRow(const std::string& text)
{
    for (const std::string& row : SolutionTest::boxRows()) {
        const std::size_t first = row.find(text);
        if (first != std::string::npos && row.find(text, first + 1) != std::string::npos) return true;
    }
    return false;
}

TEST_F(XScoreSolutions, TwoConversionsStandSideBySide)
{
    build(a1201b, 2, 3, 5);
    play(howtoa1201b);
    const double usual = firstSolutionRow(*this);
    for (int type = 9; type <= 13; ++type) {
        build(a1201b, 2, type, 5);
        play(howtoa1201b);
        SCOPED_TRACE(::testing::Message() << "type " << type << ": " << PROBLEM);
        EXPECT_TRUE(twiceInOneRow("Change x to z"));
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        if (type >= 12) EXPECT_LT(firstSolutionRow(*this), usual);
        else EXPECT_EQ(firstSolutionRow(*this), usual);
    }
}

// Type 9 prints XX2's conversion beside XX1's, in the column at 3/16 of the box, where XX1's
// rows at their full size can reach into it (a z without decimals leaves the script unsqueezed):
// XX2's rows then start in the next column clear of them, side by side with XX1's, nothing drawn
// over anything and the script inside the box.
TEST_F(XScoreSolutions, TheSecondConversionStandsClearOfTheFirst)
{
    for (std::int32_t lvl = 2; lvl <= 3; ++lvl) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a1201b, lvl, 9, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << ": " << PROBLEM);
            testing::ProblemBoxLines lines;
            play(howtoa1201b);
            EXPECT_TRUE(twiceInOneRow("Change x to z"));
            EXPECT_EQ(testing::inkOverInk(lines, statementRuns), "");
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
    }
}

// Where the texts of the problem box's record entries [from, to) stand, in twips.
struct TextSpan {
    double left = 1e9, right = -1e9;
};
TextSpan textsBetween(std::size_t from, std::size_t to)
{
    TextSpan span;
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    for (std::size_t n = from; n < to && n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
        span.left = std::min(span.left, op.x);
        span.right = std::max(span.right, op.x + op.width);
    }
    return span;
}

// Type 9 of part 2 (levels 2 and 3) and of part 3 (level 2): the two conversions read as two
// columns, not one row ("Change x to z Change x to z"): the second starts two characters (20
// pixels) or more right of the end of the first, where they once stood from 0 to 9 pixels apart,
// and ends inside the box, left of the sketch.
TEST_F(XScoreSolutions, TheTwoConversionsStandTwoCharactersApart)
{
    const struct {
        void (*generator)();
        void (*solution)();
        std::int32_t level;
    } scripts[] = {{a1201b, howtoa1201b, 2}, {a1201b, howtoa1201b, 3}, {a1201c, howtoa1201c, 2}};
    constexpr double room = 20 * 15;
    for (const auto& script : scripts)
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            build(script.generator, script.level, 9, seed);
            SCOPED_TRACE(::testing::Message() << (script.generator == a1201b ? "part 2" : "part 3") << " level "
                                              << script.level << " seed " << seed << ": " << PROBLEM);
            play(script.solution);
            // The steps that name the central areas end the two conversions.
            std::vector<std::size_t> ends;
            for (std::size_t n = 1; n < steps.size(); ++n)
                if (steps[n].text.rfind("The central area for z=", 0) == 0) ends.push_back(n);
            ASSERT_EQ(ends.size(), 2u);
            const TextSpan first = textsBetween(steps[ends[0] - 1].boxRuns, steps[ends[0]].boxRuns);
            const TextSpan second = textsBetween(steps[ends[0]].boxRuns, steps[ends[1]].boxRuns);
            EXPECT_GE(second.left - first.right, room);
            EXPECT_LE(second.right, LF->pbox.ScaleWidth());
            if (LF->Normalpic.isVisible())
                EXPECT_LE(second.right, LF->Normalpic.formLeft() - LF->pbox.formLeft());
            EXPECT_TRUE(twiceInOneRow("Change x to z"));
        }
}

// Problems of type 9 whose second conversion once went down row by row past the bottom of the box
// pass the sweep's checks; part 3's level 2 plays the same script.
class XScoreSweepCheck : public testing::TemporaryFolderTest {};

TEST_F(XScoreSweepCheck, TwoConversionsThatOnceRanPastTheBottomPassIt)
{
    const struct {
        int part;
        std::int32_t level;
        std::uint64_t seed;
    } problems[] = {{2, 2, 12}, {2, 2, 74}, {2, 3, 12}, {2, 3, 74}, {3, 2, 12}, {3, 2, 74}};
    for (const auto& p : problems) {
        SCOPED_TRACE(::testing::Message() << "gen 12 " << p.part << " " << p.level << " " << p.seed << " --type 9");
        EXPECT_EQ(testing::sweepFailureOf(12, p.part, p.level, 9, p.seed), "");
    }
}

TEST_F(XScoreSolutions, AreaSolutionsEndOnTheAnswer)
{
    for (int lvl = 2; lvl <= 4; ++lvl)
        for (int type = 1; type <= 15; ++type) {
            build(a1201b, lvl, type, 11);
            play(howtoa1201b);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << PROBLEM);
            const std::vector<std::string> rows = boxRows();
            bool shown = false;
            for (const std::string& row : rows)
                if (row.size() >= ANS.size() && row.compare(row.size() - ANS.size(), ANS.size(), ANS) == 0) shown = true;
            EXPECT_TRUE(shown) << ANS;
            EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        }
}

// Every level and type played to the end with nothing drawn outside the problem box.
TEST_F(XScoreSolutions, EveryLevelAndTypePlaysToTheEnd)
{
    sweep(a1201b, howtoa1201b, {12, 15, 15, 15, 7, 15}, solutionSeeds(3));
}

// A script whose rows fit below the statement prints them as they stand: conversion rows at the
// statement's height, probability rows half as high again. One that would run past the bottom
// is squeezed as a whole (the same proportions, smaller) and drops its blank rows: the tail-end's
// check follows its answer row directly.
TEST_F(XScoreSolutions, RowsAreSqueezedOnlyWhenTheyWouldNotFit)
{
    struct Case {
        int level, type;
        std::uint64_t seed;
        bool squeezed;
    } cases[] = {{2, 1, 5, false}, {2, 3, 5, false}, {4, 7, 1, true}, {2, 8, 1, true}, {4, 13, 1, true}};
    for (const Case& c : cases) {
        build(a1201b, c.level, c.type, c.seed);
        play(howtoa1201b);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << ": " << PROBLEM);
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        const double normal = record.front().height;
        const double conversion = runOf("Change x to z").height;
        std::vector<platform::DrawOp> rows;
        for (std::size_t n = statementRuns; n < record.size(); ++n)
            if (record[n].kind == platform::DrawKind::Text && record[n].text.find_first_not_of(' ') != std::string::npos &&
                (rows.empty() || rows.back().y != record[n].y))
                rows.push_back(record[n]);
        ASSERT_GE(rows.size(), 2u);
        const platform::DrawOp& last = rows.back();
        if (c.squeezed) EXPECT_LT(conversion, normal);
        else EXPECT_EQ(conversion, normal);
        EXPECT_NEAR(rows.front().height, 1.5 * conversion, 2);
        if (c.type == 7 || c.type == 8) {
            // Tail-ends never fit as they stand. The last row is the check (".4898+.0102= .5000"), below the answer row.
            const platform::DrawOp& answer = rows[rows.size() - 2];
            const double gap = last.y - (answer.y + answer.height);
            EXPECT_EQ(last.text, ".");
            EXPECT_LT(gap, answer.height / 2);
        }
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(XScoreSolutions, CentralPairEndsWithBothXScores)
{
    build(a1201b, 5, 7, 4);
    LF->Normalpic.setVisible(true);
    play(howtoa1201b);
    const std::vector<std::string> said = messages();
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said.back(), "Separate the 2 x-scores with a comma.");
    EXPECT_NE(std::find(said.begin(), said.end(), "The cutoff score on the right is x=" + platform::CStr(XX2)), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "The cutoff score on the left is x=" + platform::CStr(XX1)), said.end());
    EXPECT_EQ(boxRows().back(), "x=" + ANS);
    EXPECT_TRUE(twiceInOneRow("Change z to x"));
    // The grid stays under the sketch, clear of the second conversion's column.
    EXPECT_EQ(LF->pixgrid.left(), LF->Normalpic.left());
    EXPECT_EQ(LF->pixgrid.top(), LF->Normalpic.top() + LF->Normalpic.height());
}

TEST_F(XScoreSolutions, CutoffScoresCloseWithTheirSideOfTheMean)
{
    struct Case {
        int type;
        const char* note;
    } cases[] = {{1, "MORE"}, {2, "LESS"}, {3, "MORE"}, {4, "LESS"}, {5, "MORE"}, {6, "LESS"}};
    for (const Case& c : cases) {
        build(a1201b, 5, c.type, 6);
        play(howtoa1201b);
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ": " << ANS);
        const std::vector<std::string> said = messages();
        ASSERT_GE(said.size(), 2u);
        EXPECT_EQ(said[0], "The mean is " + platform::CStr(MU) + " and goes over z=0");
        EXPECT_EQ(said[said.size() - 2], "The cutoff score is x=" + ANS);
        EXPECT_NE(said.back().find(std::string(" is ") + c.note + " than the mean "), std::string::npos);
        EXPECT_TRUE(LF->pixgrid.isVisible());
    }
}

TEST_F(XScoreSolutions, HalfwayPercentageShowsTheEqualDistanceStep)
{
    const std::uint64_t seed = seedWhere(a1201b, 6, 1, [] { return P9 == "12%"; });
    ASSERT_NE(seed, 0u);
    build(a1201b, 6, 1, seed);
    play(howtoa1201b);
    const std::vector<std::string> said = messages();
    EXPECT_NE(std::find(said.begin(), said.end(),
                        "The two areas are the same distance away from the central area. We can choose EITHER z-score. "
                        "We'll take the first."),
              said.end());
    EXPECT_EQ(said.back(), "The answer is z=" + ANS);
}

TEST_F(XScoreSolutions, ShotsOfFinishedSolutions)
{
    struct Case {
        int level, type;
        std::uint64_t seed;
        const char* name;
    } cases[] = {{2, 9, 5, "s1201b_level2"},
                 {5, 7, 4, "s1201b_level5"},
                 {6, 11, 3, "s1201b_level6"},
                 {4, 13, 1, "s1201b_level4_type13"},
                 {2, 3, 5, "s1201b_level2_type3"}};
    std::filesystem::create_directories("/tmp/shots");
    for (const Case& c : cases) {
        buildFresh(a1201b, c.level, c.type, c.seed);
        // The sketch as the lesson window draws it with the problem, on a cleared picture.
        LF->Normalpic.Cls();
        LF->pixgrid.setVisible(false);
        drawNORMAL();
        sketchNORMAL();
        play(howtoa1201b);
        saveShots(c.name);
        saveWindowShot(c.name);
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + c.name + "_window.png"));
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(XScores, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "86>x", "right"},
        {1, 1, 1, "x{le}86", "wrong"},  // at most for less than
        {1, 3, 1, "86{ge}x", "right"},
        {1, 5, 1, "x>86", "wrong"},     // more than for at least
        {1, 10, 1, "86>x>56", "right"},
        {1, 10, 1, "86<x<56", "wrong"},  // the ends swapped
        {2, 3, 1, "0.4332", "right"},
        {2, 3, 1, ".43320", "wrong"},   // five places where a four place decimal is asked
        {2, 3, 1, ".5668", "wrong"},    // the rest of the curve
        {2, 3, 1, ".433", "wrong"},     // three places
        {5, 1, 1, "117.0", "right"},
        {5, 7, 1, "117,39", "right"},
        {5, 7, 1, "39", "wrong"},       // one cut-off of the two
        {6, 1, 1, "0.61", "right"},
        {6, 1, 1, "-.61", "wrong"},     // sign slip
        {6, 5, 1, "-.95,+.95", "right"},
        {6, 5, 1, "{pm}0.95", "right"},
        {6, 5, 1, ".95", "wrong"},      // the lower cut-off left out
    };
    testing::expectNotationVerdicts(a1201b, cases);
}

// A four place decimal keeps its four places; the middle region's two cut-offs may come in
// either order.
TEST_F(XScores, FourPlacesAndTheMiddleRegionsCutOffs)
{
    const testing::TypedCase cases[] = {
        {2, 1, 1, ".5000", "right"},
        {2, 1, 1, ".5", "wrong"},
        {6, 5, 1, "0.95,-0.95", "right"},
        {6, 5, 1, "-0.95,0.95", "right"},
        {6, 5, 1, "0.95,0.95", "wrong"},
        {6, 10, 1, ".95,-.95", "right"},
    };
    testing::expectNotationVerdicts(a1201b, cases);
}

}  // namespace
}  // namespace vovevez
