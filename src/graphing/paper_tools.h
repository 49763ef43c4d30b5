// Helpers shared by the graphing files: the colours the papers use, the sampling loop of the
// plotters, the test that a sample can be drawn at all, and the reading of point texts.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "lesson/lesson_face.h"
#include "platform/units.h"

namespace vovevez::graphing {

inline constexpr platform::Color black = 0;
inline constexpr platform::Color white = 16777215;
inline constexpr platform::Color red = 255;
inline constexpr platform::Color green = 65280;
inline constexpr platform::Color yellow = 65535;
inline constexpr platform::Color blue = 16711680;

// The coordinate graph paper of the lesson window.
platform::PictureBox& paper();

// Runs `sample` for from, from + step, ... while the value does not pass `to` (the bound read
// once). The values are counted from `from`, so a long run of small steps does not drift and
// lose its last sample. A step of the wrong sign runs nothing.
template <typename F>
void forEachStep(double from, double to, double step, F&& sample)
{
    if (step == 0 || !std::isfinite(from) || !std::isfinite(to)) return;
    const double span = (to - from) / step;
    if (span < -1e-9) return;
    const auto count = static_cast<std::int64_t>(std::floor(span + 1e-9));
    for (std::int64_t n = 0; n <= count; ++n) sample(from + static_cast<double>(n) * step);
}

// True when a position in scale units can be drawn: a finite value not absurdly far off the
// paper. Samples that fail it lie far outside every window and would show nowhere.
inline bool drawable(double x, double y)
{
    constexpr double far = 1e6;
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < far && std::fabs(y) < far;
}

// A point text "(x,y)": x is the value of what stands between the first character and the first
// comma, y the value of what follows the comma (reading stops at the first character that is not
// part of a number).
double pointTextX(const std::string& point);
double pointTextY(const std::string& point);
// The same two values rounded to whole numbers, halves to the even neighbour.
std::int32_t pointTextWholeX(const std::string& point);
std::int32_t pointTextWholeY(const std::string& point);

// The grid: lines one pixel wide through every lattice column and row of the window, from edge
// to edge.
void drawGridLines();

// A trigonometric paper `t` scaled to the window minx..maxx by miny..maxy, `xUnit` and `yUnit`
// twips a step, with a black dot of `dotRadius` at every lattice point.
void dotTrigPaper(platform::PictureBox& t, double xUnit, double yUnit, double dotRadius);

// After its axes: the paper takes clicks only when the student plots points, and then the typed
// answer's keys are off.
void enableTrigPaperForPoints(platform::PictureBox& t);

// The student's line through the points of slots 1 and 2: reads them into X(1), Y(1), X(2), Y(2),
// draws it (stuLINE) and builds its equation (getEQaxby: a0, b0, c0 and the text EQaxby) from
// X0, Y0 and x1, y1.
void drawStudentLineAndItsEquation();

// The strokes of an answer line through the lattice points (x1, y1) and (x2, y2): the segment
// between them in black, then the whole line across the paper in `lineColour`, pen width 3. The
// shared values stay as they are (CPTline and stuLINE draw with it and set them).
void drawAnswerLineThrough(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, platform::Color lineColour);

// The student's plotted points: every filled slot of STUxy (1 to TOTALstuPOINTS) as a red mark of
// radius 4*xunit in the current pen width; the fill colour is black afterwards.
void drawPlottedPoints();

// The dots that quickPOINT marks on the graph paper: each is remembered as it is drawn, and a
// curve drawn after them (an ellipse or a hyperbola through its intercepts) draws those that the
// paper still shows again over itself, just as they were, so that the marked points stay in sight.
// The pen is left as it was.
void rememberMarkedPoint();
void drawMarkedPointsAgain();
// Forgets every marked dot (the paper was cleared: it shows none of them).
void forgetMarkedPoints();

// The point text of a lattice point: "(" and FILTER of Str(x) & "," & Str(y) and ")", so
// "(3,-2)" or "(0,5)"; uses the work string v.
std::string latticePointText(double x, double y);

}  // namespace vovevez::graphing
