// Section 10.4: every answer recomputed from the triangle's sides and the angle the problem shows,
// the word problems, no answer twice in a row, and the worked solutions' figure and key rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "boxes/figure_box.h"
#include "chapters/ch10/ch10.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using RightTriangleTest = testing::SolutionTest;

// The degree sign is the single byte BA, so a key that ends in it loses the whole sign with one
// pop_back.
const std::string kDegree = "\xBA";
constexpr double kPi = 3.14159265358979;

// Tells seedWhere when a drawn problem has the wanted horizontal leg b and upright leg a. The legs
// are whole numbers, so comparing the doubles with == is exact.
bool legs(double b, double a) { return x9 == b && y9 == a; }

// Pins the text, key and figures of one known triangle for each of the nine types of levels 1 to
// 3.
TEST_F(RightTriangleTest, FixedTriangles)
{
    // The hypotenuse is rounded to a whole number, so the sides do not quite fit together: legs 5
    // and 4 give 6.403, shown as 6. The angle asked from a=4 and c=6 is therefore 41.8, while the
    // angle from the legs, atan(4/5), is 38.7. In the last row 7 and 7 give 9.899, shown as 10, so
    // acos(7/10) is 45.6 beside 45.0. An angle's answer ends in a star where its comparison text
    // has the degree sign.
    const struct {
        int level, type;
        double b, a;
        const char* problem;
        const char* answer;
        const char* comparison;
        double hypotenuse;
        const char* angle;
    } cases[] = {
        {1, 1, 5, 4, "a=4 c=6", "41.8*", "41.8\xBA", 6, "38.7"},
        {1, 2, 5, 4, "A=38.7\xBA c=6", "3.8", "3.8", 6, "38.7"},
        {1, 3, 5, 4, "A=38.7\xBA a=4", "6.4", "6.4", 6, "38.7"},
        {2, 2, 5, 4, "A=38.7\xBA c=6", "4.7", "4.7", 6, "38.7"},
        {2, 3, 5, 4, "A=38.7\xBA b=5", "6.4", "6.4", 6, "38.7"},
        {3, 2, 5, 4, "A=38.7\xBA b=5", "4.0", "4.0", 6, "38.7"},
        {3, 3, 5, 4, "A=38.7\xBA a=4", "5.0", "5.0", 6, "38.7"},
        {3, 1, 4, 4, "a=4 b=4", "45.0*", "45.0\xBA", 6, "45.0"},
        {2, 1, 7, 7, "b=7 c=10", "45.6*", "45.6\xBA", 10, "45.0"},
    };
    // A problem is found by its legs and not by a fixed seed. seedWhere gives 0 when no seed fits,
    // and otherwise the problem it found is the one the globals hold for the lines below.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << " legs " << c.b << "," << c.a);
        ASSERT_NE(seedWhere(a1004, c.level, c.type, [&] { return legs(c.b, c.a); }), 0u);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(RADIUS, c.hypotenuse);
        EXPECT_EQ(ANG, c.angle);
        EXPECT_EQ(THETA, "");
        EXPECT_EQ(TOPlevel, 4);
        EXPECT_EQ(verdictOn(CPT), "right");
    }
    ASSERT_NE(seedWhere(a1004, 1, 1, [] { return legs(5, 4); }), 0u);
    EXPECT_EQ(INSTRUCTIONS, "Find angle A to the nearest tenth.");
    EXPECT_EQ(p, "");
    EXPECT_EQ(Q, "4");
    EXPECT_EQ(R, "6");
}

