// Section 11.3: odd, even or neither checked against f(-x) and f(x) at many x; the moved graphs'
// texts and shift keys checked against c*g(x+h)+k; the shift keys of the lesson window moving the
// standard graph onto the key; and the worked solutions' texts, colours, graphs and answer
// picture on fixed problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "chapters/ch11/ch11.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using OddEvenTest = testing::SolutionTest;

// The standard function of a level (3 absolute value, 4 square root, 5 squaring, 6 cubing) at u;
// false where it has no value.
bool standardAt(std::int32_t lvl, double u, double& y)
{
    switch (lvl) {
    case 3: y = std::fabs(u); return true;
    case 4: y = std::sqrt(u); return u >= 0;
    case 5: y = u * u; return true;
    default: y = u * u * u; return true;
    }
}

// The value of a function text "f(x)=..." at x, the one pair of absolute value bars worked out
// first (the shared evaluator knows no bars).
std::optional<double> functionAt(const std::string& text, double x, bool comparison)
{
    if (text.compare(0, 5, "f(x)=") != 0) return std::nullopt;
    std::string body = text.substr(5);
    const auto open = body.find('|');
    if (open != std::string::npos) {
        const auto close = body.find('|', open + 1);
        if (close == std::string::npos) return std::nullopt;
        const auto inner = testing::displayValue(body.substr(open + 1, close - open - 1), {{"x", x}});
        if (!inner) return std::nullopt;
        body = body.substr(0, open) + "(" + std::to_string(std::fabs(*inner)) + ")" + body.substr(close + 1);
    }
    return comparison ? testing::comparisonValue(body, {{"x", x}}) : testing::displayValue(body, {{"x", x}});
}

TEST_F(OddEvenTest, OddEvenOrNeitherAgreesWithFOfMinusX)
{
    std::mt19937 chance(1103);
    std::uniform_real_distribution<double> anyX(-6, 6);
    const char* const words[] = {"", "odd", "even", "neither"};
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 80);
    for (std::int32_t type = 1; type <= 3; ++type)
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            // Another section's problem may leave numbers in the higher coefficients.
            X(4) = 6;
            X(5) = -3;
            build(a1103, 1, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM);
            bool odd = true, even = true;
            for (int n = 0; n < 12; ++n) {
                const double x = anyX(chance);
                const auto f = functionAt(PROBLEM, x, false), g = functionAt(PROBLEM, -x, false);
                ASSERT_TRUE(f && g);
                odd = odd && std::fabs(*g + *f) < 1e-9;
                even = even && std::fabs(*g - *f) < 1e-9;
            }
            // The zero function would be both; no problem shows it.
            ASSERT_FALSE(odd && even);
            EXPECT_EQ(CPT, odd ? "odd" : even ? "even" : "neither");
            EXPECT_EQ(CPT, words[type]);
            EXPECT_EQ(ANS, CPT);
            // At most cubic, the square and cube coefficients -1, 0 or 1.
            EXPECT_EQ(PROBLEM.find("\x1E" "4"), std::string::npos);
            EXPECT_EQ(PROBLEM.find("\x1E" "5"), std::string::npos);
            EXPECT_EQ(c(4), 0);
            EXPECT_EQ(c(5), 0);
            EXPECT_LE(std::abs(c(2)), 1);
            EXPECT_LE(std::abs(c(3)), 1);
            EXPECT_LE(std::abs(c(0)), 4);
            EXPECT_LE(std::abs(c(1)), 4);
        }
}

