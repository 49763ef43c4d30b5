// Reading from a drawing record whether something is drawn over something else, as a reader of
// the problem box would see it: two texts whose cells cover one another by more than a third of
// the taller cell's height (and a quarter of the narrower's width), a bar, line or box through the middle half of a text's cell (where the ink of
// its characters is), or two bars or lines on one another (pixel-thick lines count one pixel).
// Drawn again in its own place (a colour over itself) is no such thing; nor are two horizontal
// lines at one height (a radical's overline is drawn in pieces that join). Only drawings of
// different lines (renderer calls) are told against one another: within a line, a radical sign's
// cell reaches over its radicand.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/lesson_form.h"
#include "platform/draw_record.h"
#include "platform/encoding.h"
#include "render/shown_text.h"

namespace vovevez::testing {

namespace ink {

struct Box {
    double left, top, right, bottom;
};

inline bool shows(const platform::DrawOp& op, platform::Color background)
{
    if (op.kind != platform::DrawKind::Text) return true;
    return op.color != background && op.text.find_first_not_of(' ') != std::string::npos;
}

inline Box boxOf(const platform::DrawOp& op)
{
    using platform::DrawKind;
    constexpr double pixel = 15;
    if (op.kind == DrawKind::Text) return {op.x, op.y, op.x + op.width, op.y + op.height};
    if (op.kind == DrawKind::Circle)
        return {op.x - op.radius, op.y - op.radius * op.aspect, op.x + op.radius, op.y + op.radius * op.aspect};
    const double left = std::min(op.x, op.x2), top = std::min(op.y, op.y2);
    return {left, top, std::max({op.x, op.x2, left + pixel}), std::max({op.y, op.y2, top + pixel})};
}

inline double across(const Box& a, const Box& b) { return std::min(a.right, b.right) - std::max(a.left, b.left); }
inline double down(const Box& a, const Box& b) { return std::min(a.bottom, b.bottom) - std::max(a.top, b.top); }

// Within a pixel.
inline bool samePlace(const Box& a, const Box& b)
{
    return std::abs(a.left - b.left) <= 15 && std::abs(a.top - b.top) <= 15 && std::abs(a.right - b.right) <= 15 &&
           std::abs(a.bottom - b.bottom) <= 15;
}

inline bool over(const platform::DrawOp& a, const platform::DrawOp& b)
{
    using platform::DrawKind;
    const Box boxA = boxOf(a), boxB = boxOf(b);
    if (samePlace(boxA, boxB) || across(boxA, boxB) <= 0) return false;
    const bool textA = a.kind == DrawKind::Text, textB = b.kind == DrawKind::Text;
    if (textA && textB) {
        // Characters side by side reach a little into each other's cells.
        const double narrower = std::min(boxA.right - boxA.left, boxB.right - boxB.left);
        const double taller = std::max(boxA.bottom - boxA.top, boxB.bottom - boxB.top);
        return across(boxA, boxB) > narrower / 4 && down(boxA, boxB) > taller / 3;
    }
    if (textA || textB) {
        Box text = textA ? boxA : boxB;
        const double quarter = (text.bottom - text.top) / 4;
        text.top += quarter;
        text.bottom -= quarter;
        return down(text, textA ? boxB : boxA) > 0;
    }
    const auto flat = [](const platform::DrawOp& op) {
        return (op.kind == DrawKind::Line || op.kind == DrawKind::FilledBox) && op.y == op.y2;
    };
    const bool flatA = flat(a), flatB = flat(b);
    if (flatA && flatB && a.y == b.y) return false;
    return down(boxA, boxB) > 0;
}

}  // namespace ink

// While it lives, notes where in the problem box's drawing record each line given to its renderer
// begins; the watcher it replaces is told of every text as well.
class ProblemBoxLines : public render::ShownTextWatcher {
public:
    ProblemBoxLines() : previous_(render::setShownTextWatcher(this)) {}
    ~ProblemBoxLines() override { render::setShownTextWatcher(previous_); }
    ProblemBoxLines(const ProblemBoxLines&) = delete;
    ProblemBoxLines& operator=(const ProblemBoxLines&) = delete;

    void started(const render::ShownText& shown) override
    {
        if (shown.in == render::ShownIn::pbox) starts.push_back(LF->pbox.drawRecord().size());
        if (previous_) previous_->started(shown);
    }
    void ended() override
    {
        if (previous_) previous_->ended();
    }

    // The line of a record entry: the number of lines begun at or before it.
    std::size_t lineOf(std::size_t entry) const
    {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), entry) - starts.begin());
    }

    std::vector<std::size_t> starts;

private:
    render::ShownTextWatcher* previous_;
};

// The first drawing of the problem box's record entries from `from` on that stands over a drawing
// of another line, with the one under it; empty when none does. Texts in the box's background
// colour (hidden) and blank texts show nothing.
inline std::string inkOverInk(const ProblemBoxLines& lines, std::size_t from)
{
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    const platform::Color background = LF->pbox.BackColor;
    const auto describe = [](const platform::DrawOp& op) {
        std::ostringstream out;
        if (op.kind == platform::DrawKind::Text) out << "\"" << platform::fromCp1252(op.text).toStdString() << "\"";
        else out << "a line or box";
        out << " at (" << op.x << ", " << op.y << ")";
        if (op.kind != platform::DrawKind::Text) out << " to (" << op.x2 << ", " << op.y2 << ")";
        return out.str();
    };
    for (std::size_t later = from; later < record.size(); ++later) {
        if (!ink::shows(record[later], background)) continue;
        for (std::size_t earlier = from; earlier < later; ++earlier) {
            if (lines.lineOf(earlier) == lines.lineOf(later) || !ink::shows(record[earlier], background)) continue;
            if (ink::over(record[later], record[earlier]))
                return describe(record[later]) + " is drawn over " + describe(record[earlier]);
        }
    }
    return "";
}

}  // namespace vovevez::testing
