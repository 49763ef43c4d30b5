#include "platform/flex_grid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/caption_fit.h"
#include "platform/fonts.h"
#include "platform/glyphs.h"
#include "platform/runtime.h"
#include "platform/surface_paint.h"

namespace vovevez::platform {

namespace {

constexpr double defaultColWidth = 960;
// A row whose height was never set follows the grid's font: one text line in whole pixels and
// three pixels more (240 twips for the design font of 8.25 points).
constexpr double fontRowHeight = -1;

double rowHeightForFont(const FontSetting& font)
{
    // Grids ask for their rows' heights on every paint and every click: the last font's answer
    // is kept.
    static FontSetting last;
    static double height = 0;
    if (height == 0 || font.name != last.name || font.size != last.size || font.bold != last.bold) {
        const double line = TextMeasure(font).lineHeight();
        height = std::ceil(line / twipsPerPixel - 1e-9) * twipsPerPixel + 3 * twipsPerPixel;
        last = font;
    }
    return height;
}

Qt::Alignment qtCellAlignment(int alignment, bool numeric)
{
    if (alignment == flexAlignGeneral) return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const int horizontal = alignment / 3;
    const int vertical = alignment % 3;
    Qt::Alignment result = horizontal == 0 ? Qt::AlignLeft : horizontal == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    result |= vertical == 0 ? Qt::AlignTop : vertical == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return result;
}

// A cell's rectangle in pixels: both edges from the cell's own twips, so neighbouring cells meet
// without a seam.
QRect pixelBox(const QRectF& twips)
{
    return QRect(QPoint(pixelsFromTwips(twips.left()), pixelsFromTwips(twips.top())),
                 QPoint(pixelsFromTwips(twips.right()) - 1, pixelsFromTwips(twips.bottom()) - 1));
}

}  // namespace

// Paints the cells and takes the clicks that choose the current cell.
//
// The cells are painted into a kept picture, which repaints copy from: a grid is repainted far
// more often than it changes (a worked solution repaints the window around its grid at every
// step), and laying out every cell's text again for each of those repaints was most of the
// grid's cost. The picture has the window's pixel format, so the cells come out exactly as
// painted straight onto the window. A change to one cell paints only that cell again: every
// cell is painted inside its own rectangle, so a cell painted alone comes out as it does when
// the whole grid is painted.
class FlexGridWidget : public QWidget {
public:
    explicit FlexGridWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    FlexGrid* grid = nullptr;
    // The grid's content changed: the picture is painted again at the next repaint.
    void forgetPicture()
    {
        pictureValid_ = false;
        changedCells_.clear();
        update();
    }
    // One cell changed: it is painted again into the picture at the next repaint.
    void forgetCell(int row, int col)
    {
        if (!pictureValid_) {
            update();
            return;
        }
        const bool known = std::any_of(changedCells_.begin(), changedCells_.end(),
                                       [&](const std::pair<int, int>& cell) { return cell.first == row && cell.second == col; });
        if (!known) {
            // Past a few cells, painting them all at once costs no more than one by one.
            if (changedCells_.size() >= maxChangedCells) {
                forgetPicture();
                return;
            }
            changedCells_.emplace_back(row, col);
        }
        update(pixelBox(grid->cellTwips(row, col)));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!grid) return;
        QPainter painter(this);
        const QImage::Format format = windowImageFormat(*this);
        // A scaled window, or one not painted into an image, has the cells painted straight on.
        if (format == QImage::Format_Invalid) {
            paintCells(painter);
            return;
        }
        // The cells are drawn in the grid's own colours and font, which it may be given without
        // the widget seeing a change (a font name that selects another character set).
        const PaintedWith with{grid->backColor(), grid->foreColor(), grid->font()};
        if (!pictureValid_ || !(with == paintedWith_) || picture_.size() != size() || picture_.format() != format) {
            if (picture_.size() != size() || picture_.format() != format) picture_ = QImage(size(), format);
            QPainter onPicture(&picture_);
            paintCells(onPicture);
            pictureValid_ = true;
            paintedWith_ = with;
            changedCells_.clear();
        } else if (!changedCells_.empty()) {
            QPainter onPicture(&picture_);
            for (const auto& [r, c] : changedCells_) {
                if (r < grid->rows() && c < grid->cols()) paintCell(onPicture, r, c, grid->cellTwips(r, c));
            }
            changedCells_.clear();
        }
        paintSurface(painter, event->region(), picture_, QPoint(0, 0), toQColor(sysButtonShadow));
    }
    void changeEvent(QEvent* event) override
    {
        // Colours, font, style or the window's activity: any may change what is painted.
        pictureValid_ = false;
        changedCells_.clear();
        paintedCells_.clear();
        paintedBytes_ = 0;
        QWidget::changeEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!grid) return;
        const int r = grid->rowAt(event->position().y() * twipsPerPixel);
        const int c = grid->colAt(event->position().x() * twipsPerPixel);
        if (r >= grid->fixedRows() && c >= grid->fixedCols()) {
            grid->setRow(r);
            grid->setCol(c);
        }
    }

