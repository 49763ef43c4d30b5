// The signed-in member's grade row of the current lesson, kept between the reads and the write
// of one problem: the grade bar, the level bar and the grade graph show the row that the answer
// check has just written, or that the first of them read, without reading it again.
#pragma once

#include <vector>

#include "platform/runtime.h"

namespace vovevez {

namespace platform {
class Recordset;
}

class GradeRow {
public:
    GradeRow() = default;
    explicit GradeRow(std::vector<platform::Variant> fields) : found_(true), fields_(std::move(fields)) {}

    // False when the table has no row of that chapter and lesson.
    bool found() const { return found_; }
    // A field by ordinal (see class_database.h for the layout); reading a field of a missing row
    // fails as a recordset at its end does.
    platform::Variant field(int ordinal) const;

private:
    bool found_ = false;
    std::vector<platform::Variant> fields_;
};

// The row (`CHAPter`, `lessonX`) of the grade table `StudentPW` (which `TABLENAME` then names),
// read through `cnn` after reopenCnn. A copy read or kept before serves while nothing in
// the file has changed since, through any connection.
const GradeRow& currentGradeRow();
// Keeps the current row of `row`, a recordset open through `cnn` on the row (`CHAPter`,
// `lessonX`) of `StudentPW` that has just been written.
void keepGradeRow(const platform::Recordset& row);

}  // namespace vovevez
