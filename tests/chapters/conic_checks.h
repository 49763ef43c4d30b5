// What the tests of the conic sections share: whether an equation text holds at a point, read
// with the independent evaluator, and the dots a worked solution left on the graph paper.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lesson/lesson_form.h"
#include "platform/draw_record.h"
#include "support/math_text_eval.h"

namespace vovevez::testing {

// True when both sides of the equation `text` (display or comparison notation) have equal exact
// values at the point (x, y).
inline bool holdsAt(const std::string& text, Exact x, Exact y)
{
    const auto sides = exactSides(text, {{'x', x}, {'y', y}});
    return sides && sides->first == sides->second;
}

// The filled dots of radius `radius` in the colour `color` on the graph paper, in scale units, in
// the order drawn.
inline std::vector<std::pair<double, double>> dotsOnPaper(double radius, std::int32_t color)
{
    std::vector<std::pair<double, double>> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == platform::DrawKind::Circle && op.radius == radius && op.color == color) out.emplace_back(op.x, op.y);
    return out;
}

}  // namespace vovevez::testing
