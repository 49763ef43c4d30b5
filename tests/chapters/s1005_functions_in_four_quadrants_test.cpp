// Section 10.5: every key recomputed from the point (values, signs, reference angles, the two
// angles of a given value), the points drawn, and the worked solutions' labels, signs and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "chapters/ch10/ch10.h"
#include "graphing/graph_paper.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using FourQuadrantsTest = testing::SolutionTest;

const std::string kDegree = "\xBA";
constexpr double kPi = 3.14159265358979;

bool at(const char* point) { return POINT == point; }

double function(const std::string& name, double degrees)
{
    const double r = degrees * kPi / 180;
    const std::map<std::string, double> values{{"sin", std::sin(r)},     {"cos", std::cos(r)},
                                               {"tan", std::tan(r)},     {"csc", 1 / std::sin(r)},
                                               {"sec", 1 / std::cos(r)}, {"cot", 1 / std::tan(r)}};
    return values.at(name);
}

TEST_F(FourQuadrantsTest, ThePointMinusFourFive)
{
    const struct {
        int level, type;
        const char* problem;
        const char* answer;
        const char* comparison;
    } cases[] = {
        {1, 1, "sin=?", ".7809", ".7809"},
        {1, 2, "cos=?", "-.6247", "-.6247"},
        {1, 3, "tan=?", "-1.2500", "-1.2500"},
        {2, 1, "csc=?", "1.2806", "1.2806"},
        {2, 2, "sec=?", "-1.6008", "-1.6008"},
        {2, 3, "cot=?", "-.8000", "-.8000"},
        {4, 0, "A=129*", "51*", "51\xBA"},
        {5, 2, "cos`129*", "-cos`51*", "-cos51\xBA"},
        {6, 1, "csc`129*", "csc`51*", "csc51\xBA"},
        {7, 1, "sin`x=.7809", "51*,129*", "51\xBA,129\xBA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        ASSERT_NE(seedWhere(a1005, c.level, c.type, [] { return at("(-4,5)"); }), 0u);
        EXPECT_EQ(RADIUS, 6.4031);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(verdictOn(CPT), "right");
        EXPECT_EQ(TOPlevel, 7);
    }
    EXPECT_EQ(altCPT, "129\xBA,51\xBA");
    EXPECT_EQ(REFangle, "51");
    EXPECT_EQ(INSTRUCTIONS, "Solve for angle x to the nearest whole in the RANGE 0\xA3y<360. Separate the answers "
                            "with a comma.");
    ASSERT_NE(seedWhere(a1005, 4, 0, [] { return at("(-4,5)"); }), 0u);
    EXPECT_EQ(AMT9, 129);
    EXPECT_EQ(QUADrant, 2);
    EXPECT_EQ(CPTplot, 10);
    EXPECT_EQ(CPTxy(1), "(-4,5)");
    EXPECT_EQ(R, "180*-A");
    // The reference angle level chooses no type and counts as one.
    EXPECT_EQ(TIPE, 0);
    EXPECT_EQ(maxTIPE, 0);
    EXPECT_EQ(TIPES, "");
    ASSERT_NE(seedWhere(a1005, 1, 1, [] { return at("(-4,5)"); }), 0u);
    EXPECT_EQ(CPTplot, 1);
    EXPECT_EQ(INSTRUCTIONS, "Find the value of the sin function (to nearest ten-thousandth) of the angle whose "
                            "terminal side passes through the given point (-4,5)");
}

TEST_F(FourQuadrantsTest, OtherFixedPoints)
{
    ASSERT_NE(seedWhere(a1005, 4, 0, [] { return at("(4,-7)"); }), 0u);
    EXPECT_EQ(PROBLEM, "A=300*");
    EXPECT_EQ(CPT, "60" + kDegree);
    EXPECT_EQ(QUADrant, 4);
    const char* const signs = "--+--+";
    for (int type = 1; type <= 6; ++type) {
        ASSERT_NE(seedWhere(a1005, 3, type, [] { return at("(-6,-6)"); }), 0u);
        EXPECT_EQ(CPT, std::string(1, signs[type - 1])) << THING;
        EXPECT_EQ(PROBLEM, THING + "`A=?");
    }
    ASSERT_NE(seedWhere(a1005, 7, 3, [] { return at("(-6,-6)"); }), 0u);
    EXPECT_EQ(Q, "1.0000");
    EXPECT_EQ(CPT, "45\xBA,225\xBA");
    ASSERT_NE(seedWhere(a1005, 2, 3, [] { return at("(5,-5)"); }), 0u);
    EXPECT_EQ(CPT, "-1.0000");
}

// Every key from the point alone: the ratio, the sign, the angle and its reference angle, and
// the two angles with the given value; the solution of level 7 leaves the type as it was.
TEST_F(FourQuadrantsTest, EveryKeyFromThePoint)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 120);
    const int typesOf[] = {3, 3, 6, 1, 9, 9, 6};
    const char* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    std::set<std::string> points;
    for (int lvl = 1; lvl <= 7; ++lvl)
    for (int type = 1; type <= typesOf[lvl - 1]; ++type)
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        build(a1005, lvl, lvl == 4 ? 0 : type, seed);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": " << PROBLEM
                                          << " " << POINT);
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(POINT.c_str(), "(%d,%d)", &x, &y), 2);
        ASSERT_TRUE(std::abs(x) >= 4 && std::abs(x) <= 7 && std::abs(y) >= 4 && std::abs(y) <= 7);
        ASSERT_FALSE(x > 0 && y > 0);
        points.insert(POINT);
        double angle = std::atan2(y, x) * 180 / kPi;
        if (angle < 0) angle += 360;
        const int quadrant = x < 0 ? (y > 0 ? 2 : 3) : 4;
        const double reference = quadrant == 2 ? 180 - angle : quadrant == 3 ? angle - 180 : 360 - angle;
        const std::string ref = std::to_string(std::lround(reference));
        ASSERT_EQ(verdictOn(CPT), "right") << CPT;
        if (lvl <= 2) {
            const std::string name = names[3 * (lvl - 1) + type - 1];
            ASSERT_EQ(PROBLEM, name + "=?");
            ASSERT_EQ(CPT.size() - CPT.find('.'), 5u) << CPT;
            ASSERT_NEAR(std::stod(CPT), function(name, angle), 0.00006) << CPT;
        } else if (lvl == 3) {
            ASSERT_EQ(CPT, function(names[type - 1], angle) > 0 ? "+" : "-");
        } else if (lvl == 4) {
            ASSERT_EQ(PROBLEM, "A=" + std::to_string(std::lround(angle)) + "*");
            ASSERT_EQ(CPT, ref + kDegree);
        } else if (lvl <= 6) {
            const std::string name = names[3 * (lvl - 5) + (type - 1) % 3];
            ASSERT_EQ(quadrant, (type - 1) / 3 + 2);
            ASSERT_EQ(CPT, (function(name, angle) < 0 ? "-" : "") + name + ref + kDegree);
        } else {
            const std::string name = names[(type - 1) % 3];
            const double value = function(name, angle);
            ASSERT_EQ(std::stod(Q) > 0, type <= 3);
            ASSERT_NEAR(std::stod(Q), value, 0.00005 + 1e-9);
            int first = 0, second = 0;
            ASSERT_EQ(std::sscanf(CPT.c_str(), "%d\xBA,%d\xBA", &first, &second), 2) << CPT;
            ASSERT_EQ(altCPT, std::to_string(second) + kDegree + "," + std::to_string(first) + kDegree);
            // The two exact solutions in [0, 360), each within rounding of one of the answers.
            const double base = (name == "sin" ? std::asin(value) : name == "cos" ? std::acos(value)
                                                                                  : std::atan(value)) * 180 / kPi;
            const double other = name == "sin" ? 180 - base : name == "cos" ? 360 - base : base + 180;
            std::set<int> expected, given{first, second};
            for (double solution : {base, other}) expected.insert(static_cast<int>(std::lround(std::fmod(solution + 720, 360))));
            for (int answer : given) {
                ASSERT_TRUE(answer >= 0 && answer < 360) << answer;
                ASSERT_NEAR(function(name, answer), value, 0.04) << answer;
            }
            ASSERT_EQ(given, expected) << CPT;
            const std::int32_t before = TIPE;
            play(howtoa1005);
            ASSERT_EQ(TIPE, before);
        }
    }
    EXPECT_EQ(points.size(), 48u);  // sixteen points in each of three quadrants
}

