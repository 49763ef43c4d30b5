// Section 10.12: the formula's two orders, the angles, side c and Heron's area recomputed with
// plain arithmetic over many seeds, every triangle a real one, the worked solutions' lines, and
// the obtuse-angle level passed through the lesson window by one right answer of each type.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

#include "chapters/ch10/ch10.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using LawOfCosinesTest = testing::SolutionTest;

const std::string kDeg = "\xBA";
const double kPi = 3.1415927;

// The formula with "^2" written as the display notation's square.
std::string squared(std::string text)
{
    for (std::size_t at = text.find("^2"); at != std::string::npos; at = text.find("^2")) text.replace(at, 2, SQUARE);
    return text;
}

// The verdict on `typed`, with the alternatives kept: a match on one of them empties them all.
std::string judged(const std::string& typed)
{
    std::string kept[10];
    for (int n = 1; n <= 9; ++n) kept[n] = ALT(n);
    const std::string verdict = testing::GeneratorTest::verdictOn(typed);
    for (int n = 1; n <= 9; ++n) ALT(n) = kept[n];
    return verdict;
}

TEST_F(LawOfCosinesTest, TheFormulaInEitherOrder)
{
    struct Case {
        std::int32_t type;
        const char* key;
        const char* other;
    };
    const Case cases[] = {{1, "b^2+c^2-2bc cos A", "c^2+b^2-2cb cos A"},
                          {2, "a^2+c^2-2ac cos B", "c^2+a^2-2ca cos B"},
                          {3, "a^2+b^2-2ab cos C", "b^2+a^2-2ba cos C"}};
    for (const Case& c : cases) {
        build(a1012, 1, c.type, 4);
        SCOPED_TRACE(PROBLEM);
        EXPECT_EQ(PROBLEM, std::string(1, "abc"[c.type - 1]) + SQUARE + "=");
        EXPECT_TRUE(CPTval.empty());
        EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right") << CPT;
        EXPECT_EQ(ANS, squared(c.key));
        // The other order, typed as a student types it, is right too; a wrong angle is not.
        EXPECT_EQ(verdictOn(typedAnswer(squared(c.other))), "right");
        std::string wrong = squared(c.key);
        wrong.back() = wrong.back() == 'A' ? 'B' : 'A';
        EXPECT_EQ(verdictOn(typedAnswer(wrong)), "wrong");
    }
}

// Levels 2 to 5 over many seeds: the triangle is real (b > 0, the cosine strictly inside -1..1),
// level 2 gives at most 90 degrees and level 3 at least 90 and only angles B and C; the keys
// against plain arithmetic; Heron's area equals half a b sin C.
TEST_F(LawOfCosinesTest, KeysOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    int alternatives = 0;
    const std::int32_t types[6] = {0, 0, 3, 2, 1, 1};
    for (std::int32_t lvl = 2; lvl <= 5; ++lvl)
        for (std::int32_t type = 1; type <= types[lvl]; ++type)
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1012, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << lvl << "/" << type << "/" << seed << ": " << PROBLEM << " = " << ANS);
                const double a = MAG1, b = MAG2, c = MAG3;
                ASSERT_GT(b, 0);
                ASSERT_LT(c, a + b);
                ASSERT_LT(a, b + c);
                ASSERT_LT(b, a + c);
                ASSERT_EQ(verdictOn(CPT), "right") << CPT;
                if (lvl <= 3) {
                    const int angle = lvl == 3 ? type : type - 1;  // 0 A, 1 B, 2 C
                    const double sides[3] = {a, b, c};
                    const double opposite = sides[angle];
                    const double p = angle == 0 ? b : a, q = angle == 2 ? b : c;
                    const double cosine = (p * p + q * q - opposite * opposite) / (2 * p * q);
                    const double taught = std::acos(std::round(cosine * 10000) / 10000) * 180 / kPi;
                    const double exact = std::acos(cosine) * 180 / kPi;
                    ASSERT_EQ(INSTRUCTIONS, std::string("Find angle") + "ABC"[angle] + ".");
                    ASSERT_NEAR(std::stod(CPT), taught, 0.05 + 1e-9);
                    if (lvl == 2) {
                        ASSERT_LE(std::stod(CPT), 90);
                    } else {
                        ASSERT_GE(std::stod(CPT), 90);
                    }
                    ASSERT_EQ(CPT, altCPT + kDeg);
                    ASSERT_EQ(verdictOn(altCPT), "right");
                    char text[32];
                    std::snprintf(text, sizeof text, "%.1f", exact);
                    ASSERT_EQ(judged(text + kDeg), "right") << text;
                    ASSERT_EQ(judged(text), "right") << text;
                    ASSERT_EQ(ALT(1).empty(), std::string(text) == altCPT);
                    if (!ALT(1).empty()) ++alternatives;
                } else if (lvl == 4) {
                    const double C = std::stod(angC);
                    ASSERT_EQ(C, std::floor(C));
                    const double expected = std::sqrt(a * a + b * b - 2 * a * b * std::cos(C * kPi / 180));
                    ASSERT_NEAR(std::stod(CPT), expected, 0.05 + 1e-9);
                    ASSERT_EQ(PROBLEM, "Given a triangle with a=" + sideA + ", b=" + sideB + " and C=" + angC);
                } else {
                    const double s = (a + b + c) / 2;
                    const double heron = std::sqrt(s * (s - a) * (s - b) * (s - c));
                    const double cosC = (a * a + b * b - c * c) / (2 * a * b);
                    ASSERT_NEAR(heron, 0.5 * a * b * std::sqrt(1 - cosC * cosC), 1e-6);
                    ASSERT_NEAR(std::stod(CPT), heron, 0.05 + 1e-9);
                }
            }
    EXPECT_GT(alternatives, 0);
}

