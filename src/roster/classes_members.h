// Classes and their members: adding a class row and finding its class code, adding the teacher
// or a student to a class's member table with his member ID, and listing the classes.
//
// Class code: the class's NUMber as two digits ("01" to "99"). Member number: the member's
// NUMber as three digits; the teacher, added first, is "001". Member ID: the initials of first
// and last name as typed, the class code and the member number; it is the member's first
// password and the name of his grade table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "roster/class_database.h"

namespace vovevez::platform {
class Recordset;
}

namespace vovevez {

// The member table of the default class, made with the class database, into which the
// registering pages enrol.
inline constexpr const char* kDefaultClassName = "vovevez";
// The class code of the default class, class number 1.
inline constexpr const char* kDefaultClassCode = "01";

// A member number as a member ID writes it: three digits ("" when it needs more).
std::string memberNumberCode(std::int32_t number);
// A member ID: the initials of `first` and `last` as typed, the class code and the member number
// in three digits ("" when the number needs more).
std::string memberIDOf(const std::string& first, const std::string& last, const std::string& classCode,
                       std::int32_t number);

// Adds a row to `Classes` from the class-name and teacher-name boxes; sets `classCODE` (and `v`)
// and leaves `rsCLASSES` open on `Classes` at the new row.
void ADDCLASStoCLASSES();
// Adds the class teacher to the member table named by the class-name box; `TABLENAME` = that
// table, `TeacherPW` = `PW` = his member ID.
void ADDteachertoCLASSLIST();
// Adds a student from the student-name boxes to the member table `TABLENAME` of class
// `classCODE`; `studentCODE` = his member number, `StudentPW` = `PW` = his member ID. A student
// never takes member number 001, the class teacher's. A member number past 999 has no place in a
// member ID: the ID is "" and the caller's unit of work does not keep the row.
void ADDstudenttoCLASSLIST();
// Creates a class as the create-a-class page does, all of it in one unit of work: its row in
// `Classes` (from the class-name and teacher-name boxes), its member table, the teacher as member
// 001 and his grade table with its zero rows. Either all of it is kept or nothing, and nothing
// shows to other copies of the tutor before all of it is written. Failed: the file could not be
// written; the user has been told why.
enum class ClassCreation { Created, NoClassNumberLeft, Failed };
ClassCreation createClassWithTeacher();
// Registers a student as the registering pages do, in one unit of work: when asked, the check
// that the class has no member of the same names; his member row in the member table
// `TABLENAME` of class `classCODE` (names from the student-name boxes); his grade table, named by
// his member ID and described with `first` and `last`, with its zero rows. Kept whole or not at
// all; when it is not kept, `StudentPW`, `studentCODE` and `PW` are as they were. Failed: the
// file could not be written; the user has been told why.
enum class Enrolment { Registered, AlreadyRegistered, NoNumberLeft, Failed };
Enrolment registerStudentWithGrades(const std::string& first, const std::string& last, bool refuseDuplicate);
// A member's row in his class's member table.
struct ClassMember {
    std::string className;  // the member table
    std::string classCode;  // the class code of his class, two digits
    std::string password;
    std::string first;
    std::string last;
    std::int32_t number = 0;
    // What is wrong with the row (memberRowDamage); "" when it is whole.
    std::string damage;
    // The member as the roster's words name him (memberOfRowWords).
    std::string called;
};
// The member whose password is `password` (letter case and trailing blanks ignored), looked for
// in the member tables of the classes in the order of `Classes`; nothing when none has him. A
// class whose member table is missing is passed over. `cnn` must be open.
std::optional<ClassMember> memberWithPassword(const std::string& password);
// Every member whose password is `password` (as memberWithPassword compares it), in the order of
// `Classes` and then of each member table. `cnn` must be open.
std::vector<ClassMember> membersWithPassword(const std::string& password);
// Member `number` of the default class (class number 1); nothing when that class, its member
// table or that member is missing. A row of class 1 in `Classes` that holds a value its column
// cannot hold leads to no member: what is wrong with it goes to `classDamage` when given. `cnn`
// must be open.
std::optional<ClassMember> defaultClassMember(std::int32_t number, std::string* classDamage = nullptr);
// The class number and member number that a member ID names: its characters 3 and 4, and 5 to 7;
// nothing when the ID is not seven characters with digits there.
std::optional<std::pair<int, int>> memberIDNumbers(const std::string& memberID);
// Member `memberNumber` of the class whose number is `classNumber`; nothing when the class, its
// row in Classes whole, or the member is missing. `cnn` must be open.
std::optional<ClassMember> memberByNumbers(int classNumber, int memberNumber);
// The member whom a member ID names (memberIDNumbers, memberByNumbers); nothing when the ID has not
// that shape or names nobody. `cnn` must be open.
std::optional<ClassMember> memberByID(const std::string& memberID);
// The student of a stand-alone installation, as the start finds him: the first member of the
// default class's member table (kDefaultClassName, where the names page enrols him) after its
// teacher, in the order of the member numbers, whose password names his own grade table, or no
// table at all (a grade table that a hand edit dropped is still his; gradeTableOfRow says which).
// A grade table's name never makes anybody the student.
struct StandaloneStudent {
    // Nothing when the class has no such member.
    std::optional<ClassMember> student;
    // The words for each row passed over before him, in their order: a row without a password
    // (memberRowWithoutPassword), which names no grade table, and a row whose password names a
    // table that is not his own grade table (which row names whose table). A row that names no
    // member otherwise (the mark of an unfinished addition) is passed over without a word.
    std::vector<std::string> passedOver;
    // True when a row passed over names a table that is not its own grade table: that member is
    // enrolled, so the names page must not enrol a student in his place.
    bool refusedRow = false;
};
// `cnn` must be open.
StandaloneStudent defaultClassStudent();
// What is wrong with each row of `Classes` that `classes` holds and with the member table it
// names (memberTableOfClassRow), in their order, each once; leaves `classes` at its first row.
std::vector<std::string> classRowDamages(platform::Recordset& classes);
// Every row of `Classes`, in the order of the file. `cnn` must be open.
std::vector<RowValues> readClassRows();
// The member table that a row of `Classes` names, as every way from a class row to its class's
// members opens it: the teacher page's class grid and Register A Student, the walk over the
// classes that looks for a member by his password, and the reads of a member's row by his class
// code and member number. The row is the class's only when it holds what its columns can
// (classRowDamage), its name can name a table (no quote, no control character, none of the names
// the database keeps for itself), a table of that name exists, and no other row of `Classes`
// names the same table. `classes` are every row of Classes (readClassRows). `cnn` must be open.
struct ClassMemberTable {
    // The member table as the file names it; "" when the row names none that can be opened.
    std::string table;
    // The class code of the row, two digits ("" when the row has no number).
    std::string classCode;
    // What is wrong, in plain words that name the class by its class code, never a password; ""
    // when nothing is.
    std::string damage;
    // True when all that is wrong is that later rows of Classes name the same member table: this
    // row, the one made first, still leads to the members already in the table, who sign in and
    // keep their grades as before. The teacher page opens neither row.
    bool firstOfShared = false;

