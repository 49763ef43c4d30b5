#include "render/statement_area.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vovevez::render {

namespace {

struct Remembered {
    const platform::DrawingSurface* box = nullptr;
    std::weak_ptr<const void> boxLifetime;  // expired once the surface is destroyed
    std::size_t bar = 0;
    platform::DrawOp barOp;
    StatementArea area;
    std::size_t scanned = 0;  // the record's entries before this one were looked at for firstBelow
    // The bar held back under a statement drawn again, the surface to draw it on, and the last
    // entry of the statement's drawing, by which a Cls is noticed while the bar is not drawn yet.
    std::optional<Area> heldBar;
    int heldWidth = 1;
    platform::DrawingSurface* holder = nullptr;
    platform::DrawOp lastOp;
};

// A statement remembered on a surface destroyed since (its window unloaded) is forgotten: the
// surface is not drawn on, nor taken for a new one made at the same address.
Remembered& forgettingAGoneSurface(Remembered& kept)
{
    if (kept.box && kept.boxLifetime.expired()) kept = {};
    return kept;
}

Remembered& remembered()
{
    static Remembered kept;
    return forgettingAGoneSurface(kept);
}

// The statement shown before the one drawn again with its bar held back.
Remembered& rememberedBefore()
{
    static Remembered kept;
    return forgettingAGoneSurface(kept);
}

// The bar under a statement, in black, `drawWidth` wide, leaving the pen where it was.
void drawBar(platform::DrawingSurface& box, const Area& bar, int drawWidth)
{
    const double x = box.CurrentX, y = box.CurrentY;
    const int width = box.DrawWidth;
    box.DrawWidth = drawWidth;
    box.Line(bar.left, bar.top, bar.right, bar.bottom, 0, platform::LineStyle::FilledBox);
    box.DrawWidth = width;
    box.CurrentX = x;
    box.CurrentY = y;
}

// Whether `record` still holds the statement's drawing as it was drawn (not cleared since).
bool stillShown(const Remembered& kept, const platform::DrawRecord& record)
{
    if (kept.box == nullptr || record.size() < kept.area.end) return false;
    if (kept.heldBar) return kept.area.end > 0 && record[kept.area.end - 1] == kept.lastOp;
    return kept.bar < record.size() && record[kept.bar] == kept.barOp;
}

// The same place: a drawing done again over itself, as a line coloured over its own row. Within a
// pixel (15 twips): the characters of a text drawn again from a start rounded otherwise land a
// fraction of a twip further at each character.
bool samePlace(const Area& a, const Area& b)
{
    constexpr double near = 15;
    return std::abs(a.left - b.left) <= near && std::abs(a.top - b.top) <= near && std::abs(a.right - b.right) <= near &&
           std::abs(a.bottom - b.bottom) <= near;
}

Area movedDown(const Area& area, double down)
{
    return {area.left, area.top + down, area.right, area.bottom + down, area.text};
}

// Whether two drawings stand on one another: they overlap by more than a third of the height of
// the taller one. Rows printed one under the other touch, and a subscript or a radical reaches a
// little into the next row; that is no collision.
bool standOnOneAnother(const Area& a, const Area& b)
{
    const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    const double taller = std::max(a.bottom - a.top, b.bottom - b.top);
    return across > 0 && down > 0 && down > taller / 3;
}

// Whether `line`, moved `down`, is drawn over something of `shown`; `clear` asks more of a row that
// a line moves to: its texts' cells touch no text cell of `shown` at all.
bool coversShown(const std::vector<Area>& line, double down, const std::vector<Area>& shown, bool clear = false)
{
    return std::any_of(line.begin(), line.end(), [&](const Area& area) {
        const Area moved = movedDown(area, down);
        return std::any_of(shown.begin(), shown.end(), [&](const Area& other) {
            if (clear && moved.text && other.text && overlap(moved, other)) return true;
            return inkOnInk(moved, other);
        });
    });
}

// Whether two texts stand over one another: their cells share more than a third of the narrower
// one's width and more than a third of the taller one's height. Characters side by side on a row
// reach a little into each other's cells; that is no such thing.
bool textOverText(const Area& a, const Area& b)
{
    const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double narrower = std::min(a.right - a.left, b.right - b.left);
    return across > narrower / 3 && standOnOneAnother(a, b);
}

// Whether `line` is drawn again over what the box shows: each of its texts that stands on a text
// shown stands just where that text stands (the same text coloured, or given an overline).
bool drawnAgainInPlace(const std::vector<Area>& line, const std::vector<Area>& shown)
{
    bool again = false;
    for (const Area& area : line) {
        if (!area.text) continue;
        for (const Area& other : shown) {
            if (!other.text || !textOverText(area, other)) continue;
            if (!samePlace(area, other)) return false;
            again = true;
        }
    }
    return again;
}

// The part of a text's cell where its characters have ink: below the cell's top eighth (above
// the letters) and above its bottom quarter (where only the descenders reach).
Area innerPart(const Area& text)
{
    const double height = text.bottom - text.top;
    return {text.left, text.top + height / 8, text.right, text.bottom - height / 4, true};
}

// A line as the surface draws it: at least one pixel (15 twips) thick and long.
Area asDrawn(const Area& mark)
{
    constexpr double pixel = 15;
    return {mark.left, mark.top, std::max(mark.right, mark.left + pixel), std::max(mark.bottom, mark.top + pixel)};
}

}  // namespace

