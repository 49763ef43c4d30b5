// Section 10.10: the components, bearings and resultants recomputed with plain arithmetic over
// many seeds, the exact answer accepted where the taught rounding gives another tenth, and the
// worked solutions' vectors and lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "boxes/figure_box.h"
#include "chapters/ch10/ch10.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using VectorsTest = testing::SolutionTest;

const std::string kDeg = "\xBA";
const double kPi = 3.1415927;

double rad(double degrees) { return degrees * kPi / 180; }

// The verdict on `typed`, with the alternatives kept: a match on one of them empties them all.
std::string judged(const std::string& typed)
{
    std::string kept[10];
    for (int n = 1; n <= 9; ++n) kept[n] = ALT(n);
    const std::string verdict = testing::GeneratorTest::verdictOn(typed);
    for (int n = 1; n <= 9; ++n) ALT(n) = kept[n];
    return verdict;
}

// The resultant of the two forces in plain arithmetic: x, y, magnitude, direction in degrees.
struct Resultant {
    double x, y, magnitude, direction;
};
Resultant exactResultant()
{
    const double x = MAG1 * std::cos(rad(ANGLE1)) + MAG2 * std::cos(rad(ANGLE2));
    const double y = MAG1 * std::sin(rad(ANGLE1)) + MAG2 * std::sin(rad(ANGLE2));
    return {x, y, std::hypot(x, y), std::atan2(y, x) * 180 / kPi};
}

// Levels 1 and 2: the key is the asked component within a twentieth; its text has one decimal.
TEST_F(VectorsTest, ComponentsOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 200);
    forEveryProblem(a1010, 2, 6, seeds, [](std::int32_t lvl, std::int32_t type) {
        if (lvl == 2 && type > 2) return;
        const bool horizontal = lvl == 1 ? type % 2 == 0 : type == 2;
        const double expected = MAG1 * (horizontal ? std::cos(rad(ANGLE1)) : std::sin(rad(ANGLE1)));
        ASSERT_NEAR(std::stod(CPT), expected, 0.05 + 1e-9) << CPT;
        ASSERT_EQ(CPT.size() - CPT.find('.'), 2u) << CPT;
        ASSERT_NE(CPT.substr(0, 2), "0.");
        ASSERT_EQ(verdictOn(CPT), "right");
        if (lvl == 1) {
            ASSERT_GE(std::fmod(ANGLE1, 90), 20);
            ASSERT_EQ(type <= 2, ANGLE1 < 90);
            ASSERT_EQ(INSTRUCTIONS.find(horizontal ? "Find the horizontal component" : "Find the  vertical  component"), 0u)
                << INSTRUCTIONS;
        }
    });
}

TEST_F(VectorsTest, BearingsBecomeAngles)
{
    struct Case {
        std::int32_t type;
        const char* problem;
        const char* answer;
    };
    const Case cases[] = {{1, "N20*E", "70"}, {2, "N20*W", "110"}, {3, "S20*W", "250"}, {4, "S20*E", "290"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        ASSERT_NE(seedWhere(a1010, 3, c.type, [] { return ANGLE1 == 20; }), 0u);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer + kDeg);
        EXPECT_EQ(verdictOn(c.answer + kDeg), "right");
        EXPECT_EQ(verdictOn(c.answer), "wrong");  // the number alone is not the angle asked
    }
}

