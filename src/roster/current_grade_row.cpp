#include "roster/current_grade_row.h"

#include <optional>
#include <string>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"

namespace vovevez {

namespace {

struct KeptRow {
    platform::Connection::DataStamp stamp;
    std::string table;
    long chapter = 0;
    long lesson = 0;
    GradeRow row;
};

std::optional<KeptRow>& kept()
{
    static std::optional<KeptRow> row;
    return row;
}

bool keptRowServes(const platform::Connection::DataStamp& stamp)
{
    const auto& k = kept();
    return k && k->stamp == stamp && k->table == StudentPW && k->chapter == CHAPter && k->lesson == lessonX;
}

void keep(const platform::Connection::DataStamp& stamp, GradeRow row)
{
    kept() = KeptRow{stamp, StudentPW, CHAPter, lessonX, std::move(row)};
}

}  // namespace

platform::Variant GradeRow::field(int ordinal) const
{
    if (!found_) platform::raiseError(platform::errNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted.");
    if (ordinal < 0 || ordinal >= static_cast<int>(fields_.size()))
        platform::raiseError(platform::errItemNotFound,
                             "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return fields_[static_cast<std::size_t>(ordinal)];
}

const GradeRow& currentGradeRow()
{
    reopenCnn();
    TABLENAME = StudentPW;
    // Reading changes nothing in the file, so the stamp taken before the read still holds after.
    const platform::Connection::DataStamp stamp = cnn->dataStamp();
    if (keptRowServes(stamp)) return kept()->row;
    platform::Recordset read;
    read.Open(cnn, TABLENAME, gradeRowKey(CHAPter, lessonX));
    GradeRow row;
    if (!read.isEOF()) {
        std::vector<platform::Variant> fields;
        for (int n = 0; n < read.fieldCount(); ++n) fields.push_back(read.Fields(n));
        row = GradeRow(std::move(fields));
    }
    read.Close();
    keep(stamp, std::move(row));
    return kept()->row;
}

void keepGradeRow(const platform::Recordset& row)
{
    std::vector<platform::Variant> fields;
    for (int n = 0; n < row.fieldCount(); ++n) fields.push_back(row.Fields(n));
    keep(cnn->dataStamp(), GradeRow(std::move(fields)));
}

}  // namespace vovevez
