// Section 3.3: the generator's records on fixed seeds, its answer keys worked out independently
// by Cramer's rule over many seeds, the small graph of both lines, and the worked solutions on
// fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/s03_linear_systems.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using LinearSystemsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Strings = std::vector<std::string>;
using testing::Exact;

// Entry level-1 holds the number of types of that level, so level 2 has types 1 to 5. The table of
// fixed records below has one row for each of the 35 pairs, and the loops over every type take
// their upper bound from here. LevelsTypesAndInstructions compares these counts with maxTIPE, so a
// type added to the generator must be added here too.
const std::vector<std::int32_t> typesPerLevel = {6, 5, 3, 3, 6, 6, 6};

// The numbers drawn: the six coefficients, the chosen point, and at level 1 the point asked about
// when it is not the solution, at level 4 the solution's fractions.
std::string drawnNow()
{
    using platform::CStr;
    // The record is shared state that the last build filled, so this text is only meaningful after
    // a build and before the next one.
    const auto& e = ch03::linearSystem;
    std::string out;
    // The index starts at 1, and the order is that of the two equations on screen:
    // "7,2,-38,1,-2,-10" belongs to 7x+2y=-38 and x-2y=-10.
    for (int m = 1; m <= 6; ++m) out += (m > 1 ? "," : "") + CStr(e.c(m));
    // The chosen point is written at every level, even where it is not the answer. For seed 302
    // the key is "dependent" and (-5,-3) is merely a point of the line, 3(-5)-(-3)=-12. For seed
    // 401 the point (5,-7) does not satisfy 4x-3y=4 at all, and the solution stands in the
    // fractions instead.
    out += "|" + CStr(e.cptX1) + "," + CStr(e.cptY1);
    // When the chosen point itself is asked about, these two read 0,0, as in the rows for seeds
    // 101 and 104. In the other level 1 rows they are the point printed in the problem, such as
    // 0,2 for seed 102.
    if (level == 1) out += "|" + CStr(e.X1) + "," + CStr(e.Y1);
    if (level == 4) out += "|" + CStr(e.n1) + "/" + CStr(e.d1) + "," + CStr(e.n2) + "/" + CStr(e.d2);
    return out;
}