bool overlap(const Area& a, const Area& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::optional<Area> areaOf(const platform::DrawOp& op)
{
    using platform::DrawKind;
    switch (op.kind) {
    case DrawKind::Text:
        if (op.text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
        return Area{op.x, op.y, op.x + op.width, op.y + op.height, true};
    case DrawKind::Circle:
        return Area{op.x - op.radius, op.y - op.radius * op.aspect, op.x + op.radius, op.y + op.radius * op.aspect};
    case DrawKind::Point:
        return Area{op.x, op.y, op.x, op.y};
    default:
        return Area{std::min(op.x, op.x2), std::min(op.y, op.y2), std::max(op.x, op.x2), std::max(op.y, op.y2)};
    }
}

void rememberStatement(const platform::DrawingSurface& box, std::size_t first, std::size_t bar, double firstRow,
                       bool drawnAgain)
{
    const platform::DrawRecord& record = box.drawRecord();
    Remembered& kept = remembered();
    kept = {};
    rememberedBefore() = {};
    if (bar >= record.size()) return;
    kept.area.drawnAgain = drawnAgain;
    kept.box = &box;
    kept.boxLifetime = box.lifetime();
    kept.bar = bar;
    kept.barOp = record[bar];
    kept.area.barTop = std::min(record[bar].y, record[bar].y2);
    kept.area.barBottom = std::max(record[bar].y, record[bar].y2);
    kept.area.firstRow = firstRow;
    kept.area.first = first;
    kept.area.end = record.size();
    kept.scanned = record.size();
    for (std::size_t n = first; n < record.size(); ++n) {
        if (n == bar) continue;
        if (const auto area = areaOf(record[n])) kept.area.drawn.push_back(*area);
    }
}

void rememberStatementHoldingItsBar(platform::DrawingSurface& box, std::size_t first, const Area& bar, int drawWidth,
                                    double firstRow)
{
    const platform::DrawRecord& record = box.drawRecord();
    if (first >= record.size()) {
        // A statement that drew nothing is followed by nothing on its row: its bar goes under it.
        drawBar(box, bar, drawWidth);
        rememberStatement(box, first, record.size() - 1, firstRow, true);
        return;
    }
    Remembered& kept = remembered();
    rememberedBefore() = kept.box == &box ? kept : Remembered{};
    kept = {};
    kept.box = &box;
    kept.boxLifetime = box.lifetime();
    kept.holder = &box;
    kept.heldBar = bar;
    kept.heldWidth = drawWidth;
    kept.lastOp = record.back();
    kept.area.drawnAgain = true;
    kept.area.barTop = bar.top;
    kept.area.barBottom = bar.bottom;
    kept.area.firstRow = firstRow;
    kept.area.first = first;
    kept.area.end = record.size();
    kept.scanned = record.size();
    for (std::size_t n = first; n < record.size(); ++n) {
        if (const auto area = areaOf(record[n])) kept.area.drawn.push_back(*area);
    }
}

std::optional<Area> heldStatementBar(const platform::DrawingSurface& box)
{
    const Remembered& kept = remembered();
    if (kept.box != &box || !kept.heldBar || !stillShown(kept, box.drawRecord())) return std::nullopt;
    return kept.heldBar;
}

void drawHeldStatementBar()
{
    Remembered& kept = remembered();
    if (!kept.heldBar) return;
    platform::DrawingSurface& box = *kept.holder;
    const Area bar = *kept.heldBar;
    const bool shown = stillShown(kept, box.drawRecord());
    kept.heldBar.reset();
    rememberedBefore() = {};
    if (!shown) {
        kept = {};
        return;
    }
    drawBar(box, bar, kept.heldWidth);
    const platform::DrawRecord& record = box.drawRecord();
    kept.bar = record.size() - 1;
    kept.barOp = record.back();
    // Drawn straight after the statement, the bar belongs to its drawing, as when drawn at once.
    if (kept.bar == kept.area.end) kept.area.end = kept.scanned = record.size();
}

void leaveOutHeldStatementBar(const platform::DrawingSurface& box)
{
    Remembered& kept = remembered();
    if (kept.box != &box || !kept.heldBar) return;
    Remembered before = rememberedBefore();
    rememberedBefore() = {};
    if (!stillShown(before, box.drawRecord()) || before.box != &box) {
        drawHeldStatementBar();
        return;
    }
    if (kept.area.shift) {
        before.area.shift = kept.area.shift;
        before.area.movedTo = kept.area.movedTo;
    }
    kept = before;
}

bool standsOnTheRowOfTheHeldBar(const Area& bar, const std::vector<Area>& line, const std::vector<Area>& shown)
{
    const bool through = std::any_of(line.begin(), line.end(), [&bar](const Area& area) {
        return area.text ? inkOnInk(area, bar) : overlap(asDrawn(area), bar);
    });
    return through && !coversShown(line, 0, shown);
}

void rememberMove(const platform::DrawingSurface& box, double shift, double to)
{
    Remembered& kept = remembered();
    if (kept.box != &box) return;
    kept.area.shift = shift;
    kept.area.movedTo = to;
}

void rememberWorkBelow(const platform::DrawingSurface& box)
{
    Remembered& kept = remembered();
    if (kept.box == &box) kept.area.workBelow = true;
}

bool readsOnBelowTheBar(const StatementArea& statement)
{
    return (statement.firstBelow || statement.workBelow) && !statement.drawnAgain;
}

std::optional<StatementArea> statementArea(const platform::DrawingSurface& box)
{
    Remembered& kept = remembered();
    if (kept.box != &box) return std::nullopt;
    const platform::DrawRecord& record = box.drawRecord();
    // A surface cleared since has an emptied record: the statement's drawing is no longer there.
    if (!stillShown(kept, record)) return std::nullopt;
    for (; !kept.area.firstBelow && kept.scanned < record.size(); ++kept.scanned) {
        const platform::DrawOp& op = record[kept.scanned];
        if (op.kind != platform::DrawKind::Text) continue;
        const auto area = areaOf(op);
        if (area && area->top >= kept.area.barBottom) kept.area.firstBelow = kept.scanned;
    }
    return kept.area;
}

bool overlapsStatement(const StatementArea& statement, const Area& area)
{
    // Touching the bar's edge is not drawing through it.
    if (area.top < statement.barBottom && area.bottom > statement.barTop) return true;
    return std::any_of(statement.drawn.begin(), statement.drawn.end(),
                       [&area](const Area& drawn) { return overlap(drawn, area); });
}

std::vector<Area> areasOf(const platform::DrawRecord& record, std::size_t first)
{
    std::vector<Area> areas;
    for (std::size_t n = first; n < record.size(); ++n) {
        if (const auto area = areaOf(record[n])) areas.push_back(*area);
    }
    return areas;
}

std::vector<Area> inkOf(const platform::DrawRecord& record, std::size_t first, platform::Color background)
{
    std::vector<Area> areas;
    for (std::size_t n = first; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind == platform::DrawKind::Text && op.color == background) continue;
        // A figure drawn in the box (circles, points, slanted lines) is left to the layout that drew
        // it: its outline covers little of the rectangle around it.
        if (op.kind == platform::DrawKind::Circle || op.kind == platform::DrawKind::Point) continue;
        if (op.kind == platform::DrawKind::Line && op.x != op.x2 && op.y != op.y2) continue;
        auto area = areaOf(op);
        if (!area) continue;
        // A run of underscores is a rule along the bottom of its cell, drawn under the text there.
        if (area->text && op.text.find_first_not_of("_ ") == std::string::npos) {
            area->top = area->bottom - (area->bottom - area->top) / 4;
            area->text = false;
        }
        areas.push_back(*area);
    }
    return areas;
}

bool inkOnInk(const Area& a, const Area& b)
{
    if (samePlace(a, b)) return false;
    if (a.text && b.text) return textOverText(a, b);
    if (a.text != b.text) {
        // A bar that only reaches into the side of a text's cell (where a character has no ink) is
        // no such thing.
        const Area text = innerPart(a.text ? a : b), mark = asDrawn(a.text ? b : a);
        const double across = std::min(text.right, mark.right) - std::max(text.left, mark.left);
        return overlap(text, mark) && across > std::min(text.right - text.left, mark.right - mark.left) / 4;
    }
    // Bars and rules that meet (an overline drawn in pieces, tall brackets on rows one under the
    // other) read as one.
    return false;
}

double rowClearOfStatement(const StatementArea& statement, const std::vector<Area>& line, double row,
                           const std::vector<Area>& shown, double rowHeight, double bottom)
{
    const auto crosses = [&statement](const Area& area) { return overlapsStatement(statement, area); };
    const auto crossesAt = [&](double to) {
        return std::any_of(line.begin(), line.end(), [&](const Area& area) { return crosses(movedDown(area, to - row)); });
    };
    double lowest = row;
    for (const Area& area : line) lowest = std::max(lowest, area.bottom);
    if (!crossesAt(row)) {
        if (!coversShown(line, 0, shown) || drawnAgainInPlace(line, shown)) return row;
        // Beside the statement on a line of the solution: the next free row down.
        const double half = std::max(rowHeight / 2, 1.0);
        for (double to = row + half; lowest + (to - row) <= bottom; to += half) {
            if (!crossesAt(to) && !coversShown(line, to - row, shown, true)) return to;
        }
    }
    const double step = std::max(rowHeight, 1.0);
    for (double to = statement.firstRow; lowest + (to - row) <= bottom; to += step) {
        const double down = to - row;
        const bool free = std::none_of(line.begin(), line.end(), [&](const Area& area) {
            const Area moved = movedDown(area, down);
            return crosses(moved) || std::any_of(shown.begin(), shown.end(),
                                                 [&moved](const Area& other) { return overlap(moved, other); });
        });
        if (free) return to;
    }
    return statement.firstRow;
}

double rowBelowTheBar(const StatementArea& statement, const std::vector<Area>& line, double row,
                      const std::vector<Area>& shown, double rowHeight, double bottom)
{
    double highest = row, lowest = row;
    for (const Area& area : line) {
        highest = std::min(highest, area.top);
        lowest = std::max(lowest, area.bottom);
    }
    const auto fits = [&](double to) {
        const double down = to - row;
        return highest + down >= statement.barBottom && lowest + down <= bottom;
    };
    const auto freeAt = [&](double to) {
        const double down = to - row;
        return fits(to) &&
               std::none_of(line.begin(), line.end(),
                            [&](const Area& area) { return overlapsStatement(statement, movedDown(area, down)); }) &&
               !coversShown(line, down, shown);
    };
    // A line that already stands below the bar, clear of what the box shows, stays.
    if (freeAt(row)) return row;
    const double step = std::max(rowHeight, 1.0);
    // The highest row on which the line stands wholly below the bar.
    const double belowTheBar = std::max(statement.firstRow, row + statement.barBottom - highest);
    const double shifted = std::max(row + statement.shift.value_or(0), belowTheBar);
    for (double to = shifted; lowest + (to - row) <= bottom; to += step) {
        if (freeAt(to)) return to;
    }
    for (double to = belowTheBar; to < shifted && lowest + (to - row) <= bottom; to += step) {
        if (freeAt(to)) return to;
    }
    const double lowestInTheBox = bottom - (lowest - row);
    if (fits(lowestInTheBox)) return lowestInTheBox;
    return belowTheBar;
}

double rowClearOfTheWorking(const StatementArea& statement, const std::vector<Area>& line, double row,
                            const std::vector<Area>& shown, double rowHeight, double bottom)
{
    if (drawnAgainInPlace(line, shown)) return row;
    const double start = statement.movedTo && row < *statement.movedTo ? row + statement.shift.value_or(0) : row;
    if (!coversShown(line, start - row, shown)) return start;
    double lowest = row;
    for (const Area& area : line) lowest = std::max(lowest, area.bottom);
    const double half = std::max(rowHeight / 2, 1.0);
    for (double to = start + half; lowest + (to - row) <= bottom; to += half) {
        if (!coversShown(line, to - row, shown, true)) return to;
    }
    return start;
}

}  // namespace vovevez::render
