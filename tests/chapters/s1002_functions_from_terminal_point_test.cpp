// Section 10.2: the values at the terminal point recomputed from the point's coordinates, every
// exact key compared with the ratio of the triangle's sides, and the worked solutions' figure,
// labels and Pythagorean steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "boxes/figure_box.h"
#include "chapters/ch10/ch10.h"
#include "solution_support.h"
#include "typed_check.h"
#include "support/expression_value.h"

namespace vovevez {
namespace {

using TerminalPointTest = testing::SolutionTest;

const char* const kNames[] = {"sin", "cos", "tan", "csc", "sec", "cot"};

// The six functions from the sides of a right triangle (signed legs x, y; hypotenuse r).
double ratio(const std::string& name, double x, double y, double r)
{
    const std::map<std::string, double> values{{"sin", y / r}, {"cos", x / r}, {"tan", y / x},
                                               {"csc", r / y}, {"sec", r / x}, {"cot", x / y}};
    return values.at(name);
}

TEST_F(TerminalPointTest, FixedPoints)
{
    const struct {
        int level, type;
        double x, y;  // the point as drawn (before the quadrant's signs)
        const char* point;
        const char* answer;
        const char* comparison;
        const char* alternative;
    } cases[] = {
        {1, 7, 4, 5, "(-4,-5)", "-.7809", "-.7809", ""},
        {1, 3, 4, 5, "(4,5)", "1.2500", "1.2500", ""},
        {2, 2, 4, 5, "(4,5)", "1.6008", "1.6008", ""},
        {2, 3, 4, 5, "(4,5)", ".8000", ".8000", ""},
        {3, 3, 4, 5, "(4,5)", "5/4", "5/4", "5/4"},
        {3, 1, 4, 5, "(4,5)", "5\\[41]", "5/sqr[41]", ""},
        {4, 2, 4, 5, "(4,5)", "[41]\\4", "sqr[41]/4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        ASSERT_NE(seedWhere(a1002, c.level, c.type, [&] { return POINT == c.point; }), 0u);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(altCPT, c.alternative);
        EXPECT_EQ(CPTval, "yes");
        EXPECT_EQ(CPTplot, 1);
        EXPECT_EQ(CPTxy(1), c.point);
    }
    ASSERT_NE(seedWhere(a1002, 1, 7, [] { return POINT == "(-4,-5)"; }), 0u);
    EXPECT_EQ(INSTRUCTIONS, "Find the value of the sin function (to nearest ten-thousandth) of the angle whose "
                            "terminal side passes through the given point (-4,-5)");
    EXPECT_EQ(PROBLEM, "sin=?");

    ASSERT_NE(seedWhere(a1002, 5, 1, [] { return PROBLEM == "\\sinq=\\7/9\\"; }), 0u);
    EXPECT_EQ(ANS, "[32]\\9");
    EXPECT_EQ(CPT, "sqr[32]/9");
    EXPECT_EQ(x9, 6);
    ASSERT_NE(seedWhere(a1002, 7, 4, [] { return PROBLEM == "\\tanq=\\5/4\\"; }), 0u);
    EXPECT_EQ(ANS, "4\\5");
    EXPECT_EQ(CPT, "4/5");
    EXPECT_EQ(RADIUS, 6);
}

// Levels 1 and 2 within rounding of the ratio at the point; every exact key of levels 3 to 7
// equal in value to the ratio of the triangle's sides, for every point and type.
TEST_F(TerminalPointTest, KeysAgreeWithTheRatioOfTheSides)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 200);
    std::map<std::string, int> pointsSeen;
    const int typesOf[] = {12, 3, 3, 3, 5, 5, 5};
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl)
    for (std::int32_t type = 1; type <= typesOf[lvl - 1]; ++type)
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        build(a1002, lvl, type, seed);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": " << PROBLEM);
        ASSERT_EQ(verdictOn(CPT), "right") << CPT;
        if (lvl <= 4) {
            int px = 0, py = 0;
            ASSERT_EQ(std::sscanf(POINT.c_str(), "(%d,%d)", &px, &py), 2) << POINT;
            ASSERT_TRUE(std::gcd(px, py) == 1 && std::abs(px) >= 4 && std::abs(px) <= 7 && std::abs(py) >= 4 &&
                        std::abs(py) <= 7)
                << POINT;
            ++pointsSeen[POINT];
            const double r = std::hypot(px, py);
            const std::string name = lvl == 1 || lvl == 3 ? kNames[(type - 1) % 3] : kNames[type + 2];
            ASSERT_EQ(THING, name);
            ASSERT_EQ(PROBLEM, name + "=?");
            const double value = ratio(name, px, py, r);
            if (lvl == 1) {
                const int quadrant = (type - 1) / 3;
                ASSERT_EQ(px < 0, quadrant == 1 || quadrant == 2);
                ASSERT_EQ(py < 0, quadrant >= 2);
            }
            if (lvl <= 2) {
                ASSERT_EQ(CPT.size() - CPT.find('.'), 5u) << CPT;  // four decimals
                ASSERT_NEAR(std::stod(CPT), value, 0.00006) << CPT;
            } else {
                const auto key = testing::comparisonValue(CPT, {});
                ASSERT_TRUE(key) << CPT;
                ASSERT_NEAR(*key, value, 1e-9) << CPT;
            }
            continue;
        }
        // The given fraction n/d and the triangle it makes.
        int n = 0, d = 0;
        ASSERT_EQ(std::sscanf(PROBLEM.c_str() + 5, "=\\%d/%d\\", &n, &d), 2) << PROBLEM;
        ASSERT_EQ(std::gcd(n, d), 1);
        double x = n, y = std::sqrt(double(d) * d - double(n) * n), r = d;  // given cosine
        if (lvl == 5) std::swap(x, y);
        if (lvl == 7) {
            y = n;
            x = d;
            r = std::hypot(n, d);
        }
        const auto key = testing::comparisonValue(CPT, {});
        ASSERT_TRUE(key) << CPT;
        ASSERT_NEAR(*key, ratio(THING, x, y, r), 1e-9) << CPT;
        ASSERT_NE(THING, std::string(lvl == 5 ? "sin" : lvl == 6 ? "cos" : "tan"));
    }
    EXPECT_EQ(pointsSeen.size(), 40u);  // ten points in each of the four quadrants
}

