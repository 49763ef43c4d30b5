// The class-and-grades database "dbVovevez.mdb": its tables, the creation of the file, of a
// class's member table and of a member's grade table with its zero rows, the lookup of a table
// by name, and the shared connection `cnn` on it.
//
// Layout. `Classes` (ClassName, First, Last, NUMber) and `NewPasswords` (NewPassword,
// OldPassword, Comments, NUMber); one member table per class, named by the class (Password,
// NUMber, First, Last, TextBook); one grade table per member, named by his member ID: Chapter,
// Codes, then L1done, L1R, L1T ... L8done, L8R, L8T at ordinals 3n-1, 3n, 3n+1, LastLevel at 26,
// Lesson, Record. A grade row is keyed by (Chapter, Lesson).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime.h"

namespace vovevez::platform {
class Connection;
class Recordset;
class Where;
class RuntimeFailure;
}

namespace vovevez {

// The connection text of a database file in the current folder, for `strCNN` and for opening
// the textbook database (which adds ";Mode=Read").
std::string connectionTextFor(const std::string& fileName);

// Creates the file named by `strCNN` with `Classes` and `NewPasswords`; leaves `cnn` open on it.
void createDB();
// Appends the member table named by the class-name box without trailing blanks.
void createCLASSlist();
// Appends the grade table named `PW`; Chapter's description is `pwNAME`, Codes's is `PW`.
void createGRADEtable();
// Writes the 300 zero rows of the grade table `PW` (chapters 1 to 20 by lessons 1 to 15), all
// of them or none; leaves `rs` closed.
void createZEROgrades();
// `tableEXISTS` = whether a table of that name exists, letter case ignored; `cnn` must be open.
void checkFORtable(const std::string& name);
// True when the table (found in any letter case) is a member's grade table, whole or not: it
// holds a column of the grade table's layout, which none of the roster's other tables has and a
// hand edit that took some of its columns away leaves. `cnn` must be open.
bool isGradeTable(const std::string& name);
// The description stored with a column of a grade table (the member's name with Chapter, his ID
// with Codes); nothing when the table stores none there. A file that fails to give it fails as
// the file. `cnn` must be open.
std::optional<std::string> gradeTableDescription(const std::string& table, const std::string& column);
// What is wrong with a member's grade table as a whole, in plain words that name the member
// (never his password, which names the table): the table missing, or a column of its layout
// missing or out of its place, as after a hand edit of the file. "" when each column stands at
// its place (columns added after them do no harm). Reads the table's columns, not its rows (and,
// for the words, the member's row in his class when the table no longer names him); `cnn` must be
// open.
std::string gradeTableDamage(const std::string& table);
// The member whose grade table it is, in the words that name a grade table ("the grade table of
// Jane Smith"): as the table's description of Chapter names him, or else his row in his class (the
// row whose password names the table, or the row of the member ID that the table keeps), which
// outlasts the table; "a member's grade table" when neither does. Never by his password. `cnn`
// must be open.
std::string gradeTableMember(const std::string& table);
// Fails as a damaged class database does, with the words of gradeTableDamage, when the grade
// table is not whole: its rows are then neither read by place nor written.
void requireWholeGradeTable(const std::string& table);
// True when the rows of a lesson can be looked for in the table: it exists and has its columns
// Chapter and Lesson. `cnn` must be open.
bool gradeRowsCanBeFound(const std::string& table);

// Whether two names of tables, columns or members are one, in any letter case.
bool sameNameAnyCase(const std::string& a, const std::string& b);

// One row of a table as read: its columns' names and values, in the table's order.
struct RowValues {
    std::vector<std::string> names;
    std::vector<platform::Variant> values;
    // The row as it is after `value` is written into `column` (found in any letter case).
    void set(const std::string& column, const platform::Variant& value);
    // The value of `column` (found in any letter case); nothing when the row has no such column.
    std::optional<platform::Variant> value(const std::string& column) const;
};
// The current row of a recordset.
RowValues rowValues(const platform::Recordset& row);
// Every row of a recordset, from its first, in its order; leaves it at its first row.
std::vector<RowValues> everyRowValues(platform::Recordset& rows);
// Whether a value is one that its column of a grade row holds: what the column takes as the file
// keeps it (a done flag 0 or -1, Codes a text of 50 characters at most), and further a count a
// whole number from 0 to the most its column holds (gradeCountLimit), the chapter, the lesson
// and the last level a whole 16-bit number; a column outside the layout anything.
bool holdsItsKind(const std::string& column, const platform::Variant& value);
// What is wrong with the rows that a read of the grade row (chapter, lesson) of `table` found, in
// the plain words of gradeTableDamage: no row, more than one, or a value that its column cannot
// hold (see holdsItsKind). "" for one whole row. Every grade table has one row for each chapter
// 1 to 20 and lesson 1 to 15.
std::string gradeRowDamage(const std::string& table, long chapter, long lesson, const std::vector<RowValues>& found);
// Fails as a damaged class database does, with the words of gradeRowDamage, unless the rows of
// `rows` (a recordset open on the row (chapter, lesson) of `table`) are one whole grade row;
// leaves `rows` at its first row.
void requireWholeGradeRow(const std::string& table, long chapter, long lesson, platform::Recordset& rows);
// What is wrong with a row of the member table of the class `className` as read (or as it is
// about to be written), in the plain words of gradeTableDamage: a value that its column cannot
// hold (a Password of more than 7 characters, a First or Last of more than 25 or none, a TextBook
// of more than 3), naming the class and the member by his names, or by his member number when
// they are what is wrong; never by his password. "" for a whole row.
std::string memberRowDamage(const std::string& className, const RowValues& row);
// The member of a member row as the roster's words name him: by his first and last name, or by
// his member number ("member 002") when a name is missing or more than its column holds; never by
// his password.
std::string memberOfRowWords(const RowValues& row);
// The words for a member row of the class `className` that holds no password (none, or blanks):
// it names no member ID and no grade table. The member is named as memberRowDamage names him.
std::string memberRowWithoutPassword(const std::string& className, const RowValues& row);
// What is wrong with a row of NewPasswords, one password change, as read: a value that its column
// cannot hold (a NewPassword of more than 20 characters or none, an OldPassword of more than 7,
// Comments of more than 25), naming the change by its number and `member`, the names of the member
// whose password it changed ("" when he is not known); never a password. "" for a whole row.
std::string passwordChangeRowDamage(const RowValues& row, const std::string& member);
// Fails as a damaged class database does, with the words of memberRowDamage, unless the member
// row that `row` (a recordset on the member table of `className`) is on holds only values that
// their columns can hold once `written` is written into it: a change mends a value of the columns
// it writes, and is not let through beside one in another column, which the file would refuse or
// keep.
void requireWholeMemberRow(const std::string& className, const platform::Recordset& row,
                           const std::vector<std::pair<std::string, platform::Variant>>& written);
// The same for a row of `Classes` (a ClassName of more than 50 characters or none, a teacher's
// First or Last of more than 25), naming the class by its name, or by its class code when its
// name is what is wrong.
std::string classRowDamage(const RowValues& row);
// The failure of a class database that a hand edit damaged, for the plain words that say what is
// wrong (those of gradeTableDamage, gradeRowDamage, memberRowDamage, classRowDamage, or a
// member's missing row).
[[noreturn]] void raiseDamagedClassDatabase(const std::string& damage);
// The sentence that tells a damaged class database, naming its file, for those words.
std::string damagedClassDatabaseWords(const std::string& damage);
// Those sentences for each of `damages` that is not "", one to a line; "" when there is none.
std::string damagedClassDatabaseText(const std::vector<std::string>& damages);
// Tells them in one message; nothing when there is none.
void tellClassDatabaseDamage(const std::vector<std::string>& damages);
// The member ID of the default class's teacher, member 001 of class 01; nothing when that class
// or that member is missing. Opens `cnn` on the class database.
std::optional<std::string> defaultTeacherID();
// Replaces `cnn` by a new connection open on the class database `dbNAME`.
void openDBVovevez();

// Start-up's creation of a missing class database: the default class "vovevez" with its teacher
// "Professor " "Devuzudo" as member 001 and his grade table. The file is built under a scratch
// name and put in place whole, so a crash leaves either no file or a complete one. Needs
// `strCNN` and `dbNAME`; leaves `cnn` open on the new file. Returns where old journals left
// under the file's name were moved (none, as a rule).
std::vector<std::string> createFirstDatabase();

// What makes the existing class database unusable, in plain words naming the file: not a
// database, damaged, without the base tables Classes and NewPasswords, or not readable; "" when
// it is sound. A value that its column cannot hold in a grade table, a member table, Classes,
// NewPasswords or the table of column descriptions is no such thing: the readers of its row tell
// it (for that chapter and lesson, that member, that class, that password change, that member's
// name or ID) and keep it from what needs that row only. Only reads the file. When `checked` is given and
// the file is sound, the open connection that checked it (on strCNN) is handed over there, so that
// the caller need not open the file again.
std::string classDatabaseProblem(std::shared_ptr<platform::Connection>* checked = nullptr);

// Whether the class database was being written or only read when its file failed.
enum class ClassDatabaseUse { Write, Read };

// The plain words for a failure of the class database's file that a user can act on (busy longer
// than the wait, read-only, a full or failing disk, damaged), naming the file; "" for any other
// failure.
std::string storageProblemInWords(const platform::RuntimeFailure& failure,
                                  ClassDatabaseUse use = ClassDatabaseUse::Write);
// Runs `work`. When the class database's file fails it in a way a user can act on, a row that
// `rs` was writing is given up, `rs` is closed, and the plain words for the failure are returned;
// "" when the work ran through. Any other failure goes on as a failure.
std::string classDatabaseTrouble(const std::function<void()>& work, ClassDatabaseUse use);
// Runs roster work that writes the class database in one unit of work. When the file fails it
// in a way a user can act on, the work is undone, the user is told in plain words and the result
// is false; any other failure goes on as a failure.
bool withClassDatabase(const std::function<void()>& work);
// Runs roster work that only reads the class database. When the file fails a read in a way a user
// can act on, the user is told in plain words and the result is false; the caller then keeps
// nothing of what the work read and goes on as it was. Inside a unit of work a failure goes on to
// the unit, which undoes what it wrote.
bool readClassDatabase(const std::function<void()>& read);

// The row condition of a grade row: (Chapter, Lesson).
platform::Where gradeRowKey(long chapter, long lesson);
// The largest number that a grade row's count of right answers ('R') or of tries ('T') at level
// 1 to 8 holds: tries at level 8 are 32-bit, every other count is 16-bit.
std::int32_t gradeCountLimit(int level, char count);

// Makes `cnn` open on `strCNN`: a connection open on it already is kept as it is, as is one in
// the middle of a unit of work; one on anything else is closed and opened again (made when
// missing).
void reopenCnn();

}  // namespace vovevez
