// Chapter 12 part 3: the normal-curve applications. Generator answers recomputed here with plain
// arithmetic (areas from erf), the stories and their ranges, the cut-off answers and the judge's
// pairs; worked solutions on chosen problems, every level and type played to the end, and
// screenshots of levels 3, 7 and 8.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/ch12/ch12.h"
#include "chapters/ch12/normal_curve.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using WordProblems = testing::GeneratorTest;

// Plain arithmetic, independent of the tutor.
double roundTo(double x, double unit)
{
    const double k = std::floor(std::fabs(x) / unit + .5 + 1e-9);
    return std::copysign(k * unit, x);
}
double hundredth(double z) { return roundTo(z, .01); }
double area(double z) { return roundTo(std::erf(std::fabs(z) / std::sqrt(2.0)) / 2, .0001); }
double zOf(double x) { return hundredth((x - MU) / SIGMA); }
// The area left of the two-place z.
double leftOf(double z) { return z >= 0 ? .5 + area(z) : .5 - area(z); }
double between(double a, double b) { return std::fabs(leftOf(b) - leftOf(a)); }
double value(const std::string& text) { return platform::Val(text); }

// The draws of a level-3 problem of story 3 with mean 45, deviation 5 and x-values 38 and 52:
// the story, the first mean and deviation, both z draws (1.400), the story's mean and deviation.
void queueStoryThree()
{
    const double z = (1400 - 500 + .5) / 3500;
    platform::queueRnd({.5, .5, .5, z, z, .55, .45});
}

TEST_F(WordProblems, StoryThreeWithMeanFortyFiveAndDeviationFive)
{
    struct Case {
        int type;
        const char* ending;
        const char* answer;
    } cases[] = {{6, "R below D38 ?", ".0808"},
                 {8, "R at least D38 ?", ".9192"},
                 {13, "R betweenD 38 and 52 ?", ".8384"},
                 {1, "R betweenD 45 and 52 ?", ".4192"},
                 {2, "R betweenD 45 and 38 ?", ".4192"},
                 {3, "R less than D52 ?", ".9192"},
                 {9, "R above D52 ?", ".0808"}};
    for (const Case& c : cases) {
        queueStoryThree();
        buildFresh(a1201c, 3, c.type, 1);
        SCOPED_TRACE(PROBLEM);
        ASSERT_EQ(AMT1, 3);
        ASSERT_EQ(MU, 45);
        ASSERT_EQ(SIGMA, 5);
        EXPECT_EQ(XX1, 38);
        EXPECT_EQ(XX2, 52);
        EXPECT_EQ(PROBLEM, "The average age of employees is 45 and the standard deviation is 5. What percent of employees are " +
                               std::string(c.ending));
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, ANS);
        EXPECT_EQ(Color, "yes");
        EXPECT_EQ(ShowNormal, "oooooooooo");
    }
    // The one-sided hand-over: the named x's z, its two-place value, its table area, plain words.
    queueStoryThree();
    buildFresh(a1201c, 3, 6, 1);
    EXPECT_EQ(XX0, 38);
    EXPECT_DOUBLE_EQ(n9, -1.4);
    EXPECT_DOUBLE_EQ(n8, -1.4);
    EXPECT_EQ(P0, ".4192");
    EXPECT_EQ(P5, "below");
    // Between: the lower z with its texts and area, then the upper.
    queueStoryThree();
    buildFresh(a1201c, 3, 13, 1);
    EXPECT_DOUBLE_EQ(n6, -1.4);
    EXPECT_DOUBLE_EQ(n8, 1.4);
    EXPECT_EQ(P7, "-1.40");
    EXPECT_EQ(P9, "1.40");
    EXPECT_DOUBLE_EQ(Area1 + Area2, .8384);
}