private:
    static constexpr std::size_t maxChangedCells = 16;

    void paintCells(QPainter& painter)
    {
        painter.fillRect(rect(), toQColor(sysButtonShadow));
        double top = 0;
        for (int r = 0; r < grid->rows(); ++r) {
            double left = 0;
            for (int c = 0; c < grid->cols(); ++c) {
                paintCell(painter, r, c, QRectF(left, top, grid->colWidth(c), grid->rowHeight(r)));
                left += grid->colWidth(c) + grid->lineTwips();
            }
            top += grid->rowHeight(r) + grid->lineTwips();
        }
    }

    // Everything a cell's pixels depend on.
    struct CellLook {
        QSize size;
        QColor back;
        std::shared_ptr<const QImage> picture;
        int pictureAlignment = flexAlignLeftTop;
        QString text;
        QFont font;
        QColor pen;
        int textFlags = 0;
        bool operator==(const CellLook&) const = default;
    };

    CellLook lookOf(int r, int c, QSize size) const
    {
        const auto& cell = grid->cell(r, c);
        const bool fixed = r < grid->fixedRows() || c < grid->fixedCols();
        // The highlighted row shows in the system's colours for a chosen item.
        const bool highlighted = !fixed && r == grid->highlightedRow();
        CellLook look;
        look.size = size;
        look.back = toQColor(highlighted ? sysHighlight : cell.back.value_or(fixed ? grid->backColorFixed() : grid->backColor()));
        if (cell.picture && !cell.picture->isNull()) {
            look.picture = cell.picture;
            look.pictureAlignment = cell.pictureAlignment;
        }
        if (!cell.text.empty()) {
            look.text = displayText(cell.text, grid->font().name);
            look.font = grid->cellFont(r, c);
            look.pen = toQColor(highlighted ? sysHighlightText : cell.fore.value_or(grid->foreColor()));
            look.textFlags = static_cast<int>(qtCellAlignment(cell.alignment.value_or(grid->colAlignment(c)), IsNumeric(cell.text)));
        }
        return look;
    }

    // Paints one cell inside its rectangle: nothing of it reaches a neighbour or a grid line. A
    // cell with text is painted once into pixels of its own, which later paintings copy while
    // its look stays: laying out and drawing the text is most of what a cell costs.
    void paintCell(QPainter& painter, int r, int c, const QRectF& twips)
    {
        const QRect box = pixelBox(twips);
        if (box.isEmpty()) return;
        CellLook look = lookOf(r, c, box.size());
        PaintedCell* kept = look.text.isEmpty() || look.picture ? nullptr : keptCell(painter, r, c, box.size());
        if (!kept) {
            drawLook(painter, box, look);
            return;
        }
        if (!(kept->look == look)) {
            QPainter onCell(&kept->pixels);
            drawLook(onCell, QRect(QPoint(0, 0), box.size()), look);
            kept->look = std::move(look);
        }
        painter.drawImage(box.topLeft(), kept->pixels);
    }

    static void drawLook(QPainter& painter, const QRect& box, const CellLook& look)
    {
        painter.fillRect(box, look.back);
        if (!look.picture && look.text.isEmpty()) return;
        painter.setClipRect(box);
        if (look.picture) {
            const Qt::Alignment at = qtCellAlignment(look.pictureAlignment, false);
            QRect place(QPoint(0, 0), look.picture->size());
            place.moveLeft(at & Qt::AlignRight ? box.right() - place.width() + 1
                           : at & Qt::AlignHCenter ? box.center().x() - place.width() / 2
                                                   : box.left());
            place.moveTop(at & Qt::AlignBottom ? box.bottom() - place.height() + 1
                          : at & Qt::AlignVCenter ? box.center().y() - place.height() / 2
                                                  : box.top());
            painter.drawImage(place.topLeft(), *look.picture);
        }
        if (!look.text.isEmpty()) {
            painter.setFont(look.font);
            painter.setPen(look.pen);
            painter.drawText(box.adjusted(2, 0, -2, 0), look.textFlags, look.text);
        }
        painter.setClipping(false);
    }

    // A cell's own pixels, in the kept picture's format, while the cells kept stay within their
    // budget; none when painting straight onto the window.
    struct PaintedCell {
        QImage pixels;
        CellLook look;
    };
    PaintedCell* keptCell(QPainter& painter, int r, int c, QSize size)
    {
        if (painter.device() != &picture_) return nullptr;
        const std::size_t count = static_cast<std::size_t>(grid->rows()) * static_cast<std::size_t>(grid->cols());
        if (paintedCells_.size() != count || paintedCols_ != grid->cols()) {
            paintedCells_.assign(count, PaintedCell{});
            paintedCols_ = grid->cols();
            paintedBytes_ = 0;
        }
        PaintedCell& kept = paintedCells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(paintedCols_) + static_cast<std::size_t>(c)];
        if (kept.pixels.size() != size || kept.pixels.format() != picture_.format()) {
            const qsizetype bytes = static_cast<qsizetype>(size.width()) * size.height() * (picture_.depth() / 8);
            paintedBytes_ -= kept.pixels.sizeInBytes();
            kept = PaintedCell{};
            if (paintedBytes_ + bytes > maxPaintedBytes) return nullptr;
            kept.pixels = QImage(size, picture_.format());
            paintedBytes_ += kept.pixels.sizeInBytes();
        }
        return &kept;
    }

    struct PaintedWith {
        Color back = 0;
        Color fore = 0;
        FontSetting font;
        bool operator==(const PaintedWith& other) const
        {
            return back == other.back && fore == other.fore && font.name == other.font.name && font.size == other.font.size &&
                   font.bold == other.font.bold && font.italic == other.font.italic && font.underline == other.font.underline &&
                   font.strikethru == other.font.strikethru;
        }
    };
    QImage picture_;
    bool pictureValid_ = false;
    PaintedWith paintedWith_;
    // Cells changed since the picture was last painted, when the rest of it still holds.
    std::vector<std::pair<int, int>> changedCells_;
    // The text cells' own pixels, row by row.
    static constexpr qsizetype maxPaintedBytes = 4 << 20;
    std::vector<PaintedCell> paintedCells_;
    int paintedCols_ = 0;
    qsizetype paintedBytes_ = 0;
};

