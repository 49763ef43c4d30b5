// Section 11.5: every answer key recomputed from the polynomial (the interval of the one real
// zero, listed zeros that are roots, quotient times divisor plus remainder, sign changes counted
// again, the rational candidates found by brute force), the worked solutions' table, grid and
// graphs, and levels completed through the lesson window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chapters/ch11/ch11.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ZerosTest = testing::SolutionTest;

// A single byte, so the candidate test can compare it with the first char of an item; a two-byte
// encoding would break that comparison.
const std::string kPM = "\xB1";

// The polynomial the generator handed over in c(0..4).
double fOf(double x) { return (((c(4) * x + c(3)) * x + c(2)) * x + c(1)) * x + c(0); }

// Value of a shown expression at x. An expression that can't be evaluated fails the test here and
// yields NAN, which also fails the numeric comparisons made with it.
double keyAt(const std::string& key, double x)
{
    const auto value = testing::comparisonValue(key, {{"x", x}});
    EXPECT_TRUE(value) << key;
    return value ? *value : NAN;
}

// Splits at commas and trims nothing, so blanks stay in the items. Empty text gives an empty list,
// and a trailing comma adds no empty item.
std::vector<std::string> items(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) out.push_back(item);
    return out;
}

// A zero as the problem lists it: a whole number, "n\d", "[p]" or "-[p]".
double zeroValue(const std::string& item)
{
    // std::stod stops at the closing bracket, so "-[5]" reads 5, takes the root 2.236 and then
    // applies the sign found in front of the bracket.
    if (item.find('[') != std::string::npos) {
        const double root = std::sqrt(std::stod(item.substr(item.find('[') + 1)));
        return item[0] == '-' ? -root : root;
    }
    // The sign belongs to the numerator: "-3\2" is -3 divided by 2, or -1.5. Text without a
    // backslash is read as a whole number.
    const std::size_t slash = item.find('\\');
    if (slash == std::string::npos) return std::stod(item);
    return std::stod(item.substr(0, slash)) / std::stod(item.substr(slash + 1));
}

TEST_F(ZerosTest, IntervalHoldsTheOneRealZero)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 100);
    forEveryProblem(a1105, 1, 4, seeds, [](std::int32_t, std::int32_t type) {
        // Drops the parentheses before splitting: "(-2,-1)" becomes "-2,-1" and then two ends.
        const auto ends = items(ANS.substr(1, ANS.size() - 2));
        ASSERT_EQ(ends.size(), 2u);
        const int left = std::stoi(ends[0]), right = std::stoi(ends[1]);
        EXPECT_EQ(right - left, 1);
        EXPECT_GE(left, -4);
        EXPECT_LE(right, 4);
        // A strictly negative product means opposite signs at the ends and also rules out a zero
        // lying exactly on an end.
        EXPECT_LT(fOf(left) * fOf(right), 0);
        // Types 1 and 3 want the interval at or left of 0, the other types right of it. As the
        // ends are 1 apart, right > 0 means left >= 0.
        EXPECT_EQ(type == 1 || type == 3, right <= 0);
        // The one real zero: no other sign change over a wide range.
        int changes = 0;
        // Neighbouring samples 0.25 apart have a negative product where the sign flips. Starting
        // at -20.1 keeps the samples off whole numbers and quarters, where a product of exactly 0
        // would hide a flip.
        for (double x = -20.1; x < 20; x += 0.25) changes += fOf(x) * fOf(x + 0.25) < 0;
        EXPECT_EQ(changes, 1);
    });
}