// clang-format off
const Case cases[] = {
    {1, 1, 101, "7,2,-38,1,-2,-10|-6,2|0,0", "(-6,2)\r`````7x+2y=-38\r`````x-2y=-10", "yes", "yes", ""},
    {1, 2, 102, "3,-4,-13,2,-1,-2|1,4|0,2", "(0,2)\r`````3x-4y=-13\r`````2x-y=-2", "no", "no", ""},
    {1, 3, 103, "4,3,25,3,-7,-46|1,7|4,3", "(4,3)\r`````4x+3y=25\r`````3x-7y=-46", "no", "no", ""},
    {1, 4, 104, "4,4,-36,4,7,-57|-2,-7|0,0", "(-2,-7)\r`````4x+4y=-36\r`````4x+7y=-57", "yes", "yes", ""},
    {1, 5, 105, "5,6,-49,5,5,-45|-5,-4|0,-9", "(0,-9)\r`````5x+6y=-49\r`````5x+5y=-45", "no", "no", ""},
    {1, 6, 106, "6,-1,1,7,-6,-23|1,5|0,-1", "(0,-1)\r`````6x-y=1\r`````7x-6y=-23", "no", "no", ""},
    {2, 1, 201, "2,4,18,4,-4,-48|-5,7", "`````2x+4y=18\r`````4x-4y=-48", "(-5,7)", "(-5,7)", ""},
    {2, 2, 202, "4,-3,49,1,1,0|7,-7", "`````4x-3y=49\r`````x+y=0", "(7,-7)", "(7,-7)", ""},
    {2, 3, 203, "3,-7,43,3,-1,19|5,-4", "`````3x-7y=43\r`````3x-y=19", "(5,-4)", "(5,-4)", ""},
    {2, 4, 204, "3,6,3,2,5,1|3,-1", "`````3x+6y=3\r`````2x+5y=1", "(3,-1)", "(3,-1)", ""},
    {2, 5, 205, "7,3,33,5,-7,51|6,-3", "`````7x+3y=33\r`````5x-7y=51", "(6,-3)", "(6,-3)", ""},
    {3, 1, 301, "2,-1,-15,3,-7,-28|-7,1", "`````2x-y=-15\r`````3x-7y=-28", "consistent", "consistent", ""},
    {3, 2, 302, "3,-1,-12,9,-3,-36|-5,-3", "`````3x-y=-12\r`````9x-3y=-36", "dependent", "dependent", ""},
    {3, 3, 303, "3,-1,-2,6,-2,2|-2,-4", "`````3x-y=-2\r`````6x-2y=2", "inconsistent", "inconsistent", ""},
    {4, 1, 401, "4,-3,4,3,1,1|5,-7|7/13,-8/13", "`````4x-3y=4\r`````3x+y=1", "(7\\13,-8\\13)", "(7/13,-8/13)", ""},
    {4, 2, 402, "3,4,1,1,16,3|-6,-7|1/11,2/11", "`````3x+4y=1\r`````x+16y=3", "(1\\11,2\\11)", "(1/11,2/11)", ""},
    {4, 3, 403, "2,-2,3,3,3,6|-6,-6|7/4,1/4", "`````2x-2y=3\r`````3x+3y=6", "(7\\4,1\\4)", "(7/4,1/4)", ""},
    {5, 1, 501, "1,0,7,2,6,-22|7,-6", "`````x=7\r`````2x+6y=-22", "(7,-6)", "(7,-6)", ""},
    {5, 2, 502, "0,1,-6,2,-2,14|1,-6", "`````y=-6\r`````2x-2y=14", "(1,-6)", "(1,-6)", ""},
    {5, 3, 503, "1,0,7,8,-1,52|7,4", "`````x=7\r`````8x-y=52", "(7,4)", "(7,4)", ""},
    {5, 4, 504, "0,1,-3,7,-2,-22|-4,-3", "`````y=-3\r`````7x-2y=-22", "(-4,-3)", "(-4,-3)", ""},
    {5, 5, 505, "1,0,4,6,2,14|4,-5", "`````x=4\r`````6x+2y=14", "(4,-5)", "(4,-5)", ""},
    {5, 6, 506, "0,1,2,5,2,24|4,2", "`````y=2\r`````5x+2y=24", "(4,2)", "(4,2)", ""},
    {6, 1, 601, "1,4,-18,6,3,-3|2,-5", "`````x=-4y-18\r`````6x+3y=-3", "(2,-5)", "(2,-5)", ""},
    {6, 2, 602, "4,1,11,8,-1,13|2,3", "`````y=-4x+11\r`````8x-y=13", "(2,3)", "(2,3)", ""},
    {6, 3, 603, "1,2,5,5,10,25|-1,3", "`````x=-2y+5\r`````5x+10y=25", "dependent", "dependent", ""},
    {6, 4, 604, "1,1,0,5,5,0|-2,2", "`````y=-x\r`````5x+5y=0", "dependent", "dependent", ""},
    {6, 5, 605, "1,5,-35,5,25,1|-5,-6", "`````x=-5y-35\r`````5x+25y=1", "inconsistent", "inconsistent", ""},
    {6, 6, 606, "3,1,14,6,2,1|3,5", "`````y=-3x+14\r`````6x+2y=1", "inconsistent", "inconsistent", ""},
    {7, 1, 701, "1,5,-38,8,5,-59|-3,-7", "`````x+5y=-38\r`````8x+5y=-59", "(-3,-7)", "(-3,-7)", ""},
    {7, 2, 702, "3,1,-9,2,-5,-23|-4,3", "`````3x+y=-9\r`````2x-5y=-23", "(-4,3)", "(-4,3)", ""},
    {7, 3, 703, "1,4,-1,3,12,-3|-5,1", "`````x+4y=-1\r`````3x+12y=-3", "dependent", "dependent", ""},
    {7, 4, 704, "3,1,25,9,3,75|7,4", "`````3x+y=25\r`````9x+3y=75", "dependent", "dependent", ""},
    {7, 5, 705, "1,4,-13,4,16,7|-1,-3", "`````x+4y=-13\r`````4x+16y=7", "inconsistent", "inconsistent", ""},
    {7, 6, 706, "3,1,-9,12,4,1|-4,3", "`````3x+y=-9\r`````12x+4y=1", "inconsistent", "inconsistent", ""},
};
// clang-format on

TEST_F(LinearSystemsTest, EveryLevelAndTypeOnFixedSeeds)
{
    // The two answer columns of the table differ only at level 4, where the first writes its
    // fractions with a backslash and the second with a slash. The extra check requires CPTval and
    // the nine ALT entries to be empty for this section.
    expectRecords(a303, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(CPTval, "");
        for (int n = 1; n <= 9; ++n) EXPECT_EQ(ALT(n), "");
    });
}

// Each row stands for its whole level except at level 1, where the instruction carries the point
// asked about and so depends on the seed.
TEST_F(LinearSystemsTest, LevelsTypesAndInstructions)
{
    // Levels 5, 6 and 7 share this sentence, closing full stop inside the quotation mark included.
    const std::string substitution = "Solve the system by the addition method. Answer with a point or a word "
                                     "'dependent' or 'inconsistent.'";
    const struct {
        std::int32_t level, type;
        std::string instructions;
    } rows[] = {
        {1, 2, "Is (0,2) a solution to the system?"},
        {2, 4, "Solve the system by the addition method. Give the solution as a point."},
        {3, 1, "Is the system  consistent, dependent or inconsistent?"},
        {4, 2, "Solve the system by the addition method."},
        {5, 3, substitution},
        {6, 1, substitution},
        {7, 6, substitution},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.level << " type " << r.type);
        // The seeds are those of the record table: level 1 type 2 gives 102, whose point is (0,2),
        // and that is why the first row can name the point.
        build(a303, r.level, r.type, r.level * 100 + r.type);
        EXPECT_EQ(TOPlevel, 7);
        EXPECT_EQ(maxTIPE, typesPerLevel[r.level - 1]);
        EXPECT_EQ(RotateWord, "Random");
        EXPECT_EQ(INSTRUCTIONS, r.instructions);
    }
    // A level above the last one is pulled back to 7 by the generator instead of being refused.
    build(a303, 9, 1, 3);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(TOPlevel, 7);
}

