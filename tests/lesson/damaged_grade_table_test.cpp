// A grade table that a hand edit damaged (a column dropped or moved, a lesson's row deleted or
// doubled, a count or level that its column cannot hold, the table itself dropped), through the
// real lesson window with its dialogs scripted: the answers are judged, the student is told once,
// like a damaged file, which file and what is wrong with it, nothing is written into the table,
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

// Every row of the grade table, every value in it, in the order the file holds them: whatever the
// lesson wrote anywhere in the table shows here.
std::vector<std::string> gradeTableRows()
{
    std::vector<std::string> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("table-check"));
        db.setDatabaseName(QStringLiteral("dbVovevez.mdb"));
        if (db.open()) {
            QSqlQuery row(db);
            if (row.exec(QStringLiteral("SELECT * FROM PD01001 ORDER BY rowid"))) {
                while (row.next()) {
                    std::string line;
                    for (int n = 0; n < row.record().count(); ++n)
                        line += row.record().fieldName(n).toStdString() + "=" +
                                (row.isNull(n) ? std::string("null") : row.value(n).toString().toStdString()) + " ";
                    rows.push_back(line);
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("table-check"));
    return rows;
}

using DamagedGradeTable = GradeFaultsTest;

TEST_F(DamagedGradeTable, EveryShapeOfADamagedGradeTableIsToldAndTheLessonGoesOn)
{
    const std::string damaged = "dbVovevez.mdb is damaged: the grade table of Ann Lee ";
    const std::string dropL3T = "ALTER TABLE PD01001 DROP COLUMN L3T";
    const std::string lesson11 = " WHERE Chapter = 1 AND Lesson = 1";
    // The engine's own tool stores what a column's check refuses once it is told to pass it over.
    const std::string anyValue = "PRAGMA ignore_check_constraints = ON";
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
        // The columns that hold the row's key, and the one that holds the member's ID.
        {{"ALTER TABLE PD01001 DROP COLUMN Lesson"}, "has no column Lesson", 1},
        {{"ALTER TABLE PD01001 DROP COLUMN Chapter"}, "has no column Chapter", 1},
        {{"ALTER TABLE PD01001 DROP COLUMN Codes"}, "has no column Codes", 1},
        // The lesson's row, every row, a second row for the lesson.
        {{"DELETE FROM PD01001" + lesson11}, "has no row for chapter 1, lesson 1", 1},
        {{"DELETE FROM PD01001"}, "has no row for chapter 1, lesson 1", 2},
        {{"INSERT INTO PD01001 (Chapter, Lesson, L1R, L1T, LastLevel) VALUES (1, 1, 4, 9, 1)"},
         "has 2 rows for chapter 1, lesson 1",
         1},
        // Values that their columns cannot hold: none at all, a word, a fraction, a negative
        // count, a count past what its column holds.
        {{"UPDATE PD01001 SET L1T = NULL" + lesson11}, "has no value in column L1T for chapter 1, lesson 1", 1},
        {{"UPDATE PD01001 SET LastLevel = NULL" + lesson11}, "has no value in column LastLevel for chapter 1, lesson 1", 1},
        {{anyValue, "UPDATE PD01001 SET L2R = 'many'" + lesson11},
         "has a value that column L2R cannot hold for chapter 1, lesson 1",
         2},
        {{anyValue, "UPDATE PD01001 SET LastLevel = 'two'" + lesson11},
         "has a value that column LastLevel cannot hold for chapter 1, lesson 1",
         1},
        {{"UPDATE PD01001 SET L1R = 2.5" + lesson11}, "has a value that column L1R cannot hold for chapter 1, lesson 1", 1},
        {{"UPDATE PD01001 SET L8T = -1" + lesson11}, "has a value that column L8T cannot hold for chapter 1, lesson 1", 1},
        {{anyValue, "UPDATE PD01001 SET L3T = 40000" + lesson11}, "has a value that column L3T cannot hold for chapter 1, lesson 1", 3},
        // The whole table; the member's name then comes from his row in his class.
        {{"DROP TABLE PD01001"}, "is missing", 1},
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
        cnn->Close();
        ASSERT_TRUE(handEdit("UPDATE vovevez SET First = 'Ann', Last = 'Lee' WHERE NUMber = 1"));
        LF->Hide();
        openLesson();
        cnn->Close();
        ASSERT_TRUE(handEdits(c.edit)) << c.edit.back();
        const std::vector<std::string> before = gradeTableRows();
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
        EXPECT_EQ(gradeTableRows(), before);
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