TEST_F(OddEvenTest, MovedGraphsAgreeWithTheirShifts)
{
    const char* const kinds[] = {"absval", "sqroot", "squaring", "cubing"};
    forEveryProblem(a1103, 6, 8, seedCount("VOVEVEZ_SECTION_SEEDS", 25), [&](std::int32_t lvl, std::int32_t type) {
        if (lvl < 3) return;
        const std::int32_t h = cpthSHIFT, k = cptvSHIFT, c = cptREFLECT;
        // Types 5 to 7 repeat the shifts of types 1 to 3; type 8 shifts both ways.
        EXPECT_EQ(h == 0, type == 1 || type == 4 || type == 5);
        EXPECT_EQ(k == 0, type == 2 || type == 6);
        EXPECT_LE(std::abs(h), 5);
        EXPECT_LE(std::abs(k), 5);
        EXPECT_EQ(c == -1, type == 4 || type == 8);
        EXPECT_EQ(CPTplot, 19 + lvl);
        // The text shown (problem or answer) and the comparison key are c*g(x+h)+k.
        const std::string shown = type <= 4 ? PROBLEM : ANS;
        for (double x = -5.75; x <= 5.75; x += 0.5) {
            double g = 0;
            if (!standardAt(lvl, x + h, g)) continue;
            const double expected = c * g + k;
            const auto value = functionAt(shown, x, false);
            ASSERT_TRUE(value) << shown;
            EXPECT_NEAR(*value, expected, 1e-6) << shown << " at " << x;
            if (type >= 5) {
                const auto key = functionAt(CPT, x, true);
                ASSERT_TRUE(key) << CPT;
                EXPECT_NEAR(*key, expected, 1e-6) << CPT << " at " << x;
            }
        }
        if (type <= 4) {
            EXPECT_EQ(CPT, std::to_string(h) + "," + std::to_string(k) + "," + std::to_string(c));
            EXPECT_EQ(ANS, CPT);
            EXPECT_EQ(STUans, "shift");
            EXPECT_EQ(CPTgraph, kinds[lvl - 3]);
            EXPECT_EQ((std::vector<int>{REFLECT, hSHIFT, vSHIFT, STUREFLECT, STUhSHIFT, STUvSHIFT}),
                      (std::vector<int>{1, 0, 0, 1, 0, 0}));
            EXPECT_EQ(INSTRUCTIONS, "Graph the function using the SHIFT buttons.");
        } else {
            EXPECT_TRUE(PROBLEM.empty());
            EXPECT_EQ(STUans, "");
            // The lesson window draws the moved graph.
            EXPECT_EQ((std::vector<int>{REFLECT, hSHIFT, vSHIFT}), (std::vector<int>{c, h, k}));
            EXPECT_EQ(INSTRUCTIONS, "What is the function for the graph? Start your answer with f(x)=");
        }
    });
}

TEST_F(OddEvenTest, RecordsOfFixedProblems)
{
    const auto hk = [](std::int32_t h, std::int32_t k) { return [h, k] { return cpthSHIFT == h && cptvSHIFT == k; }; };
    struct Case {
        std::int32_t level, type, h, k;
        const char *answer, *comparison;
    };
    const Case cases[] = {
        {3, 8, 3, -2, "f(x)=-|x+3|-2", "f(x)=-|x+3|-2"},
        {4, 8, 3, -2, "f(x)=-[x+3]-2", "f(x)=-sqr[x+3]-2"},
        {5, 7, -1, 4, "f(x)=(x-1)\x1E" "2\x1F+4", "f(x)=(x-1)^{2}+4"},
        {6, 6, 2, 0, "f(x)=(x+2)\x1E" "3\x1F", "f(x)=(x+2)^{3}"},
        {4, 1, 0, 4, "0,4,1", "0,4,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        ASSERT_NE(seedWhere(a1103, c.level, c.type, hk(c.h, c.k)), 0u);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(verdictOn(CPT), "right");
    }
    // The square root problem raised 4 units is shown as the student reads it.
    EXPECT_EQ(PROBLEM, "f(x)=[x]+4");

    // Level 2: the six standard functions and their figures.
    const char* const named[][3] = {{"", "", ""},
                                    {"", "", ""},
                                    {"f(x)=x", "f(x)=x", "21"},
                                    {"f(x)=|x|", "f(x)=|x|", "22"},
                                    {"f(x)=[x]", "f(x)=sqr[x]", "23"},
                                    {"f(x)=x\x1E" "2\x1F", "f(x)=x^{2}", "24"},
                                    {"f(x)=x\x1E" "3\x1F", "f(x)=x^{3}", "25"}};
    for (std::int32_t type = 2; type <= 6; ++type) {
        build(a1103, 2, type, 5);
        EXPECT_EQ(ANS, named[type][0]);
        EXPECT_EQ(CPT, named[type][1]);
        EXPECT_EQ(std::to_string(CPTplot), named[type][2]);
        EXPECT_TRUE(PROBLEM.empty());
    }
    ASSERT_NE(seedWhere(a1103, 2, 1, [] { return KONSTANT == -4; }), 0u);
    EXPECT_EQ(ANS, "f(x)=-4");
    EXPECT_EQ(CPT, "f(x)=-4");
    EXPECT_EQ(CPTplot, 20);

    build(a1103, 7, 1, 1);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(TOPlevel, 6);
}

// --- the worked solutions ---

// The graph paper's points (in graph units) drawn in `colour`.
std::vector<std::pair<double, double>> pointsIn(platform::Color colour)
{
    std::vector<std::pair<double, double>> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Point && op.color == colour) out.emplace_back(op.x / 12, op.y / 12);
    return out;
}