// Levels 4 to 6: the taught components, the magnitude and the direction against plain
// arithmetic; every resultant points into the first quadrant; the exact rounding is accepted
// where the taught one differs, and only then is there an alternative.
TEST_F(VectorsTest, ResultantsOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    int alternatives = 0;
    for (std::int32_t lvl = 4; lvl <= 6; ++lvl)
        for (std::int32_t type = 1; type <= 6; ++type)
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1010, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << lvl << "/" << type << "/" << seed << ": " << PROBLEM << " = " << ANS);
                const Resultant r = exactResultant();
                ASSERT_GE(std::abs(ANGLE1 - (type >= 4 ? ANGLE2 - 90 : ANGLE2)), 10);
                ASSERT_EQ(type >= 4, ANGLE2 > 90);
                ASSERT_GT(xCOMP, 0);
                ASSERT_NEAR(xCOMP, r.x, 0.05 + 0.0002);
                ASSERT_NEAR(yCOMP, r.y, 0.05 + 0.0002);
                ASSERT_EQ(verdictOn(CPT), "right") << CPT;
                double key = 0, exact = 0;
                if (lvl == 4) {
                    key = type % 2 == 0 ? xCOMP : yCOMP;
                    exact = type % 2 == 0 ? r.x : r.y;
                    ASSERT_NEAR(std::stod(CPT), key, 1e-9);
                } else if (lvl == 5) {
                    key = std::round(std::hypot(xCOMP, yCOMP) * 10) / 10;
                    exact = r.magnitude;
                    ASSERT_NEAR(std::stod(CPT), key, 1e-9);
                    ASSERT_EQ(MAG3, std::lround(std::hypot(xCOMP, yCOMP)));
                } else {
                    key = std::round(std::atan(yCOMP / xCOMP) * 1800 / kPi) / 10;
                    exact = r.direction;
                    ASSERT_EQ(CPT.substr(CPT.size() - 1), kDeg);
                    ASSERT_NEAR(std::stod(CPT), key, 1e-9);
                    ASSERT_GT(key, 0);
                    ASSERT_LT(key, 90);
                }
                ASSERT_NEAR(key, exact, 0.15);
                char text[32];
                std::snprintf(text, sizeof text, "%.1f", exact);
                std::string exactText = text;
                if (lvl == 6 && exactText.size() > 2 && exactText.substr(exactText.size() - 2) == ".0")
                    exactText.resize(exactText.size() - 2);
                ASSERT_EQ(judged(lvl == 6 ? exactText + kDeg : exactText), "right") << exactText;
                if (lvl == 6 && !ALT(2).empty()) {
                    ASSERT_EQ(judged(exactText), "right") << exactText;
                }
                const bool differs = std::abs(std::stod(exactText) - key) > 0.01;
                if (differs) ++alternatives;
                ASSERT_EQ(!altCPT.empty() || !ALT(1).empty(), differs);
                // Another tenth is still wrong.
                std::snprintf(text, sizeof text, "%.1f", std::max(key, std::stod(exactText)) + 0.1);
                ASSERT_EQ(judged(text), "wrong") << text;
            }
    EXPECT_GT(alternatives, 0);
}

