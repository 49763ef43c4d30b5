// The lesson on a class database whose disk fails on purpose: the lesson's grade row and the
// file's soundness as a fresh reader finds them, the file's bytes, and answers given through the
// real lesson window with the disk set as a test chooses.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <array>
#include <string>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "lesson_fixture.h"
#include "platform/dialogs.h"
#include "platform/storage_faults.h"

namespace vovevez::testing {

// What the student is told when his grades cannot be saved or read.
inline const std::string kGradesUnavailable = "Your grades cannot be ";

// The counts of the lesson's grade row (chapter 1, lesson 1 of PD01001) and the file's soundness,
// as a fresh reader finds them.
struct RowCounts {
    std::array<long long, 9> rights{};
    std::array<long long, 9> tries{};
    long long lastLevel = -1;
    std::string integrity;
    bool operator==(const RowCounts&) const = default;
};

inline RowCounts readCounts()
{
    RowCounts counts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grade-check"));
        db.setDatabaseName(QStringLiteral("dbVovevez.mdb"));
        if (db.open()) {
            QSqlQuery check(db);
            if (check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next())
                counts.integrity = check.value(0).toString().toStdString();
            QSqlQuery row(db);
            if (row.exec(QStringLiteral("SELECT * FROM PD01001 WHERE Chapter = 1 AND Lesson = 1")) && row.next()) {
                for (int n = 1; n <= 8; ++n) {
                    counts.rights[static_cast<std::size_t>(n)] = row.value(3 * n).toLongLong();
                    counts.tries[static_cast<std::size_t>(n)] = row.value(3 * n + 1).toLongLong();
                }
                counts.lastLevel = row.value(26).toLongLong();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grade-check"));
    return counts;
}

inline QByteArray fileBytes()
{
    QFile file(QStringLiteral("dbVovevez.mdb"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GradeFaultsTest : public LessonTest {
protected:
    void TearDown() override
    {
        platform::setStorageFaults({});
        LessonTest::TearDown();
    }

    // The disk as the next grade access finds it: the shared connection is opened again through it.
    static void diskIs(const platform::StorageFaults& faults)
    {
        platform::setStorageFaults(faults);
        if (cnn && cnn->isOpen()) cnn->Close();
    }

    // A new problem, answered as the student types it, at a level of the test's choosing. No
    // type is marked, so no level is completed and every answer is one write of its row.
    static void answer(bool right, int atLevel)
    {
        ASSERT_TRUE(nextProblem());
        level = atLevel;
        TIPES = "";
        typeAnswerKeys((right ? CPT : std::string("0")) + "{enter}");
        platform::DoEvents();
    }

    // The times the student was told that his grades cannot be saved or read.
    static int timesTold()
    {
        int told = 0;
        for (const auto& shown : platform::DialogScript::shown())
            if (shown.prompt.rfind(kGradesUnavailable, 0) == 0) ++told;
        return told;
    }
};

}  // namespace vovevez::testing
