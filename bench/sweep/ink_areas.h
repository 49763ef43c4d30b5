// Where a drawing of the problem box leaves ink, in the box's twips: a text its glyphs' own box
// (not its text cell, whose blank room above the capitals and below the baseline neighbouring
// rows always share), a line its stroke, a box its four sides, a filled box all of it, a circle
// its ring. The sweep tells from these what stands over what, and the records say where each
// item was drawn.
#pragma once

#include <QJsonArray>

#include <optional>
#include <vector>

#include "platform/draw_record.h"
#include "platform/surface.h"
#include "render/statement_area.h"

namespace vovevez::sweep {

// One stroke of ink: a straight piece from (x1, y1) to (x2, y2), `half` wide on either side.
struct Stroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double half = 0;
};

// The ink of one drawing. A text's glyphs or a filled box cover `bounds` whole; lines, the sides
// of a box and rings cover only their strokes, which `bounds` encloses.
struct Ink {
    enum class Kind : std::uint8_t { Glyphs, Bar, Strokes } kind = Kind::Glyphs;
    render::Area bounds;
    std::vector<Stroke> strokes;
    // A rule printed as a row of underscores: it stands under the text of its row, touching the
    // foot of its characters as an underline does.
    bool underline = false;
};

// The ink of a drawing of a surface in twips; nothing for a text of blanks or a circle of no
// radius (it only moves the pen). A text of underscores is a rule, not glyphs.
std::optional<Ink> inkOf(const platform::DrawOp& op);

// Whether a piece of ink covers any of `area`.
bool inkMeets(const Ink& ink, const render::Area& area);

// How far two pieces of ink reach into one another: the least distance that one of them would
// have to move, in some direction, to stand clear of the other; 0 when they do not meet. Glyphs
// and bars count as their whole box, lines and rings as their strokes.
double depthOf(const Ink& a, const Ink& b);

// The pixels of `box` that `area` (in the box's scale) touches: [left, top, right, bottom], the
// right and bottom edges outside, as the records write them.
QJsonArray pixelsOf(const platform::DrawingSurface& box, const render::Area& area);

// The smallest area holding both (an empty `into` takes `area`).
void widen(std::optional<render::Area>& into, const render::Area& area);

}  // namespace vovevez::sweep