FlexGrid::FlexGrid(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new FlexGridWidget(parent.hostWidget()))
{
    static_cast<FlexGridWidget*>(widget())->grid = this;
    font_.name = "MS Sans Serif";
    font_.size = 8.25;
    backColor_ = sysWindow;
    foreColor_ = sysWindowText;
    setRows(2);
    setCols(2);
}

QFont FlexGrid::cellFont(int row, int col) const
{
    const Cell& shown = cell(row, col);
    FontSetting setting = font();
    setting.bold = setting.bold || shown.bold;
    const QFont design = widgetFont(setting);
    if (row >= fixedRows() || shown.text.empty()) return design;
    // A heading is a label of its column: one that does not fit the column is drawn smaller.
    const CaptionLayout layout{QRect(0, 0, std::max(0, pixelsFromTwips(colWidth(col)) - 4), 1 << 16), false, false};
    return fittedCaptionFont(design, displayText(shown.text, setting.name), layout, widget());
}

void FlexGrid::refresh()
{
    if (!widget()) return;
    static_cast<FlexGridWidget*>(widget())->forgetPicture();
}

void FlexGrid::refreshCell(int row, int col)
{
    if (!widget()) return;
    static_cast<FlexGridWidget*>(widget())->forgetCell(row, col);
}

QRectF FlexGrid::cellTwips(int row, int col) const
{
    // Summed as the painting sums them, so the rectangle rounds to the same pixels.
    double left = 0;
    for (int c = 0; c < col; ++c) left += colWidth(c) + lineTwips();
    double top = 0;
    for (int r = 0; r < row; ++r) top += rowHeight(r) + lineTwips();
    return QRectF(left, top, colWidth(col), rowHeight(row));
}