TEST_F(ZerosTest, GraphAndEndBehaviourWords)
{
    // Indexed by type - 1. Types 1 to 4 use plot 24 and 5 to 8 plot 25; in each four, the first
    // two ask for the degree's parity and the last two for the sign of the leading coefficient.
    const char* const answers[8] = {"even", "even", "positive", "negative", "odd", "odd", "positive", "negative"};
    for (std::int32_t type = 1; type <= 8; ++type) {
        build(a1105, 2, type, 4);
        SCOPED_TRACE(type);
        EXPECT_EQ(ANS, answers[type - 1]);
        EXPECT_EQ(PROBLEM, "");
        EXPECT_EQ(CPTplot, type <= 4 ? 24 : 25);
        const bool parity = type == 1 || type == 2 || type == 5 || type == 6;
        EXPECT_EQ(INSTRUCTIONS, parity ? "Describe the degree as either odd or even."
                                       : "Describe the leading coefficient as either negative or positive.");
    }
    // Type 0 is passed in, and the build must leave TIPE at 1 with maxTIPE 1, since this level has
    // a single type.
    build(a1105, 3, 0, 4);
    EXPECT_EQ(maxTIPE, 1);
    EXPECT_EQ(TIPE, 1);
    EXPECT_EQ(ANS, "rises,falls");
    EXPECT_EQ(X(3), -1);
}

TEST_F(ZerosTest, ListedZerosAreRoots)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 100);
    forEveryProblem(a1105, 4, 5, seeds, [](std::int32_t lvl, std::int32_t type) {
        // The sweep's callback can receive other levels, whose keys have another form, so they are
        // left before anything is parsed.
        if (lvl != 4) return;
        // The value at 0 stays within 8: only (x^2-1)^2 and (x^2-1)(x^2-4) in either order.
        if (type == 5) { EXPECT_TRUE(c(0) == 1 || c(0) == 4) << c(0); }
        if (type == 3 || type == 4) { EXPECT_NE(std::abs(Y(4)), 1); }
        const auto zeros = items(ANS);
        // Zeros are listed with their multiplicity: a quartic needs four items even when one
        // repeats, as in "3,0,0,2", and a cubic needs three.
        ASSERT_EQ(zeros.size(), static_cast<std::size_t>(c(4) != 0 ? 4 : 3));
        for (const std::string& z : zeros) EXPECT_NEAR(fOf(std::stod(z)), 0, 1e-9) << z;
        // Agreement at 17 whole numbers fixes any polynomial of degree 16 or less, so the shown
        // text must be the same polynomial as the coefficients, not just share its zeros.
        for (int x = -8; x <= 8; ++x) EXPECT_NEAR(keyAt(CPTpoly, x), fOf(x), 1e-9);
        // Every accepted order holds the same zeros.
        std::vector<std::string> sorted = zeros;
        std::sort(sorted.begin(), sorted.end());
        // Items are sorted as text on both sides, so order drops out but repeats still count. An
        // empty alternative would fail, because it splits into no items.
        for (const std::string* other : {&altCPT, &ALT(1), &ALT(2)}) {
            std::vector<std::string> again = items(*other);
            std::sort(again.begin(), again.end());
            EXPECT_EQ(again, sorted);
        }
        EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right");
    });
}

TEST_F(ZerosTest, PolynomialFromZerosVanishesAtThem)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 100);
    forEveryProblem(a1105, 5, 6, seeds, [](std::int32_t lvl, std::int32_t) {
        if (lvl != 5) return;
        // The prefix is asserted because the next line cuts off exactly its five characters.
        ASSERT_EQ(CPT.rfind("f(x)=", 0), 0u);
        const std::string key = CPT.substr(5);
        const auto zeros = items(PROBLEM);
        for (const std::string& z : zeros) EXPECT_NEAR(keyAt(key, zeroValue(z)), 0, 1e-9) << z;
        // Degree equals the number of zeros: x^n's coefficient found by the n-th difference.
        const double big = 1e5;
        // Far from 0 the key divided by x^n approaches its leading coefficient: x^2-8x+15 gives
        // about 0.99992 at 1e5. A degree one too high would give a ratio of the order of 1e5, and
        // one too low nearly 0. Type 6 expects d1 * d2 as the leading coefficient, the other types
        // 1.
        EXPECT_NEAR(keyAt(key, big) / std::pow(big, zeros.size()), TIPE == 6 ? d1 * d2 : 1, 0.05);
    });
}