TEST_F(LinearSystemsTest, LevelSixWritesAZeroConstantOfXButNotOfY)
{
    // The search must leave the matching problem built, because the lines after it read the record
    // and PROBLEM directly. A result of 0 stands for no seed found, so it has to be ruled out
    // before anything else is compared.
    const auto seed = seedWhere(a303, 6, 1, [] { return ch03::linearSystem.c(3) == 0 && ch03::linearSystem.c(2) == 2; });
    ASSERT_NE(seed, 0u);
    EXPECT_EQ(ch03::linearSystem.Poly2, "x=-2y+0");
    // Twelve characters are the five backticks of the indent and the seven of "x=-2y+0".
    EXPECT_EQ(PROBLEM.substr(0, 12), "`````x=-2y+0");
    // y = -c(1)x with no constant: the zero is left out.
    ASSERT_NE(seedWhere(a303, 6, 2, [] { return ch03::linearSystem.c(3) == 0; }), 0u);
    // The coefficient is whatever the found seed gave, so the expected text is put together from
    // it. A coefficient of 1 is not written: 1 gives "y=-x", while 3 gives "y=-3x".
    const std::int32_t a = ch03::linearSystem.c(1);
    EXPECT_EQ(ch03::linearSystem.Poly2, a == 1 ? "y=-x" : "y=-" + std::to_string(a) + "x");
}

TEST_F(LinearSystemsTest, TypedAnswersAreJudgedByTheirKeys)
{
    // Wrong entries are chosen to look plausible: the swapped pair (-3,6) for (6,-3), the swapped
    // fractions (1/4,7/4) for (7/4,1/4), and the other kind of system for seed 303.
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* keys;
        const char* verdict;
    } rows[] = {
        {1, 1, 101, "yes", "right"},        {1, 2, 102, "yes", "wrong"},          {2, 5, 205, "(6,-3)", "right"},
        {2, 5, 205, "(-3,6)", "wrong"},     {3, 3, 303, "inconsistent", "right"}, {3, 3, 303, "dependent", "wrong"},
        {4, 3, 403, "(7/4,1/4)", "right"},  {4, 3, 403, "(1/4,7/4)", "wrong"},    {6, 3, 603, "dependent", "right"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.level << " type " << r.type << ": " << r.keys);
        // The verdict depends on the problem that is current, so each row builds its own, even
        // when the row before it used the same seed.
        build(a303, r.level, r.type, r.seed);
        EXPECT_EQ(testing::typedVerdict(r.keys), r.verdict);
    }
}

// ---- Answer keys worked out independently ------------------------------------------------

// a x + b y = r, read from an equation's text by putting (0,0), (1,0) and (0,1) into both sides.
struct Line {
    Exact a, b, r;
};

// The difference of the two sides is f(x,y) = ax+by-r, so f(0,0) is -r and one step along an axis
// adds a or b. For "x=-4y-18", f(0,0)=18, f(1,0)=19 and f(0,1)=22, which gives a=1, b=4, r=-18.
// This holds for linear equations only, but it does not matter on which side a term is written.
std::optional<Line> lineOf(const std::string& equation)
{
    auto at = [&equation](std::int64_t x, std::int64_t y) -> std::optional<Exact> {
        const auto sides = testing::exactSides(equation, {{'x', Exact(x)}, {'y', Exact(y)}});
        // Text that cannot be evaluated gives an empty result here, and lineOf passes it on, so a
        // malformed equation fails the caller's assertion instead of becoming a wrong line.
        if (!sides) return std::nullopt;
        return sides->first - sides->second;
    };
    const auto origin = at(0, 0), alongX = at(1, 0), alongY = at(0, 1);
    if (!origin || !alongX || !alongY) return std::nullopt;
    return Line{*alongX - *origin, *alongY - *origin, -*origin};
}

// The rows of the problem without their indent.
Strings problemRows()
{
    Strings rows;
    std::string row;
    // The added "\r" closes the last row, which has no separator of its own; without it the second
    // equation would be lost. An empty row is kept as an empty string, so a stray separator in the
    // problem shows up in the row count.
    for (const char ch : PROBLEM + "\r") {
        if (ch == '\r') {
            rows.push_back(row);
            row.clear();
        } else if (ch != '`') {
            row += ch;
        }
    }
    return rows;
}