constexpr platform::Color kBlue = 16711680, kRed = 255;

TEST_F(OddEvenTest, OddSolutionShowsMinusXInRedAndDrawsThePolynomial)
{
    ASSERT_NE(seedWhere(a1103, 1, 1, [] { return c(3) == 1 && c(1) == -2; }), 0u);
    std::vector<std::vector<std::string>> rows, reds;
    onStep = [&](std::size_t) {
        rows.push_back(boxRows());
        reds.push_back(redPieces());
    };
    play(howtoa1103);
    onStep = nullptr;
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 7u);
    EXPECT_EQ(said[1], "Find -f(x). Write the polynomial with ALL the signs changed.");
    EXPECT_EQ(said[2], "Now find f(-x); replace each x in f(x) with R(-x)D");
    EXPECT_EQ(said[4], "f(x)=odd because f(-x)=-f(x)");
    EXPECT_EQ(said[6], "A graph of an ODD function is symmetric with respect to the origin.");
    // Rows as drawn: exponents stand in the same row, one after the letter.
    const std::vector<std::string>& before = rows[5];
    for (const char* row : {"odd function:", "f(-x)=-f(x)", "-f(x)=-x3+2x", "f(-x)=(-x)3-2(-x)", "f(-x)=-x3+2x"})
        EXPECT_NE(std::find(before.begin(), before.end(), row), before.end()) << row;
    // Every (-x) of the substitution is red, and nothing else.
    const std::vector<std::string>& red = reds[2];
    EXPECT_NE(std::find(red.begin(), red.end(), "(-x),(-x)"), red.end());
    // No constant term: no x to the power 0.
    for (const std::string& row : before) EXPECT_EQ(row.find("x0"), std::string::npos) << row;
    // The graph is x^3 - 2x.
    const auto curve = pointsIn(kBlue);
    EXPECT_GT(curve.size(), 100u);
    for (const auto& [x, y] : curve) EXPECT_NEAR(y, x * x * x - 2 * x, 1e-6);
    EXPECT_EQ(CPTgraph, "polynomial");
}

TEST_F(OddEvenTest, EvenSolutionWritesTheConstantWithXToTheZero)
{
    ASSERT_NE(seedWhere(a1103, 1, 2, [] { return c(0) == 3 && c(2) == 1; }), 0u);
    std::vector<std::string> rows;
    onStep = [&](std::size_t n) {
        if (n == 6) rows = boxRows();
    };
    play(howtoa1103);
    onStep = nullptr;
    EXPECT_NE(std::find(rows.begin(), rows.end(), "x2+3x0"), rows.end());
    EXPECT_EQ(messages()[4], "f(x)=even because f(-x)=f(x)");
    EXPECT_EQ(messages()[5].substr(0, 56), "Note that if the function is EVEN then all the exponents");
}

TEST_F(OddEvenTest, EachLevelNamesItsFunction)
{
    const char* const names[] = {"absolute value", "square root", "squaring", "cubing"};
    for (std::int32_t lvl = 3; lvl <= 6; ++lvl) {
        const std::string name = names[lvl - 3];
        build(a1103, lvl, 1, 2);
        play(howtoa1103);
        EXPECT_EQ(messages()[0], "The graph is the " + name + " function.");
        build(a1103, lvl, 5, 2);
        play(howtoa1103);
        EXPECT_EQ(messages()[1], "Start with the basic " + name + " function.");
    }
}

