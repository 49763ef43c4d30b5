// Pictures for the eye of real sections answered by the pointer alone (a move with no button, then
// a press and a release), as the sweep answers them. They are saved only when
// VOVEVEZ_SCREENSHOTS names a folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "support/temporary_folder.h"
#include "sweep/graph_answering.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

class PlainClickScreenshots : public testing::TemporaryFolderTest {};

TEST_F(PlainClickScreenshots, SectionsAnsweredByThePointer)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    struct Case {
        int chapter, section, level;
        const char* file;
    };
    const Case cases[] = {
        {7, 2, 1, "plain_click_7_2.png"},
        {3, 9, 3, "plain_click_3_9.png"},
        {10, 6, 1, "plain_click_10_6.png"},
        {11, 3, 1, "plain_click_11_3.png"},
    };
    sweep::signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        sweep::Options options;
        options.chapter = c.chapter;
        options.section = c.section;
        const auto sections = sweep::builtSections(options);
        ASSERT_EQ(sections.size(), 1u);
        sweep::buildProblem(*sections[0], c.level, 3, 0);
        platform::DoEvents();
        const sweep::Verdict verdict = sweep::answerOnTheGraph();
        EXPECT_TRUE(verdict.answerable) << verdict.detail;
        EXPECT_TRUE(verdict.right) << verdict.detail;
        platform::DoEvents();
        platform::windowAsShown(*LF).save(QString(folder) + "/" + c.file);
    }
}

}  // namespace
}  // namespace vovevez
