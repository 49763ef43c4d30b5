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
void openGradeRow()
{
    rs = std::make_shared<platform::Recordset>();
    TABLENAME = StudentPW;
    const platform::Where key = gradeRowKey(CHAPter, lessonX);
    if (const std::optional<double> record = keptGradeRowRecord()) {
        rs->Open(cnn, TABLENAME, platform::Where::equals("Record", *record) && key, platform::LockType::Pessimistic);
        if (!rs->isEOF()) return;
        rs->Close();
    }
    rs->Open(cnn, TABLENAME, key, platform::LockType::Pessimistic);
}

// Keeps the written row for the grade displays, with the data stamp taken after the write, and
// closes `rs`.
void closeGradeRow(const platform::Connection::DataStamp& written)
{
    keepGradeRow(*rs, written);
    if (rs->isOpen()) rs->Close();
}

// True once the student has been told that his grades cannot be saved, until a grade write
// succeeds again: a disk that stays full is told once, not at every answer.
bool toldGradesUnsaved = false;

// One grade write: the row is opened, `change` sets its fields, and the row is written in one
// statement, so the answer is counted whole or not at all. A class database that cannot take
// the write (read-only, a full or failing disk, busy for longer than the wait) leaves the row as
// it was: the student is told once, in plain words, why his grades cannot be saved, and the
// lesson goes on; the next answer tries again. Any other failure goes on as a failure.
//
// The row is read, changed and written in one unit of work: the file is locked once for the
// whole write rather than once for every statement, and no other copy of the tutor writes the
// row between the read of its counts and the write of the new ones. The row is kept for the
// grade displays only once the unit is committed. Its data stamp is taken inside the unit, where
// the file is locked already: committing the connection's own unit leaves the stamp as it was.
void writeGradeRow(const std::function<void()>& change)
{
    try {
        reopenCnn();
        platform::Connection::DataStamp written;
        cnn->inTransaction([&change, &written] {
            openGradeRow();
            change();
            rs->Update();
            written = cnn->dataStamp();
        });
        closeGradeRow(written);
    } catch (const platform::RuntimeFailure& failure) {
        const std::string words = storageProblemInWords(failure);
        if (words.empty()) throw;
        if (rs && rs->isOpen()) {
            rs->CancelUpdate();
            rs->Close();
        }
        if (!toldGradesUnsaved) {
            toldGradesUnsaved = true;
            platform::MsgBox("Your grades cannot be saved.\r\n" + words + "\r\n" +
                                 "The lesson goes on, but answers are not counted until the grades can be saved again.",
                             platform::MsgStyle::Exclamation);
        }
        return;
    }
    toldGradesUnsaved = false;
}

// Adds 1 to a counter column of the current row.
void raise(const std::string& column)
{
    const double count = platform::Val(rs->Fields(column).str());
    rs->setField(column, platform::Variant(count + 1));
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

void LessonForm::righton()
{
    platform::FailureScope scope("righton", {{"level", level}, {"TIPE", TIPE}, {"TIPES", TIPES}});
    // The counts and the last level go into the row together: an answer is counted whole or not
    // at all.
    writeGradeRow([this] {
        if (levelHasColumns()) {
            raise(levelColumn(level, "R"));
            raise(levelColumn(level, "T"));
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
        if (levelHasColumns()) raise(levelColumn(level, "T"));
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