// Level 3 over every type: the stories come in turn, each mean and deviation in its story's range,
// and the answer is the area of the asked region computed here.
TEST_F(WordProblems, StoriesInTurnAndAnswersAreTheirAreas)
{
    const double lowest[] = {0, 120, 60, 40, 200, 400}, widths[] = {0, 20, 20, 10, 10, 20};
    resetSharedState();
    setNotationConstants();
    std::set<int> round;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const int type = static_cast<int>(seed % 15) + 1;
        build(a1201c, 3, type, seed);
        SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM << " = " << ANS);
        ASSERT_TRUE(AMT1 >= 1 && AMT1 <= 5);
        EXPECT_TRUE(round.insert(AMT1).second) << "story " << AMT1 << " twice in one round";
        if (round.size() == 5) round.clear();
        EXPECT_GE(MU, lowest[AMT1]);
        EXPECT_LT(MU, lowest[AMT1] + widths[AMT1]);
        EXPECT_GE(SIGMA, 1);
        EXPECT_LE(SIGMA, widths[AMT1]);
        EXPECT_GE(MU - 3 * SIGMA, 10);
        const double z1 = zOf(XX1), z2 = zOf(XX2);
        double expected = 0;
        if (type == 1) expected = area(z2);
        else if (type == 2) expected = area(z1);
        else if (type <= 7) expected = leftOf(zOf(XX0));
        else if (type <= 12) expected = 1 - leftOf(zOf(XX0));
        else {
            expected = between(z1, z2);
            EXPECT_GE(std::fabs(z1 - z2), 1 - 1e-9);
            if (type == 14) {
                EXPECT_TRUE(XX1 > MU && XX2 > MU);
            }
            if (type == 15) {
                EXPECT_TRUE(XX1 > XX2 && XX2 < MU && XX1 < MU);
            }
        }
        EXPECT_NEAR(value(ANS), expected, 1e-9);
        if (type >= 3 && type <= 12) {
            EXPECT_EQ(XX0, type % 2 ? XX2 : XX1);
            EXPECT_NE(PROBLEM.find("R " + P5 + " D" + platform::CStr(XX0) + " ?"), std::string::npos);
        }
    }
}

// Levels 2, 4, 5 and 6: every area answer is the area of its region computed here.
TEST_F(WordProblems, AreaAnswersAreTheAreasOfTheirRegions)
{
    const std::vector<std::string> leftPhrases = {"for x less than ", "to the left of x=", "for x at most= ", "below x=",
                                                  "for x < "};
    for (int lvl : {2, 4, 5, 6}) {
        const int types = lvl == 2 ? 13 : 8;
        for (int type = 1; type <= types; ++type)
            for (std::uint64_t seed = 1; seed <= 15; ++seed) {
                build(a1201c, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                EXPECT_EQ(TOPlevel, 8);
                EXPECT_EQ(INSTRUCTIONS, "Write your answer as a four place decimal.");
                EXPECT_EQ(CPTval, "yes");
                if (lvl == 2) {
                    // Each x-value not moved across the mean comes back whole from its two-place z.
                    if (type != 11 && type != 13) {
                        EXPECT_EQ(std::floor(zOf(XX1) * SIGMA + MU + 1e-9), XX1);
                    }
                    if (type != 10) {
                        EXPECT_EQ(std::floor(zOf(XX2) * SIGMA + MU + 1e-9), XX2);
                    }
                    const double a1 = area(zOf(XX1)), a2 = area(zOf(XX2));
                    const double expected[] = {0,   .5,      .5,          a1, a2, .5 + a2, .5 + a1, .5 - a2,
                                               .5 - a1, a1 + a2, std::fabs(a1 - a2), std::fabs(a1 - a2),
                                               1 - a1 - a2, (.5 + a1) + (.5 - a2)};
                    EXPECT_NEAR(value(ANS), expected[type], 1e-9);
                } else if (lvl == 6) {
                    EXPECT_NEAR(value(ANS), between(zOf(XX1), zOf(XX2)), 1e-9);
                    EXPECT_NE(PROBLEM.find("between x=" + platform::CStr(XX1) + " and x=" + platform::CStr(XX2)),
                              std::string::npos);
                } else {
                    bool left = false;
                    for (const std::string& phrase : leftPhrases) left = left || P5 == phrase;
                    const double below = leftOf(zOf(XX2));
                    EXPECT_NEAR(value(ANS), left ? below : 1 - below, 1e-9);
                    EXPECT_NE(PROBLEM.find(P5 + platform::CStr(XX2)), std::string::npos);
                    if (lvl == 5 && type == 5) {
                        EXPECT_EQ(ANS, ".5000");
                    }
                }
            }
    }
}

// Level 2 over many seeds of every type: the statement asks for the shaded area and gives the mean
// and the deviation, and the key follows from them and the sketch's x-values alone.
TEST_F(WordProblems, ShadedAreaStatesTheQuestionWithMeanAndDeviation)
{
    static const std::regex statement("^Find the shaded area under the Normal Curve\\.\r`````;m=(\\d+)`;s=(\\d+)$");
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    for (int type = 1; type <= 13; ++type)
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a1201c, 2, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM << " = " << ANS);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(PROBLEM, m, statement));
            const double mean = std::stod(m[1]), deviation = std::stod(m[2]);
            const auto z = [&](double x) { return hundredth((x - mean) / deviation); };
            const double a1 = area(z(XX1)), a2 = area(z(XX2));
            const double expected[] = {0,       .5,      .5,      a1,          a2,                 .5 + a2, .5 + a1,
                                       .5 - a2, .5 - a1, a1 + a2, std::fabs(a1 - a2), std::fabs(a1 - a2), 1 - a1 - a2,
                                       (.5 + a1) + (.5 - a2)};
            ASSERT_NEAR(value(CPT), expected[type], 1e-9);
        }
}

