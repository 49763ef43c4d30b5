/*
 * Runs the problem generator a1201a at levels 1 to 8 over many types and seeds and checks each
 * result against answers worked out here from the normal curve. A call to build fills shared
 * variables such as PROBLEM, ANS, CPT, altCPT and CPTval, and the checks read them until the next
 * build replaces them. Expected values come from the numbers in the problem text or from generator
 * variables such as n6, n8 and Amt, turned into areas by the helpers. The last tests turn to
 * judging, with alternative, typed and deliberately wrong answers.
 */
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chapters/ch12/ch12.h"
#include "generator_support.h"
#include "normal_reference.h"
#include "core/filter.h"
#include "lesson/answer_judge.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using testing::GeneratorTest;
using testing::integratedArea;

using ZScores = GeneratorTest;

// The four-place central area of z, from the independently integrated density.
double area(double z) { return std::round(static_cast<double>(integratedArea(std::fabs(z))) * 10000) / 10000; }
// Hundredths, halves away from zero, of a z with at most three decimals.
double hundredth(double z)
{
    // Working in whole thousandths makes a half exact. 2.385 becomes 2385, then 2390 / 10 = 239,
    // giving 2.39. Integer division drops the remainder toward zero, so a negative z needs -5
    // instead: -2385 gives -239 and -2384 gives -238.
    const long k = std::lround(z * 1000);
    return static_cast<double>(k >= 0 ? (k + 5) / 10 : (k - 5) / 10) / 100;
}
// Sums such as .5 + area carry binary noise, so both sides of an exact EXPECT_EQ must be brought
// to the same four-place double first.
double fourPlaces(double x) { return std::round(x * 10000) / 10000; }

// The numbers of a problem text, in order.
std::vector<double> numbersIn(const std::string& text)
{
    std::vector<double> out;
    // The pattern must end in a digit, so a sentence's full stop after a number is left out, while
    // .44 and -1.25 are taken whole. A hyphen directly before a digit is read as a minus sign.
    // Being static, the regex is compiled once.
    static const std::regex number("-?[0-9]*\\.?[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// The area the problem asks for, from its own text: levels 3 to 6.
double expectedArea(const std::string& problem)
{
    // The text must hold at least one number, and two at level 6, because back() and the index
    // below are unchecked. The level is read from shared state, so the problem must have been
    // built just before.
    const std::vector<double> z = numbersIn(problem);
    const double a = hundredth(z.back());
    if (level == 3) return area(a);
    if (level == 6) {
        const double b = hundredth(z[z.size() - 2]);
        // Cut-offs on the same side of the centre leave the difference of their central areas, and
        // opposite sides add up. 1 and 2 give .4772 - .3413 = .1359, while -1 and 2 give .8185. A
        // zero cut-off has area 0, so either branch gives the same result.
        return b * a > 0 ? std::fabs(area(a) - area(b)) : area(a) + area(b);
    }
    // Wording that matches none of these is taken as a region to the right.
    const bool left = problem.find("less") != std::string::npos || problem.find("left") != std::string::npos ||
                      problem.find("at most") != std::string::npos || problem.find("below") != std::string::npos ||
                      problem.find("<") != std::string::npos;
    // A region holding the centre is a whole half plus the central area, otherwise it is what
    // remains of one half. For a cut-off of 1, the left side is .8413 and the right side .1587. At
    // 0 both forms give .5.
    const bool takesInCentre = left ? a > 0 : a < 0;
    return takesInCentre ? .5 + area(a) : .5 - area(a);
}

TEST_F(ZScores, AreaAnswersAreTheAreasOfTheirRegions)
{
    for (int lvl = 3; lvl <= 6; ++lvl)
        for (int type = 1; type <= 8; ++type)
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                build(a1201a, lvl, type, seed);
                SCOPED_TRACE(PROBLEM);
                EXPECT_EQ(platform::Val(ANS), fourPlaces(expectedArea(PROBLEM)));
                // Five characters are the point and four digits, so trailing zeros must stay and a
                // leading 0 must not appear.
                EXPECT_EQ(ANS.size(), 5u);
                EXPECT_EQ(CPT, ANS);
                EXPECT_EQ(CPTval, "yes");
                if (lvl == 6) { EXPECT_GE(std::fabs(n6 - n8), 1); }
            }
}

// Four places of a value as the answers write them (.4914, .9935).
std::string fourPlaceText(double x)
{
    char text[16];
    // Rounding before printing settles halves the same way as fourPlaces, instead of leaving them
    // to printf.
    std::snprintf(text, sizeof text, "%.4f", std::round(x * 10000) / 10000);
    // Only a leading 0 is cut, so 0.4914 becomes .4914 and 1.0000 stays whole.
    return std::string(text).substr(text[0] == '0' ? 1 : 0);
}

// Levels 3 to 5 over many seeds: the key is the table area of z rounded to hundredths, as the
// worked solution looks it up; a z shown to the thousandth has an area of its own (2.384: .4914,
// where the table gives .4913 for 2.38), which is right as well.
TEST_F(ZScores, AreaOfTheShownZAcceptedBesideTheTableArea)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    // Counts the problems where the two areas differ, so that the test cannot pass without having
    // met one.
    int differing = 0;
    for (int lvl = 3; lvl <= 5; ++lvl)
        for (int type = 1; type <= 8; ++type)
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1201a, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT << " or " << altCPT);
                // This z keeps its thousandths, whereas expectedArea rounds the same number to
                // hundredths.
                const double z = numbersIn(PROBLEM).back();
                // The area stays unrounded here, since rounding it before adding or subtracting .5
                // as well as afterwards could shift the last place.
                const double exactArea = static_cast<double>(integratedArea(std::fabs(z)));
                double exact = exactArea;
                if (lvl > 3) {
                    const bool left = PROBLEM.find("less") != std::string::npos || PROBLEM.find("left") != std::string::npos ||
                                      PROBLEM.find("at most") != std::string::npos ||
                                      PROBLEM.find("below") != std::string::npos || PROBLEM.find("<") != std::string::npos;
                    exact = (left ? z > 0 : z < 0) ? .5 + exactArea : .5 - exactArea;
                }
                const std::string key = fourPlaceText(expectedArea(PROBLEM)), exactText = fourPlaceText(exact);
                ASSERT_EQ(CPT, key);
                // The alternative must be empty when both routes give the same four places.
                ASSERT_EQ(altCPT, exactText == key ? "" : exactText);
                differing += exactText != key;
                ASSERT_EQ(verdictOn(exactText), "right");
                ASSERT_EQ(verdictOn(key), "right");
            }
    EXPECT_GT(differing, 0);
}

