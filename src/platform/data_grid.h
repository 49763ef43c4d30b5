// The grid over database rows: bound to a recordset, it shows one column per field, headed by
// the field name, and one row per record as the recordset holds them. A sort set on the grid
// orders the rows shown; rows, columns and the current cell count from 0 among the data rows
// (the heading row is not counted).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/flex_grid.h"

namespace vovevez::platform {

class Recordset;

class DataGrid : public FlexGrid {
public:
    DataGrid(Container& parent, std::string name, int index = -1);

    // Reads the recordset's rows (from the first, the recordset's position restored) and shows
    // them; any sort is forgotten. The chosen row stays chosen where the new rows hold it.
    void bind(std::shared_ptr<Recordset> rows);
    const std::shared_ptr<Recordset>& dataSource() const { return source_; }
    // Reads the bound recordset again, keeping the sort.
    void Refresh();

    int columnCount() const { return static_cast<int>(fields_.size()); }
    std::string dataField(int col) const;
    int dataRowCount() const { return static_cast<int>(data_.size()); }
    // The text shown in a data cell.
    std::string cellText(int row, int col) const;

    // The current data cell. Making a row current chooses it: the chosen row is highlighted,
    // and it stays chosen (moving with its record) when the rows are read again, sorted or bound
    // anew, as long as a row with the same texts is there (otherwise no row is chosen).
    int currentRow() const { return current_; }
    void setCurrentRow(int row);
    // The chosen data row, -1 when none is.
    int chosenRow() const { return chosen_; }
    int currentCol() const { return currentCol_; }
    void setCurrentCol(int col);
    std::string currentText() const { return cellText(current_, currentCol_); }

    // Orders the rows shown by a field, ascending or descending (numbers by value).
    void sortBy(const std::string& field, bool descending);

    // The data row under a position in twips inside the grid, -1 over the heading or below the
    // rows; whether the position is on the heading row.
    int dataRowAt(double y) const;
    bool isHeading(double y) const;

private:
    void show();
    std::shared_ptr<Recordset> source_;
    std::vector<std::string> fields_;
    std::vector<std::vector<std::string>> data_;
    std::vector<std::vector<bool>> numeric_;
    std::string sortField_;
    bool sortDescending_ = false;
    int current_ = 0;
    int currentCol_ = 0;
    int chosen_ = -1;
    // The texts of the chosen row as last shown, to find it again.
    std::vector<std::string> chosenTexts_;
};

}  // namespace vovevez::platform
