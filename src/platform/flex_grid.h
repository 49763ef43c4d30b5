// The grid control: rows and columns of cells, each with text, alignment, colours and a picture;
// the first rows and columns may be fixed (headings on a grey face). Properties of "the current
// cell" act on the cell at row() and col(). Sizes are in twips.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/draw_record.h"

class QFont;
class QImage;
class QRectF;

namespace vovevez::platform {

// Cell alignments: horizontal by three, vertical within each.
inline constexpr int flexAlignLeftTop = 0;
inline constexpr int flexAlignLeftCenter = 1;
inline constexpr int flexAlignLeftBottom = 2;
inline constexpr int flexAlignCenterTop = 3;
inline constexpr int flexAlignCenterCenter = 4;
inline constexpr int flexAlignCenterBottom = 5;
inline constexpr int flexAlignRightTop = 6;
inline constexpr int flexAlignRightCenter = 7;
inline constexpr int flexAlignRightBottom = 8;
// Text left, numbers right, both centred vertically.
inline constexpr int flexAlignGeneral = 9;

class FlexGrid : public Control {
public:
    FlexGrid(Container& parent, std::string name, int index = -1);

    int rows() const { return static_cast<int>(rowHeights_.size()); }
    int cols() const { return static_cast<int>(colWidths_.size()); }
    // Raising a count adds empty cells; lowering it drops the last ones.
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    // The current cell.
    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int row);
    void setCol(int col);
    std::string text() const;
    void setText(const std::string& text);
    int cellAlignment() const;
    void setCellAlignment(int alignment);
    Color cellBackColor() const;
    void setCellBackColor(Color color);
    Color cellForeColor() const;
    void setCellForeColor(Color color);
    bool cellFontBold() const;
    void setCellFontBold(bool bold);
    const QImage& cellPicture() const;
    void setCellPicture(const QImage& picture);
    // A picture together with the record of what was drawn into it (the text runs and their
    // colours), which cellDrawRecord() gives back for tests; a picture set without it has none.
    void setCellPicture(const QImage& picture, const DrawRecord& drawn);
    const DrawRecord& cellDrawRecord() const;
    // Loads a picture file into the current cell; false when it cannot be read.
    bool loadCellPicture(const std::string& path);
    int cellPictureAlignment() const;
    void setCellPictureAlignment(int alignment);
    // The current cell's rectangle inside the grid.
    double cellLeft() const;
    double cellTop() const;
    double cellWidth() const;
    double cellHeight() const;

    std::string textMatrix(int row, int col) const;
    // The font a cell's text is drawn in: the grid's, bold where the cell is; a heading (a cell of
    // a fixed row) that does not fit its column is drawn smaller, as a caption is.
    QFont cellFont(int row, int col) const;
    void setTextMatrix(int row, int col, const std::string& text);
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    double colWidth(int col) const;
    void setColWidth(int col, double twips);
    double rowHeight(int row) const;
    void setRowHeight(int row, double twips);
    // Whether a row was given a height of its own; a row that was not follows the grid's font.
    bool rowHeightSet(int row) const;
    // The row follows the grid's font again.
    void resetRowHeight(int row);

    bool gridLines() const { return gridLines_; }
    void setGridLines(bool shown);
    // Width of the lines between cells, in pixels.
    int gridLineWidth() const { return gridLineWidth_; }
    void setGridLineWidth(int pixels);
    Color backColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(Color color);

    // A row drawn in the system's highlight colours, as a chosen row shows; -1 for none.
    int highlightedRow() const { return highlightedRow_; }
    void setHighlightedRow(int row);

    // Empties every cell's text and picture; counts and sizes stay.
    void clear();

    // Row and column under a position in twips inside the grid, -1 outside the cells.
    int rowAt(double y) const;
    int colAt(double x) const;

private:
    friend class FlexGridWidget;
    struct Cell {
        std::string text;
        std::optional<int> alignment;
        std::optional<Color> back;
        std::optional<Color> fore;
        bool bold = false;
        std::shared_ptr<const QImage> picture;  // null for none
        DrawRecord drawn;
        int pictureAlignment = flexAlignLeftTop;
    };
    Cell& cell(int row, int col);
    const Cell& cell(int row, int col) const;
    Cell& current() { return cell(row_, col_); }
    const Cell& current() const { return cell(row_, col_); }
    void checkRow(int row) const;
    void checkCol(int col) const;
    // The grid's layout or look changed: every cell is painted again.
    void refresh();
    // One cell's text, look or picture changed: only that cell is painted again.
    void refreshCell(int row, int col);
    // A cell's rectangle in twips inside the grid.
    QRectF cellTwips(int row, int col) const;
    double lineTwips() const { return gridLines_ ? gridLineWidth_ * twipsPerPixel : 0; }

    std::vector<std::vector<Cell>> cells_;
    std::vector<double> colWidths_;
    std::vector<double> rowHeights_;
    std::vector<int> colAlignments_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int highlightedRow_ = -1;
    bool gridLines_ = true;
    int gridLineWidth_ = 1;
    Color backColorFixed_ = sysButtonFace;
};

}  // namespace vovevez::platform