// Levels 5 and 6 over many seeds, from the given fraction alone: the third side is the root of
// d^2 - n^2, and the asked ratio is accepted as the key writes it, with the root simplified
// (sqr[32] = 4sqr[2]) and, for a root in the denominator, rationalised, each in lowest terms.
TEST_F(TerminalPointTest, ExactFormsOfTheGivenValueAccepted)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    int simplified = 0;
    for (const std::int32_t lvl : {5, 6}) {
        for (std::int32_t type = 1; type <= 5; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1002, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " " << THING << " = " << CPT);
                long long n = 0, d = 0;
                ASSERT_EQ(std::sscanf(PROBLEM.c_str() + 5, "=\\%lld/%lld\\", &n, &d), 2) << PROBLEM;
                // The third side sqr[third] = outside sqr[inside], the largest square taken out.
                const long long third = d * d - n * n;
                long long outside = 1, inside = third;
                for (long long k = 2; k * k <= inside; ++k)
                    while (inside % (k * k) == 0) {
                        inside /= k * k;
                        outside *= k;
                    }
                // The ratio as (top, bottom), the side sqr[third] marked by 0.
                const bool givenSine = lvl == 5;
                const long long opposite = givenSine ? n : 0, adjacent = givenSine ? 0 : n;
                const std::map<std::string, std::pair<long long, long long>> sides{
                    {"sin", {opposite, d}}, {"cos", {adjacent, d}},       {"tan", {opposite, adjacent}},
                    {"csc", {d, opposite}}, {"sec", {d, adjacent}},       {"cot", {adjacent, opposite}}};
                const auto [top, bottom] = sides.at(THING);
                const auto coefficient = [](long long c) { return c == 1 ? std::string() : std::to_string(c); };
                const auto over = [](long long c) { return c == 1 ? std::string() : "/" + std::to_string(c); };
                const std::string root = "sqr[" + std::to_string(inside) + "]";
                std::vector<std::string> forms;
                if (top == 0) {
                    const long long g = std::gcd(outside, bottom);
                    forms.push_back(coefficient(outside / g) + root + over(bottom / g));
                } else if (bottom == 0) {
                    const long long g = std::gcd(top, outside);
                    forms.push_back(std::to_string(top / g) + "/" +
                                    (outside / g == 1 ? root : "(" + std::to_string(outside / g) + root + ")"));
                    const long long h = std::gcd(top, outside * inside);
                    forms.push_back(coefficient(top / h) + root + over(outside * inside / h));
                } else {
                    ASSERT_EQ(CPT.find("sqr["), std::string::npos);
                    continue;
                }
                simplified += outside > 1;
                // Each form judged against the whole record (a match in ALT empties the list).
                std::string accepted[10];
                for (int k = 0; k <= 9; ++k) accepted[k] = ALT(k);
                const auto verdictKeepingTheRecord = [&](const std::string& typed) {
                    for (int k = 0; k <= 9; ++k) ALT(k) = accepted[k];
                    return verdictOn(typed);
                };
                ASSERT_EQ(verdictKeepingTheRecord(CPT), "right");
                for (const std::string& form : forms) ASSERT_EQ(verdictKeepingTheRecord(form), "right") << form;
                // The reciprocal is another number.
                const std::string side = "sqr[" + std::to_string(third) + "]";
                ASSERT_EQ(verdictKeepingTheRecord(top == 0 ? std::to_string(bottom) + "/" + side
                                                           : side + "/" + std::to_string(top)),
                          "wrong");
            }
        }
    }
    EXPECT_GT(simplified, 0);
}