TEST_F(ZScores, ShadedAreasAreTheAreasOfTheirRegions)
{
    for (int type = 1; type <= 13; ++type)
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a1201a, 2, type, seed);
            const double a = area(n6), b = area(n8);
            // Types count from 1, so entry 0 is a filler. Here a and b are the central areas out
            // to n6 and n8. With n6 = -1 and n8 = 2, type 9 gives .8185, type 12 gives .1815 and
            // type 13 gives .0228 + .8413 = .8641.
            const double expected[] = {0, .5, .5, b, a, b + .5, a + .5, .5 - b, .5 - a, a + b,
                                       std::fabs(b - a), std::fabs(a - b), 1 - (a + b), (.5 - b) + (a + .5)};
            SCOPED_TRACE(::testing::Message() << "type " << type << " n6 " << n6 << " n8 " << n8);
            EXPECT_EQ(platform::Val(ANS), fourPlaces(expected[type]));
            EXPECT_LT(n6, 0);
            EXPECT_GT(n8, 0);
            // These types show a difference of two areas, so the cut-offs must differ in size by
            // at least 1. The 1e-9 allows for decimals that binary cannot hold exactly.
            if (type == 10 || type == 11) { EXPECT_GE(-n6, n8 + 1 - 1e-9); }
            // Type 13 totals 1 + a - b, which stays below 1 only while n8 lies farther out than
            // n6.
            if (type == 13) { EXPECT_GE(n8, -n6 + 1 - 1e-9); }
        }
}

