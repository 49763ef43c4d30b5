// Section 7.5: the generator's records on fixed seeds, every answer read back as a line through
// both points with plain arithmetic over many seeds, the slash form of a line through the origin,
// and the worked solutions: clearing the fraction of a slope, the point-slope steps ending on the
// answer, and the move read off the graph paper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "chapters/ch07/ch07.h"
#include "core/built_text.h"
#include "core/points_lines.h"
#include "graphing/graphing.h"
#include "line_checks.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using EquationsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Point = testing::LatticePoint;
using testing::pointOf;

std::string drawnNow() { return Q + "|" + R + "|" + SLOPE + "|" + (level == 1 ? w : Yint); }

const Case cases[] = {
    {1, 1, 3, "(-1,-3)|(2,0)|1| point", "slope:1\r point(0,-2)", "y=x-2", "y=x-2", ""},
    {1, 2, 3, "(-6,2)|(0,-2)|-2/3| point", "\\slope:\\-2/3\\ point\\(0,-2)\\", "y=-2x\\3-2", "y=-2x/3-2", ""},
    {1, 4, 3, "(-6,2)|(0,-2)|-2/3| point", "\\slope:\\-2/3\\ point\\(0,-2)\\", "2x+3y=-6", "2x+3y=-6", ""},
    {2, 1, 3, "(-1,-3)|(2,0)|1|(0,-2)", "slope=1\rpoint(-1,-3)", "y=x-2", "y=x-2", ""},
    {2, 2, 3, "(-7,-4)|(5,-2)|1/6|(0,-17/6)", "\\slope=\\1/6\\point\\(-7,-4)\\", "x-6y=17", "x-6y=17", ""},
    {3, 1, 3, "(-1,-3)|(2,0)|1|(0,-2)", "(-1,-3)   (2,0)", "y=x-2", "y=x-2", ""},
    {4, 1, 3, "(5,-4)|(5,-2)|undefined|no", "slope=undefined   (5,-4)", "x=5", "x=5", ""},
    {4, 2, 3, "(-7,-2)|(5,-2)|0|(0,-2)", "slope=0   (-7,-2)", "y=-2", "y=-2", ""},
    {5, 3, 3, "(-7,-4)|(5,-2)|1/6|(0,-17/6)", "", "x-6y=17", "x-6y=17", ""},
};

TEST_F(EquationsTest, RecordsOnFixedSeeds)
{
    expectRecords(a705, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 5);
        EXPECT_EQ(maxTIPE, c.level == 1 ? 4 : c.level == 5 ? 3 : 2);
        EXPECT_EQ(CPTplot, c.level == 5 ? 4 : 0);
        EXPECT_EQ(STUans, "");
        EXPECT_EQ(CPTxy(1), Q);
        EXPECT_EQ(CPTxy(2), R);
    });
    buildFromTable(a705, cases, 1, 2);
    EXPECT_EQ(INSTRUCTIONS, "Find the equation (y=mx+b) Use the slope and the point. Use a slash for the fraction. "
                            "Ex: y=-3x/5+6");
    buildFromTable(a705, cases, 5, 3);
    EXPECT_EQ(INSTRUCTIONS, "Write the equation of the line in standard form (ax+by=c) .");
    build(a705, 6, 1, 3);
    EXPECT_EQ(level, 5);
}

// The line an answer names, as whole a, b, c of ax+by=c: the standard form, the slash form
// y=Hx/d+b, or the form solved for y read by the exact evaluator at x = 0 and x = 1.
std::optional<testing::LineCoefficients> lineOfAnswer(const std::string& answer)
{
    if (auto standard = testing::standardForm(answer)) return standard;
    static const std::regex slash(R"(^y=(-?\d*)x/(\d+)([+-]\d+)?$)");
    std::smatch m;
    if (std::regex_match(answer, m, slash)) {
        const std::int64_t h = testing::coefficientOf(m[1]), d = std::stoll(m[2]);
        const std::int64_t b = m[3].matched ? std::stoll(m[3]) : 0;
        return testing::LineCoefficients{-h, d, d * b};  // d·y = h·x + d·b
    }
    if (answer.find("y=") == std::string::npos) return std::nullopt;
    std::map<char, testing::Exact> at = {{'y', testing::Exact(0)}};
    const auto sides = testing::linearInX(answer, at);
    at['y'] = testing::Exact(1);
    const auto shifted = testing::linearInX(answer, at);
    if (!sides || !shifted) return std::nullopt;
    // left - right = p·x + q·y + r, with y on the left only: p = coefficient, q = shift of r.
    const testing::Exact p = sides->first, r = sides->second, q = shifted->second - sides->second;
    const std::int64_t den = p.den * q.den * r.den;
    return testing::LineCoefficients{p.num * (den / p.den), q.num * (den / q.den), -r.num * (den / r.den)};
}