// The numbers of a shown row after its last "=" (or of the text between two marks), in order.
std::vector<std::string> numbersIn(const std::string& text)
{
    static const std::regex number(R"(-?\d*\.?\d+)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

std::string afterLastEquals(const std::string& row) { return row.substr(row.rfind('=') + 1); }

// One force's component rows from the row "N= M Cos<theta>" at `at` on: the magnitude and angle
// put in, the cosine or sine to the places shown, and the product of the two as shown, exact or
// rounded to four places. Gives the product's text.
std::string componentRows(const std::vector<std::string>& lines, std::size_t at, const std::string& name,
                          bool horizontal, double magnitude, double angle)
{
    if (at + 3 >= lines.size()) {
        ADD_FAILURE() << "no rows of " << name;
        return "0";
    }
    const std::string word = horizontal ? "Cos" : "Sin";
    EXPECT_EQ(lines[at], name + "= M " + word + THETA);
    // The magnitude and the angle put in.
    const std::vector<std::string> given = numbersIn(lines[at + 1].substr(name.size()));
    EXPECT_NE(lines[at + 1].find(word), std::string::npos) << lines[at + 1];
    EXPECT_EQ(std::stod(given.at(0)), magnitude) << lines[at + 1];
    EXPECT_EQ(std::stod(given.at(1)), angle) << lines[at + 1];
    // The function's value, rounded from the angle above to the places shown, at least four.
    const std::string& evaluated = lines[at + 2];
    const std::vector<std::string> parts = numbersIn(evaluated.substr(name.size()));
    EXPECT_EQ(evaluated, name + "= " + given.at(0) + "(" + parts.at(1) + ")");
    const int places = testing::placesOf(parts.at(1));
    EXPECT_GE(places, 4) << evaluated;
    const double exact = horizontal ? std::cos(rad(angle)) : std::sin(rad(angle));
    const double function = std::stod(parts.at(1));
    EXPECT_NEAR(function, testing::roundedTo(exact, places), 1e-12) << evaluated;
    // The product: the product of the row above, or its rounding to four places; never the
    // machine's binary noise.
    const std::string product = afterLastEquals(lines[at + 3]);
    EXPECT_EQ(lines[at + 3].substr(0, name.size() + 1), name + "=");
    const double value = std::stod(product);
    const double multiplied = std::stod(given.at(0)) * function;
    if (std::abs(value - multiplied) > 1e-9) {
        EXPECT_LE(testing::placesOf(product), 4) << lines[at + 3];
        EXPECT_NEAR(value, testing::roundedTo(multiplied, 4), 1e-9) << lines[at + 3];
    }
    EXPECT_LE(testing::placesOf(product), places) << lines[at + 3];
    return product;
}

// The sum row "R= a+b= s" of the two products shown above it and the row under it, the sum
// rounded to tenths. Gives that tenth's text.
std::string sumRows(const std::vector<std::string>& lines, const std::string& axis, const std::string& first,
                    const std::string& second)
{
    const std::string name = "R\x14" + axis + "\x15";
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(name + "=", 0) != 0) ++at;
    if (at + 1 >= lines.size()) {
        ADD_FAILURE() << "no sum of " << axis;
        return "0";
    }
    const std::string& sum = lines[at];
    const std::size_t opened = sum.find('='), closed = sum.rfind('=');
    const std::vector<std::string> terms = numbersIn(sum.substr(opened + 1, closed - opened - 1));
    EXPECT_EQ(terms.size(), 2u) << sum;
    EXPECT_EQ(std::stod(terms.at(0)), std::stod(first)) << sum;
    EXPECT_EQ(std::stod(terms.at(1)), std::stod(second)) << sum;
    const std::string total = afterLastEquals(sum);
    EXPECT_NEAR(std::stod(total), std::stod(first) + std::stod(second), 1e-9) << sum;
    EXPECT_LE(testing::placesOf(total), std::max(testing::placesOf(first), testing::placesOf(second))) << sum;
    const std::string rounded = afterLastEquals(lines[at + 1]);
    EXPECT_EQ(lines[at + 1].rfind(name, 0), 0u) << lines[at + 1];
    EXPECT_NEAR(std::stod(rounded), testing::roundedTo(std::stod(total), 1), 1e-9) << sum << " | " << lines[at + 1];
    return rounded;
}

// Every worked solution of a component, magnitude or direction: each row follows from the row
// above it as it is shown (a value computed from the numbers above, or their rounding to the
// places shown), and the last row is the key, which stays the generator's. 76 sin 58* is 64.45,
// the key 64.5, where 76(.8480) is 64.448; and the products 27.3504+36 gave 63.3504 above the key
// 63.3 of the components rounded to four places.
TEST_F(VectorsTest, EveryShownRowFollowsFromTheRowAbove)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 40);
    std::vector<std::pair<std::int32_t, std::int32_t>> problems;
    for (std::int32_t type = 1; type <= 6; ++type) problems.push_back({1, type});
    for (std::int32_t type = 1; type <= 2; ++type) problems.push_back({2, type});
    for (std::int32_t lvl = 4; lvl <= 6; ++lvl)
        for (std::int32_t type = 1; type <= 6; ++type) problems.push_back({lvl, type});
    const auto check = [this](std::int32_t lvl) {
        testing::ShownLines shown;
        play(howtoa1010);
        const std::vector<std::string>& lines = shown.lines;
        if (lvl <= 2) {
            const bool horizontal = lvl == 1 ? TIPE % 2 == 0 : TIPE == 2;
            const std::string name = std::string("V\x14") + (horizontal ? "x" : "y") + "\x15";
            const std::size_t at = shown.find(name + "= M ");
            const std::string product = componentRows(lines, at, name, horizontal, MAG1, ANGLE1);
            ASSERT_LT(at + 4, lines.size());
            EXPECT_EQ(lines[at + 4], name + "=" + ANS);
            EXPECT_NEAR(std::stod(ANS), testing::roundedTo(std::stod(product), 1), 1e-9);
            const double exact = MAG1 * (horizontal ? std::cos(rad(ANGLE1)) : std::sin(rad(ANGLE1)));
            EXPECT_NEAR(std::stod(ANS), testing::roundedTo(exact, 1), 1e-9);
            return;
        }
        // The components of both forces along each axis the level shows, and their sums.
        std::string component[2];
        for (const bool horizontal : {true, false}) {
            if (lvl == 4 && horizontal != (TIPE % 2 == 0)) continue;
            const std::string axis = horizontal ? "x" : "y";
            const std::string pq = "PQ\x14" + axis + "\x15", pr = "PR\x14" + axis + "\x15";
            const std::string first =
                componentRows(lines, shown.find(pq + "= M "), pq, horizontal, MAG1, ANGLE1);
            const std::string second =
                componentRows(lines, shown.find(pr + "= M "), pr, horizontal, MAG2, ANGLE2);
            component[horizontal ? 0 : 1] = sumRows(lines, axis, first, second);
            // The key sums the components of the exact cosines or sines, each rounded to four places.
            const double taught = testing::roundedTo(
                testing::roundedTo(MAG1 * (horizontal ? std::cos(rad(ANGLE1)) : std::sin(rad(ANGLE1))), 4) +
                    testing::roundedTo(MAG2 * (horizontal ? std::cos(rad(ANGLE2)) : std::sin(rad(ANGLE2))), 4),
                1);
            EXPECT_NEAR(std::stod(component[horizontal ? 0 : 1]), taught, 1e-9);
        }
        if (lvl == 4) {
            const std::string& last = lines.back();
            EXPECT_EQ(afterLastEquals(last), " " + ANS) << last;
            return;
        }
        const double x = std::stod(component[0]), y = std::stod(component[1]);
        const std::size_t at = shown.find(lvl == 5 ? "Mag=" : "\\tan");
        ASSERT_LT(at + 3, lines.size());
        if (lvl == 5) {
            const std::vector<std::string> squared = numbersIn(lines[at]);
            ASSERT_EQ(squared.size(), 4u) << lines[at];  // x, its exponent, y, its exponent
            EXPECT_EQ(std::stod(squared[0]), x);
            EXPECT_EQ(std::stod(squared[2]), y);
            const std::vector<std::string> squares = numbersIn(lines[at + 1]);
            ASSERT_EQ(squares.size(), 2u) << lines[at + 1];
            EXPECT_NEAR(std::stod(squares[0]), x * x, 1e-9) << lines[at + 1];
            EXPECT_NEAR(std::stod(squares[1]), y * y, 1e-9) << lines[at + 1];
            for (const std::string& square : squares) EXPECT_LE(testing::placesOf(square), 2) << lines[at + 1];
            const std::vector<std::string> total = numbersIn(lines[at + 2]);
            ASSERT_EQ(total.size(), 1u) << lines[at + 2];
            EXPECT_NEAR(std::stod(total[0]), std::stod(squares[0]) + std::stod(squares[1]), 1e-9) << lines[at + 2];
            EXPECT_LE(testing::placesOf(total[0]), 2) << lines[at + 2];
            EXPECT_EQ(lines[at + 3], "=" + ANS);
            EXPECT_NEAR(std::stod(ANS), testing::roundedTo(std::sqrt(std::stod(total[0])), 1), 1e-9);
        } else {
            const std::vector<std::string> quotient = numbersIn(lines[at]);
            ASSERT_EQ(quotient.size(), 2u) << lines[at];
            EXPECT_EQ(std::stod(quotient[0]), y);
            EXPECT_EQ(std::stod(quotient[1]), x);
            const std::string tangent = afterLastEquals(lines[at + 1]);
            EXPECT_EQ(lines[at + 1], "tan" + THETA + "=" + tangent);
            EXPECT_GE(testing::placesOf(tangent), 4) << tangent;
            EXPECT_NEAR(std::stod(tangent), testing::roundedTo(y / x, testing::placesOf(tangent)), 1e-12) << tangent;
            EXPECT_EQ(lines[at + 2], THETA + "=tan\x1E-1\x1F" + tangent);
            EXPECT_EQ(lines[at + 3], "=" + ANS);
            EXPECT_NEAR(std::stod(ANS), testing::roundedTo(std::atan(std::stod(tangent)) * 180 / kPi, 1), 1e-9)
                << tangent;
        }
    };
    for (const auto& [lvl, type] : problems) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a1010, lvl, type, seed);
            SCOPED_TRACE(::testing::Message() << lvl << "/" << type << "/" << seed << ": " << PROBLEM << " = " << ANS);
            check(lvl);
            if (HasFailure()) return;
        }
    }
    // Forces whose exact vertical components, 82 sin 16* and 84 sin 130*, sum to 86.949995 while
    // their components to four places, 22.6023 and 64.3477, sum to 86.95: the key 87.0 is reached
    // only through products rounded to four places as well.
    buildWithDraws(a1010, 4, 5, {drawOf(16, 15, 29), drawOf(41, 35, 44), drawOf(40, 30, 59), drawOf(42, 35, 44)});
    ASSERT_EQ(ANGLE1, 16);
    ASSERT_EQ(MAG1, 82);
    ASSERT_EQ(ANGLE2, 130);
    ASSERT_EQ(MAG2, 84);
    ASSERT_EQ(ANS, "87.0");
    SCOPED_TRACE("a half tenth at four places: " + PROBLEM);
    check(4);
}