// Level 7: the cut-off x is the nearest whole to mean + z x deviation with the z of the table
// whose area the sketch shows; type 7 takes the pair in either order.
TEST_F(WordProblems, CutoffXScoresComeFromTheTableZ)
{
    for (int type = 1; type <= 7; ++type)
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            build(a1201c, 7, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << ANS);
            EXPECT_EQ(INSTRUCTIONS, "Express your answer to the nearest whole.");
            EXPECT_EQ(PROBLEM.rfind("Find the missing cutoff x-score.", 0), 0u);
            const double zUp = hundredth((XX2 - MU) / SIGMA), zDown = hundredth((XX1 - MU) / SIGMA);
            if (type == 7) {
                const double low = std::round(MU + zDown * SIGMA), high = 2 * MU - low;
                EXPECT_EQ(ANS, platform::CStr(low) + "," + platform::CStr(high));
                EXPECT_EQ(verdictOn(platform::CStr(high) + "," + platform::CStr(low)), "right");
                EXPECT_EQ(verdictOn(ANS), "right");
                EXPECT_NEAR(value(P9), 2 * area(zDown), 1e-9);
                continue;
            }
            const bool upper = type % 2 == 1;
            const double z = upper ? zUp : zDown;
            EXPECT_EQ(value(ANS), std::round(MU + z * SIGMA));
            EXPECT_EQ(verdictOn(ANS), "right");
        }
}

// Level 8 asks for the z-score of a percentage; the ties at 12 % and 76 % accept both table z.
TEST_F(WordProblems, PercentCutoffsAskForZ)
{
    for (int type = 1; type <= 15; ++type) {
        build(a1201c, 8, type, static_cast<std::uint64_t>(type));
        SCOPED_TRACE(PROBLEM);
        EXPECT_EQ(PROBLEM.rfind("Find the missing cutoff z-score ", 0), 0u);
        EXPECT_EQ(INSTRUCTIONS, "Express your answer to the nearest hundredth.");
        EXPECT_NE(Amt, 25);
    }
    for (int type : {1, 2}) {
        const std::uint64_t seed = seedWhere(a1201c, 8, type, [] { return P9 == "12%"; });
        ASSERT_NE(seed, 0u);
        build(a1201c, 8, type, seed);
        const std::string sign = type == 2 ? "-" : "";
        EXPECT_EQ(ANS, sign + "1.17");
        EXPECT_EQ(verdictOn(sign + "1.18"), "right");
        EXPECT_EQ(verdictOn(sign + "1.19"), "wrong");
    }
    const std::uint64_t seed = seedWhere(a1201c, 8, 5, [] { return P9 == "76%"; });
    ASSERT_NE(seed, 0u);
    build(a1201c, 8, 5, seed);
    EXPECT_EQ(ANS, "-1.17,1.17");
    for (const char* typed : {"-1.17,1.17", "-1.18,1.18"}) EXPECT_EQ(verdictOn(typed), "right") << typed;
    EXPECT_EQ(verdictOn("1.17,-1.17"), "wrong");
}

