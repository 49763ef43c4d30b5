#include "roster/grade_summaries.h"

#include <cmath>
#include <vector>

#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "roster/class_database.h"
#include "roster/current_grade_row.h"
#include "roster/grade_table_owner.h"
#include "roster/roster_views.h"

namespace vovevez {

using platform::Chr;
using platform::CLng;
using platform::CStr;
using platform::Recordset;
using platform::Variant;

namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 65280;
constexpr std::int32_t kPinkCell = 16764159;
constexpr std::int32_t kGreenCell = 10092441;

// Right answers and tries of level k stand at ordinals 3k and 3k+1 of a grade row.
int rightOrdinal(int k) { return 3 * k; }
int triesOrdinal(int k) { return 3 * k + 1; }
constexpr int kLessonOrdinal = 27;

}  // namespace

std::int16_t gradePercent(double right, double tries) { return platform::CInt(right * 100 / tries); }

void GETlastLEVEL()
{
    // Taken by its name: a grade table that a hand edit damaged still tells where its lesson goes
    // on when its row holds the level; when it does not (the row missing, doubled, or its level
    // unreadable) the lesson starts at level 1. Either way the lesson tells what is wrong.
    LASTLEVEL = platform::CInt(currentGradeRow().lastLevel().value_or(1));
    level = LASTLEVEL;
}

namespace {

// Every grade table has one row for each of these chapters and lessons; a read of a lesson that
// finds none there finds a damaged table.
bool everyTableHasRow(long chapter, long lesson) { return chapter >= 1 && chapter <= 20 && lesson >= 1 && lesson <= 15; }

// The rows of the chapter `CHapLIST` of the grade table `TABLENAME` that a summary reads, lesson
// by lesson (1 to 15) in the order the table holds them, and what is wrong with each lesson's
// rows ("" when they are one whole row, or none where no table has one).
struct ChapterRows {
    std::vector<RowValues> lesson[16];
    std::string damage[16];
    // The words for the first lesson whose rows are damaged; "" when none is.
    std::string firstDamage() const
    {
        for (int n = 1; n <= 15; ++n)
            if (!damage[n].empty()) return damage[n];
        return {};
    }
};

void judgeLessons(ChapterRows& rows)
{
    for (int n = 1; n <= 15; ++n) {
        if (rows.lesson[n].empty() && !everyTableHasRow(CHapLIST, n)) continue;
        rows.damage[n] = gradeRowDamage(TABLENAME, CHapLIST, n, rows.lesson[n]);
    }
}

// A damaged lesson's marks or cells stay empty; the others are shown. The damage is told once,
// as a damaged class database, for the first damaged lesson.
void tellDamagedLesson(const ChapterRows& rows)
{
    const std::string damage = rows.firstDamage();
    if (!damage.empty()) platform::MsgBox(damagedClassDatabaseWords(damage));
}

}  // namespace