// The angle from the legs; every key within half a tenth of the value computed from the sides
// and the angle the problem shows (both read back from the problem's text).
TEST_F(RightTriangleTest, EveryAnswerFromTheShownSidesAndAngle)
{
    // Each problem is solved again here from nothing but its own text, so a key that disagrees
    // with the shown, rounded numbers fails even when it suits the unrounded triangle.
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 150);
    // The number of types per level. Levels 1 to 3 hold three each and level 4 all nine as word
    // problems, which the sequence below relies on.
    const int typesOf[] = {3, 3, 3, 9};
    for (int lvl = 1; lvl <= 4; ++lvl)
    for (int type = 1; type <= typesOf[lvl - 1]; ++type)
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        build(a1004, lvl, type, seed);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": " << PROBLEM);
        // With whole legs from 4 to 7 the rounded hypotenuse stays longer than either leg (6 and 4
        // give 7.21, so 7). Every quotient of a leg and the hypotenuse is then below 1, where the
        // inverse sine and cosine are defined.
        ASSERT_TRUE(x9 >= 4 && x9 <= 7 && y9 >= 4 && y9 <= 7 && x9 == std::floor(x9) && y9 == std::floor(y9));
        // A tie cannot occur: the square of a number ending in .5 is not whole, while the sum of
        // two squared whole legs is. The rounding of halves to even in nearbyint thus makes no
        // difference.
        ASSERT_EQ(RADIUS, std::nearbyint(std::hypot(x9, y9)));
        // The quotient of the legs is taken to four places before the inverse tangent: 5/7 becomes
        // .7143, and only then an angle.
        const double angle = std::atan(std::round(y9 / x9 * 10000) / 10000) * 180 / kPi;
        // Half a tenth is the most that rounding to one decimal can move a value; the 1e-9 allows
        // for floating-point error at the edge.
        ASSERT_NEAR(std::stod(ANG), angle, 0.05 + 1e-9) << ANG;
        // Numbers the nine kinds of question from 0 to 8, the same for levels 1 to 3 in turn and
        // for level 4 alone. Level 2 type 3 and level 4 type 6 are both 5.
        const int sequence = lvl == 4 ? type - 1 : 3 * (lvl - 1) + type - 1;
        // The function is 0 sine, 1 cosine, 2 tangent. What is asked is 0 the angle, 1 the side on
        // top of the ratio, 2 the side below it. Sequence 5 is thus the cosine with the hypotenuse
        // asked.
        const int function = sequence / 3, asked = sequence % 3;
        // The values the problem shows: sides a, b, c and angle A, read from its text.
        auto shown = [&](const std::string& label) {
            // Takes the first place where the label stands, and the search minds case, so "a=" and
            // "A=" stay apart. A label that is not there gives -1, which no side or angle can be.
            const std::size_t at = PROBLEM.find(label);
            if (at == std::string::npos) return -1.0;
            // The stories write both "balloon=4" and "cable = 6", so spaces and equals signs are
            // skipped alike. stod then stops by itself at the first character after the number,
            // such as the degree sign.
            std::size_t start = at + label.size();
            while (start < PROBLEM.size() && (PROBLEM[start] == ' ' || PROBLEM[start] == '=')) ++start;
            return std::stod(PROBLEM.substr(start));
        };
        // A value the problem does not give becomes -1. If the ratio needs one such side, its
        // quotient turns negative and the assertion below stops the test before a wrong expected
        // value is compared.
        const double a = lvl == 4 ? (Q.empty() ? -1 : shown(OPP)) : shown("a=");
        const double b = lvl == 4 ? (p.empty() ? -1 : shown(ADJ)) : shown("b=");
        const double c = lvl == 4 ? (R.empty() ? -1 : shown(HYP)) : shown("c=");
        const double A = lvl == 4 ? (asked == 0 ? -1 : shown(angA)) : shown("A=");
        double expected = 0;
        // A copy, because the degree sign is taken off it for reading while CPT must stay whole
        // for verdictOn.
        std::string key = CPT;
        if (asked == 0) {
            ASSERT_EQ(key.substr(key.size() - 1), kDegree);
            key.pop_back();
            ASSERT_EQ(ANS, key + "*");
            // Sine is a/c, cosine b/c and tangent a/b, from the sides as shown. For a=4 and c=6
            // the inverse sine of .6667 gives 41.8.
            const double q = function == 0 ? a / c : function == 1 ? b / c : a / b;
            ASSERT_GT(q, 0);
            expected = (function == 0 ? std::asin(q) : function == 1 ? std::acos(q) : std::atan(q)) * 180 / kPi;
        } else {
            ASSERT_EQ(ANS, CPT);
            ASSERT_GT(A, 0);
            // Exact equality holds because both numbers are read from the same one-decimal text.
            ASSERT_EQ(A, std::stod(ANG));
            // The side is computed from the rounded angle the student sees, not from the angle of
            // the legs.
            const double r = A * kPi / 180;
            const double f = function == 0 ? std::sin(r) : function == 1 ? std::cos(r) : std::tan(r);
            // The one known side of the ratio: the lower one when the upper is asked, and the
            // reverse. In the tangent with b=5 and A=38.7 the given side is 5, and 5 times .8012
            // is 4.006, so 4.0.
            const double given = function == 0 ? (asked == 1 ? c : a) : function == 1 ? (asked == 1 ? c : b)
                                                                                       : (asked == 1 ? b : a);
            ASSERT_GT(given, 0);
            expected = asked == 1 ? given * f : given / f;
        }
        // The point and one digit make two characters: "6.4" has three, with the point at index 1.
        ASSERT_EQ(key.size() - key.find('.'), 2u) << key;  // one decimal
        ASSERT_NEAR(std::stod(key), expected, 0.05 + 1e-9) << key;
        ASSERT_EQ(verdictOn(CPT), "right");
    }
}