class WordSolutions : public testing::SolutionTest {
public:
    static void drawSketch()
    {
        LF->Normalpic.Cls();
        if (!ShowNormal.empty()) {
            drawNORMAL();
            sketchNORMAL();
        }
    }
    bool said(const std::string& text) const
    {
        for (const Step& step : steps)
            if (step.text == text) return true;
        return false;
    }
};

TEST_F(WordSolutions, MeanToXIsLookedUpInTheTable)
{
    queueStoryThree();
    buildFresh(a1201c, 3, 1, 1);
    play(howtoa1201c);
    EXPECT_TRUE(hasRow("P(45<x<52)=?"));
    EXPECT_TRUE(said("Locate x=52 and draw a vertical cutoff line"));
    EXPECT_TRUE(said("Use the table to locate the area for z=1.40 Go down the z column until you see 1.4 then move "
                     "across that row to the .00 column"));
    EXPECT_EQ(X0, 14);
    EXPECT_EQ(Y0, 0);
    const platform::DrawOp answer = runOf("P(0<z<1.4)=.4192");
    const platform::DrawOp question = runOf("P(0<z<1.4)=?");
    EXPECT_NEAR(answer.fontSize, 1.5 * question.fontSize, .01 * question.fontSize);
    EXPECT_GT(answer.x, question.x);  // in the tab1.5 column

    // Type 2 works below the mean with XX1, written first.
    queueStoryThree();
    buildFresh(a1201c, 3, 2, 1);
    play(howtoa1201c);
    EXPECT_TRUE(hasRow("P(38<x<45)=?"));
    EXPECT_TRUE(said("Locate x=38 and draw a vertical cutoff line"));
    EXPECT_TRUE(spelled("P(-1.4<z<0)=.4192"));
}

// Built right after a level-6 problem, the word problems show only their own story's numbers.
TEST_F(WordSolutions, WordProblemsHandOverTheirOwnNumbers)
{
    struct Case {
        int type;
        const char* lastRow;
    } cases[] = {{3, "P(z<1.40)=.9192"}, {8, "P(z>-1.40)=.9192"}, {13, "P(-1.40<z<1.40)=.8384"}};
    for (const Case& c : cases) {
        resetSharedState();
        setNotationConstants();
        build(a1201c, 6, 3, 7);
        play(howtoa1201c);
        queueStoryThree();
        build(a1201c, 3, c.type, 1);
        SCOPED_TRACE(PROBLEM);
        ASSERT_EQ(MU, 45);
        play(howtoa1201c);
        EXPECT_TRUE(said("First identify the mean and standard deviation."));
        EXPECT_TRUE(spelled(c.lastRow)) << c.lastRow;
        EXPECT_EQ(X0, 14);
        EXPECT_EQ(Y0, 0);
    }
}

TEST_F(WordSolutions, ShadedTwoTailsAddUpToTheAnswer)
{
    for (int type : {12, 13})
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            build(a1201c, 2, type, seed);
            SCOPED_TRACE(PROBLEM);
            play(howtoa1201c);
            const double first = value(type == 12 ? P8 : p), second = value(type == 12 ? P9 : Q);
            const double z1 = zOf(XX1), z2 = zOf(XX2);
            if (type == 12) { EXPECT_NEAR(first, .5 - area(z1), 1e-9); }
            else EXPECT_NEAR(first, .5 + area(z1), 1e-9);
            EXPECT_NEAR(second, .5 - area(z2), 1e-9);
            EXPECT_NEAR(first + second, value(ANS), 1e-9);
            EXPECT_TRUE(spelled(ANS));
        }
}

TEST_F(WordSolutions, EveryCutoffXSolutionEndsWithItsX)
{
    for (int type = 1; type <= 7; ++type)
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            build(a1201c, 7, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << ": " << ANS);
            play(howtoa1201c);
            if (type == 7) {
                EXPECT_TRUE(hasRow("x=" + ANS));
                EXPECT_EQ(steps.back().text, "Separate the 2 x-scores with a comma.");
            } else {
                EXPECT_TRUE(said("The cutoff score is x=" + ANS));
            }
        }
}