TEST_F(OddEvenTest, ShiftSolutionMovesTheGraphOneStepAtATime)
{
    // Type 1: no horizontal shift, reported as + 0.
    ASSERT_NE(seedWhere(a1103, 5, 1, [] { return cptvSHIFT == -3; }), 0u);
    play(howtoa1103);
    const std::vector<std::string> expected = {
        "The graph is the squaring function.",
        "Since c=1 then the graph is NOT reflected in the x-axis ",
        "Since h=+ 0, the graph is horizontally shifted  0 units ",
        "On a horizontal shift, the sign of h is OPPOSITE of the direction of the shift. To the LEFT when h is "
        "POSITIVE and to the RIGHT when h is NEGATIVE.",
        "Since k=-3, the graph is vertically shifted -3 units "};
    EXPECT_EQ(messages(), expected);
    // The last graph is the problem's.
    const auto curve = pointsIn(kBlue);
    EXPECT_GT(curve.size(), 100u);
    for (const auto& [x, y] : curve) EXPECT_NEAR(y, x * x - 3, 1e-6);

    // Type 4: the first graph is the reflected standard graph.
    ASSERT_NE(seedWhere(a1103, 3, 4, [] { return cptvSHIFT == 2; }), 0u);
    std::vector<std::pair<double, double>> first;
    onStep = [&](std::size_t n) {
        if (n == 2) first = pointsIn(kBlue);
    };
    play(howtoa1103);
    onStep = nullptr;
    EXPECT_GT(first.size(), 100u);
    for (const auto& [x, y] : first) EXPECT_NEAR(y, -std::fabs(x), 1e-6);
    EXPECT_EQ(messages()[1], "Since c=-1 then the graph IS reflected in the x-axis ");
}

TEST_F(OddEvenTest, NamingSolutionBuildsTheFunctionInTheAnswerPicture)
{
    struct Case {
        std::int32_t level, type, h, k;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {3, 8, 3, -2, {"", "f(x)=-1", "f(x)=-1|x+3|", "f(x)=-1|x+3|", "f(x)=-1|x+3|-2", "f(x)=-|x+3|-2"}},
        {4, 5, 0, 2, {"", "f(x)=1", "f(x)=\xD6x+0", "f(x)=\xD6x+0", "f(x)=\xD6x+0+2", "f(x)=\xD6x+2"}},
        {5, 6, -4, 0, {"", "f(x)=1", "f(x)=(x-4)2", "f(x)=(x-4)2", "f(x)=(x-4)2+0", "f(x)=(x-4)2"}},
        {6, 7, 1, 5, {"", "f(x)=1", "f(x)=(x+1)3", "f(x)=(x+1)3", "f(x)=(x+1)3+5", "f(x)=(x+1)3+5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        ASSERT_NE(seedWhere(a1103, c.level, c.type, [&c] { return cpthSHIFT == c.h && cptvSHIFT == c.k; }), 0u);
        LF->pixBOX.Cls();
        LF->pixBOX.setVisible(false);
        LF->graph.Cls();
        std::vector<std::string> pictures;
        onStep = [&](std::size_t n) {
            if (n >= 2) {
                std::string picture = shown(LF->pixBOX);
                picture.erase(std::remove(picture.begin(), picture.end(), ' '), picture.end());
                pictures.push_back(picture);
            }
        };
        play(howtoa1103);
        onStep = nullptr;
        EXPECT_EQ(pictures, c.pictures);
        EXPECT_TRUE(LF->pixBOX.isVisible());
        EXPECT_EQ(messages().back(), "Simplify the function.");
        // The unmoved standard graph in red.
        const auto curve = pointsIn(kRed);
        EXPECT_GT(curve.size(), 50u);
        for (const auto& [x, y] : curve) {
            double g = 0;
            ASSERT_TRUE(standardAt(c.level, x, g));
            EXPECT_NEAR(y, g, 1e-6);
        }
    }
}

TEST_F(OddEvenTest, EverySolutionEndsInTheBox) { sweep(a1103, howtoa1103, {3, 6, 8, 8, 8, 8}, 3); }

// --- through the lesson window ---

class OddEvenLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("11.3 Name The Graph, Odd, Even, Shifting, Reflecting");
        CHAPter = 11;
        SECT = 3;
        lessonX = 3;
    }
    void TearDown() override
    {
        forceTIPE(0);
        TemporaryFolderTest::TearDown();
    }
};

