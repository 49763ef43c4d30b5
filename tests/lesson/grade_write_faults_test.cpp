// Grade writes on a disk that refuses them, through the real lesson window with its dialogs
// scripted: the answer is still judged, the student is told once why his grades cannot be saved,
// the lesson goes on, the class database stays as it was, and the next answer tries again. Then,
// in the manner of the database engine's own tests, an I/O error at each write of one answer in
// turn: nothing ends, and every answer is counted whole or not at all.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <array>
#include <cstdio>
#include <string>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "lesson_fixture.h"
#include "platform/dialogs.h"
#include "platform/storage_faults.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;
using platform::MsgReply;
using platform::StorageFault;
using platform::StorageFaults;

const std::string kUnsaved = "Your grades cannot be saved.";

// The counts of the lesson's grade row and the file's soundness, as a fresh reader finds them.
struct RowCounts {
    std::array<long long, 9> rights{};
    std::array<long long, 9> tries{};
    long long lastLevel = -1;
    std::string integrity;
    bool operator==(const RowCounts&) const = default;
};

RowCounts readCounts()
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

QByteArray fileBytes()
{
    QFile file(QStringLiteral("dbVovevez.mdb"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GradeWriteFaults : public LessonTest {
protected:
    void TearDown() override
    {
        platform::setStorageFaults({});
        LessonTest::TearDown();
    }

    // The disk as the next grade write finds it: the shared connection is opened again through it.
    static void diskIs(const StorageFaults& faults)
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

    static int timesTold()
    {
        int told = 0;
        for (const auto& shown : DialogScript::shown())
            if (shown.prompt.rfind(kUnsaved, 0) == 0) ++told;
        return told;
    }
};

TEST_F(GradeWriteFaults, AWriteTheDiskRefusesIsToldOnceAndTheLessonGoesOn)
{
    const struct {
        const char* what;
        StorageFaults faults;
        const char* reason;
    } cases[] = {
        {"a read-only database file", {StorageFault::ReadOnly}, "cannot be written: the file or its folder is read-only."},
        {"a full disk", {StorageFault::Full}, "cannot be written: the disk is full."},
    };
    openLesson();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogScript::clear();
        const QByteArray before = fileBytes();
        const RowCounts counts = readCounts();
        ASSERT_EQ(counts.integrity, "ok");

        diskIs(c.faults);
        DialogScript::queueReply(MsgReply::OK);
        answer(true, 2);
        // Judged and shown as ever; the student is told why his grades cannot be saved.
        EXPECT_EQ(LF->lastVerdict(), "right");
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        const std::string told = DialogScript::shown().back().prompt;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_NE(told.find("dbVovevez.mdb"), std::string::npos) << told;
        EXPECT_EQ(DialogScript::shown().back().style, platform::MsgStyle::Exclamation);
        // The lesson goes on: the next answers are judged, the wrong one shows the correct
        // answer, and nothing more is said while the disk stays as it is.
        answer(false, 2);
        EXPECT_EQ(LF->lastVerdict(), "wrong");
        answer(true, 3);
        EXPECT_EQ(LF->lastVerdict(), "right");
        EXPECT_EQ(timesTold(), 1);
        EXPECT_TRUE(LF->isVisible());
        EXPECT_TRUE(platform::storageFaultStruck());

        // Nothing of the file was touched.
        diskIs({});
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(readCounts(), counts);

        // The next answer tries again, and is counted whole.
        answer(true, 2);
        RowCounts counted = counts;
        ++counted.rights[2];
        ++counted.tries[2];
        counted.lastLevel = 2;
        EXPECT_EQ(readCounts(), counted);
        EXPECT_EQ(timesTold(), 1);
    }
    // Each disk was told anew once writes had succeeded in between.
}

TEST_F(GradeWriteFaults, AnIoErrorAtEachWriteOfOneAnswerEndsNothingAndCountsItWholeOrNotAtAll)
{
    openLesson();
    RowCounts expected = readCounts();
    ASSERT_EQ(expected.integrity, "ok");
    long n = 1;
    int notCounted = 0;
    for (;; ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        // Each answer at its own level, so that its three changes can be told apart.
        const int atLevel = 1 + static_cast<int>(n % 3);
        DialogScript::clear();
        DialogScript::queueReply(MsgReply::OK);
        diskIs({StorageFault::WriteFails, n});
        answer(true, atLevel);
        const bool struck = platform::storageFaultStruck();
        diskIs({});
        EXPECT_EQ(LF->lastVerdict(), "right");

        const RowCounts found = readCounts();
        EXPECT_EQ(found.integrity, "ok");
        RowCounts whole = expected;
        ++whole.rights[static_cast<std::size_t>(atLevel)];
        ++whole.tries[static_cast<std::size_t>(atLevel)];
        whole.lastLevel = atLevel;
        const bool counted = found == whole;
        EXPECT_TRUE(counted || found == expected) << "the answer was counted in part";
        // Told exactly when it was not counted.
        EXPECT_EQ(timesTold(), counted ? 0 : 1);
        if (counted) expected = whole;
        else ++notCounted;
        DialogScript::clear();
        if (!struck) break;

        // The next answer, on a sound disk, tries again and is counted whole.
        answer(false, atLevel);
        ++expected.tries[static_cast<std::size_t>(atLevel)];
        expected.lastLevel = atLevel;
        EXPECT_EQ(readCounts(), expected);
        EXPECT_EQ(timesTold(), 0);
    }
    // One answer makes several writes (its journal, the page, the syncs, the journal's end), and
    // the early ones lose it.
    std::printf("One answer made %ld writes; an I/O error at the first %d lost it whole, at none did it count in part.\n",
                n - 1, notCounted);
    EXPECT_GT(n, 3);
    EXPECT_GT(notCounted, 0);
}

}  // namespace
}  // namespace vovevez::testing
