/*
 * Clicks through the window that shows a student's grades for one chapter, and checks both what
 * its grid shows and what the grade table then holds. The fixture writes known counts for chapter
 * 3 into table JS01002. A test signs in or sets the student's globals, puts a chapter in CHapLIST,
 * then opens the sheet and clicks cells. Resets are judged by reading the table again. The last
 * test damages the file by hand and expects a message and no write.
 */
#include <QFile>
#include <QFileInfo>

#include "roster/grade_summaries.h"
#include "platform/fonts.h"
#include "roster/grades_form.h"
#include "sign_in_fixture.h"
#include "support/hand_edit.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::LockType;
using platform::MsgReply;

// Gives the prompt of the newest dialog, or an empty string when none was shown, since back() on
// an empty list is undefined.
std::string said() { return DialogScript::shown().empty() ? "" : DialogScript::shown().back().prompt; }

class GradeSheetWindow : public testing::SignInTest {
protected:
    void SetUp() override
    {
        SignInTest::SetUp();
        installGradeSheetWindow();
        // Chapter 3: lesson 1 level 1 5/8, level 2 7/10; lesson 4 level 2 3/4 (done), LastLevel 2.
        auto row = rows("JS01002", gradeRowKey(3, 1), LockType::Pessimistic);
        // 5/8 is 62.5 percent and falls below the 70 percent limit, while 7/10 meets it exactly,
        // so the two cells test both sides of the rule.
        row->setField("L1R", 5);
        row->setField("L1T", 8);
        row->setField("L2R", 7);
        row->setField("L2T", 10);
        row->Update();
        row = rows("JS01002", gradeRowKey(3, 4), LockType::Pessimistic);
        row->setField("L2R", 3);
        row->setField("L2T", 4);
        row->setField("L2done", -1);
        row->setField("LastLevel", 2);
        row->Update();
    }

    void signInAndShow(const std::string& password, int chapter)
    {
        signIn(password);
        CHapLIST = static_cast<std::int16_t>(chapter);
        openDBVovevez();
        showGRADES();
    }

    // Clicks the cell of a lesson and level.
    static void clickCell(int lesson, int levelShown)
    {
        // Rows 0 and 1 are headings, so lesson 1 is in row 2 and lesson 15 in row 16. Column 0
        // holds the lesson names, so the column is the level itself.
        grades->FlexGRADES.setRow(lesson + 1);
        grades->FlexGRADES.setCol(levelShown);
        grades->FlexGRADES.click();
    }

    std::pair<long, long> counts(int chapter, int lesson, int levelShown)
    {
        // Reads the row from the table and not from the grid, so a cell that was merely blanked
        // does not pass for a reset. Level 2 reads L2R and L2T.
        auto row = rows("JS01002", gradeRowKey(chapter, lesson));
        const std::string k = std::to_string(levelShown);
        return {static_cast<long>(row->Fields("L" + k + "R").num()), static_cast<long>(row->Fields("L" + k + "T").num())};
    }
};

TEST_F(GradeSheetWindow, ShowsAChaptersGradesColouredByTheSeventyPercentRule)
{
    signInAndShow("JS01002", 3);
    GradesForm& sheet = *grades;
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(2, 1), "5/8=62%");
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(2, 2), "7/10=70%");
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(5, 2), "3/4=75%");
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(2, 3), "");
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(1, 0), "Chapter 3");
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(1, 8), "Level 8");
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(16, 0), "Lesson 15");
    // cellBackColor tells of the current cell, so row and column are set first. 62 percent gets
    // one colour and exactly 70 the other: the limit itself counts as reached.
    sheet.FlexGRADES.setRow(2);
    sheet.FlexGRADES.setCol(1);
    EXPECT_EQ(sheet.FlexGRADES.cellBackColor(), 16764159);
    sheet.FlexGRADES.setCol(2);
    EXPECT_EQ(sheet.FlexGRADES.cellBackColor(), 10092441);
    EXPECT_EQ(sheet.StudentName.caption(), "Jane Smith");
    EXPECT_EQ(sheet.Class.caption(), "Class: vovevez");
    EXPECT_EQ(sheet.TeacherName.caption(), "Teacher: Professor  Devuzudo");
    EXPECT_EQ(sheet.Today.caption(), "12-14-2026");
    // Every row is whole inside the grid as designed, and each row holds a line of its font.
    platform::FlexGrid& grid = sheet.FlexGRADES;
    EXPECT_DOUBLE_EQ(grid.height(), 4215);
    // Row 16 is the last lesson: its bottom edge must lie within the grid, and the middle of the
    // row must map back to row 16.
    grid.setRow(16);
    EXPECT_LE(grid.cellTop() + grid.cellHeight(), grid.height());
    EXPECT_EQ(grid.rowAt(grid.cellTop() + grid.cellHeight() / 2), 16);
    for (int r = 0; r <= 16; ++r) EXPECT_GE(grid.rowHeight(r), platform::TextMeasure(grid.font()).lineHeight()) << r;

    // Chapter 20 has rows without tries: headings only.
    sheet.cmdchapter(20).click();
    EXPECT_EQ(CHapLIST, 20);
    EXPECT_EQ(sheet.ChapGrades.caption(), "Grades for Chapter 20");
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(2, 1), "");
    EXPECT_EQ(sheet.FlexGRADES.textMatrix(1, 0), "Chapter 20");

    sheet.GradesDone.click();
    platform::DoEvents();
    EXPECT_FALSE(grades.isLoaded());
}

