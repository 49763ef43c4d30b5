// Section 1.8, the layout of the worked solution's lines. A solution writes its lines into one or
// two columns; a column is drawn at the largest scale, up to the lines' own sizes, at which all
// its rows fit above the bottom of the box, and a line that would still pass the column's right
// edge (the box's edge, or a column beside it) is drawn smaller until it fits. Most problems keep
// the normal sizes; long cancel steps and many steps shrink.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "chapters/ch01/common.h"
#include "chapters/ch01/fitted_rows.h"
#include "chapters/ch01/s08_multiply_divide_fractions.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::fraction_products {

namespace {

// Room kept free at the bottom edge of the box and before a column beside a line (the right edge
// keeps the chapter's edgeMargin).
constexpr double columnGap = 150;
constexpr double bottomMargin = 40;
constexpr double barGap = 40;
// No line is drawn smaller than this (but for what keeps a line's size from rounding up).
constexpr double smallestScale = 0.55;
// A size in points whose fraction is below this is rounded down to whole points.
constexpr double roundsDownBelow = 0.49;

double currentScale = 1;
double currentRight = 0;  // 0: no column yet, the box's edge
// How far right of its named column (`shiftedColumn`) the current column's lines start.
double currentShift = 0;
std::string shiftedColumn;
// The record's first entry of the last line columnLine drew.
std::size_t lastLineFirst = 0;
// The factor of a row of lines side by side that fitRow made smaller together.
double rowFactor = 1;

// The height of one text row at the normal size.
double normalRow() { return ch01::rowHeightAt(1); }

// The bar drawn under the problem across the whole box, as the rows it covers; none when
// `found` is false.
struct Bar {
    bool found = false;
    double top = 0, bottom = 0;
};

Bar problemBar()
{
    for (const platform::DrawOp& op : LFface->pbox.drawRecord()) {
        if (op.kind != platform::DrawKind::FilledBox) continue;
        if (std::abs(op.x2 - op.x) < LFface->pbox.ScaleWidth() / 2) continue;
        return {true, std::min(op.y, op.y2), std::max(op.y, op.y2)};
    }
    return {};
}

// A line of `rows` text rows at `scale` that would run through the bar under the problem goes
// below it.
void clearOfProblemBar(double rows, double scale)
{
    const Bar bar = problemBar();
    if (!bar.found) return;
    const double height = rows * normalRow() * scale;
    if (pbY < bar.bottom && pbY + height > bar.top) pbY = platform::CLng(bar.bottom + barGap);
}

// The x that the current column's lines may not pass.
double columnRight() { return currentRight > 0 ? currentRight : boxRightEdge(); }

// How far right of the column CENTER the next line starts: chrALIGN, or the current column's
// shift when the line is in that column.
double alignment()
{
    return std::max<double>(chrALIGN, CENTER == shiftedColumn ? currentShift : 0);
}

// Where a line at `scale` starts: its column (moved by its alignment), or one letter X right of
// the pen x `from`.
double lineStart(double from, double scale)
{
    if (const double x = problemBoxColumnX(CENTER); x >= 0) return x + alignment();
    return from + chrALIGN + LFface->pbox.TextWidth("X") * scale;
}

// The renderer draws what follows the division sign or the multiplication dot at the line's size
// restored in whole points (rounded). A line holding one is given a size that rounds down, so
// that no part of it is drawn larger than it was laid out: a larger part would reach past the
// line's rows, its tall parentheses into the line below.
double keptFromGrowing(const std::string& text, double scale)
{
    if (text.find(DIV) == std::string::npos && text.find(DOT) == std::string::npos) return scale;
    const double normal = LFface->pbox.FontSize;
    const double points = normal * scale, whole = std::floor(points);
    return points - whole < roundsDownBelow ? scale : (whole + roundsDownBelow) / normal;
}

// Puts `text` into `v` at the largest scale up to `scale` at which it ends left of the column's
// right edge when it starts right of `from`.
void fitLine(const std::string& text, double scale, bool colour, double from)
{
    scale = keptFromGrowing(text, scale);
    for (;;) {
        v = text;
        FSF = scale;
        Color = colour ? "yes" : "";
        const double start = lineStart(from, scale);
        const double width = PBOXtextWidth();
        if (start + width <= columnRight() || scale <= smallestScale) return;
        const double shrink = std::clamp((columnRight() - start) / width, 0.5, 0.97);
        scale = keptFromGrowing(text, std::max(smallestScale, scale * shrink));
    }
}

}  // namespace

