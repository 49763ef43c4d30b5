// Classes and their members: adding a class row and finding its class code, adding the teacher
// or a student to a class's member table with his member ID, and listing the classes.
//
// Class code: the class's NUMber as two digits ("01" to "99"). Member number: the member's
// NUMber as three digits; the teacher, added first, is "001". Member ID: the initials of first
// and last name as typed, the class code and the member number; it is the member's first
// password and the name of his grade table.
#pragma once

#include <string>

namespace vovevez {

// Adds a row to `Classes` from the class-name and teacher-name boxes; sets `classCODE` (and `v`)
// and leaves `rsCLASSES` open on `Classes` at the new row.
void ADDCLASStoCLASSES();
// Adds the class teacher to the member table named by the class-name box; `TABLENAME` = that
// table, `TeacherPW` = `PW` = his member ID.
void ADDteachertoCLASSLIST();
// Adds a student from the student-name boxes to the member table `TABLENAME` of class
// `classCODE`; `studentCODE` = his member number, `StudentPW` = `PW` = his member ID. A member
// number past 999 has no place in a member ID: the row is not kept and the ID is "".
void ADDstudenttoCLASSLIST();
// Registers a student as the registering pages do: his member row in the member table
// `TABLENAME` of class `classCODE` (names from the student-name boxes), then his grade table,
// named by his member ID and described with `first` and `last`, with its zero rows. All of it is
// kept or none: a failure on the way removes what was written and goes on. False, with nothing
// written, when the class has no member number left.
bool registerStudentWithGrades(const std::string& first, const std::string& last);
// Reads every class into `rsCLASSES` and shows it in the classes grid.
void SHOWtheCLASSES();

}  // namespace vovevez