TEST_F(ZerosTest, SyntheticDivisionKeys)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 60);
    forEveryProblem(a1105, 6, 10, seeds, [](std::int32_t lvl, std::int32_t type) {
        if (lvl != 6) return;
        // The divisor must start with x, because the text after it is read as a signed number and
        // negated: "x-2" gives a = 2, "x+3" gives a = -3.
        ASSERT_EQ(Poly2.rfind('x', 0), 0u);
        const double a = -std::stod(Poly2.substr(1));
        // By the remainder theorem, dividing by x - a leaves f(a), so no division is repeated
        // here.
        const double remainder = fOf(a);
        if (type == 1 || type == 2 || type == 5) {
            // With a cubic quotient both sides have degree 4 at most, so agreement at five points
            // makes them equal everywhere.
            for (double x : {-3.0, -1.5, 0.5, 2.0, 4.0})
                EXPECT_NEAR(keyAt(CPT, x) * (x - a) + remainder, fOf(x), 1e-9);
            EXPECT_EQ(INSTRUCTIONS,
                      type == 2 ? "Divide using synthetic division." : "Use synthetic division to find the quotient.");
            if (type != 2) { EXPECT_NE(remainder, 0); }
        } else if (type <= 4) {
            // Exact equality holds because Horner's scheme on whole numbers of this size has no
            // rounding in a double.
            EXPECT_EQ(std::stod(ANS), remainder);
        } else {
            EXPECT_EQ(ANS, remainder == 0 ? "yes" : "no");
            EXPECT_EQ(remainder == 0, type == 7 || type == 9);
        }
        // Types 2 and 7 have no x^2 term, and types 3 and 8 no x term. Such a gap needs a 0 in the
        // row of coefficients for synthetic division.
        if (type % 5 == 2) { EXPECT_EQ(c(2), 0); }
        if (type % 5 == 3) { EXPECT_EQ(c(1), 0); }
    });
}

TEST_F(ZerosTest, DescartesCountsAgree)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 150);
    forEveryProblem(a1105, 7, 2, seeds, [](std::int32_t lvl, std::int32_t type) {
        if (lvl != 7) return;
        int changes = 0, last = 0;
        for (int n = 4; n >= 0; --n) {
            // Type 2 counts the changes of f(-x), where only the odd powers change sign. Zero
            // coefficients are skipped: 1, 0, -3 is one change, not none or two.
            const int coefficient = (type == 2 && n % 2 == 1 ? -1 : 1) * c(n);
            if (coefficient == 0) continue;
            if (last != 0 && (coefficient > 0) != (last > 0)) ++changes;
            last = coefficient;
        }
        std::string wanted;
        // The possible counts fall by twos from the number of changes and are listed upwards: 3
        // changes give "1,3", 4 give "0,2,4", and none gives "0".
        for (int n = changes % 2; n <= changes; n += 2) wanted += (wanted.empty() ? "" : ",") + std::to_string(n);
        EXPECT_EQ(ANS, wanted);
    });
    build(a1105, 7, 0, 1);
    EXPECT_EQ(maxTIPE, 2);
}

TEST_F(ZerosTest, RationalCandidatesByBruteForce)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 150);
    for (std::int32_t type = 1; type <= 2; ++type) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a1105, 8, type, seed);
            SCOPED_TRACE(PROBLEM);
            ASSERT_GE(DEGREE, 1);  // never a constant
            const auto degree = static_cast<int>(DEGREE);
            const double constant = keyAt(CPTpoly, 0);
            const double big = 1000;
            // The leading coefficient is read back from the shown text. At 1000 the lower terms
            // add little, so 3x^2+50x gives 3.05 and rounds to 3; this relies on the lower
            // coefficients staying small beside 1000.
            const double leading = std::round(keyAt(CPTpoly, big) / std::pow(big, degree));
            std::set<std::pair<int, int>> wanted;
            for (int top = 1; top <= std::abs(constant); ++top)
                for (int bottom = 1; bottom <= std::abs(leading); ++bottom)
                    if (static_cast<int>(constant) % top == 0 && static_cast<int>(leading) % bottom == 0) {
                        // Reducing before the insert merges equal candidates: with constant 4 and
                        // leading coefficient 2, both 1/1 and 2/2 become 1/1. With 4 and 3, six
                        // stay: 1, 2, 4, 1/3, 2/3 and 4/3.
                        const int g = std::gcd(top, bottom);
                        wanted.insert({top / g, bottom / g});
                    }
            std::set<std::pair<int, int>> listed;
            for (const std::string& item : items(ANS)) {
                ASSERT_EQ(item.substr(0, 1), kPM);
                const std::string rest = item.substr(1);
                const std::size_t slash = rest.find('\\');
                // std::stoi stops at the backslash, so "4\3" gives the top 4; an item without a
                // backslash has the bottom 1.
                const int top = std::stoi(rest), bottom = slash == std::string::npos ? 1 : std::stoi(rest.substr(slash + 1));
                EXPECT_EQ(std::gcd(top, bottom), 1) << item;
                EXPECT_TRUE(listed.insert({top, bottom}).second) << item;
            }
            EXPECT_EQ(listed, wanted);
            EXPECT_EQ(ANYorder, "yes");
        }
    }
    // The set comparison above ignores order, so one fixed problem also pins the exact text and
    // the rising order of the key. Seed 0 means that no seed matched.
    const std::uint64_t twelve = seedWhere(a1105, 8, 1, [] { return Y(0) == 12; });
    ASSERT_NE(twelve, 0u);
    build(a1105, 8, 1, twelve);
    EXPECT_EQ(ANS, kPM + "1," + kPM + "2," + kPM + "3," + kPM + "4," + kPM + "6," + kPM + "12");
}