// Consecutive sign problems alternate: a repeat of the previous sign is drawn again, and gives
// way only when the redraw cap is reached (a handful of times in thousands).
TEST_F(FourQuadrantsTest, LevelThreeSignsAlternate)
{
    prevCPT.clear();
    std::string previous;
    int repeats = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        build(a1005, 3, 0, seed);
        if (CPT == previous) ++repeats;
        previous = CPT;
    }
    EXPECT_LE(repeats, 3);
}

// Text runs drawn on the graph paper, each with where it starts, in the order drawn.
std::vector<platform::DrawOp> graphTexts()
{
    std::vector<platform::DrawOp> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos)
            out.push_back(op);
    return out;
}

// Where the run that starts the label `text` stands (the first character of its first whole
// occurrence, characters drawn one by one).
std::pair<double, double> labelAt(const std::string& text)
{
    const auto runs = graphTexts();
    for (std::size_t n = 0; n + text.size() <= runs.size(); ++n) {
        std::string spelt;
        for (std::size_t k = 0; k < text.size(); ++k) spelt += runs[n + k].text;
        if (spelt == text) return {runs[n].x, runs[n].y};
    }
    ADD_FAILURE() << "no label " << text;
    return {0, 0};
}

TEST_F(FourQuadrantsTest, TheValueOnTheGraphPaper)
{
    ASSERT_NE(seedWhere(a1005, 1, 1, [] { return at("(-4,5)"); }), 0u);
    LF->graph.move(LF->pbox.left(), LF->pbox.top(), LF->pbox.width() / 2, LF->pbox.height());
    showgraph();
    LF->graph.Cls();
    play(howtoa1005);
    EXPECT_EQ(labelAt("(-4,5)"), std::make_pair(-48.0, 72.0));
    EXPECT_EQ(labelAt("x=-4"), std::make_pair(-36.0, 0.0));
    EXPECT_EQ(labelAt("r"), std::make_pair(-24.0, 24.0));
    // The y label ends at the vertical leg (x = -4), within half a grid unit.
    const auto runs = graphTexts();
    const auto y5 = labelAt("y=5");
    bool measured = false;
    for (std::size_t n = 0; n + 2 < runs.size(); ++n) {
        if (runs[n].x != y5.first || runs[n].y != y5.second || runs[n].text != "y") continue;
        EXPECT_NEAR(runs[n + 2].x + runs[n + 2].width, -48, 6);
        measured = true;
    }
    EXPECT_TRUE(measured);
    EXPECT_EQ(y5.second, 24.0);
    // The root of the sum of the squares: "r=", the root sign, 41.
    const std::vector<std::string> rows = boxRows();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& row) {
        return row.size() == 5 && row.rfind("r=", 0) == 0 && row.substr(3) == "41";
    }));
    EXPECT_TRUE(hasRow("r= 6.4031"));
    EXPECT_TRUE(spelled("r= 6.4031")) << solutionRuns();
    EXPECT_TRUE(spelled("=.7809")) << solutionRuns();
    EXPECT_EQ(messages().front(), "Draw the terminal side through (-4,5)");
    EXPECT_EQ(messages().back(), "Divide and round to the nearest tenthousandth.");

    // Below the x-axis the x label stands two units up and the y label at half the height plus one.
    ASSERT_NE(seedWhere(a1005, 2, 2, [] { return at("(6,-4)"); }), 0u);
    LF->graph.Cls();
    play(howtoa1005);
    EXPECT_EQ(labelAt("x=6"), std::make_pair(12.0, 24.0));
    EXPECT_EQ(labelAt("y=-4").second, -12.0);
}