    // True when the row leads to its class's members for a sign-in or a member's row.
    bool opensMembers() const { return !table.empty() && (damage.empty() || firstOfShared); }
    // True when the teacher page may open the class: list it, register into it.
    bool opensForTeacher() const { return !table.empty() && damage.empty(); }
};
ClassMemberTable memberTableOfClassRow(const RowValues& row, const std::vector<RowValues>& classes);
// The same for the row of class number `number`; nothing when Classes has no such row.
std::optional<ClassMemberTable> memberTableOfClass(double number);
// The password that the row of member `memberNumber` of the class `classNumber` holds now, read by
// its key; nothing when the class row opens no member list, the member row is gone, or it holds
// no password. The class's member table is looked up once for each opening of `cnn`, since no
// class row changes its table while the tutor runs. `cnn` must be open.
std::optional<std::string> passwordOfMemberRow(int classNumber, int memberNumber);
// What is wrong with each row of the member table of `className` that `members` holds
// (memberRowDamage), in their order; leaves `members` at its first row.
std::vector<std::string> memberRowDamages(const std::string& className, platform::Recordset& members);
// Reads every class into `rsCLASSES` and shows it in the classes grid; a class row that holds a
// value its column cannot hold is told, and listed all the same. A class database that cannot be read
// is told, `rsCLASSES` and the grid stay as they were, and the result is false.
bool SHOWtheCLASSES();

}  // namespace vovevez
