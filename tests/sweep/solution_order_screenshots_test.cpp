// Pictures for the eye of worked solutions whose lines go down below the problem statement: the
// lesson window at the end of the solution, and beside each picture the problem box's texts in the
// order they were drawn, with where they stand. They are saved only when VOVEVEZ_SCREENSHOTS names
// a folder; VOVEVEZ_SCREENSHOT_CASES may name other problems, as "chapter.section.level.seed.type"
// separated by commas.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/encoding.h"
#include "platform/screenshot.h"
#include "platform/waits.h"
#include "support/signed_in_lesson.h"
#include "sweep/answer_typing.h"

namespace vovevez {
namespace {

class SolutionOrderScreenshots : public testing::SignedInLessonTest {};

struct Case {
    int chapter, section, level, seed, type;
};

std::vector<Case> casesToShow()
{
    const QByteArray named = qgetenv("VOVEVEZ_SCREENSHOT_CASES");
    if (named.isEmpty()) {
        return {{5, 8, 3, 1, 0},   {10, 10, 6, 21, 2}, {10, 13, 8, 46, 7}, {10, 13, 7, 4, 1}, {1, 8, 8, 1, 1},
                {1, 8, 7, 1, 3},   {6, 7, 1, 1, 0},    {7, 12, 4, 1, 1},   {11, 5, 6, 1, 1},  {1, 6, 5, 1, 1},
                {3, 1, 8, 1, 10}};
    }
    std::vector<Case> out;
    for (const QString& one : QString(named).split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = one.split('.');
        if (parts.size() != 5) continue;
        out.push_back({parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt()});
    }
    return out;
}

TEST_F(SolutionOrderScreenshots, MovedSolutionsAtTheirEnd)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    for (const Case& c : casesToShow()) {
        const QString stem = QString("%1/solution_%2_%3_level%4_seed%5_type%6")
                                 .arg(QString(folder))
                                 .arg(c.chapter)
                                 .arg(c.section)
                                 .arg(c.level)
                                 .arg(c.seed)
                                 .arg(c.type);
        SCOPED_TRACE(stem.toStdString());
        buildSectionProblem(c.chapter, c.section, c.level, c.seed, c.type);
        sweep::playWorkedSolutionAnsweringEveryPause();
        platform::DoEvents();
        platform::windowAsShown(*LF).save(stem + ".png");

        QFile texts(stem + ".txt");
        ASSERT_TRUE(texts.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&texts);
        for (const platform::DrawOp& op : LF->pbox.drawRecord()) {
            if (op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos)
                out << "text x " << op.x << " y " << op.y << " to " << op.y + op.height << "  "
                    << platform::fromCp1252(op.text) << "\n";
            else if (op.kind == platform::DrawKind::FilledBox || op.kind == platform::DrawKind::Line)
                out << "line " << op.x << "," << op.y << " to " << op.x2 << "," << op.y2 << "\n";
        }
    }
}

}  // namespace
}  // namespace vovevez