TEST_F(FourQuadrantsTest, TheSignsOfTheQuadrants)
{
    ASSERT_NE(seedWhere(a1005, 3, 1, [] { return at("(-4,5)"); }), 0u);
    LF->graph.Cls();
    play(howtoa1005);
    const std::map<std::string, std::pair<double, double>> expected{
        {"ALL +", {36, 36}}, {"Sin +", {-72, 36}}, {"Csc +", {-72, 24}}, {"Tan +", {-72, -36}},
        {"Cot +", {-72, -24}}, {"Cos +", {36, -36}}, {"Sec +", {36, -24}}};
    std::map<std::string, std::pair<double, double>> drawn;
    for (const platform::DrawOp& op : graphTexts())
        if (expected.count(op.text)) drawn[op.text] = {op.x, op.y};
    EXPECT_EQ(drawn, expected);
    EXPECT_TRUE(spelled("A=+")) << solutionRuns();
    EXPECT_EQ(messages().back(), Q);
}

TEST_F(FourQuadrantsTest, TheReferenceAngleRows)
{
    ASSERT_NE(seedWhere(a1005, 4, 0, [] { return at("(-4,5)"); }), 0u);
    play(howtoa1005);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "The reference angle for an angle A in the 2nd quadrant is 180*-A",
                              "Replace A with  129*",
                              "Simplify.",
                          }));
    EXPECT_EQ(solutionRuns(), "180\xBA-A|180\xBA-129\xBA|51\xBA");

    ASSERT_NE(seedWhere(a1005, 5, 2, [] { return at("(-4,5)"); }), 0u);
    play(howtoa1005);
    EXPECT_EQ(messages().front(), "The angle is in quadrant 2.");
    // A negative answer is shown once more, after the explanation of its sign.
    EXPECT_EQ(messages()[messages().size() - 2], "The cos is NEGATIVE in quadrant 2.");
    EXPECT_EQ(messages().back(), "-cos`51*");
    EXPECT_EQ(solutionRuns(), "180\xBA-A|180\xBA-129\xBA|cos51\xBA|-cos51\xBA");
    EXPECT_EQ(CPTplot, 10);
}