// --- the worked solutions ---

TEST_F(ZerosTest, IntervalSolutionMarksOneRow)
{
    build(a1105, 1, 2, 3);
    play(howtoa1105);
    // The rows of values, by their printed row; the red one is the interval's right end.
    std::map<double, std::string> rows;
    std::set<double> red;
    // A printed row may be drawn in several pieces, so pieces at the same height are joined and
    // their blanks dropped before the text is matched.
    for (std::size_t n = statementRuns; n < LF->pbox.drawRecord().size(); ++n) {
        const auto& op = LF->pbox.drawRecord()[n];
        if (op.kind != platform::DrawKind::Text) continue;
        for (const char ch : op.text)
            if (ch != ' ') rows[op.y] += ch;
        // Colour 255 is pure red, as red is the low byte. Red pieces of blanks alone don't mark a
        // row.
        if (op.color == 255 && op.text.find_first_not_of(' ') != std::string::npos) red.insert(op.y);
    }
    int values = 0;
    for (const auto& [y, text] : rows) values += text.rfind("f(", 0) == 0;
    EXPECT_EQ(values, 9);
    // Asserted, not just expected: the next line dereferences the set's first element, which is
    // undefined for an empty set.
    ASSERT_EQ(red.size(), 1u);
    // The plus sign fits because type 2 has a right end above 0.
    EXPECT_EQ(rows[*red.begin()].rfind("f(+" + Q + ")=", 0), 0u) << rows[*red.begin()];
    EXPECT_EQ(messages().back(), "The function is said to have a ZERO or solution between " + p + " and " + Q);
}

TEST_F(ZerosTest, EndBehaviourSolutionDrawsTheCubic)
{
    build(a1105, 3, 0, 2);
    LF->graph.Cls();
    play(howtoa1105);
    EXPECT_EQ(CPTplot, 25);
    EXPECT_GT(LF->graph.drawRecord().size(), 100u);
    EXPECT_EQ(messages().back(), "Since the leading coefficient is negative and the exponent is odd then the left & "
                                 "right hand behavior of the graph is:rises,falls.");
}

TEST_F(ZerosTest, DoubleZeroEndsWithTheTangentSentence)
{
    // The two searches pick the two endings of the same type: a repeated zero gets the tangent
    // sentence, distinct zeros the plain one.
    const std::uint64_t seed = seedWhere(a1105, 4, 1, [] { return Y(2) == Y(3); });
    ASSERT_NE(seed, 0u);
    build(a1105, 4, 1, seed);
    play(howtoa1105);
    EXPECT_EQ(messages().back(), "There are 2 zeros= " + platform::Str(Y(2)) +
                                     ". Note how the graph is tangent (just touches) to the x-axis at that zero.");
    const std::uint64_t apart = seedWhere(a1105, 4, 1, [] { return Y(2) != Y(3); });
    build(a1105, 4, 1, apart);
    play(howtoa1105);
    EXPECT_EQ(messages().back(), "The 3 zeros are x-intercepts.");
}