FlexGrid::Cell& FlexGrid::cell(int row, int col)
{
    checkRow(row);
    checkCol(col);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

const FlexGrid::Cell& FlexGrid::cell(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= rows()) raiseError(30009, "Invalid Row value");
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= cols()) raiseError(30010, "Invalid Col value");
}

void FlexGrid::setRows(int rows)
{
    if (rows < 0 || rows < fixedRows_) raiseError(30006, "Unable to set Rows");
    if (rows == this->rows()) return;
    rowHeights_.resize(static_cast<std::size_t>(rows), fontRowHeight);
    cells_.resize(static_cast<std::size_t>(rows), std::vector<Cell>(colWidths_.size()));
    if (row_ >= rows) row_ = std::max(0, rows - 1);
    if (highlightedRow_ >= rows) highlightedRow_ = -1;
    refresh();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0 || cols < fixedCols_) raiseError(30007, "Unable to set Cols");
    if (cols == this->cols()) return;
    colWidths_.resize(static_cast<std::size_t>(cols), defaultColWidth);
    colAlignments_.resize(static_cast<std::size_t>(cols), flexAlignGeneral);
    for (auto& line : cells_) line.resize(static_cast<std::size_t>(cols));
    if (col_ >= cols) col_ = std::max(0, cols - 1);
    refresh();
}

void FlexGrid::setFixedRows(int rows)
{
    if (rows < 0 || rows > this->rows()) raiseError(30008, "Invalid FixedRows value");
    if (rows == fixedRows_) return;
    fixedRows_ = rows;
    refresh();
}

void FlexGrid::setFixedCols(int cols)
{
    if (cols < 0 || cols > this->cols()) raiseError(30008, "Invalid FixedCols value");
    if (cols == fixedCols_) return;
    fixedCols_ = cols;
    refresh();
}

void FlexGrid::setRow(int row)
{
    checkRow(row);
    row_ = row;
}

void FlexGrid::setHighlightedRow(int row)
{
    if (row >= 0) checkRow(row);
    const int highlighted = row < 0 ? -1 : row;
    if (highlighted == highlightedRow_) return;
    highlightedRow_ = highlighted;
    refresh();
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    col_ = col;
}

std::string FlexGrid::text() const { return current().text; }

void FlexGrid::setText(const std::string& text) { setTextMatrix(row_, col_, text); }

int FlexGrid::cellAlignment() const { return current().alignment.value_or(colAlignments_[static_cast<std::size_t>(col_)]); }

void FlexGrid::setCellAlignment(int alignment)
{
    if (alignment < 0 || alignment > flexAlignGeneral) raiseError(380, "Invalid property value");
    if (current().alignment == alignment) return;
    current().alignment = alignment;
    refreshCell(row_, col_);
}

Color FlexGrid::cellBackColor() const { return current().back.value_or(backColor()); }

void FlexGrid::setCellBackColor(Color color)
{
    if (current().back == color) return;
    current().back = color;
    refreshCell(row_, col_);
}

Color FlexGrid::cellForeColor() const { return current().fore.value_or(foreColor()); }

void FlexGrid::setCellForeColor(Color color)
{
    if (current().fore == color) return;
    current().fore = color;
    refreshCell(row_, col_);
}

bool FlexGrid::cellFontBold() const { return current().bold; }

void FlexGrid::setCellFontBold(bool bold)
{
    if (current().bold == bold) return;
    current().bold = bold;
    refreshCell(row_, col_);
}

const QImage& FlexGrid::cellPicture() const
{
    static const QImage none;
    return current().picture ? *current().picture : none;
}

void FlexGrid::setCellPicture(const QImage& picture)
{
    current().picture = std::make_shared<const QImage>(picture);
    current().drawn.clear();
    refreshCell(row_, col_);
}

void FlexGrid::setCellPicture(const QImage& picture, const DrawRecord& drawn)
{
    current().picture = std::make_shared<const QImage>(picture);
    current().drawn = drawn;
    refreshCell(row_, col_);
}

const DrawRecord& FlexGrid::cellDrawRecord() const { return current().drawn; }

bool FlexGrid::loadCellPicture(const std::string& path)
{
    QImage picture;
    if (!picture.load(QString::fromStdString(path))) return false;
    setCellPicture(picture);
    return true;
}

int FlexGrid::cellPictureAlignment() const { return current().pictureAlignment; }