TEST_F(ZScores, TranslationsWriteTheSmallerFirstAndZeroPlain)
{
    bool sawZero = false;
    for (int type = 1; type <= 12; ++type)
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            build(a1201a, 1, type, seed);
            SCOPED_TRACE(PROBLEM);
            // This search rejects a negative zero, and would equally reject a value written like
            // -0.5.
            EXPECT_EQ(ANS.find("-0"), std::string::npos);
            EXPECT_EQ(PROBLEM.find("-0"), std::string::npos);
            EXPECT_TRUE(ShowNormal.empty());
            EXPECT_EQ(CPTval, "yes");
            const std::vector<double> z = numbersIn(PROBLEM);
            if (type >= 10) {
                ASSERT_EQ(z.size(), 2u);
                EXPECT_LT(z[0], z[1]);
                EXPECT_EQ(ANS, platform::CStr(z[0]) + "<z<" + platform::CStr(z[1]));
            }
            // A final 0 counts only when no digit stands before it, so z<0 qualifies and z<10 does
            // not. The size test guards the index, and the cast keeps isdigit within its defined
            // range.
            if (ANS.back() == '0' && (ANS.size() < 2 || !std::isdigit(static_cast<unsigned char>(ANS[ANS.size() - 2]))))
                sawZero = true;
        }
    EXPECT_TRUE(sawZero);
    build(a1201a, 1, 3, 1);
    EXPECT_EQ(ANS.substr(0, 2), "z" + LTE);
}

TEST_F(ZScores, ExactCutoffsGiveTheirAreasBack)
{
    for (int type = 1; type <= 7; ++type)
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a1201a, 7, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " " << ANS);
            const double z = platform::Val(ANS);
            const double given[] = {0, area(z), area(z), platform::Val(P9), platform::Val(P9), platform::Val(P9),
                                    platform::Val(P9), platform::Val(P9)};
            // Since area ignores the sign of z, the type decides the region: one tail for 3 and 4,
            // the larger side for 5 and 6, the middle for 7. A z of size 1 gives .1587, .8413 and
            // .6826.
            const double region[] = {0, area(z), area(z), .5 - area(z), .5 - area(z), .5 + area(z), .5 + area(z),
                                     2 * area(z)};
            EXPECT_EQ(fourPlaces(region[type]), fourPlaces(given[type]));
            EXPECT_EQ(z < 0, type == 2 || type == 4 || type == 6 || type == 7);
            if (type == 7) {
                // Q is the negative cut-off, and dropping its first character gives the positive
                // one, as in -1.25,+1.25.
                EXPECT_EQ(ANS, Q + ",+" + Q.substr(1));
                EXPECT_NE(altCPT, CPT);
                EXPECT_TRUE(CPTval.empty());
            } else {
                EXPECT_EQ(CPTval, "yes");
            }
        }
}

// The table z nearest the central area `target`, and whether another is as near.
std::vector<double> nearestZ(double target)
{
    // Built on first use and kept, covering z from 0 to 3.10 in hundredths.
    static const std::vector<double> table = [] {
        std::vector<double> areas;
        for (int i = 0; i <= 310; ++i) areas.push_back(area(i / 100.0));
        return areas;
    }();
    // Larger than any possible distance, so the first entry replaces it.
    double best = 10;
    std::vector<double> out;
    for (int i = 0; i <= 310; ++i) {
        const double d = std::fabs(table[static_cast<std::size_t>(i)] - target);
        // Distances between four-place areas are compared with a tolerance, or binary noise would
        // break real ties. For .3800, z 1.17 (.3790) and 1.18 (.3810) are both .0010 away, so both
        // are returned, smaller first.
        if (d < best - 1e-9) {
            best = d;
            out = {i / 100.0};
        } else if (std::fabs(d - best) < 1e-9) {
            out.push_back(i / 100.0);
        }
    }
    return out;
}

TEST_F(ZScores, PercentCutoffsAreTheNearestTableZ)
{
    for (int type = 1; type <= 15; ++type)
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            build(a1201a, 8, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " " << PROBLEM << " " << P9 << " " << ANS);
            // The fifteen types repeat the same five regions three times, so types 1, 6 and 11
            // share group 0.
            const int group = (type - 1) % 5;
            const double percent = Amt / 100;
            // Turns the percentage into a central area: 12% in a tail gives .38, 67% on the larger
            // side gives .17, and 76% in the middle gives .38 on each side.
            const double target = group <= 1 ? .5 - percent : group <= 3 ? percent - .5 : percent / 2;
            const std::vector<double> zs = nearestZ(fourPlaces(target));
            // With no comma, find returns npos and substr keeps the whole answer.
            const double z = std::fabs(platform::Val(ANS.substr(0, ANS.find(','))));
            // On a tie the answer must be the z nearer the centre, which nearestZ lists first.
            EXPECT_EQ(hundredth(z), zs.front());
            if (group <= 3) { EXPECT_NE(fourPlaces(area(z)), fourPlaces(target)); }  // never an exact area
            const bool negative = group == 1 || group == 2;
            if (group < 4) { EXPECT_EQ(ANS[0] == '-', negative); }
            if (group == 4) {
                EXPECT_EQ(ANS, "-" + ANS.substr(1, ANS.find(',') - 1) + "," + ANS.substr(1, ANS.find(',') - 1));
                EXPECT_TRUE(CPTval.empty());
            }
            if (type >= 6) { EXPECT_EQ(ShowNormal, "yes"); }
        }
}