TEST_F(TerminalPointTest, TheTriangleOnTheGraphPaper)
{
    ASSERT_NE(seedWhere(a1002, 1, 7, [] { return POINT == "(-4,-5)"; }), 0u);
    LF->graph.Cls();
    play(howtoa1002);
    // The labels: theta at the origin, x=-4 at (-2,0), y=-5 at (-5,-2) and r at (-2,-1).
    std::map<std::string, std::pair<double, double>> at;
    const platform::DrawRecord& record = LF->graph.drawRecord();
    std::string word;
    for (std::size_t n = 0; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind != platform::DrawKind::Text) continue;
        if (!at.count(op.text)) at[op.text] = {op.x, op.y};
    }
    ASSERT_TRUE(at.count("q") && at.count("x") && at.count("y") && at.count("r"));
    const auto [ox, oy] = at["q"];
    const double unit = (at["x"].first - ox) / -2;
    ASSERT_GT(std::abs(unit), 0);
    EXPECT_NEAR(at["x"].second, oy, 1);
    EXPECT_NEAR(at["y"].first, ox - 5 * unit, 1);
    EXPECT_NEAR(at["r"].first, ox - 2 * unit, 1);
    EXPECT_NEAR((at["y"].second - oy), 2 * (at["r"].second - oy), 1);
    EXPECT_NE(at["y"].second, oy);
    EXPECT_EQ(messages().front(), "Draw the terminal side through (-4,-5)");
    EXPECT_EQ(messages().back(), "Divide and round to the nearest tenthousandth.");
    EXPECT_TRUE(spelled("=-.7809")) << solutionRuns();
}

