#include "roster/grade_table_descriptions.h"

#include <algorithm>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"

namespace vovevez {

namespace {

using platform::DescriptionRow;

// The words for a row of descriptions without a value in `missing`, about the column `column` of
// a grade table (named as gradeTableMember names one).
std::string missingValueWords(const std::string& missing, const std::string& column, const std::string& gradeTable)
{
    const std::string about = column.empty() ? gradeTable : "the column " + column + " of " + gradeTable;
    return std::string("the table ") + platform::kDescriptionsTable + " has no value in column " + missing + " for " + about;
}

// The grade table whose member a row that names no table describes, by what it keeps: the name
// itself with Chapter, the member ID with Codes (whose member is named, never the ID, which is his
// first password).
std::string gradeTableNamedByRow(const DescriptionRow& row)
{
    if (row.column && row.description) {
        std::string name;
        if (sameNameAnyCase(*row.column, "Chapter")) {
            name = platform::Trim(*row.description);
        } else if (const std::optional<ClassMember> member = memberByID(*row.description)) {
            name = platform::Trim(member->first + " " + member->last);
        }
        if (!name.empty()) return "the grade table of " + name;
    }
    return "a member's grade table";
}

}  // namespace

GradeTableDescriptions gradeTableDescriptions(const std::string& table)
{
    GradeTableDescriptions found;
    const std::vector<DescriptionRow> rows = platform::Catalog(cnn).descriptionRowsOf(table);
    const struct {
        const char* column;
        std::optional<std::string>& value;
        std::string& damage;
    } kept[] = {{"Chapter", found.fullName, found.nameDamage}, {"Codes", found.memberID, found.idDamage}};
    // A column that a hand edit took from the table keeps nothing, whatever rows it left.
    const std::vector<std::string> columns = platform::Catalog(cnn).columnNames(table);
    bool hasColumn[2] = {false, false};
    for (int n = 0; n < 2; ++n)
        hasColumn[n] = std::any_of(columns.begin(), columns.end(),
                                   [&](const std::string& c) { return sameNameAnyCase(c, kept[n].column); });
    bool hasRow[2] = {false, false};
    int withoutColumn = 0;  // the table's rows that name no column
    for (const DescriptionRow& row : rows) {
        if (!row.table) continue;
        if (!row.column) {
            ++withoutColumn;
            continue;
        }
        for (int n = 0; n < 2; ++n) {
            if (!hasColumn[n] || !sameNameAnyCase(*row.column, kept[n].column)) continue;
            hasRow[n] = true;
            if (row.description) {
                kept[n].value = *row.description;
            } else {
                kept[n].damage = missingValueWords("Description", kept[n].column, gradeTableMember(table));
            }
        }
    }
    // A column without its row: a row of this table that names no column, or else a row that
    // names no table but this column, may be the one it lost.
    for (int n = 0; n < 2; ++n) {
        if (!hasColumn[n] || hasRow[n]) continue;
        if (withoutColumn > 0) {
            --withoutColumn;
            kept[n].damage = missingValueWords("ColumnName", "", gradeTableMember(table));
            continue;
        }
        for (const DescriptionRow& row : rows) {
            if (row.table || !row.column || !sameNameAnyCase(*row.column, kept[n].column)) continue;
            kept[n].damage = missingValueWords("TableName", kept[n].column, gradeTableNamedByRow(row));
            break;
        }
    }
    return found;
}

}  // namespace vovevez
