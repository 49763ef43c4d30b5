// Pictures for the eye of drawings that stand where others could cover them: a shaded half-plane
// with its boundary on a lattice row, an angle's terminal side along an axis, and a word problem's
// table with the working printed beside it. Each problem is saved as built, after the student's
// answer where it is given on the graph, and at the end of its worked solution. They are saved
// only when VOVEVEZ_SCREENSHOTS names a folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "support/signed_in_lesson.h"
#include "sweep/answer_typing.h"
#include "sweep/graph_answering.h"

namespace vovevez {
namespace {

class CoveredDrawingsScreenshots : public testing::SignedInLessonTest {};

// The lesson window as shown, and the graph paper's part of it enlarged three times when it shows.
void save(const QString& stem)
{
    const QImage window = platform::windowAsShown(*LF);
    window.save(stem + ".png");
    const auto& g = LF->graph;
    if (!g.isVisible()) return;
    const QRect paper(static_cast<int>(g.left() / 15), static_cast<int>(g.top() / 15), static_cast<int>(g.width() / 15),
                      static_cast<int>(g.height() / 15));
    window.copy(paper).scaled(paper.size() * 3).save(stem + "_paper.png");
}

TEST_F(CoveredDrawingsScreenshots, BuiltAnsweredAndSolved)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    struct Case {
        int chapter, section, level;
        std::uint64_t seed;
        int type;
        const char* name;
    };
    const Case cases[] = {
        {7, 8, 5, 5, 2, "shade_7_8_horizontal"},   {7, 8, 5, 4, 1, "shade_7_8_horizontal_below"},
        {7, 8, 4, 5, 0, "shade_7_8_vertical"},     {7, 8, 1, 3, 0, "shade_7_8_slanted"},
        {10, 1, 1, 6, 1, "angle_10_1_on_an_axis"}, {8, 4, 8, 17, 3, "table_8_4"},
        {8, 8, 4, 53, 6, "table_8_8"},     {4, 7, 2, 1, 2, "table_4_7"},
        {8, 4, 8, 17, 3, "table_8_4_after_4_7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stem = QString(folder) + "/" + c.name;
        buildSectionProblem(c.chapter, c.section, c.level, c.seed, c.type);
        save(stem + "_built");
        if (STUans == "xyinequality" || STUans == "shift") {
            sweep::answerOnTheGraph();
            platform::DoEvents();
            save(stem + "_answered");
            // A right answer may move the lesson on: the solution is played on the problem again.
            buildSectionProblem(c.chapter, c.section, c.level, c.seed, c.type);
        }
        sweep::playWorkedSolutionAnsweringEveryPause();
        platform::DoEvents();
        save(stem + "_solved");
    }
}

}  // namespace
}  // namespace vovevez