TEST_F(RightTriangleTest, WordProblems)
{
    std::set<std::string> stories;
    std::set<int> types;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        // Type 0 leaves the choice of type to the problem, which reports it in TIPE; the sets
        // collect what the seeds bring.
        build(a1004, 4, 0, seed);
        // The first twenty characters are enough to tell the stories apart, and they come before
        // the numbers, which change from seed to seed.
        stories.insert(PROBLEM.substr(0, 20));
        types.insert(TIPE);
        ASSERT_EQ(FSF, 0.7);
        ASSERT_EQ(maxTIPE, 9);
        ASSERT_EQ(INSTRUCTIONS, "Round your answer to the nearest TENTH.");
        ASSERT_EQ(PROBLEM.find_first_of("@#$%"), std::string::npos) << PROBLEM;
    }
    // Over the 400 seeds every story and every type must turn up, so one that can no longer be
    // drawn shows here.
    EXPECT_EQ(stories.size(), 6u);
    EXPECT_EQ(types.size(), 9u);

    // Amt picks the story, 3 for the ladder and 1 for the balloon. Type 6 asks for the hypotenuse
    // by the cosine: 5 / cos 38.7 is 6.407.
    ASSERT_NE(seedWhere(a1004, 4, 6, [] { return Amt == 3 && legs(5, 4); }), 0u);
    // The text is compared character by character, including "ground.If" without a space and the
    // two spaces before "to the nearest tenth".
    EXPECT_EQ(PROBLEM, "A ladder leans against a building and makes an angle A with the ground.If the angle the ladder "
                       "makes with the ground=38.7\xBA and the distance from the bottom of the ladder to the building=5, "
                       "find the length of the ladder  to the nearest tenth.");
    EXPECT_EQ(CPT, "6.4");
    ASSERT_NE(seedWhere(a1004, 4, 1, [] { return Amt == 1 && legs(5, 4); }), 0u);
    EXPECT_EQ(PROBLEM, "A balloon B is fastened by a cable AB that makes an angle A with the ground.  If the height of "
                       "the balloon=4 and the length of the cable = 6, find the angle the cable makes with the ground "
                       "to the nearest tenth.");

    // A level above the section's last is its last.
    build(a1004, 7, 0, 1);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(FSF, 0.7);
}