void MINIgrade()
{
    // The chapter's rows are read in one pass over the table, then taken lesson by lesson in the
    // order the table holds them, as a read of each lesson's rows would find them.
    ChapterRows chapterRows;
    const bool read = readClassDatabase([&chapterRows] {
        // The class-database connection that the grade writes keep open serves the read as well
        // as a new one would: it sees every row committed by any copy of the tutor.
        if (!cnn || !cnn->isOpen() || !(cnn->inUnitOfWork() || cnn->isOpenOn(strCNN))) openDBVovevez();
        if (!rs) rs = std::make_shared<Recordset>();
        // The marks are those of his own grade table, under its name now.
        const std::string notHis = followSignedInGradeTable();
        if (!notHis.empty()) raiseDamagedClassDatabase(notHis);
        TABLENAME = StudentPW;
        if (rs->isOpen()) rs->Close();
        // The marks are read by place.
        requireWholeGradeTable(TABLENAME);
        rs->Open(cnn, TABLENAME, platform::Where::equals("chapter", CHapLIST));
        while (!rs->isEOF()) {
            const Variant lesson = rs->Fields(kLessonOrdinal);
            if (lesson.isNumber() && lesson.num() >= 1 && lesson.num() <= 15 && lesson.num() == std::floor(lesson.num()))
                chapterRows.lesson[static_cast<int>(lesson.num())].push_back(rowValues(*rs));
            rs->MoveNext();
        }
        rs->Close();
        judgeLessons(chapterRows);
    });
    if (!read) return;
    for (lessonNUMBER = 1; lessonNUMBER <= 15; ++lessonNUMBER) {
        std::string& marks = gradeBAR[lessonNUMBER];
        marks = platform::Space(8);
        if (!chapterRows.damage[lessonNUMBER].empty()) continue;
        for (const RowValues& row : chapterRows.lesson[lessonNUMBER]) {
            for (levelNUMBER = 1; levelNUMBER <= 8; ++levelNUMBER) {
                cumT = CLng(row.values[static_cast<std::size_t>(triesOrdinal(levelNUMBER))].num());
                std::string mark = Chr(168);
                if (cumT != 0) {
                    cumR = CLng(row.values[static_cast<std::size_t>(rightOrdinal(levelNUMBER))].num());
                    GRADE = gradePercent(cumR, cumT);
                    mark = Chr(GRADE >= kPassingPercent ? 254 : 253);
                }
                platform::MidAssign(marks, levelNUMBER, 1, mark);
            }
        }
    }

    if (rosterViews().levelBar) {
        for (int n = 1; n <= 15; ++n) {
            GradePicture* bar = rosterViews().levelBar(n);
            // A damaged lesson shows no marks, not even ones in the colour the lesson before left.
            if (!bar || !chapterRows.damage[n].empty()) continue;
            for (int k = 1; k <= 8; ++k) {
                const std::string mark = platform::Mid(gradeBAR[n], k, 1);
                std::optional<std::int32_t> colour;
                if (mark == Chr(168)) colour = kBlack;
                if (mark == Chr(253)) colour = kRed;
                if (mark == Chr(254)) colour = kGreen;
                if (colour) {
                    bar->setFillColor(*colour);
                    bar->setForeColor(*colour);
                }
                // One step stays free between levels 4 and 5.
                bar->Circle(200.0 * (k <= 4 ? k : k + 1), 50, 50);
            }
        }
    }
    tellDamagedLesson(chapterRows);
}

void currCUM()
{
    const GradeRow& row = currentGradeRow();
    const Variant tries = row.field(triesOrdinal(level));
    if (tries.num() != 0) {
        cumR = CLng(row.field(rightOrdinal(level)).num());
        cumT = CLng(tries.num());
        pct0 = gradePercent(cumR, cumT);
    } else {
        cumR = 0;
        cumT = 0;
        pct0 = 0;
    }

    GradePicture* bar = rosterViews().gradeBar ? rosterViews().gradeBar() : nullptr;
    if (!bar) return;
    bar->Cls();
    bar->setCurrentXY(0, 0);
    bar->fillBox(0, 0, bar->ScaleWidth(), bar->ScaleHeight(), kRed);
    bar->fillBox(0, 0, platform::roundHalfEven(pct0 / 100 * bar->ScaleWidth()), bar->ScaleHeight(), kGreen);
    bar->setCurrentXY(0, 0);
    if (cumT == 0)
        v = "      No Grade";
    else
        v = "     " + CStr(cumR) + "/" + CStr(cumT) + "=" + platform::Str(pct0) + "%";
    bar->Print(v);
}

namespace {

GradeSheetSubject& sheetSubject()
{
    static GradeSheetSubject subject;
    return subject;
}

}  // namespace

const GradeSheetSubject& gradeSheetSubject() { return sheetSubject(); }

bool showGRADES()
{
    // His own grade table, under its name now.
    std::string notHis;
    if (!readClassDatabase([&notHis] {
            reopenCnn();
            notHis = followSignedInGradeTable();
        }))
        return false;
    if (!notHis.empty()) {
        platform::MsgBox(damagedClassDatabaseWords(notHis));
        return false;
    }
    return showGradesOf({StudentPW, StudentFirstLast, TheClassName, TeacherFirstName + " " + TeacherLastName,
                         {classCODE, static_cast<std::int32_t>(platform::Val(studentCODE))}});
}

