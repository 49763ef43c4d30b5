// The points a graph problem asks the student to plot, on the paper as the lesson window shows it.
// Each problem is built through the lesson window; the points are worked out from the answer key
// with plain arithmetic; each must stand on the lattice the paper shows, not in the strips of its
// tick labels (left and bottom) or on its cut edges (top and right); and clicking them with the
// pointer gives the right answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chapters/line_checks.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "support/temporary_folder.h"
#include "sweep/real_pointer.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

using testing::LatticePoint;
using testing::LineCoefficients;

class AskedPointsTest : public testing::TemporaryFolderTest {};

// The lattice of the paper as drawn for the problem, less its outermost rows and columns.
bool onThePaperShown(LatticePoint p)
{
    return p.x >= minx + 1 && p.x <= maxx - 1 && p.y >= miny + 1 && p.y <= maxy - 1;
}

LineCoefficients keyLine(const std::string& key)
{
    const auto line = testing::standardForm(key);
    EXPECT_TRUE(line.has_value()) << key;
    return line.value_or(LineCoefficients{1, 1, 0});
}

// Section 7.3, graphed: both intercepts of the key's line.
std::vector<LatticePoint> intercepts()
{
    const LineCoefficients line = keyLine(CPT);
    EXPECT_TRUE(line.a != 0 && line.b != 0 && line.c % line.a == 0 && line.c % line.b == 0) << CPT;
    if (line.a == 0 || line.b == 0) return {};
    return {{int(line.c / line.a), 0}, {0, int(line.c / line.b)}};
}

// Section 7.4, graphed by the intercept and the slope: the y-intercept, then the points one step
// of the slope -a/b to either side of it (the worked solution walks to both).
std::vector<LatticePoint> interceptAndSlopeSteps()
{
    const LineCoefficients line = keyLine(CPT);
    EXPECT_TRUE(line.b != 0 && line.c % line.b == 0) << CPT;
    if (line.b == 0) return {};
    const int k = int(line.c / line.b);
    return {{0, k}, {int(line.b), int(k - line.a)}, {int(-line.b), int(k + line.a)}};
}

// Section 7.8: the two boundary points the worked solution graphs, on the key's boundary, then the
// first lattice point of the paper shown, from the bottom left, on the side the key shades (none
// when that side shows no lattice point).
std::vector<LatticePoint> boundaryAndSide()
{
    const std::string side = CPT.substr(CPT.size() - 3);
    const LineCoefficients line = keyLine(CPT.substr(0, CPT.size() - 3));
    std::vector<LatticePoint> points{testing::pointOf(Q), testing::pointOf(R)};
    for (const LatticePoint& p : points) EXPECT_TRUE(testing::passesThrough(line, p)) << Q << " " << R << " " << CPT;
    for (int y = int(miny) + 1; y <= maxy - 1 && points.size() == 2; ++y) {
        for (int x = int(minx) + 1; x <= maxx - 1 && points.size() == 2; ++x) {
            const auto value = line.a * x + line.b * y;
            if (side == "GTE" ? value > line.c : value < line.c) points.push_back({x, y});
        }
    }
    return points;
}

struct Case {
    int chapter, section;
    std::vector<int> levels;
    std::function<std::vector<LatticePoint>()> asked;
    std::size_t clicks;  // the first points asked, clicked in order
    bool checkMyGraph;   // the answer waits for CHECK MY GRAPH
};

// One section's levels over many seeds; a failure ends the section's run, not the others'.
void expectAskedPointsShownAndRight(const Case& c)
{
    sweep::Options options;
    options.chapter = c.chapter;
    options.section = c.section;
    const auto sections = sweep::builtSections(options);
    ASSERT_EQ(sections.size(), 1u);
    for (int lvl : c.levels) {
        for (std::uint64_t seed = 1; seed <= 120; ++seed) {
            sweep::buildProblem(*sections[0], lvl, seed, 0);
            platform::DoEvents();
            SCOPED_TRACE(::testing::Message() << c.chapter << "." << c.section << " level " << lvl << " seed " << seed
                                              << ": " << PROBLEM << " key " << CPT);
            ASSERT_TRUE(LF->graph.isVisible());
            const std::vector<LatticePoint> asked = c.asked();
            ASSERT_GE(asked.size(), c.clicks) << "a point asked for is missing from the paper shown";
            for (const LatticePoint& p : asked) {
                ASSERT_TRUE(onThePaperShown(p)) << "(" << p.x << "," << p.y << ")";
            }
            const int checksBefore = LF->checksJudged();
            for (std::size_t n = 0; n < c.clicks; ++n) {
                ASSERT_EQ(sweep::pointerMoveTo(LF->graph, 12 * asked[n].x, 12 * asked[n].y), "");
                sweep::pointerClick();
                platform::DoEvents();
            }
            if (c.checkMyGraph) { ASSERT_EQ(sweep::pointerClickOn(LF->CheckMYgraph), ""); }
            ASSERT_GT(LF->checksJudged(), checksBefore);
            ASSERT_EQ(LF->verdictOfLastCheck(), "right") << STU;
        }
    }
}

TEST_F(AskedPointsTest, EveryAskedPointLiesOnThePaperShownAndAnswersRight)
{
    const Case cases[] = {
        {7, 3, {4, 5, 6}, intercepts, 2, false},
        {7, 4, {6, 7}, interceptAndSlopeSteps, 2, false},
        {7, 8, {1, 2, 3, 4, 5}, boundaryAndSide, 3, true},
    };
    sweep::signIn();
    for (const Case& c : cases) expectAskedPointsShownAndRight(c);
}

}  // namespace
}  // namespace vovevez