TEST_F(RightTriangleTest, NoAnswerTwiceInARow)
{
    // prevCPT carries the last key from one build to the next, so it starts empty, as previous
    // does. A key left from an earlier problem would otherwise take part in the first draw.
    prevCPT.clear();
    std::string previous;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        // The level changes with every seed (2, 3, 4, 1 and round again), so neighbouring keys
        // come from different levels and the rule is tested across them.
        build(a1004, static_cast<std::int32_t>(seed % 4 + 1), 0, seed);
        ASSERT_NE(CPT, previous) << "seed " << seed;
        ASSERT_EQ(prevCPT, CPT);
        previous = CPT;
    }
}

TEST_F(RightTriangleTest, TheFigureAndTheAngleSteps)
{
    ASSERT_NE(seedWhere(a1004, 1, 1, [] { return legs(5, 4); }), 0u);
    play(howtoa1004);
    std::vector<std::pair<double, double>> corners;
    std::string labels;
    for (const platform::DrawOp& op : FigureBox->drawRecord()) {
        // Each line adds both of its ends, so a corner where two sides meet comes in twice; the
        // set below keeps it once.
        if (op.kind == platform::DrawKind::Line) corners.push_back({op.x, op.y}), corners.push_back({op.x2, op.y2});
        // The bar after each text closes it, so that "b=|" can be told from a label with a value
        // after the equals sign.
        if (op.kind == platform::DrawKind::Text) labels += op.text + "|";
    }
    const std::set<std::pair<double, double>> distinct(corners.begin(), corners.end());
    // The right angle lies at (5, 0) and angle A at the origin. Any line that ends at another
    // point would fail here too, not only a misplaced side.
    EXPECT_EQ(distinct, (std::set<std::pair<double, double>>{{5, 0}, {0, 0}, {5, 4}}));
    EXPECT_EQ(X(1), 5);
    EXPECT_EQ(Y(3), 4);
    // Side b is not given in this problem, so its label must stay without a number.
    EXPECT_NE(labels.find("b=|"), std::string::npos) << labels;
    EXPECT_NE(labels.find("c=6"), std::string::npos) << labels;
    EXPECT_NE(labels.find("a=4"), std::string::npos) << labels;
    // The list is compared whole, so the number of steps and their order count as much as the
    // words. The sine is named because the opposite side and the hypotenuse are given.
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Draw a right triangle with an acute angle ",
                              "Make a right triangle ABC and fill in the given sides.",
                              "The missing angle is A. The given sides are the hypotenuse and the side opposite A. "
                              "Use the SINE function.",
                              "Substitute the variables.",
                              "Substitute the values for the variables.",
                              "Change to a decimal.",
                              "Write as an INVERSE function.",
                              "Use your calculator. Enter .6667 and press sin\x1E-1`\x1F",
                              "Round your answer to the nearest tenth.",
                          }));
    EXPECT_TRUE(spelled("=.6667")) << solutionRuns();
    // The unrounded 4/6 would give 41.81031, so these digits show that the row above, and not the
    // sides, was used.
    EXPECT_TRUE(spelled("A=41.81288")) << solutionRuns();  // the inverse sine of .6667
    EXPECT_TRUE(spelled("A=41.8")) << solutionRuns();
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The angle the calculator gives for A is the inverse function of the quotient shown above it
// rounded to the characters shown, not cut (the inverse sine of .75 is 48.590377..., shown
// 48.59038), and it rounds to the answer's tenth.
TEST_F(RightTriangleTest, TheCalculatorsAngleIsRoundedNotCut)
{
    // Counts the angles really compared. Without it the test could pass with nothing examined,
    // since an answer that is not an angle is skipped.
    int checked = 0;
    for (const int lvl : {1, 2, 3}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a1004, lvl, 1, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << ": " << PROBLEM << " = " << ANS);
            if (ANS.back() != '*') continue;
            testing::ShownLines shown;
            play(howtoa1004);
            // The first row that begins with "A=" holds the inverse function, the next one the
            // calculator's angle. The three characters after "A=" name the function.
            const std::size_t inverse = shown.find("A=");
            ASSERT_LT(inverse + 2, shown.lines.size());
            const std::string name = shown.lines[inverse].substr(2, 3);
            const std::string angle = shown.lines[inverse + 1].substr(2);
            ASSERT_EQ(shown.lines[inverse + 1].substr(0, 2), "A=");
            // The quotient as the row above shows it.
            const std::string& written = shown.lines[inverse];
            // The quotient follows the byte 1F that closes the raised -1, so reading starts behind
            // it and does not take the 1 for a number.
            const double q = std::stod(written.substr(written.find('\x1F') + 1));
            const double radians = name == "sin" ? std::asin(q) : name == "cos" ? std::acos(q) : std::atan(q);
            const double exact = radians * 180 / kPi;
            EXPECT_NEAR(std::stod(angle), testing::roundedTo(exact, testing::placesOf(angle)), 1e-9) << angle;
            EXPECT_LE(angle.size(), 8u) << angle;
            EXPECT_EQ(testing::roundedTo(std::stod(angle), 1), std::stod(ANS)) << angle;
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
    // The case that was cut: sin A = 6/8.
    ASSERT_NE(seedWhere(a1004, 1, 1, [] { return y9 == 6 && RADIUS == 8; }), 0u);
    testing::ShownLines shown;
    play(howtoa1004);
    // The inverse sine of .75 is 48.590377..., which cut at eight characters would read 48.59037.
    EXPECT_NE(shown.find("A=48.59038"), shown.lines.size());
}