TEST_F(VectorsTest, HighLevelsBecomeLevelSix)
{
    build(a1010, 9, 5, 3);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(INSTRUCTIONS, "Find the DIRECTION (to the nearest tenth) of the resultant of the 2 given vectors.");
    EXPECT_NE(PROBLEM.find("*W"), std::string::npos) << PROBLEM;
}

// The figure window's lines in the colour given, as (x1, y1, x2, y2).
std::vector<platform::DrawOp> linesIn(platform::Color colour)
{
    std::vector<platform::DrawOp> out;
    for (const platform::DrawOp& op : FigureBox->drawRecord())
        if (op.kind == platform::DrawKind::Line && op.color == colour) out.push_back(op);
    return out;
}

// A vector from the origin to (M cos, M sin) and its two arrowhead strokes from the tip.
void expectArrow(const std::vector<platform::DrawOp>& lines, double magnitude, double angle)
{
    const double x = magnitude * std::cos(rad(angle)), y = magnitude * std::sin(rad(angle));
    bool shaft = false;
    int heads = 0;
    for (const platform::DrawOp& op : lines) {
        if (op.x == 0 && op.y == 0 && std::abs(op.x2 - x) < 0.01 && std::abs(op.y2 - y) < 0.01) shaft = true;
        if (op.x == std::round(x) && op.y == std::round(y) && std::hypot(op.x2 - op.x, op.y2 - op.y) > 9) ++heads;
    }
    EXPECT_TRUE(shaft) << magnitude << " at " << angle;
    EXPECT_EQ(heads, 2) << magnitude << " at " << angle;
}