TEST_F(TerminalPointTest, TheTriangleInTheFigureWindow)
{
    ASSERT_NE(seedWhere(a1002, 5, 1, [] { return PROBLEM == "\\sinq=\\5/6\\"; }), 0u);
    play(howtoa1002);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Draw a right triangle with an acute angle q",
                              "The sine is the ratio of the opposite and hypotenuse. The opposite=5 and the hypotenuse=6",
                              "Use the Pythagorean Theorem to find the missing side.",
                              "[11]=x",  // the pause without a message, after the side is found
                              "Put the value of the adjacent side on the triangle.",
                              "The cos q is the ratio of the adjacent and the hypotenuse.",
                              "Replace with the values.",
                          }));
    std::string figureText;
    for (const platform::DrawOp& op : FigureBox->drawRecord())
        if (op.kind == platform::DrawKind::Text) figureText += op.text;
    EXPECT_NE(figureText.find("hyp=6"), std::string::npos) << figureText;
    EXPECT_NE(figureText.find("adj="), std::string::npos) << figureText;
    EXPECT_NE(figureText.find("11"), std::string::npos) << figureText;

    // Cosecant needs no missing side: no Pythagorean steps.
    ASSERT_NE(seedWhere(a1002, 5, 2, [] { return PROBLEM == "\\sinq=\\5/6\\"; }), 0u);
    play(howtoa1002);
    EXPECT_EQ(messages().size(), 4u);
}

// The rows that find r (each starting with r, one under the other at tab3), which sections 10.2
// (levels 1 to 4) and 10.5 (levels 1 and 2) share, stand wholly on one side of the bar under the
// statement (below it, where they do not fit beside the statement).
TEST_F(TerminalPointTest, TheRowsOfRStandOnOneSideOfTheBar)
{
    const struct {
        void (*generator)();
        void (*solution)();
        std::int32_t levels;
    } sections[] = {{a1002, howtoa1002, 4}, {a1005, howtoa1005, 2}};
    for (const auto& section : sections)
        for (std::int32_t lvl = 1; lvl <= section.levels; ++lvl)
            for (std::uint64_t seed = 1; seed <= 4; ++seed)
                expectBlockOnOneSideOfTheBar(section.generator, section.solution, lvl, 1, seed, 5,
                                             [](std::size_t, const platform::DrawOp& op) {
                                                 return op.text.front() == 'r' &&
                                                        std::abs(op.x - problemBoxColumnX("tab3")) < 15;
                                             });
}

TEST_F(TerminalPointTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a1002, howtoa1002, {12, 3, 3, 3, 5, 5, 5}, solutionSeeds(10));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(TerminalPointTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "0.5812", "right"},
        {1, 1, 1, ".58120", "right"},
        {1, 1, 1, ".581", "wrong"},  // not to the nearest ten-thousandth
        {1, 1, 1, "-.5812", "wrong"},
        {2, 3, 1, "1.4", "right"},
        {2, 3, 1, "7/5", "wrong"},    // a fraction where the decimal is asked
        {2, 3, 1, ".7143", "wrong"},  // the tangent, not its reciprocal
        {3, 1, 1, "5/{sqrt}74{sqrt}", "right"},
        {3, 1, 1, "(5)/({sqrt}74{sqrt})", "right"},
        {3, 1, 1, "{sqrt}74{sqrt}/5", "wrong"},  // the cosecant
        {3, 1, 1, "7/{sqrt}74", "wrong"},         // the cosine
        {3, 3, 1, "10/14", "wrong"},             // not reduced
        {3, 3, 1, "7/5", "wrong"},
        {5, 1, 1, "2{sqrt}14{sqrt}/9", "right"},
        {5, 1, 1, "{sqrt}56{sqrt}/81", "wrong"},  // the hypotenuse squared
        {6, 5, 1, "9/7", "right"},
        {6, 5, 1, "7/9", "wrong"},  // the cosine, not the secant
        // The root in the denominator rationalised, as at levels 5 and 6.
        {3, 1, 1, "5{sqrt}74{sqrt}/74", "right"},
        {3, 1, 1, "5{sqrt}74{sqrt}/37", "wrong"},
        {3, 1, 2, "7{sqrt}85{sqrt}/85", "right"},
        {7, 1, 5, "7{sqrt}74{sqrt}/74", "right"},
        {7, 1, 5, "{sqrt}74{sqrt}/74", "wrong"},
    };
    testing::expectNotationVerdicts(a1002, cases);
}

}  // namespace
}  // namespace vovevez