// The numbers of a shown row, in order.
std::vector<double> numbersIn(const std::string& text)
{
    // Matches 6, 38.7 and .8012 alike and ignores signs. The 1 of an inverse function would count
    // as a number too, so only rows without one are passed in.
    static const std::regex number(R"(\d*\.?\d+)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// Keeps everything after the first equals sign, later ones included. For a row without one, find
// gives npos, which plus 1 is 0, and the whole row comes back.
std::string afterFirstEquals(const std::string& row) { return row.substr(row.find('=') + 1); }

// The course computes its sines, cosines and tangents of angles in degrees with this pi.
constexpr double kCoursePi = 3.1415927;

// Every worked solution: each row follows from the row above it as it is shown (a value computed
// from the numbers above, or their rounding to the places shown, at least four before the answer)
// and the last row is the key, which stays the tenth of the exact value. With a=5 and c=9 the
// quotient .5556 has the inverse sine 33.752, whose tenth is not the key 33.7 of 5/9.
TEST_F(RightTriangleTest, EveryShownRowFollowsFromTheRowAbove)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 40);
    const int typesOf[] = {3, 3, 3, 9};
    // The order must match the function numbers, since the name is looked up by that index.
    const char* const names[] = {"sin", "cos", "tan"};
    for (int lvl = 1; lvl <= 4; ++lvl)
    for (int type = 1; type <= typesOf[lvl - 1]; ++type)
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        build(a1004, lvl, type, seed);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": " << PROBLEM
                                          << " = " << ANS);
        const int sequence = lvl == 4 ? type - 1 : 3 * (lvl - 1) + type - 1;
        const int function = sequence / 3, asked = sequence % 3;
        const std::string name = names[function];
        const double a = y9, b = x9, c = RADIUS, angle = std::stod(ANG);
        // Evaluates the problem's function with the course's own pi, so that the digits can match
        // the shown rows to their last place.
        const auto of = [function](double degrees) {
            const double r = degrees * kCoursePi / 180;
            return function == 0 ? std::sin(r) : function == 1 ? std::cos(r) : std::tan(r);
        };
        // For an angle the key keeps its star, as the last row shows it; stod stops there, so the
        // same text also reads as a number.
        const std::string key = ANS;
        // The recorder must exist before play, whose rows it collects.
        testing::ShownLines shown;
        play(howtoa1004);
        const std::vector<std::string>& lines = shown.lines;
        if (asked == 0) {
            // An angle takes five rows in succession: the ratio of the sides, its decimal, the
            // inverse function, the calculator's angle and the key.
            const std::size_t at = shown.find("\\" + name + " A \\=\\");
            ASSERT_LT(at + 4, lines.size());
            const std::vector<double> sides = numbersIn(lines[at]);
            ASSERT_EQ(sides.size(), 2u) << lines[at];
            EXPECT_EQ(sides[0], function == 1 ? b : a);
            EXPECT_EQ(sides[1], function == 2 ? b : c);
            const std::string quotient = afterFirstEquals(lines[at + 1]);
            // Four places are the least. More are needed where four would spoil the tenth: for
            // 5/9, .55556 leads to 33.749 and so to 33.7.
            const int places = testing::placesOf(quotient);
            EXPECT_GE(places, 4) << lines[at + 1];
            EXPECT_NEAR(std::stod(quotient), testing::roundedTo(sides[0] / sides[1], places), 1e-12) << lines[at + 1];
            EXPECT_EQ(lines[at + 2], "A=" + name + "\x1E-1`\x1F" + quotient);
            const std::string shownAngle = afterFirstEquals(lines[at + 3]);
            const double q = std::stod(quotient);
            // Taken from the quotient as written, because a student who types that number must get
            // the angle in the next row.
            const double inverse = (function == 0 ? std::asin(q) : function == 1 ? std::acos(q) : std::atan(q)) * 180 / kPi;
            EXPECT_GE(testing::placesOf(shownAngle), 2) << lines[at + 3];
            EXPECT_NEAR(std::stod(shownAngle), testing::roundedTo(inverse, testing::placesOf(shownAngle)), 1e-9)
                << lines[at + 3];
            EXPECT_EQ(lines[at + 4], "A=" + key);
            EXPECT_NEAR(std::stod(key), testing::roundedTo(std::stod(shownAngle), 1), 1e-9) << lines[at + 3];
            // The key is also held against the unrounded ratio, so rows that agree with each other
            // cannot carry a wrong key along.
            const double r = sides[0] / sides[1];
            const double exact = (function == 0 ? std::asin(r) : function == 1 ? std::acos(r) : std::atan(r)) * 180 / kPi;
            EXPECT_NEAR(std::stod(key), testing::roundedTo(exact, 1), 1e-9);
        } else if (asked == 1) {
            // The side on top of the ratio: b for the cosine, otherwise a. It is the given side
            // times the function, with b given for the tangent and the hypotenuse for the others.
            const std::string found = function == 1 ? "b" : "a";
            const double side = function == 2 ? b : c;
            // The first character that Str writes before a positive number is dropped, as the rows
            // show the number without it.
            const std::size_t at = shown.find(found + "=" + platform::Str(side).substr(1) + "`" + name);
            ASSERT_LT(at + 2, lines.size());
            const std::vector<double> given = numbersIn(lines[at]);
            ASSERT_EQ(given.size(), 2u) << lines[at];
            EXPECT_EQ(given[1], angle) << lines[at];
            const std::string& evaluated = lines[at + 1];
            ASSERT_EQ(evaluated.rfind(found + "=" + platform::Str(side).substr(1) + "{", 0), 0u) << evaluated;
            // The function's value stands in braces beside the side, so it is cut out between
            // them.
            const std::string value = evaluated.substr(evaluated.find('{') + 1, evaluated.find('}') - evaluated.find('{') - 1);
            const int places = testing::placesOf(value);
            EXPECT_GE(places, 4) << evaluated;
            EXPECT_NEAR(std::stod(value), testing::roundedTo(of(given[1]), places), 1e-12) << evaluated;
            EXPECT_EQ(lines[at + 2], found + "=" + key);
            // The product of the two numbers as shown must already round to the key: 5 times .8012
            // is 4.006, and the key 4.0.
            EXPECT_NEAR(std::stod(key), testing::roundedTo(given[0] * std::stod(value), 1), 1e-9) << evaluated;
            EXPECT_NEAR(std::stod(key), testing::roundedTo(side * of(angle), 1), 1e-9);
        } else {
            // The side below the ratio: b for the tangent, otherwise the hypotenuse. It is the
            // given side divided by the function, in four rows: the fraction, its value, the
            // quotient and the key.
            const std::string found = function == 2 ? "b" : "c";
            const double side = function == 1 ? b : a;
            const std::size_t at = shown.find("\\" + found + "=\\");
            ASSERT_LT(at + 3, lines.size());
            const std::vector<double> given = numbersIn(lines[at]);
            ASSERT_EQ(given.size(), 2u) << lines[at];
            EXPECT_EQ(given[0], side) << lines[at];
            EXPECT_EQ(given[1], angle) << lines[at];
            const std::string& evaluated = lines[at + 1];
            ASSERT_EQ(evaluated.rfind("\\=\\" + platform::Str(side).substr(1) + "/", 0), 0u) << evaluated;
            // Takes what follows the slash but leaves off the last character of the row, which
            // closes the fraction.
            const std::string value = evaluated.substr(evaluated.find('/') + 1, evaluated.size() - evaluated.find('/') - 2);
            const int places = testing::placesOf(value);
            EXPECT_GE(places, 4) << evaluated;
            EXPECT_NEAR(std::stod(value), testing::roundedTo(of(angle), places), 1e-12) << evaluated;
            const std::string quotient = afterFirstEquals(lines[at + 2]);
            EXPECT_GE(testing::placesOf(quotient), 4) << lines[at + 2];
            // Divides by the value as shown and not by the exact function: 5 / .7804 is 6.40697,
            // so the row reads 6.4070.
            EXPECT_NEAR(std::stod(quotient), testing::roundedTo(side / std::stod(value), testing::placesOf(quotient)),
                        1e-9)
                << lines[at + 2];
            // For the tangent the last row has only the equals sign, while the hypotenuse is named
            // again.
            EXPECT_EQ(lines[at + 3], (function == 2 ? "=" : "c=") + key);
            EXPECT_NEAR(std::stod(key), testing::roundedTo(std::stod(quotient), 1), 1e-9) << lines[at + 2];
            EXPECT_NEAR(std::stod(key), testing::roundedTo(side / of(angle), 1), 1e-9);
        }
        // EXPECT lets the loop run on after a failure, so the test ends at the first problem that
        // fails and its trace is not buried under hundreds more.
        if (HasFailure()) return;
    }
}