// "(x,y)" as two exact values.
std::optional<std::pair<Exact, Exact>> pointOf(std::string text)
{
    // The shortest point, "(1,2)", has five characters. Keys that are words, such as "dependent",
    // end here with an empty result.
    if (text.size() < 5 || text.front() != '(' || text.back() != ')') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    // The parts may be integers or fractions: "(7/13,-8/13)" gives 7/13 and -8/13 as exact values,
    // with no rounding.
    const auto x = testing::exactValue(text.substr(0, comma));
    const auto y = testing::exactValue(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::make_pair(*x, *y);
}

bool holds(const Line& line, const std::pair<Exact, Exact>& point)
{
    // Exact arithmetic allows a plain comparison, so a point that misses the line by the smallest
    // fraction is still reported as off it.
    return line.a * point.first + line.b * point.second == line.r;
}

// The system on screen: the key is the solution by Cramer's rule, or the kind of system by the
// ranks when the determinant is 0; at level 1 the point is substituted into both equations.
TEST_F(LinearSystemsTest, KeysFollowFromTheSystemOnScreen)
{
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            // With 35 pairs of level and type this makes 5250 problems, enough to meet signs,
            // zeros and fractions that the fixed records do not show.
            for (std::uint64_t seed = 1; seed <= 150; ++seed) {
                build(a303, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM);
                const Strings rows = problemRows();
                // Level 1 puts the point asked about on a row above the equations. Counting from
                // the end therefore finds the two equations at every level. The size is asserted
                // first because the indexing below relies on it.
                ASSERT_EQ(rows.size(), lvl == 1 ? 3u : 2u);
                const auto first = lineOf(rows[rows.size() - 2]);
                const auto second = lineOf(rows.back());
                ASSERT_TRUE(first && second);
                // The worked solution reads the coefficients from the record: they are the ones on screen.
                const auto& c = ch03::linearSystem.c;
                // Equality is required term by term, not just up to a common factor. It also holds
                // for the solved forms of level 6, since lineOf brings "y=-4x+11" back to 4x+y=11,
                // the numbers 4, 1, 11 of the record.
                EXPECT_TRUE(first->a == Exact(c(1)) && first->b == Exact(c(2)) && first->r == Exact(c(3)));
                EXPECT_TRUE(second->a == Exact(c(4)) && second->b == Exact(c(5)) && second->r == Exact(c(6)));

                const Exact det = first->a * second->b - first->b * second->a;
                if (lvl == 1) {
                    const auto asked = pointOf(rows[0]);
                    ASSERT_TRUE(asked);
                    // The point must satisfy both equations. For seed 102, (0,2) fits 2x-y=-2 but
                    // gives -8 instead of -13 in the other equation, so the key is "no".
                    EXPECT_EQ(CPT, holds(*first, *asked) && holds(*second, *asked) ? "yes" : "no");
                    // The answer is also fixed by the type: types 1 and 4 ask about the solution,
                    // the others about a different point. This would notice a "wrong" point that
                    // happened to solve the system.
                    EXPECT_EQ(CPT, type == 1 || type == 4 ? "yes" : "no");
                    continue;
                }
                if (det == Exact(0)) {
                    // With a zero determinant the left sides are proportional, and the right sides
                    // decide. For seed 302, 3(-36)=9(-12) and (-1)(-36)=(-3)(-12), so the
                    // equations are the same line. For seed 303, 3*2=6 but 6*(-2)=-12, so the
                    // lines are parallel.
                    const bool dependent = first->a * second->r == second->a * first->r &&
                                           first->b * second->r == second->b * first->r;
                    EXPECT_EQ(CPT, dependent ? "dependent" : "inconsistent");
                    continue;
                }
                // The division needs the determinant to be nonzero, which the branch above
                // ensures. For seed 403 the determinant is 2*3-(-2)*3=12, so
                // x=(3*3-(-2)*6)/12=21/12=7/4 and y=(2*6-3*3)/12=3/12=1/4.
                const Exact x = (first->r * second->b - first->b * second->r) / det;
                const Exact y = (first->a * second->r - first->r * second->a) / det;
                // Level 3 asks only for the kind of system, so its key is a word even though a
                // solution exists, and reading it as a point would fail.
                if (lvl == 3) {
                    EXPECT_EQ(CPT, "consistent");
                    continue;
                }
                const auto key = pointOf(CPT);
                ASSERT_TRUE(key) << CPT;
                EXPECT_TRUE(key->first == x && key->second == y) << x.text() << "," << y.text();
                // The comparison by value would accept 21/12 for 7/4; comparing the text as well
                // requires the reduced form.
                EXPECT_EQ(CPT, "(" + x.text() + "," + y.text() + ")");  // lowest terms, sign on top
                std::string shown = CPT;
                for (char& ch : shown)
                    if (ch == '/') ch = '\\';
                // ANS is the same answer for display, with each slash of a fraction turned into a
                // backslash: "(7/4,1/4)" becomes "(7\4,1\4)".
                EXPECT_EQ(ANS, shown);
                // At level 4 neither coordinate may be a whole number, while levels 2 and 5 must
                // have whole numbers for both.
                if (lvl == 4) { EXPECT_TRUE(x.den > 1 && y.den > 1); }
                if (lvl == 2 || lvl == 5) { EXPECT_TRUE(x.den == 1 && y.den == 1); }
            }
        }
    }
}