TEST_F(VectorsTest, TheComponentsOfOneVector)
{
    ASSERT_NE(seedWhere(a1010, 1, 4, [] { return ANGLE1 > 180 && ANGLE1 < 270; }), 0u);
    play(howtoa1010);
    expectArrow(linesIn(0), MAG1, ANGLE1);
    // The blue component along the axis to the left, the red one down from its end.
    const auto blue = linesIn(16711680);
    ASSERT_FALSE(blue.empty());
    EXPECT_LT(blue[0].x2, 0);
    EXPECT_EQ(blue[0].y2, 0);
    const auto red = linesIn(255);
    ASSERT_FALSE(red.empty());
    EXPECT_LT(red[0].y2, 0);
    const std::vector<std::string> said = messages();
    ASSERT_GE(said.size(), 5u);
    EXPECT_EQ(said[1], "The vector makes a " + std::to_string(static_cast<int>(ANGLE1)) + "* angle with the horizontal.");
    EXPECT_EQ(said[2], "The blue line is the horizontal or x-component. ");
    EXPECT_EQ(said.back(), "Multiply and round to the nearest tenth.");
    EXPECT_TRUE(spelled("V\x14x\x15=" + ANS) || solutionRuns().find(ANS) != std::string::npos) << solutionRuns();
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(VectorsTest, TheResultantIsDrawnAndNamed)
{
    for (std::int32_t lvl : {4, 5, 6}) {
        SCOPED_TRACE(lvl);
        build(a1010, lvl, 5, 11);
        play(howtoa1010);
        expectArrow(linesIn(65280), MAG3, ANGLE3);  // the green resultant
        const std::vector<std::string> said = messages();
        EXPECT_EQ(said.back(), "This is the RESULTANT vector.");
        EXPECT_NE(solutionRuns().find(ANS.substr(0, ANS.size() - (lvl == 6 ? 1 : 0))), std::string::npos)
            << solutionRuns();
        if (lvl == 6) {
            EXPECT_EQ(said[said.size() - 3], "Rewrite using the inverse tan function.");
        }
    }
}

TEST_F(VectorsTest, BearingWithoutExplanationAtTypeFour)
{
    build(a1010, 3, 4, 2);
    play(howtoa1010);
    EXPECT_TRUE(steps.empty());
    EXPECT_NE(solutionRuns().find(std::to_string(static_cast<int>(ANGLE2))), std::string::npos) << solutionRuns();
    int turned = 0;
    for (const platform::DrawOp& op : FigureBox->drawRecord())
        if (op.kind == platform::DrawKind::Text && op.angle != 0) ++turned;
    EXPECT_GE(turned, 2);
}

TEST_F(VectorsTest, EveryWorkedSolutionPlaysToItsEnd)
{
    // Level 3 type 4 has no step to wait on; BearingWithoutExplanationAtTypeFour plays it.
    sweep(a1010, howtoa1010, {6, 2, 3, 6, 6, 6}, solutionSeeds(6));
}

TEST_F(VectorsTest, ScreenshotOfTheDirection)
{
    if (!std::getenv("VOVEVEZ_SHOTS")) GTEST_SKIP();
    shootMidAndEnd(a1010, howtoa1010, 6, 5, 11, 6, "s1010_level6");
    platform::saveSurfaceImage(*FigureBox, "/tmp/shots/s1010_level6_figure.png");
}

// A horizontal component of the resultant where the second force points back (76 kg at N64*E
// and at N58*W), to the end of its solution, saved under /tmp/shots for the eye.
TEST_F(VectorsTest, ScreenshotOfAComponentOfTheResultant)
{
    std::filesystem::create_directories("/tmp/shots");
    buildWithDraws(a1010, 4, 4, {drawOf(26, 15, 29), drawOf(38, 35, 44), drawOf(58, 30, 59), drawOf(38, 35, 44)});
    ASSERT_EQ(PROBLEM, "PQ:  76 kg N 64*E\r PR:  76 kg N 58*W");
    play(howtoa1010);
    saveShots("s1010_level4_type4");
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(VectorsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 4, 1, "-51.70", "right"},
        {1, 4, 1, "51.7", "wrong"},  // sign slip
        {1, 4, 1, "-51.72", "wrong"},
        {1, 1, 1, "61.40", "right"},
        {1, 1, 1, "57.3", "wrong"},  // the horizontal component
        {3, 1, 1, "67{deg}", "right"},
        {3, 1, 1, "67.0{deg}", "right"},
        {3, 1, 1, "67", "wrong"},  // the degree mark is part of this answer
        {3, 1, 1, "23{deg}", "wrong"},  // the bearing's own angle
        {3, 4, 1, "293{deg}", "right"},
        {3, 4, 1, "67{deg}", "wrong"},
        {5, 1, 1, "154.10", "right"},
        {5, 1, 1, "154", "wrong"},
        {6, 1, 1, "40.3", "right"},
        {6, 1, 1, "49.7{deg}", "wrong"},  // measured from the other axis
    };
    testing::expectNotationVerdicts(a1010, cases);
}

}  // namespace
}  // namespace vovevez
