/*
 * Copies a recordset's records into memory as texts and displays that copy in the grid under a
 * heading row. bind() and Refresh() fill the copy, sortBy() reorders it, and both paths end in
 * show(), which writes the cells and finds the chosen record again by its texts. Cell reads and
 * sorting work on the copy, so changes in the recordset appear only after another Refresh() or
 * bind().
 */
#include "platform/data_grid.h"

#include <algorithm>
#include <numeric>

#include <QWidget>

#include "platform/database.h"
#include "platform/runtime.h"

namespace vovevez::platform {

DataGrid::DataGrid(Container& parent, std::string name, int index) : FlexGrid(parent, std::move(name), index)
{
    // Data and grid columns share their numbers, but grid row 0 is the heading, so data row r
    // stands in grid row r + 1.
    setFixedCols(0);
    setRows(1);
    setCols(1);
}

void DataGrid::bind(std::shared_ptr<Recordset> rows)
{
    source_ = std::move(rows);
    // Only the sort is dropped here; chosenTexts_ stays, so show() can look for the chosen record
    // among the new rows.
    sortField_.clear();
    sortDescending_ = false;
    Refresh();
}

void DataGrid::Refresh()
{
    fields_.clear();
    data_.clear();
    numeric_.clear();
    if (source_ && source_->isOpen()) {
        for (int c = 0; c < source_->fieldCount(); ++c) fields_.push_back(source_->fieldName(c));
        // The loop below moves the recordset's own cursor, so its position is noted first and put
        // back afterwards.
        const std::int32_t position = source_->AbsolutePosition();
        if (source_->RecordCount() > 0) {
            for (source_->MoveFirst(); !source_->isEOF(); source_->MoveNext()) {
                std::vector<std::string> texts;
                std::vector<bool> numbers;
                for (int c = 0; c < source_->fieldCount(); ++c) {
                    const Variant value = source_->Fields(c);
                    texts.push_back(value.str());
                    // The texts no longer tell a number from a string, so sortBy() needs this flag
                    // for each cell.
                    numbers.push_back(value.isNumber());
                }
                data_.push_back(std::move(texts));
                numeric_.push_back(std::move(numbers));
            }
            if (position > 0) source_->setAbsolutePosition(position);
            else source_->MoveFirst();
        }
    }
    // sortBy() calls show() itself, so the grid is filled once on either path.
    if (!sortField_.empty()) sortBy(sortField_, sortDescending_);
    else show();
}

std::string DataGrid::dataField(int col) const
{
    if (col < 0 || col >= columnCount()) raiseError(errSubscript);
    return fields_[static_cast<std::size_t>(col)];
}

std::string DataGrid::cellText(int row, int col) const
{
    // The current cell is 0, 0 even without rows, so currentText() on an empty grid raises the
    // error here.
    if (row < 0 || row >= dataRowCount() || col < 0 || col >= columnCount()) raiseError(errSubscript);
    return data_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void DataGrid::setCurrentRow(int row)
{
    if (row < 0 || row >= dataRowCount()) raiseError(errSubscript);
    current_ = row;
    setRow(row + 1);
    chosen_ = row;
    // A copy of the texts, not the row number, lets show() follow the record after a sort or a new
    // read.
    chosenTexts_ = data_[static_cast<std::size_t>(row)];
    setHighlightedRow(row + 1);
}

void DataGrid::setCurrentCol(int col)
{
    if (col < 0 || col >= columnCount()) raiseError(errSubscript);
    currentCol_ = col;
    setCol(col);
}

void DataGrid::sortBy(const std::string& field, bool descending)
{
    int col = -1;
    for (int c = 0; c < columnCount(); ++c)
        if (UCase(fields_[static_cast<std::size_t>(c)]) == UCase(field)) col = c;
    // Raised before the sort fields change, so an unknown field leaves the earlier sort in force.
    if (col < 0) raiseError(errItemNotFound, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    sortField_ = field;
    sortDescending_ = descending;
    std::vector<std::size_t> order(data_.size());
    std::iota(order.begin(), order.end(), 0);
    const auto c = static_cast<std::size_t>(col);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Two numbers compare by value, so 9 comes before 10; as texts "10" would come first.
        const bool numbers = numeric_[a][c] && numeric_[b][c];
        const bool less = numbers ? Val(data_[a][c]) < Val(data_[b][c]) : UCase(data_[a][c]) < UCase(data_[b][c]);
        const bool greater = numbers ? Val(data_[b][c]) < Val(data_[a][c]) : UCase(data_[b][c]) < UCase(data_[a][c]);
        // Descending swaps the comparison instead of reversing the result, so equal rows keep
        // their previous order either way.
        return descending ? greater : less;
    });
    std::vector<std::vector<std::string>> sorted;
    std::vector<std::vector<bool>> sortedNumeric;
    for (std::size_t i : order) {
        sorted.push_back(data_[i]);
        sortedNumeric.push_back(numeric_[i]);
    }
    data_ = std::move(sorted);
    numeric_ = std::move(sortedNumeric);
    show();
}

int DataGrid::dataRowAt(double y) const
{
    const int row = rowAt(y);
    // Grid row 3 gives data row 2; the heading, row 0, gives -1.
    if (row < 1 || row > dataRowCount()) return -1;
    return row - 1;
}

bool DataGrid::isHeading(double y) const { return rowAt(y) == 0; }

void DataGrid::show()
{
    const int cols = std::max(1, columnCount());
    // Widths are read before the resize and put back at the end, for the columns that exist both
    // before and after.
    const std::vector<double> widths = [&] {
        std::vector<double> w;
        for (int c = 0; c < this->cols(); ++c) w.push_back(colWidth(c));
        return w;
    }();
    setRows(dataRowCount() + 1);
    setCols(cols);
    for (int c = 0; c < columnCount(); ++c) {
        setTextMatrix(0, c, fields_[static_cast<std::size_t>(c)]);
        for (int r = 0; r < dataRowCount(); ++r) setTextMatrix(r + 1, c, data_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    for (int c = 0; c < cols && c < static_cast<int>(widths.size()); ++c) setColWidth(c, widths[static_cast<std::size_t>(c)]);
    current_ = 0;
    currentCol_ = 0;
    // The chosen record, wherever it stands now; a record that is gone is no longer chosen.
    chosen_ = -1;
    if (!chosenTexts_.empty()) {
        // Among rows with identical texts the first one becomes the chosen row.
        const auto found = std::find(data_.begin(), data_.end(), chosenTexts_);
        if (found != data_.end()) {
            chosen_ = static_cast<int>(found - data_.begin());
            current_ = chosen_;
            setRow(chosen_ + 1);
        } else {
            chosenTexts_.clear();
        }
    }
    setHighlightedRow(chosen_ < 0 ? -1 : chosen_ + 1);
}

}  // namespace vovevez::platform
