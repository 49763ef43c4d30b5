// Pictures for the eye of real sections answered by the pointer alone (a move with no button, then
// a press and a release), as the sweep answers them. They are saved only when
// VOVEVEZ_SCREENSHOTS names a folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "chapters/ch12/areas_form.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "support/temporary_folder.h"
#include "sweep/graph_answering.h"
#include "sweep/real_pointer.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

class PlainClickScreenshots : public testing::TemporaryFolderTest {};

TEST_F(PlainClickScreenshots, SectionsAnsweredByThePointer)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    struct Case {
        int chapter, section, level, type;
        const char* file;
    };
    const Case cases[] = {
        {7, 2, 1, 0, "plain_click_7_2.png"},
        {3, 9, 3, 0, "plain_click_3_9.png"},
        {10, 6, 2, 0, "plain_click_10_6_points.png"},
        {10, 6, 7, 0, "plain_click_10_6_shift.png"},
        {11, 3, 3, 1, "plain_click_11_3.png"},
    };
    sweep::signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        sweep::Options options;
        options.chapter = c.chapter;
        options.section = c.section;
        const auto sections = sweep::builtSections(options);
        ASSERT_EQ(sections.size(), 1u);
        sweep::buildProblem(*sections[0], c.level, 3, c.type);
        platform::DoEvents();
        const sweep::Verdict verdict = sweep::answerOnTheGraph();
        EXPECT_TRUE(verdict.answerable) << verdict.detail;
        EXPECT_TRUE(verdict.right) << verdict.detail;
        platform::DoEvents();
        platform::windowAsShown(*LF).save(QString(folder) + "/" + c.file);
    }

    // The normal-curve lesson: the area table opened by a click on its button, then the answer.
    sweep::Options options;
    options.chapter = 12;
    options.section = 1;
    const auto sections = sweep::builtSections(options);
    ASSERT_FALSE(sections.empty());
    sweep::buildProblem(*sections[0], 3, 3, 0);
    platform::DoEvents();
    ASSERT_EQ(sweep::pointerClickOn(LF->ShowAreaTable), "");
    platform::DoEvents();
    ASSERT_TRUE(AreasForm.isLoaded() && AreasForm->isVisible());
    platform::windowAsShown(*AreasForm).save(QString(folder) + "/plain_click_12_1_table.png");
    AreasForm->Hide();
    platform::DoEvents();
    platform::windowAsShown(*LF).save(QString(folder) + "/plain_click_12_1.png");
}

}  // namespace
}  // namespace vovevez