// The red rows of the formula block are the quadrants where the function has the given sign.
TEST_F(FourQuadrantsTest, TheTwoAnglesAndTheFormulaBlock)
{
    const struct {
        int type;
        const char* point;
        std::vector<std::string> red;
        const char* answer;
    } cases[] = {
        {1, "(-4,5)", {"Quad1x=", "q", "Quad2x=180\xBA-", "q"}, "x=51\xBA,129\xBA"},
        {5, "(-4,5)", {"Quad2x=180\xBA-", "q", "Quad3x=180\xBA+", "q"}, "x=129\xBA,231\xBA"},
        {3, "(-6,-6)", {"Quad1x=", "q", "Quad3x=180\xBA+", "q"}, "x=45\xBA,225\xBA"},
        {4, "(5,-4)", {"Quad3x=180\xBA+", "q", "Quad4x=360\xBA-", "q"}, "x=219\xBA,321\xBA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " " << c.point);
        ASSERT_NE(seedWhere(a1005, 7, c.type, [&] { return at(c.point); }), 0u);
        play(howtoa1005);
        std::vector<std::string> red;
        for (const std::string& piece : redPieces())
            if (!piece.empty()) red.push_back(piece);
        EXPECT_EQ(red, c.red);
        EXPECT_TRUE(spelled(c.answer)) << solutionRuns();
        EXPECT_EQ(messages().back(), "Separate both angles with a comma.");
        EXPECT_EQ(TIPE, c.type);
    }
    ASSERT_NE(seedWhere(a1005, 7, 5, [] { return at("(-4,5)"); }), 0u);
    play(howtoa1005);
    EXPECT_EQ(messages()[1], "First find the REFERENCE angle. Use the calculator. Ignore the negative sign !! "
                             "Enter  .6247, then press the cos\x1E-1\x1F button.");
}

// The two angles at the end of their solution and the labelled point, saved under /tmp/shots for
// the eye.
TEST_F(FourQuadrantsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    ASSERT_NE(seedWhere(a1005, 7, 2, [] { return at("(5,-4)"); }), 0u);
    windowAsTheSolutionLeavesIt();
    play(howtoa1005);
    saveWindowShot("s1005_level7");
    saveShots("s1005_level7");
    ASSERT_NE(seedWhere(a1005, 1, 1, [] { return at("(-4,5)"); }), 0u);
    // The graph paper as the lesson window sizes it.
    LF->graph.move(LF->pbox.left(), LF->pbox.top(), LF->pbox.width() / 2, LF->pbox.height());
    showgraph();
    play(howtoa1005);
    EXPECT_TRUE(platform::saveSurfaceImage(LF->graph, "/tmp/shots/s1005_level1_graph.png"));

}

TEST_F(FourQuadrantsTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a1005, howtoa1005, {3, 3, 6, 1, 9, 9, 6}, solutionSeeds(10));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(FourQuadrantsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-0.7593", "right"},
        {1, 1, 1, "-.75930", "right"},
        {1, 1, 1, ".7593", "wrong"},  // the sign of the quadrant lost
        {1, 1, 1, "-.759", "wrong"},  // not to the nearest ten-thousandth
        {1, 3, 1, "-1.16670", "right"},
        {1, 3, 1, "1.1667", "wrong"},
        {3, 2, 1, "+", "right"},
        {3, 2, 1, "-", "wrong"},
        {3, 2, 1, "positive", "wrong"},  // the sign is to be typed
        {4, 1, 1, "49{deg}", "right"},
        {4, 1, 1, "-49{deg}", "wrong"},  // a reference angle is positive
        {4, 1, 1, "41{deg}", "wrong"},   // measured from the y-axis
        {5, 2, 1, "-cos(50{deg})", "right"},
        {5, 2, 1, "cos50{deg}", "wrong"},   // the sign of the quadrant lost
        {5, 2, 1, "cos-50{deg}", "wrong"},  // the sign put on the angle
        {5, 2, 1, "-sin50{deg}", "wrong"},  // not the same function
        {7, 1, 1, "130{deg},50{deg}", "right"},
        {7, 1, 1, "50{deg}, 130{deg}", "right"},
        {7, 1, 1, "50{deg},230{deg}", "wrong"},  // an angle of the third quadrant, where the sine is negative
        {7, 1, 1, "50{deg}", "wrong"},  // one of the two angles
        // An angle asked for may leave out its degree mark; an angle inside a function may not.
        {4, 1, 1, "49", "right"},
        {4, 1, 1, "41", "wrong"},
        {7, 1, 1, "50,130", "right"},
        {7, 1, 1, "50,230", "wrong"},
        {5, 2, 1, "-cos50", "wrong"},
    };
    testing::expectNotationVerdicts(a1005, cases);
}

}  // namespace
}  // namespace vovevez