// Over every level and type: P1 and P2 never on one axis together; the key a line through both
// points, in standard form normalised; level 1 slanted with a whole intercept and the kind of
// slope the type names; level 2, type 1 never shows a point of the y-axis; level 4 x=k or y=k
// through the point shown.
TEST_F(EquationsTest, EveryKeyIsTheLineThroughBothPoints)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A705_SEEDS", 1000);
    const std::int32_t typesOf[] = {0, 4, 2, 2, 2, 3};
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        for (std::int32_t type = 1; type <= typesOf[lvl]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a705, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                const Point p1 = pointOf(Q), p2 = pointOf(R);
                ASSERT_FALSE(p1.x == 0 && p2.x == 0);
                ASSERT_FALSE(p1.y == 0 && p2.y == 0);
                const auto line = lineOfAnswer(CPT);
                ASSERT_TRUE(line.has_value());
                ASSERT_TRUE(testing::passesThrough(*line, p1) && testing::passesThrough(*line, p2));
                const bool standard = testing::standardForm(CPT).has_value();
                if (standard) { ASSERT_TRUE(testing::normalised(*line)); }
                ASSERT_EQ(standard, lvl >= 4 || (lvl == 1 && type >= 3) || (lvl >= 2 && type == 2));
                const testing::Ratio m = testing::slopeThrough(p1, p2);
                const testing::Ratio b = testing::interceptThrough(p1, p2);
                if (lvl <= 3) { ASSERT_TRUE(m.den != 0 && m.num != 0); }
                if (lvl == 1) {
                    ASSERT_EQ(b.den, 1);
                    ASSERT_EQ(m.den != 1, type == 2 || type == 4);
                    ASSERT_EQ(CPT.find("+0"), std::string::npos);
                }
                if (lvl == 2 && type == 1) {
                    ASSERT_EQ(m.den, 1);
                    const std::string shown = PROBLEM.substr(PROBLEM.find("point") + 5);
                    ASSERT_NE(pointOf(shown).x, 0);
                    ASSERT_EQ(pointOf(shown).x, cptX1);
                }
                if (lvl == 3 && type == 1) { ASSERT_EQ(m.den, 1); }
                if (lvl == 4) {
                    ASSERT_EQ(CPT, type == 1 ? "x=" + std::to_string(p1.x) : "y=" + std::to_string(p1.y));
                    ASSERT_NE(PROBLEM.find(Q), std::string::npos);
                }
                if (lvl == 5) { ASSERT_EQ(m.den == 0 ? 1 : m.num == 0 ? 2 : 3, type); }
            }
        }
    }
}

// The slash form of a line through the origin has no "+0", and the answer typed as shown, or
// with the slash typed, is right.
TEST_F(EquationsTest, TheSlashFormOfALineThroughTheOrigin)
{
    const std::uint64_t seed = seedWhere(a705, 1, 2, [] { return c0 == 0; });
    ASSERT_NE(seed, 0u);
    build(a705, 1, 2, seed);
    const std::string key = CPT;
    EXPECT_EQ(key.find("+0"), std::string::npos) << key;
    EXPECT_TRUE(std::regex_match(key, std::regex(R"(^y=-?\d*x/\d+$)"))) << key;
    const std::string withZero = key + "+0";
    const testing::TypedCase typed[] = {
        {1, 2, seed, key.c_str(), "right"},
        {1, 2, seed, withZero.c_str(), "wrong"},
    };
    testing::expectTypedVerdicts(a705, typed);
    EXPECT_EQ(testing::typedVerdict(testing::keysOfShown(ANS)), "right");
}

class EquationsSolutionTest : public EquationsTest {
protected:
    void SetUp() override
    {
        EquationsTest::SetUp();
        xunit = 1;
        yunit = 1;
        LF->graph.setWidth(4800);
        LF->graph.setHeight(4800);
    }