TEST_F(ZerosTest, DivisionGridEndsWithTheRemainder)
{
    for (std::int32_t type : {1, 3, 6, 7}) {
        build(a1105, 6, type, 5);
        SCOPED_TRACE(PROBLEM);
        play(howtoa1105);
        EXPECT_EQ(Z(4), KONSTANT);
        // Each entry is the one before it times Y(3) plus the next coefficient, starting from
        // c(3). With 2, -3, 4 and the multiplier 5 the row runs 2, 7, 39.
        EXPECT_EQ(Z(2), Y(3) * c(3) + c(2));
        EXPECT_EQ(Z(3), Z(2) * Y(3) + c(1));
        EXPECT_TRUE(LF->pixgrid.isVisible());
        EXPECT_EQ(LF->pixBOX.ForeColor, 0);
        // The grid sits inside the box, in the rows left for it: the remainder row stays in sight.
        const double gridTop = LF->pixgrid.top() - LF->pbox.top();
        // Both positions are taken relative to the box, so the checks don't depend on where the
        // box stands in the window. The grid's bottom may reach the height of the "R=" text but
        // not pass it.
        const double gridLeft = LF->pixgrid.left() - LF->pbox.left();
        EXPECT_GE(gridTop, 0);
        EXPECT_GE(gridLeft, 0);
        EXPECT_LE(gridLeft + LF->pixgrid.width(), LF->pbox.ScaleWidth());
        EXPECT_LE(gridTop + LF->pixgrid.height(), runOf("R=" + platform::Str(Z(4))).y);
        const std::string last = messages().back();
        if (type == 3) { EXPECT_EQ(last, "The remainder is the answer."); }
        if (type == 7) { EXPECT_NE(last.find(" IS a zero."), std::string::npos); }
        if (type == 6) { EXPECT_NE(last.find(" is NOT a zero."), std::string::npos); }
    }
}

TEST_F(ZerosTest, EverySolutionPlaysToTheEnd)
{
    // Number of types by level; slot 0 is a filler so that lvl indexes directly. A type added to a
    // level must be counted here too, or its solution isn't played.
    const int types[9] = {0, 4, 8, 1, 5, 6, 10, 2, 2};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl)
        for (std::int32_t type = 1; type <= types[lvl]; ++type) {
            build(a1105, lvl, type, 9);
            SCOPED_TRACE(::testing::Message() << lvl << "/" << type << ": " << PROBLEM);
            play(howtoa1105);
            EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
}

TEST_F(ZerosTest, ShotsOfTheDivisionGrid)
{
    shootMidAndEnd(a1105, howtoa1105, 6, 1, 5, 8, "s1105_level6");
    saveWindowShot("s1105_level6");
}

// --- through the lesson window ---

class ZerosLessonTest : public testing::TemporaryFolderTest {
protected:
    // The base class sets up its temporary folder before the sign-in, and chapter, section and
    // lesson are set before a test shows the window.
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("11.5 Zeros, Factors, Synthetic Division");
        CHAPter = 11;
        SECT = 5;
        lessonX = 5;
    }
    // A new problem at `lvl` with the lesson window's own cycle.
    static void newProblemAt(std::int32_t lvl)
    {
        // The level has to be set before the window is shown. A failed ASSERT in this helper ends
        // only the helper, not the test that called it.
        level = lvl;
        LF->Show();
        platform::DoEvents();
        ASSERT_EQ(level, lvl);
    }
    // A right answer; one that finishes the level is answered by the level's message.
    static void typeRight(bool finishes)
    {
        // The reply is queued before the keys are typed, because the final {enter} brings up the
        // message while the answer is still being handled.
        if (finishes) platform::DialogScript::queueReply(platform::MsgReply::OK);
        typeAnswerKeys(testing::keysOfShown(ANS) + "{enter}");
        EXPECT_EQ(LF->verdictOfLastCheck(), "right");
    }
};