TEST_F(GradeSheetWindow, AStudentOfAClassroomCannotResetHisGrades)
{
    signInAndShow("JS01002", 3);
    clickCell(1, 1);
    EXPECT_EQ(grades->FlexGRADES.textMatrix(2, 1), "5/8=62%");
    EXPECT_EQ(counts(3, 1, 1), (std::pair<long, long>{5, 8}));
}

TEST_F(GradeSheetWindow, TheDefaultTeacherResetsOneLevelOfOneLesson)
{
    signIn("Quvo482");
    CHapLIST = 3;
    // The running lesson gets values unlike the clicked cell (7, 9, 5 against 3, 4, 2), so a click
    // that overwrote them would show.
    CHAPter = 7;
    lessonX = 9;
    level = 5;
    showGradesOf({"JS01002", "Jane Smith", "vovevez", "Professor  Devuzudo", {"01", 2}});
    clickCell(4, 2);
    EXPECT_EQ(counts(3, 4, 2), (std::pair<long, long>{0, 0}));
    auto row = rows("JS01002", gradeRowKey(3, 4));
    // The reset takes the two counts to 0 but leaves the done mark and the last level as the
    // fixture set them.
    EXPECT_EQ(row->Fields("L2done").num(), -1);
    EXPECT_EQ(row->Fields("LastLevel").num(), 2);
    EXPECT_EQ(grades->FlexGRADES.textMatrix(5, 2), "");
    EXPECT_EQ(grades->FlexGRADES.cellBackColor(), 10092441);  // the colour stays
    EXPECT_EQ(counts(3, 1, 1), (std::pair<long, long>{5, 8}));
    // The running lesson's selection is left alone.
    EXPECT_EQ(CHAPter, 7);
    EXPECT_EQ(lessonX, 9);
    EXPECT_EQ(level, 5);
    // Heading cells name nothing.
    for (auto [r, c] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 0}}) {
        // The cells lie in the top row, the level headings and the lesson names; a click there
        // must not be turned into a lesson and level.
        grades->FlexGRADES.setRow(r);
        grades->FlexGRADES.setCol(c);
        grades->FlexGRADES.click();
    }
    EXPECT_EQ(counts(3, 1, 1), (std::pair<long, long>{5, 8}));
}

TEST_F(GradeSheetWindow, TheStandaloneStudentResetsHisOwnGrades)
{
    program = "standalone";
    StudentPW = "JS01002";
    classCODE = "01";
    studentCODE = "002";
    StudentFirstLast = "Jane Smith";
    CHapLIST = 0;
    openDBVovevez();
    CHapLIST = 3;
    showGRADES();
    clickCell(1, 2);
    EXPECT_EQ(counts(3, 1, 2), (std::pair<long, long>{0, 0}));
}

TEST_F(GradeSheetWindow, OpenedWithNoChapterItShowsChapterOne)
{
    CHapLIST = 0;
    // Show is called straight on the form, so the form itself must turn chapter 0 into 1 and write
    // it back to CHapLIST.
    grades->Show();
    EXPECT_EQ(CHapLIST, 1);
    EXPECT_EQ(grades->ChapGrades.caption(), "Grades for Chapter 1");
}

