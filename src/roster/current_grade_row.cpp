#include "roster/current_grade_row.h"

#include <optional>
#include <string>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"
#include "roster/grade_table_owner.h"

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
    if (!damage_.empty()) raiseDamagedClassDatabase(damage_);
    if (!found_) platform::raiseError(platform::errNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted.");
    if (ordinal < 0 || ordinal >= static_cast<int>(fields_.size()))
        platform::raiseError(platform::errItemNotFound,
                             "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return fields_[static_cast<std::size_t>(ordinal)];
}

std::optional<double> GradeRow::lastLevel() const
{
    if (!found_ || !single_) return std::nullopt;
    for (std::size_t n = 0; n < names_.size(); ++n) {
        if (platform::UCase(names_[n]) != "LASTLEVEL") continue;
        const platform::Variant& value = fields_[n];
        if (!holdsItsKind(names_[n], value)) return std::nullopt;
        return value.num();
    }
    return std::nullopt;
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
    // His own grade table, under its name now; a name that is no longer his reads nothing, and its
    // readers by place are told why.
    if (std::string notHis = followSignedInGradeTable(); !notHis.empty()) {
        keep(stamp, GradeRow(std::move(notHis)));
        kept()->confirmedIn = reading;
        return kept()->row;
    }
    TABLENAME = StudentPW;
    // A grade table that a hand edit damaged is read all the same, as far as its rows can be
    // found, for the last level that the menu starts a lesson at; the readers by place are told
    // what is wrong with it.
    std::string damage = gradeTableDamage(TABLENAME);
    GradeRow row(damage);
    if (gradeRowsCanBeFound(TABLENAME)) {
        platform::Recordset read;
        read.Open(cnn, TABLENAME, gradeRowKey(CHAPter, lessonX));
        std::vector<RowValues> found;
        for (; !read.isEOF(); read.MoveNext()) found.push_back(rowValues(read));
        read.Close();
        if (damage.empty()) damage = gradeRowDamage(TABLENAME, CHAPter, lessonX, found);
        if (!found.empty()) row = GradeRow(std::move(found.front()), found.size() == 1, std::move(damage));
        else row = GradeRow(std::move(damage));
    }
    keep(stamp, std::move(row));
    kept()->confirmedIn = reading;
    return kept()->row;
}

std::optional<double> keptGradeRowRecord()
{
    if (!keptRowIsCurrentOne() || !kept()->row.whole()) return std::nullopt;
    const platform::Variant record = kept()->row.field(kRecordOrdinal);
    if (record.isEmpty()) return std::nullopt;
    return record.num();
}

void keepGradeRow(const platform::Recordset& row, const platform::Connection::DataStamp& written)
{
    // Only one whole row of a whole grade table is written.
    keep(written, GradeRow(rowValues(row), true, {}));
}

}  // namespace vovevez