    // A fixed problem of level 1: the line through p1 and p2 with its texts as the generator
    // leaves them.
    void levelOneProblem(std::int32_t type, const std::string& p1, const std::string& p2)
    {
        build(a705, 1, type, 1);
        Q = p1;
        R = p2;
        const Point a = pointOf(p1), b = pointOf(p2);
        x1 = a.x;
        y1 = a.y;
        X0 = b.x;
        Y0 = b.y;
        getEQmxb();
        X(1) = a.x;
        Y(1) = a.y;
        X(2) = b.x;
        Y(2) = b.y;
        findSLOPEyint();
        ANS = type <= 2 ? EQmxb : EQaxby;
        PROBLEM = "slope:" + SLOPE;
    }
};

TEST_F(EquationsSolutionTest, ClearingTheSlopesFractionForStandardForm)
{
    levelOneProblem(4, "(0,6)", "(5,3)");  // slope -3/5, intercept 6
    play(howtoa705);
    const auto rows = boxRows();
    EXPECT_TRUE(hasRow("5y=-3x+30"));
    EXPECT_EQ(rows.back(), "3x+5y=30");
    EXPECT_EQ(messages().back(), " Transpose the x term to the left side.");
    EXPECT_EQ(messages()[2], " Multiply each term by the denominator  5 to clear the fraction.");
    // The multiplier in red on both sides and after the intercept.
    std::string coloured;
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    for (std::size_t n = statementRuns; n < record.size(); ++n)
        if (const platform::DrawOp& op = record[n]; op.kind == platform::DrawKind::Text && op.color != 0 && op.text.find_first_not_of(' ') != std::string::npos)
            coloured += op.text;
    EXPECT_EQ(coloured, "(5)(5)(5)");

    levelOneProblem(4, "(0,6)", "(5,9)");  // slope 3/5: the signs change last
    play(howtoa705);
    EXPECT_TRUE(hasRow("-3x+5y=30"));
    EXPECT_EQ(boxRows().back(), "3x-5y=-30");
    EXPECT_EQ(messages().back().substr(0, 40), " Multiply each term by -1 so that the co");
}

// An intercept of 0 is substituted with its sign, in every type.
TEST_F(EquationsSolutionTest, AZeroInterceptIsSubstitutedWithItsSign)
{
    for (std::int32_t type = 1; type <= 4; ++type) {
        const bool fractional = type == 2 || type == 4;
        levelOneProblem(type, fractional ? "(-4,3)" : "(1,2)", fractional ? "(4,-3)" : "(3,6)");
        play(howtoa705);
        SCOPED_TRACE(::testing::Message() << "type " << type);
        EXPECT_NE(solutionRuns().find(fractional ? "|x+0|" : "y=2x+0"), std::string::npos) << solutionRuns();
        EXPECT_EQ(solutionRuns().find("x 0"), std::string::npos);
    }
}

// The text of the line printed last in the problem box: the runs at the end of its record that
// stand on one row (a line of another column may share that row).
std::string lastLinePrinted()
{
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    std::string line;
    std::optional<double> row;
    for (auto op = record.rbegin(); op != record.rend(); ++op) {
        if (op->kind != platform::DrawKind::Text) continue;
        if (!row) row = op->y;
        else if (op->y != *row) break;
        line.insert(0, op->text);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    line.erase(0, line.find_first_not_of(' '));
    return line;
}

// At levels 2, 3 and 5 the last line printed is the answer, over many problems of each type.
TEST_F(EquationsSolutionTest, ThePointSlopeStepsEndOnTheAnswer)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A705_SOLUTION_SEEDS", 60);
    for (const auto& [lvl, type] : std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {3, 1}, {3, 2}, {5, 3}}) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a705, lvl, type, seed);
            LF->graph.Cls();
            const std::string answer = ANS;
            play(howtoa705);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
            ASSERT_EQ(lastLinePrinted(), answer);
            ASSERT_FALSE(LF->SeeSOLUTION.isVisible());
        }
    }
}