TEST_F(OddEvenLessonTest, TheShiftKeysFromTheStandardGraphReachTheKey)
{
    for (const std::int32_t type : {1, 4}) {
        SCOPED_TRACE(::testing::Message() << "type " << type);
        forceTIPE(type);
        level = 4;
        LF->Show();
        platform::DoEvents();
        ASSERT_EQ(STUans, "shift");
        EXPECT_EQ((std::vector<int>{STUhSHIFT, STUvSHIFT, STUREFLECT}), (std::vector<int>{0, 0, 1}));
        auto& lf = *LF;
        for (int n = 0; n < std::abs(cpthSHIFT); ++n) ASSERT_TRUE((cpthSHIFT > 0 ? lf.ShiftLeft : lf.ShiftRight).click());
        for (int n = 0; n < std::abs(cptvSHIFT); ++n) ASSERT_TRUE((cptvSHIFT > 0 ? lf.ShiftUp : lf.ShiftDown).click());
        if (cptREFLECT == -1) { ASSERT_TRUE(lf.ReflectXaxis.click()); }
        EXPECT_EQ(STU, CPT);
        ASSERT_TRUE(lf.CheckMYgraph.click());
        EXPECT_EQ(lf.verdictOfLastCheck(), "right");
        LF.unload();
    }
}

// The lesson window at the end of the worked solution of a moved squaring graph: the problem's
// graph and the standard one in red on the paper, the function built in the answer picture.
TEST_F(OddEvenLessonTest, ShotOfTheNamedSquaringGraph)
{
    forceTIPE(8);
    level = 5;
    LF->Show();
    platform::DoEvents();
    ASSERT_EQ(TIPE, 8);
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    int pauses = 0;
    platform::setWaitAutoAdvance([&] {
        ++pauses;
        paused = 2;
        return true;
    });
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    platform::setWaitAutoAdvance({});
    EXPECT_GE(pauses, 7);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    std::filesystem::create_directories("/tmp/shots");
    EXPECT_TRUE(platform::saveScreenshot(*LF, "/tmp/shots/s1103_level5_type8_end_window.png"));
}

// Right answers in the notations a student writes for the typed levels and types (the shift
// types are answered with the buttons), and the classic wrong ones.
TEST_F(OddEvenTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "Odd", "right"},
        {1, 1, 1, "even", "wrong"},   // f(x)=x is odd
        {1, 3, 1, "odd", "wrong"},    // x^2+3x-2 has odd and even powers
        {2, 1, 1, "f(x)=+6", "right"},
        {2, 1, 1, "f(x)=-6", "wrong"},  // sign slip
        {2, 4, 1, "f(x)={sqrt}x", "right"},
        {2, 5, 1, "f(x)=x{up}2", "right"},
        {3, 8, 1, "f(x)=5-|x+2|", "right"},
        {3, 8, 1, "f(x)=-(|2+x|)+5", "right"},
        {3, 8, 1, "f(x)=|x+2|+5", "wrong"},   // the reflection left out
        {3, 8, 1, "f(x)=-|x-2|+5", "wrong"},  // the horizontal shift's sign slipped
        {3, 8, 1, "f(x)=-|x+5|+2", "wrong"},  // the two shifts swapped
        {4, 8, 1, "f(x)=5-{sqrt}2+x{sqrt}", "right"},
        {5, 8, 1, "f(x)=5-(x+2){up}2", "right"},
        {6, 7, 1, "f(x)=5+(x+2){up}3", "right"},
        {6, 8, 1, "f(x)=-(x+2){up}2{down}+5", "wrong"},  // squared where the graph is a cube
    };
    testing::expectNotationVerdicts(a1103, cases);
}

}  // namespace
}  // namespace vovevez