bool showGradesOf(const GradeSheetSubject& subject)
{
    GradeSheet* sheet = rosterViews().gradeSheet ? rosterViews().gradeSheet() : nullptr;
    if (!sheet) return true;
    // A copy: the subject may be the one kept here.
    const GradeSheetSubject shown = subject;
    struct Cell {
        int row, col;
        std::string text;
        std::int32_t colour;
    };
    std::vector<Cell> cells;
    ChapterRows chapterRows;
    bool found = false;
    std::string refusal;
    // The table that his row names now: a password changed since the sheet was opened renamed it.
    std::string member = shown.member;
    const bool read = readClassDatabase([&] {
        reopenCnn();
        // Only the member's own grade table is shown under his name.
        refusal = followOwnGradeTable(shown.row, member);
        TABLENAME = member;
        if (!refusal.empty()) return;
        checkFORtable(TABLENAME);
        found = tableEXISTS;
        if (!found) return;
        // The grades are read by place.
        requireWholeGradeTable(TABLENAME);
        rs = std::make_shared<Recordset>();
        for (lessonNUMBER = 1; lessonNUMBER <= 15; ++lessonNUMBER) {
            if (rs->isOpen()) rs->Close();
            rs->Open(cnn, TABLENAME, gradeRowKey(CHapLIST, lessonNUMBER));
            for (; !rs->isEOF(); rs->MoveNext()) chapterRows.lesson[lessonNUMBER].push_back(rowValues(*rs));
        }
        if (rs->isOpen()) rs->Close();
        judgeLessons(chapterRows);
    });
    if (!read) return false;
    // A table that is not his is told, and the sheet stays as it was.
    if (!refusal.empty()) {
        platform::MsgBox(damagedClassDatabaseWords(refusal));
        return false;
    }
    // A damaged lesson's cells stay empty.
    for (int n = 1; n <= 15; ++n) {
        if (!chapterRows.damage[n].empty()) continue;
        for (const RowValues& row : chapterRows.lesson[n]) {
            for (int k = 1; k <= 8; ++k) {
                const Variant& right = row.values[static_cast<std::size_t>(rightOrdinal(k))];
                const Variant& tries = row.values[static_cast<std::size_t>(triesOrdinal(k))];
                if (right.isEmpty() || tries.num() == 0) continue;
                pct = gradePercent(right.num(), tries.num());
                cells.push_back({n + 1, k, right.str() + "/" + tries.str() + "=" + CStr(pct) + "%",
                                 pct < kPassingPercent ? kPinkCell : kGreenCell});
            }
        }
    }

    sheet->Show();
    sheet->clearCells();
    sheetSubject() = shown;
    sheetSubject().member = member;
    if (!found) {
        if (rosterViews().message) rosterViews().message("table NOT found !!!");
        return true;
    }
    for (int k = 1; k <= 8; ++k) sheet->setCellText(1, k, "Level " + CStr(static_cast<std::int32_t>(k)));
    for (int n = 1; n <= 15; ++n) sheet->setCellText(n + 1, 0, "Lesson " + CStr(static_cast<std::int32_t>(n)));
    for (const Cell& cell : cells) {
        sheet->setCellText(cell.row, cell.col, cell.text);
        sheet->setCellBackColor(cell.row, cell.col, cell.colour);
    }
    sheet->setCellText(1, 0, "Chapter " + CStr(CHapLIST));

    double width = 0;
    for (int col = 0; col <= 8; ++col) width += sheet->ColWidth(col);
    sheet->setWidth(platform::Int(width) + 75);
    sheet->setCaptions(shown.fullName, "Class: " + shown.className, "Teacher: " + shown.teacher,
                       platform::DateText(platform::Now()));
    tellDamagedLesson(chapterRows);
    return true;
}

}  // namespace vovevez
