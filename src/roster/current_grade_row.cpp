#include "roster/current_grade_row.h"

#include <optional>
#include <string>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"

namespace vovevez {

namespace {

// The ordinal of Record, the row's own number, in a grade row.
constexpr int kRecordOrdinal = 28;

struct KeptRow {
    platform::Connection::DataStamp stamp;
    std::string table;
    long chapter = 0;
    long lesson = 0;
    GradeRow row;
    long long confirmedIn = 0;  // the reading whose look confirmed it against the file; 0 none
};

std::optional<KeptRow>& kept()
{
    static std::optional<KeptRow> row;
    return row;
}

// The readings open now, and the number of the outermost one (readings are numbered from 1).
struct Readings {
    int depth = 0;
    long long current = 0;
};

Readings& readings()
{
    static Readings open;
    return open;
}

long long currentReading() { return readings().depth > 0 ? readings().current : 0; }

bool keptRowIsCurrentOne()
{
    const auto& k = kept();
    return k && k->table == StudentPW && k->chapter == CHAPter && k->lesson == lessonX;
}

bool keptRowServes(const platform::Connection::DataStamp& stamp)
{
    return keptRowIsCurrentOne() && kept()->stamp == stamp;
}

void keep(const platform::Connection::DataStamp& stamp, GradeRow row)
{
    kept() = KeptRow{stamp, StudentPW, CHAPter, lessonX, std::move(row)};
}

}  // namespace

GradeRowReading::GradeRowReading()
{
    if (readings().depth++ == 0) ++readings().current;
}

GradeRowReading::~GradeRowReading() { --readings().depth; }

platform::Variant GradeRow::field(int ordinal) const
{
    if (!damage_.empty()) raiseDamagedGradeTable(damage_);
    if (!found_) platform::raiseError(platform::errNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted.");
    if (ordinal < 0 || ordinal >= static_cast<int>(fields_.size()))
        platform::raiseError(platform::errItemNotFound,
                             "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return fields_[static_cast<std::size_t>(ordinal)];
}

platform::Variant GradeRow::field(const std::string& name) const
{
    const std::string wanted = platform::UCase(name);
    for (std::size_t n = 0; n < names_.size(); ++n)
        if (platform::UCase(names_[n]) == wanted) return fields_[n];
    if (!damage_.empty()) raiseDamagedGradeTable(damage_);
    if (!found_) platform::raiseError(platform::errNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted.");
    platform::raiseError(platform::errItemNotFound,
                         "Item cannot be found in the collection corresponding to the requested name or ordinal.");
}

const GradeRow& currentGradeRow()
{
    reopenCnn();
    TABLENAME = StudentPW;
    const long long reading = currentReading();
    if (reading != 0 && keptRowIsCurrentOne() && kept()->confirmedIn == reading) return kept()->row;
    // Reading changes nothing in the file, so the stamp taken before the read still holds after.
    const platform::Connection::DataStamp stamp = cnn->dataStamp();
    if (keptRowServes(stamp)) {
        kept()->confirmedIn = reading;
        return kept()->row;
    }
    // A grade table that a hand edit left without one of its columns is read all the same, for
    // the columns that a reader takes by name; the readers by place are told that it is damaged.
    std::string damage = gradeTableDamage(TABLENAME);
    platform::Recordset read;
    read.Open(cnn, TABLENAME, gradeRowKey(CHAPter, lessonX));
    GradeRow row(damage);
    if (!read.isEOF()) {
        std::vector<platform::Variant> fields;
        std::vector<std::string> names;
        for (int n = 0; n < read.fieldCount(); ++n) {
            fields.push_back(read.Fields(n));
            names.push_back(read.fieldName(n));
        }
        row = GradeRow(std::move(fields), std::move(names), std::move(damage));
    }
    read.Close();
    keep(stamp, std::move(row));
    kept()->confirmedIn = reading;
    return kept()->row;
}

std::optional<double> keptGradeRowRecord()
{
    if (!keptRowIsCurrentOne() || !kept()->row.found()) return std::nullopt;
    const platform::Variant record = kept()->row.field(kRecordOrdinal);
    if (record.isEmpty()) return std::nullopt;
    return record.num();
}

void keepGradeRow(const platform::Recordset& row, const platform::Connection::DataStamp& written)
{
    // Only a whole grade table is written.
    std::vector<platform::Variant> fields;
    std::vector<std::string> names;
    for (int n = 0; n < row.fieldCount(); ++n) {
        fields.push_back(row.Fields(n));
        names.push_back(row.fieldName(n));
    }
    keep(written, GradeRow(std::move(fields), std::move(names)));
}

}  // namespace vovevez
