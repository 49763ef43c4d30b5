// The pictures of the lesson window that problems and worked solutions draw on by themselves,
// and their drawings put into the records' words: "point (2,3) red", "line (0,0)-(5,6) blue",
// "paper x -8 to 8, y -8 to 8", each in the values a student reads off the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw_record.h"
#include "platform/surface.h"

namespace vovevez::sweep {

// How a picture's scale positions read as the values a student sees on it.
struct Reading {
    double xFactor = 1;  // a value is the scale position divided by its factor
    double yFactor = 1;
    bool xOnly = false;  // the number line: only the number counts
};

struct Picture {
    const char* name;
    const platform::DrawingSurface* surface;
    Reading reading;
    bool laysPaper = false;  // its paper is laid by a call that tells of it (render::ShownIn::paper)
    bool shown = true;       // the picture is on the screen
};

// The pictures drawn on by themselves (not through a renderer), by the records' names for them:
// pbox, graph, numberline, quickgraph, normal, showpoint, triggraph and, while it is loaded,
// figure. The message box and the answer and grid pictures are drawn by the renderers alone,
// whose texts the records hold instead.
std::vector<Picture> watchedPictures();

// What the drawings from `first` to `last` on a picture show, one description a run of like
// drawings (the dots of a curve, the sides of a figure).
std::vector<std::string> describeDrawings(const Reading& reading, const platform::DrawingSurface& surface,
                                          const platform::DrawOp* first, const platform::DrawOp* last);

// The same descriptions, each with the run of drawings it tells of.
struct Described {
    std::string words;
    const platform::DrawOp* first;
    const platform::DrawOp* last;
};
std::vector<Described> describeDrawingRuns(const Reading& reading, const platform::DrawingSurface& surface,
                                           const platform::DrawOp* first, const platform::DrawOp* last);

// A fingerprint of one drawing: drawings that look alike have equal ones (the fill a circle or
// a box has counts; the fill the pen held when it drew a line or a text does not).
std::uint64_t fingerprint(const platform::DrawOp& op);

// The window a paper shows, in its own values ("paper x -8 to 8, y -8 to 8"; "paper" for the
// number line).
std::string paperWindow(const Picture& picture);

}  // namespace vovevez::sweep