// Level 5, slanted line: the move starts at the higher point and goes down, then left or right;
// its legs are drawn as black boxes.
TEST_F(EquationsSolutionTest, TheSlopeReadOffTheGraph)
{
    const std::uint64_t seed = seedWhere(a705, 5, 3, [] { return pointOf(Q).y < pointOf(R).y; });
    ASSERT_NE(seed, 0u);
    build(a705, 5, 3, seed);
    Point high = pointOf(R), low = pointOf(Q);
    LF->graph.Cls();
    play(howtoa705);
    const std::string side = high.x > low.x ? "left`" : "right`";
    EXPECT_EQ(messages()[2], " You would have to move down " + texts::num(high.y - low.y) + " then " +
                                 texts::num(std::abs(high.x - low.x)) + " to the " + side);
    std::vector<std::vector<double>> legs;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Box && op.color == 0) legs.push_back({op.x, op.y, op.x2, op.y2});
    EXPECT_EQ(legs, (std::vector<std::vector<double>>{
                        {12.0 * high.x - 1, 12.0 * low.y, 12.0 * high.x + 1, 12.0 * high.y},
                        {12.0 * low.x, 12.0 * low.y - 1, 12.0 * high.x, 12.0 * low.y + 1},
                    }));
    // The point-slope steps use the higher point.
    EXPECT_EQ(messages()[6], " Identify the coordinates of one point: x=" + texts::num(high.x) + "  y=" + texts::num(high.y) +
                                 "\r Use the point slope formula.");
}

TEST_F(EquationsSolutionTest, EverySolutionRunsToItsEnd) { sweep(a705, howtoa705, {4, 2, 2, 2, 3}, 6); }

TEST_F(EquationsSolutionTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a705, 5, 3, 3);
    LF->graph.Cls();
    // The paper with the line and its two points in red, as the problem shows it.
    showgraph();
    CPTline();
    for (const std::string& point : {Q, R}) {
        p = point;
        Color = "red";
        quickPOINT();
    }
    play(howtoa705);
    saveShots("s705_level5");
    platform::saveSurfaceImage(LF->graph, "/tmp/shots/s705_level5_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s705_level5_graph.png"));
}

TEST_F(EquationsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "y=1x-1", "right"},
        {1, 1, 1, "y=-1+x", "right"},
        {1, 1, 1, "y=x+1", "wrong"},   // sign slip on the intercept
        {1, 1, 1, "y-x=-1", "wrong"},  // not solved for y
        {1, 2, 3, "y=-2-2x/3", "right"},
        {1, 2, 3, "-2x/3-2=y", "right"},
        {1, 2, 3, "y=(-2x)/3-2", "right"},
        {1, 2, 3, "y=2x/-3-2", "right"},
        {1, 2, 3, "y=-2/3x-2", "wrong"},   // reads as -2 over 3x
        {1, 2, 3, "y=2x/3-2", "wrong"},    // sign slip on the slope
        {1, 2, 3, "y=-3x/2-2", "wrong"},   // the slope turned over
        {1, 2, 3, "y=-4x/6-2", "wrong"},   // the slope not reduced
        {1, 3, 1, "-y+x=1", "wrong"},  // standard form (ax+by=c) asked: x first
        {3, 2, 6, "9y+4x=-20", "wrong"},  // standard form (ax+by=c) asked: x first
        {3, 2, 6, "-20=4x+9y", "wrong"},  // and the constant on the right
        {3, 2, 6, "-4x-9y=20", "wrong"},     // standard form keeps the x coefficient positive
        {3, 2, 6, "8x+18y=-40", "wrong"},    // the common factor not divided out
        {3, 2, 6, "9x+4y=-20", "wrong"},     // the coefficients swapped
        {3, 2, 6, "y=-4x/9-20/9", "wrong"},  // solved for y, where standard form is asked
        {4, 1, 1, "4=x", "wrong"},  // standard form asked: x=k
        {4, 1, 1, "y=4", "wrong"},  // the horizontal line, where the slope is undefined
    };
    testing::expectNotationVerdicts(a705, cases);
}

// Standard form (ax+by=c) is the form the instructions name: the terms and the sides keep its
// order. The slope y-intercept form may be written either way round.
TEST_F(EquationsTest, StandardFormKeepsItsOrder)
{
    const testing::TypedCase cases[] = {
        {2, 2, 1, "5x-8y=4", "right"},
        {2, 2, 1, "-8y+5x=4", "wrong"},
        {2, 2, 1, "4=5x-8y", "wrong"},
        {2, 2, 1, "5x+8y=4", "wrong"},
        {1, 3, 1, "x-y=1", "right"},
        {3, 2, 6, "4x+9y=-20", "right"},
        {4, 1, 1, "x=4", "right"},
        {1, 1, 1, "-1+x=y", "right"},
    };
    testing::expectNotationVerdicts(a705, cases);
}

}  // namespace
}  // namespace vovevez