TEST_F(RightTriangleTest, TheSideSteps)
{
    ASSERT_NE(seedWhere(a1004, 3, 2, [] { return legs(5, 4); }), 0u);
    play(howtoa1004);
    EXPECT_NE(solutionRuns().find(".8012"), std::string::npos) << solutionRuns();
    EXPECT_TRUE(spelled("a=4.0")) << solutionRuns();
    // A product has a single closing step, multiplying and rounding together; a quotient shows its
    // four-place decimal before the rounded answer.
    EXPECT_EQ(messages().back(), "Multiply and round to the nearest tenth.");

    ASSERT_NE(seedWhere(a1004, 2, 3, [] { return legs(5, 4); }), 0u);
    play(howtoa1004);
    EXPECT_NE(solutionRuns().find(".7804"), std::string::npos) << solutionRuns();
    EXPECT_TRUE(spelled("=6.4070")) << solutionRuns();
    EXPECT_TRUE(spelled("c=6.4")) << solutionRuns();
    EXPECT_EQ(messages().size(), 10u);

    ASSERT_NE(seedWhere(a1004, 3, 3, [] { return legs(5, 4); }), 0u);
    play(howtoa1004);
    EXPECT_TRUE(spelled("=4.9925")) << solutionRuns();  // 4 / tan 38.7 = 4 / .8012
    EXPECT_TRUE(spelled("=5.0")) << solutionRuns();
}

