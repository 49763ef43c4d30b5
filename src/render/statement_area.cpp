#include "render/statement_area.h"

#include <algorithm>

namespace vovevez::render {

namespace {

struct Remembered {
    const platform::DrawingSurface* box = nullptr;
    std::size_t bar = 0;
    platform::DrawOp barOp;
    StatementArea area;
};

Remembered& remembered()
{
    static Remembered kept;
    return kept;
}

bool overlap(const Area& a, const Area& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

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

void rememberStatement(const platform::DrawingSurface& box, std::size_t first, std::size_t bar, double firstRow)
{
    const platform::DrawRecord& record = box.drawRecord();
    Remembered& kept = remembered();
    kept = {};
    if (bar >= record.size()) return;
    kept.box = &box;
    kept.bar = bar;
    kept.barOp = record[bar];
    kept.area.barTop = std::min(record[bar].y, record[bar].y2);
    kept.area.barBottom = std::max(record[bar].y, record[bar].y2);
    kept.area.firstRow = firstRow;
    kept.area.end = record.size();
    for (std::size_t n = first; n < record.size(); ++n) {
        if (n == bar) continue;
        if (const auto area = areaOf(record[n])) kept.area.drawn.push_back(*area);
    }
}

std::optional<StatementArea> statementArea(const platform::DrawingSurface& box)
{
    const Remembered& kept = remembered();
    if (kept.box != &box) return std::nullopt;
    const platform::DrawRecord& record = box.drawRecord();
    // A surface cleared since has an emptied record: the statement's bar is no longer where it was.
    if (record.size() < kept.area.end || !(record[kept.bar] == kept.barOp)) return std::nullopt;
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

}  // namespace vovevez::render
