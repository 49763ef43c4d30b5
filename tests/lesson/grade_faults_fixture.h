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

    // A right answer at `atLevel` on a disk with `faults`, judged right; the disk is sound again
    // after it. True when a fault struck.
    static bool rightAnswerOn(const platform::StorageFaults& faults, int atLevel)
    {
        diskIs(faults);
        answer(true, atLevel);
        const bool struck = platform::storageFaultStruck();
        diskIs({});
        EXPECT_EQ(LF->lastVerdict(), "right");
        EXPECT_TRUE(LF->isVisible());
        return struck;
    }

    // After a right answer at `atLevel` on a failing disk: the file is sound and the answer was
    // counted whole or not at all. `expected` follows what was counted; true when it was.
    static bool countedWholeOrNotAtAll(RowCounts& expected, int atLevel)
    {
        const RowCounts found = readCounts();
        EXPECT_EQ(found.integrity, "ok");
        RowCounts whole = expected;
        ++whole.rights[static_cast<std::size_t>(atLevel)];
        ++whole.tries[static_cast<std::size_t>(atLevel)];
        whole.lastLevel = atLevel;
        const bool counted = found == whole;
        EXPECT_TRUE(counted || found == expected) << "the answer was counted in part";
        if (counted) expected = whole;
        return counted;
    }

    // An answer at `atLevel` on a sound disk: counted whole, and `expected` follows.
    static void answerCounted(bool right, RowCounts& expected, int atLevel)
    {
        answer(right, atLevel);
        if (right) ++expected.rights[static_cast<std::size_t>(atLevel)];
        ++expected.tries[static_cast<std::size_t>(atLevel)];
        expected.lastLevel = atLevel;
        EXPECT_EQ(readCounts(), expected);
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