// The small graph after the worked solution: the green segments lie on the first line, the red
// ones on the second, and the black dot stands on the solution (or the point asked about).
TEST_F(LinearSystemsTest, QuickGraphShowsBothLinesAndThePoint)
{
    // The colour values carry red in the lowest byte and green in the next one: 65280 is 255*256.
    constexpr platform::Color green = 65280, red = 255;
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                build(a303, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM);
                const Strings rows = problemRows();
                const auto first = lineOf(rows[rows.size() - 2]);
                const auto second = lineOf(rows.back());
                ASSERT_TRUE(first && second);
                // The lesson's reset between problems clears and hides the small graph.
                LF->QuickGraphpic.Cls();
                LF->QuickGraphpic.setVisible(false);
                // The graph is filled while the worked solution plays, so its drawing record can
                // only be examined after this call.
                play(howtoa303);
                // The result is the signed remainder ax+by-r, zero on the line. It is not a
                // distance: a point moved up by 0.2 changes it by 0.2 times b.
                auto offBy = [](const Line& line, double x, double y) {
                    auto d = [](const Exact& e) { return static_cast<double>(e.num) / e.den; };
                    return d(line.a) * x + d(line.b) * y - d(line.r);
                };
                int greens = 0, reds = 0, raised = 0;
                std::vector<platform::DrawOp> dots;
                for (const platform::DrawOp& op : LF->QuickGraphpic.drawRecord()) {
                    if (op.kind == platform::DrawKind::Circle) dots.push_back(op);
                    if (op.kind != platform::DrawKind::Line || (op.color != green && op.color != red)) continue;
                    const Line& line = op.color == green ? *first : *second;
                    // A straight segment lies on the line exactly when both its ends do, so the
                    // larger of the two remainders is enough.
                    const double off = std::max(std::abs(offBy(line, op.x, op.y)), std::abs(offBy(line, op.x2, op.y2)));
                    // Level 3's dependent system draws the first line again 0.2 higher.
                    if (op.color == green && std::abs(off - 0.2 * std::abs(static_cast<double>(first->b.num))) < 1e-6 &&
                        ANS == "dependent") {
                        // Moving the line up by 0.2 gives a remainder of 0.2 times the size of b,
                        // so for 3x-y=-12 it is 0.2. These segments are counted apart, because the
                        // check below would reject them as lying off the line.
                        ++raised;
                        continue;
                    }
                    EXPECT_LT(off, 1e-6) << op.x << "," << op.y << " " << op.x2 << "," << op.y2;
                    (op.color == green ? greens : reds) += 1;
                }
                // The minimum counts keep the test from passing on an empty graph, where the loop
                // above would have nothing to compare.
                EXPECT_GE(greens, 10);
                EXPECT_GE(reds, 10);
                // The raised copy belongs to level 3 alone; the dependent systems of levels 6 and
                // 7 must draw both lines in place.
                EXPECT_EQ(raised > 0, lvl == 3 && ANS == "dependent");
                // A comma in the key means a point. The words "consistent" at level 3 and "yes" or
                // "no" at level 1 also go with a dot, while dependent and inconsistent systems
                // have none.
                const bool hasPoint = lvl == 1 || CPT.find(',') != std::string::npos || CPT == "consistent";
                // This has to stop the test on a mismatch, since dots[0] is read below.
                ASSERT_EQ(dots.size(), hasPoint ? 1u : 0u);
                if (!hasPoint) continue;
                const auto& e = ch03::linearSystem;
                // The chosen point is the default and also serves level 1 with the answer "yes".
                // With "no" the dot marks the point asked about, and at level 4 the solution is
                // the pair of fractions, not the chosen point.
                double x = e.cptX1, y = e.cptY1;
                if (lvl == 1 && ANS == "no") {
                    x = e.X1;
                    y = e.Y1;
                } else if (lvl == 4) {
                    x = static_cast<double>(e.n1) / e.d1;
                    y = static_cast<double>(e.n2) / e.d2;
                }
                EXPECT_NEAR(dots[0].x, x, 1e-9);
                EXPECT_NEAR(dots[0].y, y, 1e-9);
                EXPECT_EQ(dots[0].fillColor, 0);
            }
        }
    }
}

// ---- Worked solutions ------------------------------------------------------------------------

struct SolutionCase {
    // The rows are compared with the text left in the box after the solution, the steps with its
    // messages in order. Texts of different columns on the same row come out as one string, so
    // "-38=-38  -10=-10" holds the last lines of two separate checks.
    std::int32_t level, type;
    std::uint64_t seed;
    Strings rows;
    Strings steps;
};

const std::string graphs[] = {"Here's the graph of the first equation, in green.",
                              "Here's the graph of the second equation, in red."};
// Levels 5 and 7 end with a longer form of this message that adds the word 'consistent.', so their
// cases spell it out instead of using this constant.
const std::string blackPoint = "And finally, here's the (Black) point on BOTH lines. The coordinates of the point "
                               "of intersection is the solution to the system.";
// Messages are compared whole, so the leading space here and in the other constants is part of the
// expected text.
const std::string notOpposites = " The coefficients of the y-terms are NOT opposites.";
const std::string yOpposites = " The coefficients of the variable y are opposites. If we add the equations the "
                               "y-terms will cancel.";
const std::string dependentMeans = " A system of equations is dependent means that the two equations are the SAME. "
                                   "One is a multiple of the other. When graphed, BOTH give the SAME line.";
// Despite its name, the first constant holds just the sentence about the point. Level 2 shows both
// sentences one after the other, while the level 4 case expects the first without the second.
const std::string pointAndConsistent = " Write the solution as a point.",
                  consistent = "Since a solution exists and it is a point, then the system is consistent.";

