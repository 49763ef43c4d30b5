// A grade table that a hand edit left without one of its columns (ALTER TABLE ... DROP COLUMN),
// through the real lesson window with its dialogs scripted: the answers are judged, the student
// is told once, like a damaged file, which file and what is wrong with it, nothing is counted,
// and the lesson goes on. A column added after the layout's own does no harm.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include "grade_faults_fixture.h"
#include "support/hand_edit.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;
using platform::MsgReply;

// The counts that the lesson writes, read by their names (a dropped column moves the others).
std::map<std::string, long long> countsByName()
{
    std::map<std::string, long long> counts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count-check"));
        db.setDatabaseName(QStringLiteral("dbVovevez.mdb"));
        if (db.open()) {
            QSqlQuery row(db);
            if (row.exec(QStringLiteral("SELECT * FROM PD01001 WHERE Chapter = 1 AND Lesson = 1")) && row.next()) {
                for (int n = 0; n < row.record().count(); ++n)
                    counts[row.record().fieldName(n).toStdString()] = row.value(n).toLongLong();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count-check"));
    return counts;
}

using DamagedGradeTable = GradeFaultsTest;

TEST_F(DamagedGradeTable, AGradeTableWithoutAColumnIsToldAsDamagedAndTheLessonGoesOn)
{
    const std::string damaged = "dbVovevez.mdb is damaged: the grade table of Ann Lee ";
    const std::string dropL3T = "ALTER TABLE PD01001 DROP COLUMN L3T";
    const struct {
        std::vector<std::string> edit;
        const char* wrong;  // what the message says is wrong with the table
        int atLevel;
    } cases[] = {
        // A level's tries, answered at another level (the grade bar shows that level whole).
        {{dropL3T}, "has no column L3T", 1},
        // A level's tries, answered at that level.
        {{"ALTER TABLE PD01001 DROP COLUMN L2T"}, "has no column L2T", 2},
        // A column before all the counts: every count stands one place early.
        {{"ALTER TABLE PD01001 DROP COLUMN L1done"}, "has no column L1done", 1},
        {{"ALTER TABLE PD01001 DROP COLUMN LastLevel"}, "has no column LastLevel", 3},
        // The tries of level 8 are the last count.
        {{"ALTER TABLE PD01001 DROP COLUMN L8T"}, "has no column L8T", 1},
        {{"ALTER TABLE PD01001 RENAME COLUMN L4R TO Level4Right"}, "has no column L4R", 1},
        // The table made again with two counts in each other's places.
        {{"CREATE TABLE Rebuilt AS SELECT Chapter, Codes, L1done, L1T, L1R, L2done, L2R, L2T, L3done, L3R, L3T, L4done, "
          "L4R, L4T, L5done, L5R, L5T, L6done, L6R, L6T, L7done, L7R, L7T, L8done, L8R, L8T, LastLevel, Lesson, Record "
          "FROM PD01001",
          "DROP TABLE PD01001", "ALTER TABLE Rebuilt RENAME TO PD01001"},
         "has its column L1R out of its place",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong);
        // A fresh class database for each hand edit, its grades shown once while it is whole.
        if (cnn && cnn->isOpen()) cnn->Close();
        QFile::remove("dbVovevez.mdb");
        signInToAFreshLesson("1.1 Whole Numbers and Place Value");
        // The member's name, which the grade table keeps.
        reopenCnn();
        platform::Catalog(cnn).setColumnDescription("PD01001", "Chapter", "Ann Lee");
        LF->Hide();
        openLesson();
        cnn->Close();
        for (const std::string& statement : c.edit) ASSERT_TRUE(handEdit(statement)) << statement;
        const std::map<std::string, long long> before = countsByName();
        DialogScript::clear();

        // Told once, at the first reading of the grades, which then neither show nor count. The
        // window is shown again, as the menu shows it.
        DialogScript::queueReply(MsgReply::OK);
        LF->Hide();
        openLesson();
        ASSERT_TRUE(LF->isVisible());
        answer(true, c.atLevel);
        EXPECT_EQ(LF->lastVerdict(), "right");
        answer(false, c.atLevel);
        EXPECT_EQ(LF->lastVerdict(), "wrong");
        EXPECT_TRUE(LF->isVisible());
        ASSERT_EQ(timesTold(), 1);
        const std::string told = DialogScript::shown().front().prompt;
        EXPECT_EQ(told.rfind("Your grades cannot be read.\r\n", 0), 0u) << told;
        EXPECT_NE(told.find(damaged + c.wrong + "."), std::string::npos) << told;
        EXPECT_EQ(told.find("PD01001"), std::string::npos) << "a member's password shown: " << told;
        EXPECT_EQ(countsByName(), before);
        // The lesson goes on.
        EXPECT_TRUE(nextProblem());
        EXPECT_EQ(timesTold(), 1);
    }
}

TEST_F(DamagedGradeTable, AColumnAddedAfterTheLayoutDoesNoHarm)
{
    ASSERT_TRUE(handEdit("ALTER TABLE PD01001 ADD COLUMN Remark TEXT"));
    openLesson();
    RowCounts expected = readCounts();
    answerCounted(true, expected, 2);
    answerCounted(false, expected, 2);
    EXPECT_EQ(timesTold(), 0);
    EXPECT_EQ(printed(LF->CumulativeGRADE).find("1/2="), 5u) << printed(LF->CumulativeGRADE);
}

}  // namespace
}  // namespace vovevez::testing
