#include "render/statement_area.h"

#include <algorithm>
#include <cmath>

namespace vovevez::render {

namespace {

struct Remembered {
    const platform::DrawingSurface* box = nullptr;
    std::size_t bar = 0;
    platform::DrawOp barOp;
    StatementArea area;
    std::size_t scanned = 0;  // the record's entries before this one were looked at for firstBelow
};

Remembered& remembered()
{
    static Remembered kept;
    return kept;
}

// The same place: a drawing done again over itself, as a line coloured over its own row.
bool samePlace(const Area& a, const Area& b)
{
    constexpr double near = 1;
    return std::abs(a.left - b.left) <= near && std::abs(a.top - b.top) <= near && std::abs(a.right - b.right) <= near &&
           std::abs(a.bottom - b.bottom) <= near;
}

Area movedDown(const Area& area, double down) { return {area.left, area.top + down, area.right, area.bottom + down}; }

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

// Whether `line`, moved `down`, stands on something of `shown` other than a drawing of its own
// place.
bool coversShown(const std::vector<Area>& line, double down, const std::vector<Area>& shown)
{
    return std::any_of(line.begin(), line.end(), [&](const Area& area) {
        const Area moved = movedDown(area, down);
        return std::any_of(shown.begin(), shown.end(), [&moved](const Area& other) {
            return standOnOneAnother(moved, other) && !samePlace(moved, other);
        });
    });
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
        return Area{op.x, op.y, op.x + op.width, op.y + op.height};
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
    if (bar >= record.size()) return;
    kept.area.drawnAgain = drawnAgain;
    kept.box = &box;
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

void rememberMove(const platform::DrawingSurface& box, double shift, std::size_t first, bool toReadOn)
{
    Remembered& kept = remembered();
    if (kept.box != &box) return;
    kept.area.shift = shift;
    if (toReadOn && !kept.area.readingOnFrom) kept.area.readingOnFrom = first;
}

bool readsOnBelowTheBar(const StatementArea& statement) { return statement.firstBelow && !statement.drawnAgain; }

std::optional<StatementArea> statementArea(const platform::DrawingSurface& box)
{
    Remembered& kept = remembered();
    if (kept.box != &box) return std::nullopt;
    const platform::DrawRecord& record = box.drawRecord();
    // A surface cleared since has an emptied record: the statement's bar is no longer where it was.
    if (record.size() < kept.area.end || !(record[kept.bar] == kept.barOp)) return std::nullopt;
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

double rowClearOfStatement(const StatementArea& statement, const std::vector<Area>& line, double row,
                           const std::vector<Area>& shown, double rowHeight, double bottom)
{
    const auto crosses = [&statement](const Area& area) { return overlapsStatement(statement, area); };
    if (std::none_of(line.begin(), line.end(), crosses)) return row;
    double lowest = row;
    for (const Area& area : line) lowest = std::max(lowest, area.bottom);
    const double step = std::max(rowHeight, 1.0);
    for (double to = statement.firstRow; lowest + (to - row) <= bottom; to += step) {
        const double down = to - row;
        const bool free = std::none_of(line.begin(), line.end(), [&](const Area& area) {
            const Area moved{area.left, area.top + down, area.right, area.bottom + down};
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

double rowClearOfLinesBelow(const std::vector<Area>& line, double row, const std::vector<Area>& since,
                            double rowHeight, double bottom)
{
    if (!coversShown(line, 0, since)) return row;
    double lowest = row;
    for (const Area& area : line) lowest = std::max(lowest, area.bottom);
    const double step = std::max(rowHeight, 1.0);
    for (double to = row + step; lowest + (to - row) <= bottom; to += step) {
        if (!coversShown(line, to - row, since)) return to;
    }
    return row;
}

}  // namespace vovevez::render
