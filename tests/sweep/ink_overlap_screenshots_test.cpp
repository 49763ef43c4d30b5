// Pictures for the eye of what the sweep finds drawn over something else in the problem box: the
// lesson window at the step the check names, with the check's words beside it. They are saved
// only when VOVEVEZ_SCREENSHOTS names a folder; VOVEVEZ_SCREENSHOT_CASES may name other problems,
// as "chapter.section.level.seed.type" separated by commas, each built as the first of a lesson
// opened afresh.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "platform/units.h"
#include "platform/waits.h"
#include "support/signed_in_lesson.h"
#include "sweep/answer_typing.h"
#include "sweep/problem_box_ink.h"

namespace vovevez {
namespace {

class InkOverlapScreenshots : public testing::SignedInLessonTest {};

struct Case {
    int chapter, section, level, seed, type;
};

std::vector<Case> casesToShow()
{
    const QByteArray named = qgetenv("VOVEVEZ_SCREENSHOT_CASES");
    if (named.isEmpty()) return {{7, 4, 7, 6, 3}, {10, 1, 2, 1, 1}, {6, 7, 2, 4, 0}, {5, 8, 8, 1, 0}};
    std::vector<Case> out;
    for (const QString& one : QString(named).split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = one.split('.');
        if (parts.size() != 5) continue;
        out.push_back({parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt()});
    }
    return out;
}

TEST_F(InkOverlapScreenshots, TheStepTheCheckNames)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    for (const Case& c : casesToShow()) {
        const QString stem = QString("%1/ink_%2_%3_level%4_seed%5_type%6")
                                 .arg(QString(folder))
                                 .arg(c.chapter)
                                 .arg(c.section)
                                 .arg(c.level)
                                 .arg(c.seed)
                                 .arg(c.type);
        SCOPED_TRACE(stem.toStdString());
        buildSectionProblem(c.chapter, c.section, c.level, c.seed, c.type);
        std::string found;
        QImage shown;
        QImage near;
        {
            sweep::ProblemBoxInk ink;
            int step = 0;
            const auto look = [&](int at) {
                if (!found.empty()) return;
                found = ink.look(at);
                if (found.empty()) return;
                platform::DoEvents();
                shown = platform::windowAsShown(*LF);
                // The problem box around the spot, four times as large.
                if (const auto spot = ink.failureSpot()) {
                    const auto px = [](double twips) { return static_cast<int>(twips / platform::twipsPerPixel); };
                    const QRect around(px(spot->left) - 30, px(spot->top) - 30, px(spot->right - spot->left) + 60,
                                       px(spot->bottom - spot->top) + 60);
                    near = LF->pbox.image().copy(around).scaled(around.size() * 4);
                }
            };
            sweep::playWorkedSolutionWith([&] {
                sweep::answerPause([&] { look(++step); });
                return true;
            });
            look(step + 1);
        }
        platform::DoEvents();
        if (shown.isNull()) shown = platform::windowAsShown(*LF);
        shown.save(stem + ".png");
        if (!near.isNull()) near.save(stem + "_near.png");
        QFile words(stem + ".txt");
        ASSERT_TRUE(words.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&words) << QString::fromStdString(found.empty() ? "nothing drawn over anything" : found) << "\n";
    }
}

}  // namespace
}  // namespace vovevez