TEST_F(LawOfCosinesTest, TheFormulaIsWrittenThreeTimesAtOnePlace)
{
    build(a1012, 1, 2, 6);
    play(howtoa1012);
    std::vector<const platform::DrawOp*> starts;
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    for (const platform::DrawOp& op : record)
        if (op.kind == platform::DrawKind::Text && op.text.rfind("b", 0) == 0 && op.text.size() <= 2) starts.push_back(&op);
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_GE(starts.size(), 3u);
    const platform::DrawOp& first = *starts[starts.size() - 3];
    for (std::size_t n = starts.size() - 2; n < starts.size(); ++n) {
        EXPECT_EQ(starts[n]->x, first.x);
        EXPECT_EQ(starts[n]->y, first.y);
    }
    EXPECT_EQ(messages().back(), "Finish with the cos of the angle corresponding to the side at the beginning of the formula.");
}

TEST_F(LawOfCosinesTest, TheObtuseLevelTakesItsLettersFromTheAngle)
{
    build(a1012, 3, 2, 9);  // angle C
    play(howtoa1012);
    EXPECT_EQ(messages().front(), "Use the formula that has Cos C");
    EXPECT_NE(solutionRuns().find("C=" + ANS), std::string::npos) << solutionRuns();
    build(a1012, 3, 1, 9);  // angle B
    play(howtoa1012);
    EXPECT_EQ(messages().front(), "Use the formula that has Cos B");
}

// Level 4's last row: c squared, then c (its square root, with a left side of its own), then the
// answer beside it. Every number follows from the problem by plain arithmetic with the cosine
// shown, to four places, or to the fewest more where four give a root that rounds to another
// tenth than the answer (a=28, b=35, C=80: .1736 gives c=40.8503, whose tenth is not 40.8).
TEST_F(LawOfCosinesTest, SideCIsTheSquareRootOfCSquared)
{
    static const std::regex given(R"(^Given a triangle with a=(\d+), b=(\d+) and C= ?(\d+)$)");
    static const std::regex cosine(R"(\((-?\d*\.\d+)\)$)");
    int widened = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        build(a1012, 4, 1, seed);
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ": " << PROBLEM << " = " << ANS);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(PROBLEM, m, given));
        const double a = std::stod(m[1].str()), b = std::stod(m[2].str()), angle = std::stod(m[3].str());
        testing::ShownLines shown;
        play(howtoa1012);
        const std::string square = "c" + SQUARE + "=";
        std::size_t at = shown.lines.size();
        for (std::size_t n = 0; n < shown.lines.size(); ++n)
            if (shown.lines[n].rfind(square, 0) == 0) at = n;
        ASSERT_LE(at + 3, shown.lines.size());
        ASSERT_TRUE(std::regex_search(shown.lines[at - 2], m, cosine)) << shown.lines[at - 2];
        const std::string p = m[1].str();
        const int places = testing::placesOf(p);
        ASSERT_GE(places, 4);
        EXPECT_NEAR(std::stod(p), testing::roundedTo(std::cos(angle * kPi / 180), places), 1e-12);
        const double q = std::stod(shown.lines[at].substr(square.size()));
        EXPECT_NEAR(q, a * a + b * b - 2 * a * b * std::stod(p), 1e-9);
        // c, not c squared, is the root; the answer rounds it.
        const std::string& root = shown.lines[at + 1];
        ASSERT_EQ(root.rfind("c=", 0), 0u) << root;
        const double c = std::stod(root.substr(2));
        EXPECT_EQ(testing::placesOf(root), places) << root;
        EXPECT_NEAR(c, testing::roundedTo(std::sqrt(q), places), 1e-9) << root;
        EXPECT_EQ(shown.lines[at + 2], "=" + ANS);
        EXPECT_NEAR(testing::roundedTo(c, 1), std::stod(ANS), 1e-9) << root;
        if (places > 4) {
            ++widened;
            const double fewer = testing::roundedTo(std::cos(angle * kPi / 180), places - 1);
            const double rootFewer = testing::roundedTo(std::sqrt(a * a + b * b - 2 * a * b * fewer), places - 1);
            EXPECT_NE(testing::roundedTo(rootFewer, 1), std::stod(ANS));
        }
        EXPECT_TRUE(spelled(root)) << solutionRuns();
    }
    EXPECT_GT(widened, 0);
}

