// The readers of the signed-in member's grade table: the level last worked in a lesson, the
// menu's level marks, the lesson window's grade bar and the grade sheet.
#pragma once

#include <cstdint>
#include <string>

#include "roster/grade_table_owner.h"

namespace vovevez {

// Percentage of a level: right answers * 100 / tries, rounded to the nearest whole number with a
// half going to the even neighbour (5 of 8 gives 62, 139 of 200 gives 70). Tries must not be 0.
std::int16_t gradePercent(double right, double tries);
// A level counts as passed from this percentage on.
inline constexpr int kPassingPercent = 70;

// `LASTLEVEL` and `level` = LastLevel of the row (`CHAPter`, `lessonX`) of `StudentPW`.
void GETlastLEVEL();
// `gradeBAR`(1 to 15) for chapter `CHapLIST`, and the dots of the menu's 15 level bars. A class
// database that cannot be read is told, and nothing is drawn.
void MINIgrade();
// The lesson window's grade bar for (`CHAPter`, `lessonX`, `level`).
void currCUM();
// Whose grades a grade sheet shows: the member (his grade table), his full name, and his class and
// its teacher, which the sheet's captions and its printout name.
struct GradeSheetSubject {
    std::string member;
    std::string fullName;
    std::string className;
    std::string teacher;
    // His row: the sheet shows, and resets, only the grade table that is his own.
    MemberRowKey row;
};
// Shows and fills the grade sheet of `StudentPW` for chapter `CHapLIST`, captioned with the
// signed-in member's class and teacher, through `cnn` (opened on the class database when it is
// not). The grades are read before the sheet is touched: a class database that cannot be read is
// told, the sheet stays as it was (or unshown), and the result is false.
bool showGRADES();
// The same for another member (the one a teacher chose), with his own class and teacher.
bool showGradesOf(const GradeSheetSubject& subject);
// Whose grades the sheet shows last.
const GradeSheetSubject& gradeSheetSubject();

}  // namespace vovevez