TEST_F(ZScores, TiesAcceptBothTableZ)
{
    struct Case {
        int type;
        double percent;
        const char* answer;
        const char* other;
    };
    const Case cases[] = {{1, 12, "1.17", "1.18"}, {2, 12, "-1.17", "-1.18"}, {5, 76, "-1.17,1.17", "-1.18,1.18"}};
    // The added half puts the queued draw in the middle of its step: for 12, 2.5 / 74 * 74
    // truncates to 2, plus 10.
    for (const Case& c : cases) {
        // The percentage is the draw Int(Rnd * 74) + 10.
        platform::queueRnd({.0005, .0005, (c.percent - 10 + .5) / 74});
        build(a1201a, 8, c.type, 1);
        SCOPED_TRACE(PROBLEM);
        // Stops here if the queued draws were used in another order, since the listed answers hold
        // only for this percentage.
        ASSERT_EQ(Amt, c.percent);
        EXPECT_EQ(ANS, c.answer);
        STU = c.other;
        // FILTER works on v, so the typed answer goes in and comes back through it before judging,
        // and judgeAnswer then leaves its verdict in v.
        v = STU;
        FILTER();
        STU = v;
        judgeAnswer();
        EXPECT_EQ(v, "right");
    }
    // 67% is a table area (.1700 at z .44): never shown in the upper or lower part groups.
    for (int type : {3, 4}) {
        platform::queueRnd({.0005, .0005, (67 - 10 + .5) / 74});
        build(a1201a, 8, type, 1);
        EXPECT_NE(Amt, 67);
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ZScores, AnswersInTheNotationsStudentsWrite)
{
    // The three numbers are level, type and seed. The typed values fit what that seed draws, so a
    // change in the generator's draws means working them out again.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "z<2", "right"},
        {1, 1, 1, "2>z", "right"},
        {1, 1, 1, "z{le}2", "wrong"},
        {1, 1, 1, "z>2", "wrong"},
        {1, 10, 1, "-2<z<2", "right"},
        {1, 10, 1, "2>z>-2", "right"},
        {1, 10, 1, "-2{le}z{le}2", "wrong"},
        {2, 3, 1, ".4934", "right"},
        {2, 3, 1, "0.4934", "right"},
        {2, 3, 1, ".5066", "wrong"},  // the other side of the curve
    };
    testing::expectNotationVerdicts(a1201a, cases);
}

// "Write your answer as a four place decimal": the four places are part of the answer. The two
// cut-offs of the middle region may come in either order.
TEST_F(ZScores, FourPlacesAndTheMiddleRegionsCutOffs)
{
    // Types 5 and 10 of level 8 both ask for a middle region, so each needs two cut-offs of
    // opposite sign.
    const testing::TypedCase cases[] = {
        {2, 1, 1, ".5000", "right"},
        {2, 1, 1, "0.5000", "right"},
        {2, 1, 1, ".5", "wrong"},
        {2, 1, 1, ".50", "wrong"},
        {2, 3, 1, ".49340", "wrong"},  // five places
        {8, 5, 1, "-0.55,0.55", "right"},
        {8, 5, 1, "0.55,-0.55", "right"},
        {8, 5, 1, ".55,-.55", "right"},
        {8, 5, 1, ".55,.55", "wrong"},
        {8, 10, 1, "0.55,-0.55", "right"},
        {8, 10, 1, "0.55", "wrong"},  // one cut-off of the two
    };
    testing::expectNotationVerdicts(a1201a, cases);
}

}  // namespace
}  // namespace vovevez