double beforeColumn(const std::string& code) { return problemBoxColumnX(code) - columnGap; }

double boxRightEdge() { return LFface->pbox.ScaleWidth() - ch01::edgeMargin; }

double rightOfText(double above, double from)
{
    double right = 0;
    for (const platform::DrawOp& op : LFface->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.y < above && op.y + op.height > from &&
            op.text.find_first_not_of(' ') != std::string::npos)
            right = std::max(right, op.x + op.width);
    return right;
}

void placeColumnClearOf(const std::string& code, double left)
{
    CENTER = code;
    chrALIGN = static_cast<float>(std::max(0.0, left + columnGap - problemBoxColumnX(code)));
}

double clearOfLastLine(const std::string& column)
{
    const platform::DrawRecord& record = LFface->pbox.drawRecord();
    double right = 0;
    for (std::size_t n = lastLineFirst; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        right = std::max(right, op.kind == platform::DrawKind::Text ? op.x + op.width : std::max(op.x, op.x2));
    }
    return std::max(0.0, right + columnGap - problemBoxColumnX(column));
}

void openColumn(double rightEdge, double rows, double top, const std::vector<std::string>& widest,
                const std::string& column, double shift)
{
    // A column that starts above the bar under the problem and reaches it loses the bar's height
    // and, on average, half a line of fractions by going round it.
    const Bar bar = problemBar();
    if (bar.found && top < bar.top && top + rows * normalRow() > bar.top)
        rows += 1 + (bar.bottom - bar.top + barGap) / normalRow();
    const double room = LFface->pbox.ScaleHeight() - bottomMargin - top;
    currentScale = std::clamp(room / (rows * normalRow()), smallestScale, 1.0);
    currentRight = rightEdge;
    currentShift = shift;
    shiftedColumn = shift > 0 ? column : "";
    const double start = column.empty() ? pbX + LFface->pbox.TextWidth("X") : problemBoxColumnX(column) + shift;
    for (const std::string& line : widest) {
        v = line;
        FSF = 1;
        Color = "yes";
        const double width = PBOXtextWidth();
        if (start + width * currentScale > rightEdge) currentScale = std::max(smallestScale, (rightEdge - start) / width);
    }
}

void fitRow(const std::vector<std::string>& texts, double size)
{
    const double wanted = size * currentScale;
    double scale = wanted;
    for (;;) {
        double right = lineStart(pbX, scale);
        for (std::size_t n = 0; n < texts.size(); ++n) {
            v = texts[n];
            FSF = scale;
            Color = "";
            right += PBOXtextWidth();
            // A line beside another starts a blank and a letter X after it.
            if (n + 1 < texts.size()) right += LFface->pbox.TextWidth("X ") * scale;
        }
        if (right <= columnRight() || scale <= smallestScale) break;
        scale = std::max(smallestScale, scale * 0.95);
    }
    rowFactor = scale / wanted;
}

void endRow() { rowFactor = 1; }

void columnLine(const std::string& text, double size, bool colour, bool bracketed)
{
    clearOfProblemBar(2 * size, currentScale * rowFactor);
    const std::int32_t top = pbY;
    chrALIGN = static_cast<float>(alignment());
    fitLine(text, size * currentScale * rowFactor, colour, pbX);
    lastLineFirst = LFface->pbox.drawRecord().size();
    PBOXprint();
    if (bracketed) pbY = std::max(pbY, top + 2 * PBOXTH);
}

void besideLine(const std::string& text, double size, bool colour, double drop)
{
    NEXTO();
    if (drop != 0) BACKSKIP(drop);
    fitLine(text, size * currentScale * rowFactor, colour, pbX);
    PBOXprint();
}

}  // namespace vovevez::fraction_products