// clang-format off
const SolutionCase solutions[] = {
    // The point is the solution: both verdicts YES, "DO" and "IS".
    {1, 1, 101,
     {"(-6,2)", "7x+2y=-38", "x-2y=-10", "7x+2y=-38  x-2y=-10", "7(-6)+2(2)=-38  -6-2(2)=-10",
      "-42+4=-38  -6-4=-10", "-38=-38  -10=-10", "YES  YES"},
     {" Check that x=-6 and y= 2 is a solution to BOTH equations.", " Replace x with-6 and y with 2 in each equation.",
      "7(-6)+2(2)=-38", "-42+4=-38", "YES", "-6-2(2)=-10", "-6-4=-10", "YES",
      " Since the point's coordinates DO satisfy BOTH  equations, the answer is:yes the point IS a solution to the "
      "system of equations.",
      graphs[0], graphs[1], "And finally, here's the point in question.",
      " Note that the point IS on BOTH  lines, and thus the answer is:yes the point IS a solution to the system of "
      "equations."}},
    // A point of the second equation only.
    {1, 2, 102,
     {"(0,2)", "3x-4y=-13", "2x-y=-2", "3x-4y=-13  2x-y=-2", "3(0)-4(2)=-13  2(0)-2=-2", "-8=-13  -2=-2",
      "-8=-13  -2=-2", "NO  YES"},
     {" Check that x= 0 and y= 2 is a solution to BOTH equations.", " Replace x with 0 and y with 2 in each equation.",
      "3(0)-4(2)=-13", "-8=-13", "NO", "2(0)-2=-2", "-2=-2", "YES",
      " Since the point's coordinates DO NOT satisfy BOTH  equations, the answer is:no the point IS NOT a solution "
      "to the system of equations.",
      graphs[0], graphs[1], "And finally, here's the point in question.",
      " Note that the point IS NOT on BOTH  lines, and thus the answer is:no the point IS NOT a solution to the "
      "system of equations."}},
    // The second equation times 3; the first line starts with 1 times the first equation.
    {2, 2, 202,
     {"4x-3y=49", "x+y=0", "1(4x-3y=49)4x-3y=49", "3(x+y=0)", "+4x-3y=+49", "+3x+3y=+0", "+7x+0=+49", "x=+7",
      "4(7)-3y=49", "28-3y=49", "-3y=49-28", "-3y=21", "y=-7", "x+y=0", "3(7)+3y=0  (7,-7)", "21+3y=0", "3y=0-21",
      "3y=-21", "y=-7"},
     {notOpposites, " Multiply the entire 2nd equation by  3 to make the y-terms opposite.", yOpposites,
      " The new equation only has x.", " Solve the new equation for x.",
      " Replace x with 7 in the 1st equation to solve for y.",
      " Or, replace x with 7 in the 2nd equation to solve for y.", pointAndConsistent, consistent, graphs[0],
      graphs[1], blackPoint}},
    // c(5) = -7 and c(2) = 3: both multipliers come out negative and change sign.
    {2, 5, 205,
     {"7x+3y=33", "5x-7y=51", "7(7x+3y=33)7x+3y=33", "3(5x-7y=51)", "49x+21y=+231", "15x-21y=+153", "+64x+0=+384",
      "x=+6", "49(6)+21y=231", "294+21y=231", "21y=231-294", "21y=-63", "y=-3", "5x-7y=51", "15(6)-21y=153  (6,-3)",
      "90-21y=153", "-21y=153-90", "-21y=63", "y=-3"},
     {notOpposites, " Multiply the entire 1st equation by  7\r Multiply the entire 2nd equation by  3", yOpposites,
      " The new equation only has x.", " Solve the new equation for x.",
      " Replace x with 6 in the 1st equation to solve for y.",
      " Or, replace x with 6 in the 2nd equation to solve for y.", pointAndConsistent, consistent, graphs[0],
      graphs[1], blackPoint}},
    // Both variables cancel: 0=0 is TRUE.
    {3, 2, 302,
     {"3x-y=-12", "9x-3y=-36", "-3(3x-y=-12)", "1(9x-3y=-36)", "-9x+3y=+36", "+9x-3y=-36", "+0x+0y=+0", "0=0"},
     {notOpposites, " Multiply the entire 1st equation by -3\r Multiply the entire 2nd equation by  1",
      " If we add the equations BOTH the x and y-terms will cancel.",
      "  The resulting equation 0=0 is, however, a TRUE equation. Therefore, the system of equations is dependent.",
      " Dependent means that the graphs of the 2 equations would show that the 2 lines are the same. Therefore, the "
      "solutions are the points that satisfy the first equation (or the second).",
      graphs[0], graphs[1],
      "The lines OVERLAP. You can say that they are BOTH the same line. There are MANY solutions to the system. All "
      "points that lie on EITHER line are solutions. Such a system is said to be 'dependent.'"}},
    // 0=6 is FALSE.
    {3, 3, 303,
     {"3x-y=-2", "6x-2y=2", "-2(3x-y=-2)", "1(6x-2y=2)", "-6x+2y=+4", "+6x-2y=+2", "+0x+0y=+6", "0=6"},
     {notOpposites, " Multiply the entire 1st equation by -2\r Multiply the entire 2nd equation by  1",
      " If we add the equations BOTH the x and y-terms will cancel.",
      "  The resulting equation 0= 6 is, however, a FALSE equation. Therefore, the system of equations is "
      "inconsistent.",
      " Inconsistent means that the graphs of the 2 equations would show that the 2 lines are parallel. Parallel "
      "lines never cross. Therefore the is no solution to the system.",
      graphs[0], graphs[1],
      "The lines are parallel and never intersect.There is NO solution to the system. This system is called "
      "'inconsistent.'"}},
    // x from the first elimination, then y from a second one that makes the x-terms opposite: its
    // two multiplied equations on the first row below the problem, in the right column (the lower
    // one on the row of the first column's second line), its working in the middle column.
    {4, 3, 403,
     {"2x-2y=3", "3x+3y=6", "3(2x-2y=3)-2(3x+3y=6)", "2(3x+3y=6)", "+6x-6y=+9  -6x-6y=-12",
      "+6x+6y=+12  +0x-12y=-3", "+12x+0=+21  y=-3/-12", "x=+21/+12  y=1/4", "x=7/4", "3(2x-2y=3)", "+6x-6y=+9",
      "(7/4,1/4)"},
     {notOpposites, " Multiply the entire 1st equation by  3\r     Multiply the entire 2nd equation by  2", yOpposites,
      " The new equation only has x.", " Solve the new equation for x.",
      " Since the value of x is a fraction it will be easier to find y the same way we found x. That is, let's start "
      "with the original system and make the x-terms opposites.",
      " Let's make the coefficients of the x-terms opposites.",
      " Multiply the entire 1st equation by  3\r Multiply the entire 2nd equation by -2",
      " The coefficients of the variable x are opposites. If we add the equations the x-terms will cancel.",
      " The new equation only has y.", " Solve the new equation for y.", pointAndConsistent, graphs[0], graphs[1],
      blackPoint}},
    // y given: the x found first, shown in the message too; its working for y on the kept row.
    {5, 2, 502,
     {"y=-6", "2x-2y=14", "2x-2(-6)=14  2(1)-2y=14", "2x+12=14  2-2y=14", "2x=14-12  -2y=14-2", "2x=2  -2y=12",
      "x=+1  y=-6", "2x-2y=14", "(1,-6)"},
     {" Note that the first equation is solved for y.", " Substitute R(-6)D for the y in the second equation.",
      "2x+12=14", " Solve the resulting equation for x.", " x= 1",
      " Replace x with  1 in the 2nd equation to solve for y.", " Write the solution as a point.", graphs[0],
      graphs[1],
      "And finally, here's the (Black) point on BOTH lines. The coordinates of the point of intersection is the "
      "solution to the system. The system is 'consistent.'"}},
    // x cancels: 28=1 is FALSE, no dot.
    {6, 6, 606,
     {"y=-3x+14", "6x+2y=1", "6x+2(-3x+14)=1", "6x-6x+28=1", "28=1", "inconsistent"},
     {" Note that the first equation is solved for y.", " Substitute R(-3x+14)D for the y in the second equation.",
      "6x-6x+28=1", " Solve the resulting equation for x.",
      " This is a FALSE equation. We cannot solve for x because the x terms canceled out. This means that the 2 "
      "equations are INCONSISTENT and there are NO solutions to the system. ",
      " An inconsistent system means that when graphed the 2 lines are parallel to each other. The slopes of the 2 "
      "lines are the SAME but the y-intercepts are different.",
      graphs[0], graphs[1],
      "The 2 lines are PARALLEL and as such will never intersect. We say that the correspnding equations are "
      "'inconsistent.'"}},
    // y cancels: -2y+5 for x gives 25=25, TRUE.
    {6, 3, 603,
     {"x=-2y+5", "5x+10y=25", "5(-2y+5)+10y=25", "-10y+25+10y=25", "25=25", "dependent"},
     {" Note that the first equation is solved for x.", " Substitute R(-2y+5)D for the x in the second equation.",
      " Solve the resulting equation for y.",
      " This is a TRUE equation. However we cannot solve for y because the y-terms cancelled out. This means that "
      "the 2 equations are DEPENDENT and the solution is all points that are solutions to the 1st (or 2nd) "
      "equation.",
      dependentMeans, graphs[0], graphs[1],
      "The 2 lines are in fact the SAME line. We say that the correspnding equations are 'dependent.'"}},
    // x+5y=-38 is first rewritten as x=-5y-38.
    {7, 1, 701,
     {"x+5y=-38", "8x+5y=-59", "x=-5y-38  8x+5y=-59", "8(-5y-38)+5y=-59  8x-35=-59", "-40y-304+5y=-59  8x=-59+35",
      "-35y-304=-59  8x=-24", "-35y=-59+304  x=-3", "-35y=245", "y=-7", "8x+5(-7)=-59", "(-3,-7)"},
     {" Note that the first equation can be solved for x.", " Substitute R(-5y-38)D for the x in the second equation.",
      " Solve the resulting equation for y.", " Now we will solve for x.",
      " Replace y with -7 in the 2nd equation to solve for x.", " Write the solution as a point.", graphs[0],
      graphs[1],
      "And finally, here's the (Black) point on BOTH lines. The coordinates of the point of intersection is the "
      "solution to the system. The system is 'consistent.'"}},
};
// clang-format on