TEST_F(WordSolutions, PercentTiesTakeTheFirstZ)
{
    const std::string tie = "The two areas are the same distance away from the central area. We can choose EITHER "
                            "z-score. We'll take the first.";
    struct Case {
        int type;
        const char* percent;
        const char* last;
    } cases[] = {{1, "12%", "z=1.17"}, {5, "76%", "z=-1.17,1.17"}};
    for (const Case& c : cases) {
        const std::uint64_t seed = seedWhere(a1201c, 8, c.type, [&] { return P9 == c.percent; });
        ASSERT_NE(seed, 0u);
        build(a1201c, 8, c.type, seed);
        play(howtoa1201c);
        EXPECT_TRUE(said(tie)) << c.percent;
        EXPECT_TRUE(spelled(c.last)) << c.last;
    }
}

TEST_F(WordSolutions, EveryLevelAndTypePlaysToTheEnd)
{
    sweep(a1201c, howtoa1201c, {12, 13, 15, 8, 8, 8, 7, 15}, solutionSeeds(3));
}

TEST_F(WordSolutions, ScreenshotsOfLevelsThreeSevenAndEight)
{
    struct Shot {
        int level, type;
        std::uint64_t seed;
        const char* name;
    } shots[] = {{3, 1, 1, "word_level3_type1"}, {3, 8, 2, "word_level3_type8"}, {7, 7, 1, "word_level7_type7"},
                 {8, 5, 1, "word_level8_type5"}, {2, 7, 1, "word_level2_type7"}, {3, 2, 2, "word_level3_type2"}};
    std::filesystem::create_directories("/tmp/shots");
    for (const Shot& shot : shots) {
        buildFresh(a1201c, shot.level, shot.type, shot.seed);
        drawSketch();
        LF->ClearAllSpecialKeys();
        buttonsINVISIBLE();
        LF->SboxFrame.setVisible(false);
        LF->ANSBOXFrame.setVisible(false);
        LF->ReDo.setVisible(false);
        LF->pixgrid.setVisible(false);
        play(howtoa1201c);
        saveWindowShot(std::string(shot.name) + "_end");
        EXPECT_TRUE(std::filesystem::exists("/tmp/shots/" + std::string(shot.name) + "_end_window.png")) << shot.name;
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(WordProblems, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 5, 1, "86{le}x", "right"},
        {1, 5, 1, "x>86", "wrong"},  // more than for at least
        {1, 10, 1, "86>x>56", "right"},
        {1, 10, 1, "56{le}x{le}86", "wrong"},  // the ends included
        {3, 1, 1, "0.4772", "right"},
        {3, 1, 1, ".5228", "wrong"},   // the other side of the curve
        {3, 10, 1, ".98260", "wrong"},  // five places where a four place decimal is asked
        {3, 10, 1, ".9826", "right"},
        {3, 10, 1, ".0174", "wrong"},  // the tail for the rest of the curve
        {3, 13, 1, "0.9598", "right"},
        {3, 13, 1, ".0402", "wrong"},  // the two tails outside the values
        {4, 1, 1, ".0228", "wrong"},   // the tail for the rest of the curve
        {7, 7, 1, "117,39", "right"},
        {7, 7, 1, "117", "wrong"},     // one cut-off of the two
        {8, 5, 1, "{pm}.95", "right"},
        {8, 13, 1, "-0.41", "right"},
        {8, 13, 1, ".41", "wrong"},    // sign slip
    };
    testing::expectNotationVerdicts(a1201c, cases);
}

// The middle region's two cut-offs may come in either order.
TEST_F(WordProblems, TheMiddleRegionsCutOffsInEitherOrder)
{
    const testing::TypedCase cases[] = {
        {8, 5, 1, "0.95,-0.95", "right"},
        {8, 5, 1, "-.95,.95", "right"},
        {8, 5, 1, ".95", "wrong"},
    };
    testing::expectNotationVerdicts(a1201c, cases);
}

}  // namespace
}  // namespace vovevez