void FlexGrid::setCellPictureAlignment(int alignment)
{
    if (alignment < 0 || alignment > flexAlignRightBottom) raiseError(380, "Invalid property value");
    if (current().pictureAlignment == alignment) return;
    current().pictureAlignment = alignment;
    refreshCell(row_, col_);
}

double FlexGrid::cellLeft() const
{
    double left = 0;
    for (int c = 0; c < col_; ++c) left += colWidth(c) + lineTwips();
    return left;
}

double FlexGrid::cellTop() const
{
    double top = 0;
    for (int r = 0; r < row_; ++r) top += rowHeight(r) + lineTwips();
    return top;
}

double FlexGrid::cellWidth() const { return colWidth(col_); }

double FlexGrid::cellHeight() const { return rowHeight(row_); }

std::string FlexGrid::textMatrix(int row, int col) const { return cell(row, col).text; }

void FlexGrid::setTextMatrix(int row, int col, const std::string& text)
{
    Cell& changed = cell(row, col);
    if (changed.text == text) return;
    changed.text = text;
    refreshCell(row, col);
}

int FlexGrid::colAlignment(int col) const
{
    checkCol(col);
    return colAlignments_[static_cast<std::size_t>(col)];
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    checkCol(col);
    if (alignment < 0 || alignment > flexAlignGeneral) raiseError(380, "Invalid property value");
    if (colAlignments_[static_cast<std::size_t>(col)] == alignment) return;
    colAlignments_[static_cast<std::size_t>(col)] = alignment;
    refresh();
}

double FlexGrid::colWidth(int col) const
{
    checkCol(col);
    return colWidths_[static_cast<std::size_t>(col)];
}

void FlexGrid::setColWidth(int col, double twips)
{
    checkCol(col);
    if (twips < 0) raiseError(380, "Invalid property value");
    if (colWidths_[static_cast<std::size_t>(col)] == twips) return;
    colWidths_[static_cast<std::size_t>(col)] = twips;
    refresh();
}

double FlexGrid::rowHeight(int row) const
{
    checkRow(row);
    const double height = rowHeights_[static_cast<std::size_t>(row)];
    return height == fontRowHeight ? rowHeightForFont(font()) : height;
}

void FlexGrid::setRowHeight(int row, double twips)
{
    checkRow(row);
    if (twips < 0) raiseError(380, "Invalid property value");
    if (rowHeights_[static_cast<std::size_t>(row)] == twips) return;
    rowHeights_[static_cast<std::size_t>(row)] = twips;
    refresh();
}

bool FlexGrid::rowHeightSet(int row) const
{
    checkRow(row);
    return rowHeights_[static_cast<std::size_t>(row)] != fontRowHeight;
}

void FlexGrid::resetRowHeight(int row)
{
    checkRow(row);
    if (rowHeights_[static_cast<std::size_t>(row)] == fontRowHeight) return;
    rowHeights_[static_cast<std::size_t>(row)] = fontRowHeight;
    refresh();
}

void FlexGrid::setGridLines(bool shown)
{
    if (gridLines_ == shown) return;
    gridLines_ = shown;
    refresh();
}

void FlexGrid::setGridLineWidth(int pixels)
{
    if (pixels < 1 || pixels > 10) raiseError(380, "Invalid property value");
    if (gridLineWidth_ == pixels) return;
    gridLineWidth_ = pixels;
    refresh();
}

void FlexGrid::setBackColorFixed(Color color)
{
    if (backColorFixed_ == color) return;
    backColorFixed_ = color;
    refresh();
}

void FlexGrid::clear()
{
    // Cells already empty look the same afterwards: a grid with nothing in it is not painted again.
    bool emptied = false;
    for (auto& line : cells_) {
        for (Cell& c : line) {
            emptied = emptied || !c.text.empty() || c.picture;
            c.text.clear();
            c.picture.reset();
            c.drawn.clear();
        }
    }
    if (emptied) refresh();
}

int FlexGrid::rowAt(double y) const
{
    double top = 0;
    for (int r = 0; r < rows(); ++r) {
        if (y >= top && y < top + rowHeight(r)) return r;
        top += rowHeight(r) + lineTwips();
    }
    return -1;
}

int FlexGrid::colAt(double x) const
{
    double left = 0;
    for (int c = 0; c < cols(); ++c) {
        if (x >= left && x < left + colWidth(c)) return c;
        left += colWidth(c) + lineTwips();
    }
    return -1;
}

}  // namespace vovevez::platform