TEST_F(ZerosLessonTest, LevelsThreeAndSevenCanBeFinished)
{
    TIPES.clear();
    // A count of 4, as another level would leave it. Level 3 has one type, so the build must set
    // its own count for a single right answer to finish the level.
    maxTIPE = 4;
    newProblemAt(3);
    typeRight(true);
    EXPECT_EQ(level, 4);
    LF.unload();

    TIPES.clear();
    newProblemAt(7);
    EXPECT_EQ(maxTIPE, 2);
    // Level 7 has two types: the first right answer stays on the level, the next problem must be
    // of the other type, and only then is the level done. TIPES is therefore not cleared in
    // between.
    const std::int32_t first = TIPE;
    typeRight(false);
    EXPECT_EQ(level, 7);
    LF.unload();
    newProblemAt(7);
    EXPECT_NE(TIPE, first);
    typeRight(true);
    EXPECT_EQ(level, 8);
}

TEST_F(ZerosLessonTest, CandidatesInAnyOrderButNoneMissingOrRepeated)
{
    TIPES.clear();
    newProblemAt(8);
    const std::vector<std::string> listed = items(ANS);
    // Two candidates are needed at least, since listed[1] is read below.
    ASSERT_GE(listed.size(), 2u);
    const auto typed = [](const std::vector<std::string>& parts) {
        std::string keys;
        for (const std::string& part : parts) keys += (keys.empty() ? "" : ",") + testing::keysOfShown(part);
        return keys;
    };
    std::vector<std::string> shuffled(listed.rbegin(), listed.rend());
    std::vector<std::string> missing(listed.begin() + 1, listed.end());
    // Dropping the first candidate and repeating the second keeps the length of the full list:
    // 1,2,3 becomes 2,3,2. Counting the items alone would not tell it from a right answer.
    std::vector<std::string> repeated = missing;
    repeated.push_back(listed[1]);
    // The record stays between checks, so all three are tried on the one problem.
    const auto verdict = [](const std::string& keys) {
        ANYorder = "yes";  // the check empties it after each answer
        return testing::typedVerdict(keys);
    };
    EXPECT_EQ(verdict(typed(missing)), "wrong");
    EXPECT_EQ(verdict(typed(repeated)), "wrong");
    EXPECT_EQ(verdict(typed(shuffled)), "right");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ZerosTest, AnswersInTheNotationsStudentsWrite)
{
    // Each row holds level, type, seed, typed keys and verdict. The keys belong to the problem
    // that seed builds, so a change in the order of the generator's random draws can call for new
    // rows.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "(-2,-1)", "right"},
        {1, 1, 1, "(-1,-2)", "wrong"},  // the ends swapped
        {2, 4, 1, "positive", "wrong"},  // the parabola opens downward
        {3, 1, 1, "rises, falls", "right"},
        {3, 1, 1, "falls,rises", "wrong"},  // the left-hand behaviour is asked first
        {4, 1, 1, "3,2,0", "right"},
        {4, 1, 1, "0,-2,-3", "wrong"},  // sign slip
        {4, 3, 1, "3,0,0,2", "right"},
        {4, 5, 1, "{pm}1,{pm}2", "right"},
        {4, 5, 1, "1,2", "wrong"},  // the negative zeros left out
        {5, 1, 1, "f(x)=15-8x+x{up}2", "right"},
        {5, 1, 1, "f(x)=x{up}2{down}+8x+15", "wrong"},  // the zeros' signs slipped
        {6, 1, 1, "x{up}2{down}-12x+55", "wrong"},  // divided by x+2 instead of x-2
        {6, 3, 1, "+2", "right"},
        {6, 3, 1, "-2", "wrong"},  // sign slip
        {7, 2, 1, "4,2,0", "right"},
        {8, 1, 1, "1,-1,7,-7", "right"},
        {8, 2, 1, "{pm}4/3,{pm}4,{pm}2/3,{pm}2,{pm}1/3,{pm}1", "right"},
        {8, 2, 1, "{pm}1,{pm}3,{pm}2,{pm}2/3,{pm}4,{pm}4/3", "wrong"},  // 1/3 turned over
        {8, 2, 1, "{pm}1,{pm}1/3,{pm}2,{pm}2/3,{pm}4", "wrong"},        // 4/3 missing
    };
    testing::expectNotationVerdicts(a1105, cases);
}

}  // namespace
}  // namespace vovevez
