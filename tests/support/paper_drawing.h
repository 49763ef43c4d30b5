// Reading what stays in sight on a drawn picture from its drawing record: the texts drawn on it
// (a graph paper's numbers), and whether a line drawn at some entry is covered by a drawing made
// after it. Positions are the picture's scale units; a graph paper's y grows upward.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/draw_record.h"

namespace vovevez::testing {

struct TextBox {
    double left, right, bottom, top;
};

// The boxes of the texts drawn (not blank) in record entries [from, to), for a picture whose y
// grows upward: a text hangs down from its position.
inline std::vector<TextBox> textBoxes(const platform::DrawRecord& record, std::size_t from = 0,
                                      std::size_t to = static_cast<std::size_t>(-1))
{
    std::vector<TextBox> boxes;
    for (std::size_t n = from; n < std::min(to, record.size()); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
        boxes.push_back({op.x, op.x + std::fabs(op.width), op.y - std::fabs(op.height), op.y});
    }
    return boxes;
}

inline double distanceTo(const TextBox& box, double x, double y)
{
    const double dx = x - std::clamp(x, box.left, box.right);
    const double dy = y - std::clamp(y, box.bottom, box.top);
    return std::hypot(dx, dy);
}

inline double distanceToSegment(double px, double py, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / length2, 0.0, 1.0);
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// Whether a drawing (line, box or circle) covers the point (x, y) with a reach of `reach` beyond
// its own geometry; texts cover nothing here.
inline bool covers(const platform::DrawOp& op, double x, double y, double reach)
{
    using platform::DrawKind;
    switch (op.kind) {
    case DrawKind::Line: return distanceToSegment(x, y, op.x, op.y, op.x2, op.y2) < reach;
    case DrawKind::Box:
    case DrawKind::FilledBox:
        return x > std::min(op.x, op.x2) - reach && x < std::max(op.x, op.x2) + reach &&
               y > std::min(op.y, op.y2) - reach && y < std::max(op.y, op.y2) + reach;
    case DrawKind::Circle: return std::hypot(x - op.x, y - op.y) < op.radius + reach;
    default: return false;
    }
}

// The first entry after `at` that covers a point of the line drawn at entry `at`, leaving out
// the points within `spared` of its start; the record's size when none does.
inline std::size_t firstCoverOfLine(const platform::DrawRecord& record, std::size_t at, double spared, double reach)
{
    const platform::DrawOp& line = record[at];
    const double length = std::hypot(line.x2 - line.x, line.y2 - line.y);
    for (std::size_t n = at + 1; n < record.size(); ++n) {
        for (double s = spared; s <= length; s += 1) {
            const double x = line.x + (line.x2 - line.x) * s / length, y = line.y + (line.y2 - line.y) * s / length;
            if (covers(record[n], x, y, reach)) return n;
        }
    }
    return record.size();
}

// Shading dots, in graph units on the half-unit lattice, against the side they shade: every dot
// lies on the side, none touches a number of the paper (`numbers`, in scale units: 12 a graph
// unit), and every point of the side well away from the numbers has its dot.
inline void expectTheSideClearOfTheNumbers(const std::set<std::pair<double, double>>& dots,
                                           const std::set<std::pair<double, double>>& side,
                                           const std::vector<TextBox>& numbers)
{
    ASSERT_FALSE(numbers.empty());
    const auto nearest = [&](const std::pair<double, double>& d) {
        double distance = 1e9;
        for (const TextBox& box : numbers) distance = std::min(distance, distanceTo(box, 12 * d.first, 12 * d.second));
        return distance;
    };
    for (const auto& d : dots) {
        EXPECT_TRUE(side.count(d)) << "a dot off the side at " << d.first << "," << d.second;
        EXPECT_GE(nearest(d), 2) << "a dot on a number at " << d.first << "," << d.second;
    }
    for (const auto& d : side) {
        if (nearest(d) >= 4) {
            EXPECT_TRUE(dots.count(d)) << "no dot at " << d.first << "," << d.second;
        }
    }
}

}  // namespace vovevez::testing