TEST_F(LawOfCosinesTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a1012, howtoa1012, {3, 3, 2, 1, 1}, solutionSeeds(8));
}

TEST_F(LawOfCosinesTest, ScreenshotOfHeronsFormula)
{
    if (!std::getenv("VOVEVEZ_SHOTS")) GTEST_SKIP();
    shootMidAndEnd(a1012, howtoa1012, 5, 1, 3, 3, "s1012_level5");
}

// Through the lesson window: the obtuse-angle level is passed by one right answer of each of its
// two types.
class LawOfCosinesLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("10.12 The Law Of Cosines");
        CHAPter = 10;
        SECT = 12;
        lessonX = 12;
    }
};

TEST_F(LawOfCosinesLessonTest, TheObtuseLevelIsPassedByOneRightAnswerOfEachType)
{
    level = 2;
    LF->Show();
    platform::DoEvents();
    ASSERT_TRUE(LF->PicLEVEL(3).click());
    platform::DoEvents();
    ASSERT_EQ(level, 3);
    ASSERT_EQ(maxTIPE, 2);
    EXPECT_EQ(testing::answerLevelRightInTheWindow(3, 2), (std::set<int>{1, 2}));
    ASSERT_FALSE(platform::DialogScript::shown().empty());
    EXPECT_EQ(platform::DialogScript::shown().back().prompt, testing::levelPassedMessage(3));
    EXPECT_EQ(level, 4);
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(LawOfCosinesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "c{up}2{down}+b{up}2{down}-2bccosA", "right"},
        {1, 1, 1, "-2bccosA+b{up}2{down}+c{up}2", "right"},
        {1, 1, 1, "b{up}2{down}+c{up}2{down}-2cbcos A", "right"},
        {1, 1, 1, "b{up}2{down}+c{up}2{down}-2bc{dot}cosA", "right"},
        {1, 1, 1, "b{up}2{down}+c{up}2{down}+2bccosA", "wrong"},  // sign slip
        {1, 1, 1, "b{up}2{down}+c{up}2{down}-2bccosB", "wrong"},  // the wrong angle
        {1, 1, 1, "b{up}2{down}+c{up}2{down}-bccosA", "wrong"},
        {2, 1, 1, "36.50", "right"},
        {2, 1, 1, "36.6{deg}", "wrong"},
        {2, 1, 1, "143.5{deg}", "wrong"},  // the supplement
        {4, 0, 1, "41.70", "right"},
        {4, 0, 1, "41.8", "wrong"},
        {5, 0, 1, "412.30", "right"},
        {5, 0, 1, "412", "wrong"},  // not to the nearest tenth
    };
    testing::expectNotationVerdicts(a1012, cases);
}

// The angle or side asked for by its letter ("Find angleA.", "Find side c") may be named before
// its value; another letter may not, and a side takes no degree mark.
TEST_F(LawOfCosinesTest, TheAskedAngleOrSideNamedBeforeItsValue)
{
    const testing::TypedCase cases[] = {
        {2, 1, 1, "A=36.5{deg}", "right"},
        {2, 1, 1, "A=36.5", "right"},
        {2, 1, 1, "B=36.5{deg}", "wrong"},
        {3, 1, 1, "B=129.6{deg}", "right"},
        {3, 1, 1, "A=129.6{deg}", "wrong"},
        {4, 0, 1, "c=41.7", "right"},
        {4, 0, 1, "41.7=c", "right"},
        {4, 0, 1, "a=41.7", "wrong"},
        {4, 0, 1, "b=41.7", "wrong"},
        {4, 0, 1, "c=41.8", "wrong"},
        {4, 0, 1, "41.7{deg}", "wrong"},
        {4, 0, 1, "c=41.7{deg}", "wrong"},
    };
    testing::expectNotationVerdicts(a1012, cases);
}

}  // namespace
}  // namespace vovevez
