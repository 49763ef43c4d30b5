// The record of what was drawn on a surface since its last Cls: one entry per text run, line,
// box, circle and point, with positions and sizes in the surface's own scale units (twips unless
// the surface was given a scale). Tests read it instead of pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/units.h"

namespace vovevez::platform {

enum class DrawKind : std::uint8_t { Text, Line, Box, FilledBox, Circle, Point };

// The fields are ordered widest first, so that no padding lies between them: a long curve keeps
// one entry per dot.
struct DrawOp {
    double x = 0, y = 0;    // text: top left of its cell; line and box: first corner; circle: centre
    double x2 = 0, y2 = 0;  // line and box: second corner; text: where the pen stood after it
    // Text runs.
    std::string text;       // the bytes as printed (Windows-1252, or codes of an encoded font)
    std::string fontName;   // the font name as the pen had it ("symbol", "Comic Sans MS", ...)
    double fontSize = 0;
    double width = 0, height = 0;  // measured size of the run in scale units
    double angle = 0;              // degrees counter-clockwise; 0 for ordinary text
    // Circles.
    double radius = 0, aspect = 1;
    double arcStart = 0, arcEnd = 0;  // radians, as given (negative: joined to the centre)
    Color color = 0;
    // Lines, boxes, circles and points.
    int drawWidth = 1;
    int fillStyle = 1;
    Color fillColor = 0;
    DrawKind kind = DrawKind::Text;
    bool bold = false;
    bool italic = false;
    bool strikethru = false;
    bool arc = false;

    bool operator==(const DrawOp&) const = default;
};

using DrawRecord = std::vector<DrawOp>;

}  // namespace vovevez::platform
