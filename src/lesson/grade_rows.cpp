// Right and wrong answers: the counts in the signed-in member's grade row of the current lesson,
// the type marks of the level, and the move to the next level or back to the menu.
#include <algorithm>
#include <functional>
#include <optional>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "roster/class_database.h"
#include "roster/current_grade_row.h"
#include "roster/grade_table_owner.h"

namespace vovevez {

namespace {

bool levelHasColumns() { return level >= 1 && level <= 8; }

std::string levelColumn(int n, const char* what) { return "L" + std::to_string(n) + what; }

// Opens the shared recordset `rs` for change on the row (`CHAPter`, `lessonX`) of the grade table
// of the signed-in member `StudentPW`, through the open class-database connection; the table
// name passes the identifier check of the database layer and the key values are bound.
//
// The row's own number, known from the copy kept for the grade displays, finds the row without
// looking through the whole table; its chapter and lesson are still checked, and a row that is
// not there any more (made again by a teacher or another copy) is looked for by them alone.
//
// A grade table or a row that is not whole takes no answer: what it holds could not be read back,
// and a count written beside a row that is missing, doubled or holds what its columns cannot
// would go where no reader finds it. It fails as a damaged class database does.
void openGradeRow()
{
    rs = std::make_shared<platform::Recordset>();
    // His own grade table, under its name now: a password that a teacher changed meanwhile renamed
    // it; a name that is no longer his takes no answer.
    if (const std::string notHis = followSignedInGradeTable(); !notHis.empty()) raiseDamagedClassDatabase(notHis);
    TABLENAME = StudentPW;
    requireWholeGradeTable(TABLENAME);
    const platform::Where key = gradeRowKey(CHAPter, lessonX);
    if (const std::optional<double> record = keptGradeRowRecord()) {
        rs->Open(cnn, TABLENAME, platform::Where::equals("Record", *record) && key, platform::LockType::Pessimistic);
        if (!rs->isEOF()) {
            requireWholeGradeRow(TABLENAME, CHAPter, lessonX, *rs);
            return;
        }
        rs->Close();
    }
    rs->Open(cnn, TABLENAME, key, platform::LockType::Pessimistic);
    requireWholeGradeRow(TABLENAME, CHAPter, lessonX, *rs);
}

// Keeps the written row for the grade displays, with the data stamp taken after the write, and
// closes `rs`.
void closeGradeRow(const platform::Connection::DataStamp& written)
{
    keepGradeRow(*rs, written);
    if (rs->isOpen()) rs->Close();
}

// What the student was last told about his grades (that they cannot be saved, or cannot be
// read), until an access of the same kind goes through again: a disk that stays full or a share
// that stays gone is told once, not at every answer or problem.
std::optional<ClassDatabaseUse> toldGradesUnavailable;

// One access of the grade row by the lesson. A class database that cannot take it (read-only, a
// full or failing disk, a share that dropped, busy for longer than the wait, damaged) leaves the
// row as it was: the student is told once, in plain words, why, and the lesson goes on; the next
// access tries again. Any other failure goes on as a failure. True when the access went through.
bool accessGradeRow(ClassDatabaseUse use, const std::function<void()>& work)
{
    const std::string words = classDatabaseTrouble(work, use);
    if (words.empty()) {
        if (toldGradesUnavailable == use) toldGradesUnavailable.reset();
        return true;
    }
    if (!toldGradesUnavailable) {
        toldGradesUnavailable = use;
        const bool saving = use == ClassDatabaseUse::Write;
        platform::MsgBox(std::string(saving ? "Your grades cannot be saved." : "Your grades cannot be read.") + "\r\n" +
                             words + "\r\n" +
                             (saving ? "The lesson goes on, but answers are not counted until the grades can be saved again."
                                     : "The lesson goes on, but your grades are not shown, and answers may not be counted, "
                                       "until the grades can be read again."),
                         platform::MsgStyle::Exclamation);
    }
    return false;
}

// One grade write: the row is opened, `change` sets its fields, and the row is written in one
// statement, so the answer is counted whole or not at all; a class database that cannot take the
// write is told as accessGradeRow tells it.
//
// The row is read, changed and written in one unit of work: the file is locked once for the
// whole write rather than once for every statement, and no other copy of the tutor writes the
// row between the read of its counts and the write of the new ones. The row is kept for the
// grade displays only once the unit is committed. Its data stamp is taken inside the unit, where
// the file is locked already: committing the connection's own unit leaves the stamp as it was.
void writeGradeRow(const std::function<void()>& change)
{
    accessGradeRow(ClassDatabaseUse::Write, [&change] {
        reopenCnn();
        platform::Connection::DataStamp written;
        cnn->inTransaction([&change, &written] {
            openGradeRow();
            change();
            rs->Update();
            written = cnn->dataStamp();
        });
        closeGradeRow(written);
    });
}

// Adds 1 to the count of right answers ("R") or of tries ("T") at level n of the current row. A
// count at the most its column holds stays there: the answer is still judged, and its other
// changes are written.
void raise(int n, const char* count)
{
    const std::string column = levelColumn(n, count);
    const double now = platform::Val(rs->Fields(column).str());
    rs->setField(column, platform::Variant(std::min(now + 1, static_cast<double>(gradeCountLimit(n, count[0])))));
}

bool marksComplete(const std::string& marks)
{
    return marks == std::string(static_cast<std::size_t>(std::max<int>(maxTIPE, 0)), 'x');
}

bool levelComplete() { return marksComplete(TIPES); }

// The type marks as they stand once the current type is marked done.
std::string marksWithCurrentType()
{
    std::string marks = TIPES;
    if (!marks.empty() && TIPE != 0) platform::MidAssign(marks, TIPE, 1, "x");
    return marks;
}

}  // namespace

bool readGradeRow(const std::function<void()>& read) { return accessGradeRow(ClassDatabaseUse::Read, read); }

void LessonForm::righton()
{
    platform::FailureScope scope("righton", {{"level", level}, {"TIPE", TIPE}, {"TIPES", TIPES}});
    // The counts and the last level go into the row together: an answer is counted whole or not
    // at all.
    writeGradeRow([this] {
        if (levelHasColumns()) {
            raise(level, "R");
            raise(level, "T");
            // The answer that completes the level marks it done in the same write as its counts,
            // so the grade table tells a teacher which levels were passed.
            if (marksComplete(marksWithCurrentType())) rs->setField(levelColumn(level, "done"), platform::Variant(-1));
        }
        UPDATElastLEVEL();
    });
    ++correct;
    TIPES = marksWithCurrentType();
    if (!levelComplete()) return;

    if (level == TOPlevel) {
        platform::MsgBox("You finished this lesson. We'll now return to the MENU for a NEW lesson.");
        correct = 0;
        GoToMenu_Click();
        return;
    }
    TIPES = "";
    platform::MsgBox("You have completed THIS level" + platform::Str(static_cast<std::int32_t>(level)) + ". You now " +
                     "automatically move to the NEXT level " + platform::Str(static_cast<std::int32_t>(level + 1)));
    correct = 0;
    ++level;
    buttonsINVISIBLE();
    SETUPgradegraph();
    const std::string stage = SeeSOLUTION.caption();
    if (stage == "&See Solution" || stage == "&See All Steps" || stage == "&See Next Step") CLEAR();
    clearpixgrid();
    SetUpLessonForm();
}

void LessonForm::wrong()
{
    platform::FailureScope scope("wrong", {{"level", level}});
    writeGradeRow([this] {
        if (levelHasColumns()) raise(level, "T");
        UPDATElastLEVEL();
    });
}

void LessonForm::UPDATElastLEVEL()
{
    rs->setField("lastlevel", platform::Variant(static_cast<std::int32_t>(level)));
    if (!TIPES.empty() && levelComplete()) {
        TIPES = "";
        // The level below the current one; there is no such column below level 1.
        if (level >= 2 && level <= 9) rs->setField(levelColumn(level - 1, "done"), platform::Variant(-1));
    }
}

}  // namespace vovevez