TEST_F(LinearSystemsTest, WorkedSolutionsOnFixedProblems)
{
    for (const auto& c : solutions) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        // Box, messages and button are checked in the state that play leaves behind, so each case
        // needs its own build and play before the comparisons.
        build(a303, c.level, c.type, c.seed);
        play(howtoa303);
        EXPECT_EQ(boxRows(), c.rows);
        EXPECT_EQ(messages(), c.steps);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(LinearSystemsTest, LevelFourSecondEliminationStartsAtTheTopRow)
{
    build(a303, 4, 3, 403);
    play(howtoa303);
    // Both texts belong to the elimination for y: multiplying by 3 and -2 turns 2x and 3x into 6x
    // and -6x. The minus sign also tells this line from the earlier 2(3x+3y=6) of the elimination
    // for x.
    const platform::DrawOp second = runOf("-2(3x+3y=6)");
    const platform::DrawOp first = runOf("3(2x-2y=3)");
    // The top row the solution has once its first column stands below the problem: the first row
    // under the bar, where the solution's lines start, not beside the problem above it.
    EXPECT_GT(problemBoxTopRow(), 0);
    EXPECT_EQ(first.y, problemBoxTopRow());
    EXPECT_GT(second.y, first.y);
    EXPECT_GT(first.x, runOf("x=7/4").x);    // in the columns to the right
}

// The working starts below the bar under the problem, never on it.
TEST_F(LinearSystemsTest, WorkingStartsBelowTheProblemBar)
{
    // Type 2 exists at every level, so one fixed problem for each level is enough here.
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        build(a303, lvl, 2, lvl * 100 + 2);
        play(howtoa303);
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        // The first statementRuns entries of the record draw the problem itself. The search starts
        // after them and passes over shapes and blank texts to reach the first visible text of the
        // working.
        auto first = record.begin() + static_cast<std::ptrdiff_t>(statementRuns);
        while (first != record.end() &&
               (first->kind != platform::DrawKind::Text || first->text.find_first_not_of(' ') == std::string::npos))
            ++first;
        ASSERT_NE(first, record.end()) << lvl;
        // The lower edge is the larger of a box's two y values, whichever corner was given first.
        // If no filled box is found it stays 0, and the check for a positive value fails instead
        // of letting the comparison pass with nothing to compare.
        double barBottom = 0;
        for (auto op = record.begin(); op != record.begin() + static_cast<std::ptrdiff_t>(statementRuns); ++op)
            if (op->kind == platform::DrawKind::FilledBox) barBottom = std::max(op->y, op->y2);
        EXPECT_GT(barBottom, 0) << lvl;
        EXPECT_GE(first->y, barBottom) << lvl << ": " << first->text;
    }
}

