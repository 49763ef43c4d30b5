// Whether a grade table is a member's own: the one answer that every way from a member's row to a
// grade table asks before it signs anybody in with the table, reads it, writes it, renames it or
// drops it.
//
// A member's row is known for good by its class code and member number, which neither a password
// change nor a new name alters. A grade table keeps the member ID of the member it was made for
// (two initials, the class code, the member number); a table whose ID a hand edit took away keeps
// none, and is then only the row's that names it when no other row of any class names it too.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez {

struct ClassMember;

// A member's row: the class code of its class (two digits) and its member number.
struct MemberRowKey {
    std::string classCode;
    std::int32_t number = 0;
};

// What a table name means to a member's row.
struct RowGradeTable {
    enum class Verdict {
        // His own grade table.
        Own,
        // No table has that name: a grade table that a hand edit dropped, nobody else's.
        Missing,
        // A table of another kind (Classes, a class's member table, NewPasswords ...), or a name
        // that the file gives to something else: nobody's grade table.
        NoGradeTable,
        // A grade table that is not his.
        Another,
    };
    Verdict verdict = Verdict::Missing;
    // The table as the file names it; "" when none has the name.
    std::string table;
    // For NoGradeTable and Another: whose table it is and why it is not his, words that follow
    // "names" ("the grade table of Cal Coe, which keeps the member ID of another member"), never a
    // password.
    std::string whose;
    // For a grade table that keeps no member ID because a hand edit left the row that kept it
    // without a value: what is wrong with that row (gradeTableDescriptions); "" otherwise.
    std::string idDamage;

    bool own() const { return verdict == Verdict::Own; }
    // True when the name must not be used for the row: nothing is read, written, renamed, dropped
    // or signed in with it.
    bool refused() const { return verdict == Verdict::NoGradeTable || verdict == Verdict::Another; }
};

// Whether the table named `table` (found without regard to letter case) is the own grade table of
// the member row `row`: when it keeps a member ID, that ID's class code and member number are the
// row's; when it keeps none (or none of a member ID's shape), no row of any class but this one has
// a password that names it. `cnn` must be open.
RowGradeTable gradeTableOfRow(const MemberRowKey& row, const std::string& table);

// The words that tell a row whose password names a table that is not his own grade table: which
// class's row, for which member, names whose table. Never a password.
std::string rowNamesTableWords(const ClassMember& row, const RowGradeTable& named);
// The same for the row of `row`, read for its names and class; `cnn` must be open.
std::string rowNamesTableWords(const MemberRowKey& row, const RowGradeTable& named);

// Makes `name` name the grade table of the member row `row` as it is now: `name` becomes the
// password that the row holds now, read by its key (a teacher who changed his password since `name`
// was taken renamed his grade table to it); a row that cannot be read now (gone, or its class row
// opens no member list) leaves `name` as it is. That table is asked of gradeTableOfRow. Returns the
// words that tell why the name is not to be used (rowNamesTableWords: which row names whose table,
// a table of another kind or another member's grade table); "" when it names his own grade table,
// or no table at all (its readers tell a missing table). `cnn` must be open.
std::string followOwnGradeTable(const MemberRowKey& row, std::string& name);
// The same for the signed-in member: his row is the one of class `classCODE`, member `studentCODE`,
// and `StudentPW` the name.
std::string followSignedInGradeTable();

}  // namespace vovevez
