// Pictures for the eye of the graph sections whose curves are drawn dot by dot: the problem as
// built, the graph after the shift keys moved it, and the end of the worked solution. They are
// saved only when VOVEVEZ_SCREENSHOTS names a folder, so that two builds' pictures can be laid
// side by side (or compared pixel by pixel).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "support/temporary_folder.h"
#include "sweep/answer_typing.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

class GraphSectionScreenshots : public testing::TemporaryFolderTest {};

TEST_F(GraphSectionScreenshots, CurvesBuiltShiftedAndSolved)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    struct Case {
        int chapter, section, level;
        const char* name;
    };
    const Case cases[] = {
        {9, 3, 3, "graph_9_3"},
        {9, 3, 4, "graph_9_3_reflected"},
        {10, 6, 7, "graph_10_6"},
        {7, 8, 2, "graph_7_8"},
    };
    sweep::signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stem = QString(folder) + "/" + c.name;
        sweep::Options options;
        options.chapter = c.chapter;
        options.section = c.section;
        const auto sections = sweep::builtSections(options);
        ASSERT_EQ(sections.size(), 1u);
        sweep::buildProblem(*sections[0], c.level, 3, 0);
        platform::DoEvents();
        platform::windowAsShown(*LF).save(stem + "_built.png");

        if (LF->ShiftFrame.isVisible() && LF->ShiftUp.isVisible()) {
            LF->shiftUP_Click();
            LF->shiftRIGHT_Click();
            LF->shiftRIGHT_Click();
            platform::DoEvents();
            platform::windowAsShown(*LF).save(stem + "_shifted.png");
        }

        sweep::playWorkedSolutionAnsweringEveryPause();
        platform::DoEvents();
        platform::windowAsShown(*LF).save(stem + "_solved.png");
    }
}

}  // namespace
}  // namespace vovevez
