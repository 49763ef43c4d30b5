#include "roster/grade_table_owner.h"

#include <optional>
#include <vector>

#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster/grade_table_descriptions.h"

namespace vovevez {

namespace {

bool isRow(const MemberRowKey& row, double classNumber, double memberNumber)
{
    return platform::Val(row.classCode) == classNumber && row.number == memberNumber;
}

}  // namespace

RowGradeTable gradeTableOfRow(const MemberRowKey& row, const std::string& name)
{
    RowGradeTable named;
    const platform::Catalog catalog(cnn);
    const std::optional<std::string> table = catalog.findTable(name);
    if (!table) {
        if (catalog.nameInUse(name)) {
            named.verdict = RowGradeTable::Verdict::NoGradeTable;
            named.whose = "a name that the class database gives to something other than a grade table";
        }
        return named;
    }
    named.table = *table;
    if (!isGradeTable(*table)) {
        named.verdict = RowGradeTable::Verdict::NoGradeTable;
        named.whose = "a table of the class database that is no member's grade table";
        return named;
    }
    // The member ID names its member's row by numbers that no password change alters, so it tells
    // whose table it is whatever the passwords and the names of the rows say now.
    GradeTableDescriptions stored = gradeTableDescriptions(*table);
    const std::optional<std::string>& keptID = stored.memberID;
    if (const std::optional<std::pair<int, int>> numbers = keptID ? memberIDNumbers(*keptID) : std::nullopt) {
        if (isRow(row, numbers->first, numbers->second)) {
            named.verdict = RowGradeTable::Verdict::Own;
        } else {
            named.verdict = RowGradeTable::Verdict::Another;
            named.whose = gradeTableMember(*table) + ", which keeps the member ID of another member";
        }
        return named;
    }
    // Without a member ID only the passwords tell: the table is the row's when no other row names it.
    named.idDamage = std::move(stored.idDamage);
    for (const ClassMember& other : membersWithPassword(*table)) {
        if (isRow(row, platform::Val(other.classCode), other.number)) continue;
        named.verdict = RowGradeTable::Verdict::Another;
        named.whose = gradeTableMember(*table) + ", which keeps no member ID and is named by the password of " +
                      other.called + " in the class " + other.className + " too";
        return named;
    }
    named.verdict = RowGradeTable::Verdict::Own;
    return named;
}

std::string rowNamesTableWords(const ClassMember& row, const RowGradeTable& named)
{
    return "the class " + row.className + " has a password for " + row.called + " that names " + named.whose;
}

std::string rowNamesTableWords(const MemberRowKey& row, const RowGradeTable& named)
{
    if (const std::optional<ClassMember> member = memberByNumbers(static_cast<int>(platform::Val(row.classCode)), row.number))
        return rowNamesTableWords(*member, named);
    return "the class with the class code " + row.classCode + " has a password for its member " +
           memberNumberCode(row.number) + " that names " + named.whose;
}

std::string followOwnGradeTable(const MemberRowKey& row, std::string& name)
{
    // His row's password names his grade table: a teacher who changed it since `name` was taken
    // renamed the table to it.
    const std::optional<std::string> now =
        passwordOfMemberRow(static_cast<int>(platform::Val(row.classCode)), row.number);
    if (now && !sameNameAnyCase(*now, name)) name = platform::RTrim(*now);
    const RowGradeTable named = gradeTableOfRow(row, name);
    return named.refused() ? rowNamesTableWords(row, named) : std::string();
}

std::string followSignedInGradeTable()
{
    return followOwnGradeTable({classCODE, static_cast<std::int32_t>(platform::Val(studentCODE))}, StudentPW);
}

}  // namespace vovevez