// A lesson's row that a hand edit deleted, doubled or filled with what its columns cannot hold:
// the sheet tells it as a damaged file naming what is wrong, shows every other lesson's grades and
// none of that lesson's; a click that would reset a level of that lesson is told and changes
// nothing.
TEST_F(GradeSheetWindow, ADamagedLessonIsToldItsCellsStayEmptyAndTheOtherGradesShow)
{
    const std::string damaged = "dbVovevez.mdb is damaged: the grade table of Jane Smith ";
    const struct {
        std::string edit;
        std::string wrong;
        int lesson;  // the damaged lesson, whose cell (level 2 of lesson 4, level 1 of lesson 1) stays empty
    } cases[] = {
        {"DELETE FROM JS01002 WHERE Chapter = 3 AND Lesson = 4", "has no row for chapter 3, lesson 4", 4},
        {"INSERT INTO JS01002 (Chapter, Lesson, L2R, L2T, LastLevel) VALUES (3, 4, 1, 1, 2)",
         "has 2 rows for chapter 3, lesson 4", 4},
        {"UPDATE JS01002 SET L2T = NULL WHERE Chapter = 3 AND Lesson = 4", "has no value in column L2T for chapter 3, lesson 4",
         4},
        {"UPDATE JS01002 SET L1R = 'five' WHERE Chapter = 3 AND Lesson = 1",
         "has a value that column L1R cannot hold for chapter 3, lesson 1", 1},
    };
    program = "standalone";
    StudentPW = "JS01002";
    classCODE = "01";
    studentCODE = "002";
    StudentFirstLast = "Jane Smith";
    // The shared connection is closed before the file is copied or replaced, so that it does not
    // go on using the old file. whole.mdb stays undamaged as the start of each case.
    if (cnn && cnn->isOpen()) cnn->Close();
    ASSERT_TRUE(QFile::copy("dbVovevez.mdb", "whole.mdb"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong);
        if (cnn && cnn->isOpen()) cnn->Close();
        // QFile::copy does not overwrite an existing file, so the old one is removed first.
        QFile::remove("dbVovevez.mdb");
        ASSERT_TRUE(QFile::copy("whole.mdb", "dbVovevez.mdb"));
        ASSERT_TRUE(testing::handEdits({"PRAGMA ignore_check_constraints = ON", c.edit}));
        grades.unload();
        DialogScript::clear();

        CHapLIST = 3;
        // The reply is queued before the call, because the message is answered while showGRADES is
        // still running.
        DialogScript::queueReply(MsgReply::OK);
        EXPECT_TRUE(showGRADES());
        ASSERT_EQ(DialogScript::shown().size(), 1u);
        EXPECT_EQ(said(), "The class database " + QFileInfo("dbVovevez.mdb").absoluteFilePath().toStdString() +
                              " is damaged: the grade table of Jane Smith " + c.wrong + ".");
        const platform::FlexGrid& grid = grades->FlexGRADES;
        EXPECT_TRUE(grades->isVisible());
        // With lesson 4 damaged, row 2 still shows 5/8=62% and row 5 is empty; with lesson 1
        // damaged it is the other way round.
        EXPECT_EQ(grid.textMatrix(2, 1), c.lesson == 1 ? "" : "5/8=62%");
        EXPECT_EQ(grid.textMatrix(5, 2), c.lesson == 4 ? "" : "3/4=75%");
        EXPECT_EQ(grid.textMatrix(1, 0), "Chapter 3");

        // The stand-alone student resets a level of the damaged lesson: nothing is written.
        const QByteArray before = [] {
            // The whole file is read, so a changed byte anywhere in it would show. If it cannot be
            // opened the result is empty, and the comparison at the end fails instead of passing.
            QFile file("dbVovevez.mdb");
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        DialogScript::queueReply(MsgReply::OK);
        clickCell(c.lesson, c.lesson == 4 ? 2 : 1);
        ASSERT_EQ(DialogScript::shown().size(), 2u);
        EXPECT_NE(said().find(damaged + c.wrong + ".\r\nNothing was changed."), std::string::npos) << said();
        if (cnn && cnn->isOpen()) cnn->Close();
        QFile file("dbVovevez.mdb");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

}  // namespace
}  // namespace vovevez
