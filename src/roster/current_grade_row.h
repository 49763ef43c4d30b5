// The signed-in member's grade row of the current lesson, kept between the reads and the write
// of one problem: the grade bar, the level bar and the grade graph show the row that the answer
// check has just written, or that the first of them read, without reading it again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/runtime.h"
#include "roster/class_database.h"

namespace vovevez {

namespace platform {
class Recordset;
}

class GradeRow {
public:
    GradeRow() = default;
    // The first of the rows that a read found (`single` when it found no other), and what is wrong
    // with the table or the rows ("" for one whole row of a whole grade table, see
    // gradeTableDamage and gradeRowDamage).
    GradeRow(RowValues first, bool single, std::string damage)
        : found_(true), single_(single), fields_(std::move(first.values)), names_(std::move(first.names)),
          damage_(std::move(damage))
    {
    }
    // No row of that chapter and lesson (or a table in which no row can be looked for); `damage`
    // says what is wrong.
    explicit GradeRow(std::string damage) : damage_(std::move(damage)) {}

    // False when the table has no row of that chapter and lesson.
    bool found() const { return found_; }
    // True for one row of a whole grade table, every value one that its column holds.
    bool whole() const { return found_ && damage_.empty(); }
    // A field by ordinal (see class_database.h for the layout). A row that is not whole (missing,
    // doubled, a value its column cannot hold, in a table without all of its columns at their
    // places) is not read: reading it fails as a damaged class database does.
    platform::Variant field(int ordinal) const;
    // The level last worked in the lesson, when the one row found holds it as its column does,
    // whatever else is wrong with the row or the table; nothing otherwise.
    std::optional<double> lastLevel() const;

private:
    bool found_ = false;
    bool single_ = false;
    std::vector<platform::Variant> fields_;
    std::vector<std::string> names_;
    std::string damage_;
};

// The row (`CHAPter`, `lessonX`) of the grade table `StudentPW` (which `TABLENAME` then names),
// read through `cnn` after reopenCnn. A copy read or kept before serves while nothing in
// the file has changed since, through any connection; inside a GradeRowReading, the copy that
// the reading's first look checked against the file serves its later looks.
const GradeRow& currentGradeRow();

// One reading of the grade row for the displays that one event brings up to date together (the
// grade bar, the level bars, the grade graph). While one lives, the row that its first look at
// the file confirmed serves the later looks without asking the file again, so the displays show
// the same reading and the file is locked once for them instead of once for each. A row that
// another copy of the tutor changes meanwhile is seen by the next reading. Nothing in its scope
// may wait for the student or run the event loop; readings may nest (the outermost counts).
class GradeRowReading {
public:
    GradeRowReading();
    ~GradeRowReading();
    GradeRowReading(const GradeRowReading&) = delete;
    GradeRowReading& operator=(const GradeRowReading&) = delete;
};
// The Record number (the row's own number in its table) of the kept copy of the row
// (`CHAPter`, `lessonX`) of `StudentPW`, when a copy of that row is kept.
std::optional<double> keptGradeRowRecord();
// Keeps the current row of `row`, a recordset open through `cnn` on the row (`CHAPter`,
// `lessonX`) of `StudentPW` that has just been written and committed; `written` is the data stamp
// of `cnn` taken after the write (inside its unit of work, where taking it needs no lock of its
// own: the commit of the connection's own unit does not change the stamp).
void keepGradeRow(const platform::Recordset& row, const platform::Connection::DataStamp& written);

}  // namespace vovevez