// A word problem at the end of its solution: the lesson window and the triangle, saved under
// /tmp/shots for the eye.
TEST_F(RightTriangleTest, ScreenshotOfAWordProblem)
{
    std::filesystem::create_directories("/tmp/shots");
    ASSERT_NE(seedWhere(a1004, 4, 6, [] { return Amt == 3 && legs(5, 4); }), 0u);
    windowAsTheSolutionLeavesIt();
    play(howtoa1004);
    saveWindowShot("s1004_word_problem");
    saveShots("s1004_word_problem");
    EXPECT_TRUE(platform::saveScreenshot(*FigureBox, "/tmp/shots/s1004_word_problem_figure.png"));
    EXPECT_EQ(drawnOutsideTheBox(), "");
    ASSERT_NE(seedWhere(a1004, 2, 3, [] { return legs(5, 4); }), 0u);
    play(howtoa1004);
    saveShots("s1004_level2_type3");
}

TEST_F(RightTriangleTest, EveryWorkedSolutionPlaysToItsEnd)
{
    // The list gives the number of types for each level and has to agree with typesOf in the tests
    // above.
    sweep(a1004, howtoa1004, {3, 3, 3, 9}, solutionSeeds(10));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(RightTriangleTest, AnswersInTheNotationsStudentsWrite)
{
    // Each row is level, type, seed, typed answer and verdict. The seed fixes the triangle and the
    // story, so a change in how a1004 draws its numbers calls for new seeds or answers here. Final
    // zeros do not matter, but a missing tenth does: "6" is right where the key is 6.0 and wrong
    // where it is 5.7.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "48.60{deg}", "right"},
        {1, 1, 1, "41.4{deg}", "wrong"},  // the other acute angle
        {1, 2, 1, "5.70", "right"},
        {1, 2, 1, "6", "wrong"},  // not to the nearest tenth
        {2, 1, 1, "41.4{deg}", "right"},
        {2, 1, 1, "48.6{deg}", "wrong"},  // the other acute angle
        {3, 2, 1, "6", "right"},
        {3, 2, 1, "6.00", "right"},
        // An angle asked for may leave out its degree mark.
        {1, 1, 1, "48.6", "right"},
        {1, 1, 1, "41.4", "wrong"},
        {4, 1, 1, "48.6", "right"},
        // The angle the plane makes is at A; B is the plane, where the angle is 90 degrees - A.
        {4, 1, 92969, "A=51.1{deg}", "right"},
        {4, 1, 92969, "B=51.1{deg}", "wrong"},
        {4, 4, 95608, "B=33.6{deg}", "wrong"},
        {4, 7, 92978, "B=29.7{deg}", "wrong"},
        {4, 7, 92202, "B=38.7{deg}", "wrong"},
        {4, 7, 92202, "A=38.7{deg}", "right"},
        // The distance AB named by its two letters.
        {4, 6, 96438, "AB=8.6", "right"},
        {4, 6, 96438, "8.6", "right"},
        {4, 6, 96438, "B=8.6", "wrong"},
        {4, 3, 92422, "AB = 5.7", "right"},
        {4, 3, 92422, "A=5.7", "wrong"},
        {4, 3, 92422, "AB=5.6", "wrong"},
        // The balloon's cable is AB in the story: its length is AB, named by the two letters in
        // their order; B is the balloon and BC its height.
        {4, 3, 108911, "AB=8.6", "right"},
        {4, 3, 108911, "8.6", "right"},
        {4, 3, 108911, "BA=8.6", "wrong"},
        {4, 3, 108911, "BC=8.6", "wrong"},
        {4, 3, 108911, "B=8.6", "wrong"},
        {4, 3, 108911, "AB=8.5", "wrong"},
        {4, 3, 108964, "AB=7.8", "right"},
        {4, 3, 108964, "BA=7.8", "wrong"},
        {4, 6, 108969, "AB=6.4", "right"},
        {4, 6, 108969, "B=6.4", "wrong"},
        {4, 6, 108969, "BC=6.4", "wrong"},
    };
    testing::expectNotationVerdicts(a1004, cases);
}

}  // namespace
}  // namespace vovevez