TEST_F(LinearSystemsTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    // The level is set directly, since a build would bring it back to 7 and the branch for unknown
    // levels would not be reached.
    level = 8;
    play(howtoa303);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(LinearSystemsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a303, howtoa303, typesPerLevel, solutionSeeds(15));
}

TEST_F(LinearSystemsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    const std::string name = "s303_level4_type3";
    build(a303, 4, 3, 403);
    // The callback holds a reference to the local name, so it is cleared after play and before the
    // test ends. It saves one picture part way through, because the finished box no longer shows
    // that state.
    onStep = [&](std::size_t step) {
        if (step == 6) saveShots(name + "_mid");
    };
    play(howtoa303);
    onStep = nullptr;
    saveShots(name + "_end");
    // The small graph is a surface of its own and is saved separately from the pictures of the
    // box.
    platform::saveSurfaceImage(LF->QuickGraphpic, "/tmp/shots/" + name + "_graph.png");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/" + name + "_end_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(LinearSystemsTest, AnswersInTheNotationsStudentsWrite)
{
    // The columns are level, type, seed, typed text and verdict. Blanks and a second pair of
    // parentheses are accepted, but a pair without parentheses is not. The form of the number
    // counts as well: -4.25 and -.75 equal -17/4 and -3/4, yet the decimals are judged wrong.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "yes", "right"},
        {1, 1, 1, "no", "wrong"},
        {2, 1, 1, "(4, -7)", "right"},
        {2, 1, 1, "((4,-7))", "right"},
        {2, 1, 1, "(-7,4)", "wrong"},  // the pair the other way round
        {2, 1, 1, "4,-7", "wrong"},
        {4, 1, 1, "(-17/4,-3/4)", "right"},
        {4, 1, 1, "(-17/4,3/4)", "wrong"},
        {4, 1, 1, "(-4.25,-.75)", "wrong"},
        {6, 3, 1, "dependent", "right"},
        {6, 3, 1, "inconsistent", "wrong"},
    };
    testing::expectNotationVerdicts(a303, cases);
}

}  // namespace
}  // namespace vovevez
