/*
 * Answers a problem by turning the record's own key CPT into pointer clicks on the lesson window.
 * answerOnTheGraph runs giveTheAnswer, which branches on the entry mode STUans; the helpers parse
 * points, whole numbers and line equations out of CPT, and the clicks go through clickOver, press
 * and checkMyGraph. Completed clicks are added to one shared list, which becomes the verdict's
 * detail. A helper that cannot go on throws Unanswerable, which answerOnTheGraph turns into a not
 * answerable verdict. The paper's limits come from the shared minx, maxx, miny and maxy, so they
 * must already belong to the current problem.
 */
#include "sweep/graph_answering.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"
#include "sweep/real_pointer.h"

namespace vovevez::sweep {

namespace {

// Thrown inside this file when the record's answer cannot be given by clicks.
struct Unanswerable {
    // Ends up in the verdict's detail, followed by the CPT it was about.
    std::string reason;
};

// Counted in the paper's own units, not in the scale units of the mouse handlers; the click
// helpers multiply up.
struct Point {
    double x = 0, y = 0;
};

std::string pointName(const Point& point)
{
    return "(" + platform::CStr(point.x) + "," + platform::CStr(point.y) + ")";
}

// Every "(x,y)" of a text, in order, without repeats.
std::vector<std::string> distinctPointTexts(const std::string& text)
{
    std::vector<std::string> points;
    std::size_t from = 0;
    while ((from = text.find('(', from)) != std::string::npos) {
        const std::size_t close = text.find(')', from);
        // An opening bracket that is never closed ends the search; the points found before it are
        // kept.
        if (close == std::string::npos) break;
        const std::string point = text.substr(from, close - from + 1);
        // Brackets without a comma, as in "f(x)", are no point. The second search starts behind
        // the opening bracket, so a text with another bracket inside is dropped whole.
        if (point.find(',') != std::string::npos && point.find('(', 1) == std::string::npos) {
            bool seen = false;
            // Repeats are matched as text: "(1,2),(1,2),(3,4)" gives two points, but "(1,2)" and
            // "(1, 2)" would count as different.
            for (const std::string& p : points) seen = seen || p == point;
            if (!seen) points.push_back(point);
        }
        from = close + 1;
    }
    return points;
}

// Needs the "(x,y)" form that distinctPointTexts returns: the first character is skipped as the
// bracket, and Val stops reading y at the closing one.
Point pointOf(const std::string& text)
{
    const std::size_t comma = text.find(',');
    return {platform::Val(text.substr(1, comma - 1)), platform::Val(text.substr(comma + 1))};
}

// A point of the paper as the student sees it: inside the window but off its outermost rows and
// columns, which hold the tick labels (left and bottom) or are cut by the paper's edges (top and
// right), so that nothing there shows that a click counts.
bool onThePaper(const Point& point)
{
    // On a window from -8 to 8 this accepts -7 to 7, both included.
    return point.x >= minx + 1 && point.x <= maxx - 1 && point.y >= miny + 1 && point.y <= maxy - 1;
}

// The pointer moves over a control to a position in the units of its mouse handlers and clicks
// there, as a student's mouse does; what covers the place, or a control that takes no input,
// makes the answer one no student can give.
void clickOver(platform::Control& control, double x, double y)
{
    // An empty text means the pointer arrived; otherwise it is the reason it did not. The click
    // has no position of its own, so the move must come first.
    const std::string missed = pointerMoveTo(control, x, y);
    if (!missed.empty()) throw Unanswerable{missed};
    pointerClick();
}

// A click at a point of the paper (scale position 12x, 12y).
void clickAt(const Point& point, std::vector<std::string>& clicked)
{
    // Tested before the pointer moves, so a refused point causes no click and is not listed.
    if (!onThePaper(point)) throw Unanswerable{"the point " + pointName(point) + " lies off the paper"};
    clickOver(LF->graph, 12 * point.x, 12 * point.y);
    clicked.push_back(pointName(point));
}

// The line a*x + b*y = c of a line text in comparison form ("2x-y=0", "x=2", "x+y=2").
struct Line {
    // Whole numbers, so that testing a lattice point against the line is an exact comparison.
    std::int64_t a = 0, b = 0, c = 0;
};

// Gives nothing for an empty, non-numeric or fractional text: "-3" gives -3, "2.5" is refused.
std::optional<std::int64_t> wholeNumber(const std::string& text)
{
    if (text.empty() || !platform::IsNumeric(text)) return std::nullopt;
    const double value = platform::Val(text);
    if (value != std::floor(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// Reads "2x-y=0" as a=2, b=-1, c=0. The right side must be a plain whole number, so "y=2x+1" is
// refused, and so is a constant on the left.
std::optional<Line> lineOf(const std::string& text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return std::nullopt;
    Line line;
    const auto right = wholeNumber(text.substr(equals + 1));
    if (!right) return std::nullopt;
    line.c = *right;
    const std::string left = text.substr(0, equals);
    std::size_t n = 0;
    while (n < left.size()) {
        std::string coefficient;
        // One term a turn: an optional sign, then digits, then the letter. The sign and digits are
        // collected together so that Val reads "-12" in one go.
        if (left[n] == '+' || left[n] == '-') coefficient += left[n++];
        while (n < left.size() && std::isdigit(static_cast<unsigned char>(left[n]))) coefficient += left[n++];
        if (n >= left.size() || (left[n] != 'x' && left[n] != 'y')) return std::nullopt;
        std::int64_t value = 1;
        // A missing coefficient or a bare sign stands for 1 or -1. Terms in the same letter add
        // up: "x+x=4" gives a=2.
        if (coefficient == "-") value = -1;
        else if (!coefficient.empty() && coefficient != "+") value = static_cast<std::int64_t>(platform::Val(coefficient));
        (left[n] == 'x' ? line.a : line.b) += value;
        ++n;
    }
    // Terms that cancel, or an empty left side, leave no line.
    if (line.a == 0 && line.b == 0) return std::nullopt;
    return line;
}

// The lattice points of the paper that satisfy `keep`, row by row from the top left.
template <typename F>
std::vector<Point> latticePoints(F&& keep)
{
    std::vector<Point> points;
    // Rounding inwards keeps to whole coordinates when the window's limits are fractional. Callers
    // rely on the order: the first point is the leftmost of the top row, the last the rightmost of
    // the lowest.
    for (double y = std::floor(maxy); y >= std::ceil(miny); --y)
        for (double x = std::ceil(minx); x <= std::floor(maxx); ++x)
            if (onThePaper({x, y}) && keep(x, y)) points.push_back({x, y});
    return points;
}

// Two lattice points of the line on the paper, as far apart as the scan finds them.
std::vector<Point> twoPointsOf(const std::string& text)
{
    const auto line = lineOf(text);
    if (!line) throw Unanswerable{"\"" + text + "\" is not a line text a*x+b*y=c"};
    const auto points = latticePoints([&](double x, double y) { return line->a * x + line->b * y == line->c; });
    // With a single point, front and back would be the same place clicked twice.
    if (points.size() < 2) throw Unanswerable{"fewer than two lattice points of " + text + " lie on the paper"};
    // For "x+y=2" on a window from -8 to 8 these are (-5,7) and (7,-5).
    return {points.front(), points.back()};
}

// Each click is listed by itself, so three presses show the key's name three times. With `times` 0
// nothing is pressed.
void press(platform::CommandButton& key, int times, std::vector<std::string>& clicked)
{
    for (int n = 0; n < times; ++n) {
        const std::string missed = pointerClickOn(key);
        if (!missed.empty()) throw Unanswerable{"the key " + key.name() + " takes no click: " + missed};
        clicked.push_back(key.name());
    }
}

void answerByShifting(std::vector<std::string>& clicked)
{
    auto& lf = *LF;
    if (CPTgraph == "angle") {
        const auto angle = wholeNumber(CPT);
        if (!angle || *angle < 0 || *angle % 15 != 0) throw Unanswerable{"the angle " + CPT + " is not a multiple of 15"};
        // Zero steps would press no key at all, so the angle is given as one step up and one back
        // down.
        if (*angle == 0) {
            press(lf.ShiftUp, 1, clicked);
            press(lf.ShiftDown, 1, clicked);
        } else {
            // One press is 15 degrees: 45 takes three.
            press(lf.ShiftUp, static_cast<int>(*angle / 15), clicked);
        }
        return;
    }
    std::vector<std::int64_t> values;
    std::stringstream parts(CPT);
    for (std::string part; std::getline(parts, part, ',');) {
        const auto value = wholeNumber(part);
        if (!value) throw Unanswerable{"the shift answer " + CPT + " is not h,k,a"};
        values.push_back(*value);
    }
    // The third value is the reflection and can only be 1 or -1.
    if (values.size() != 3 || (values[2] != 1 && values[2] != -1))
        throw Unanswerable{"the shift answer " + CPT + " is not h,k,a"};
    const std::int64_t h = values[0], k = values[1];
    // Compared with the present state, because the key is pressed only when the reflection has to
    // change. With STUREFLECT 1, "2,-3,-1" gives ShiftLeft twice, ShiftDown three times and
    // ReflectXaxis once.
    const bool reflect = values[2] != STUREFLECT;
    press(h >= 0 ? lf.ShiftLeft : lf.ShiftRight, static_cast<int>(std::llabs(h)), clicked);
    press(k >= 0 ? lf.ShiftUp : lf.ShiftDown, static_cast<int>(std::llabs(k)), clicked);
    if (reflect) press(lf.ReflectXaxis, 1, clicked);
    // The graph already stands as asked; as with angle 0, a step up and back gives the answer some
    // clicks.
    if (h == 0 && k == 0 && !reflect) {
        press(lf.ShiftUp, 1, clicked);
        press(lf.ShiftDown, 1, clicked);
    }
}

// A number-line code: each end's bracket key, then a left click at its number.
void answerOnTheNumberLine(std::vector<std::string>& clicked)
{
    auto& lf = *LF;
    if (CPT.size() != 29) throw Unanswerable{"the number-line code is not 29 characters long"};
    // Counted from 1, so that place 15 is the number 0 and the 29 places run from -14 to 14.
    for (std::size_t k = 1; k <= CPT.size(); ++k) {
        const char code = CPT[k - 1];
        if (code == 'x') continue;
        platform::CommandButton* key = code == '1'   ? &lf.LeftParen
                                       : code == '2' ? &lf.RightParen
                                       : code == '3' ? &lf.LeftBrak
                                       : code == '4' ? &lf.RightBrak
                                                     : nullptr;
        if (!key) throw Unanswerable{std::string("the number-line code holds \"") + code + "\""};
        press(*key, 1, clicked);
        // Eight scale units to a number: place 18 gives x = 24, the number 3.
        const double x = 8.0 * (static_cast<double>(k) - 15);
        clickOver(lf.numberline, x, 0);
        clicked.push_back(platform::CStr(x / 8));
    }
}

void checkMyGraph(std::vector<std::string>& clicked)
{
    // Unlike press, a key that takes no click is not an error here: it is just left out of the
    // list, and the count of judged checks decides the verdict.
    if (pointerClickOn(LF->CheckMYgraph).empty()) clicked.push_back("CHECK MY GRAPH");
}

void giveTheAnswer(std::vector<std::string>& clicked)
{
    const std::string mode = STUans;
    if (mode == "point" || mode == "2points" || mode == "ellipse" || mode == "exp" || mode == "negexp" ||
        mode == "log" || mode == "neglog") {
        const auto points = distinctPointTexts(CPT);
        if (static_cast<int>(points.size()) < TOTALstuPOINTS)
            throw Unanswerable{"CPT names fewer than " + std::to_string(TOTALstuPOINTS) + " points"};
        // All the points needed are tested before the first click, so a point off the paper leaves
        // no half-given answer. Points beyond TOTALstuPOINTS are ignored.
        for (const std::string& point : std::vector<std::string>(points.begin(), points.begin() + TOTALstuPOINTS))
            if (!onThePaper(pointOf(point))) throw Unanswerable{"the point " + point + " lies off the paper"};
        for (int n = 0; n < TOTALstuPOINTS; ++n) clickAt(pointOf(points[static_cast<std::size_t>(n)]), clicked);
        checkMyGraph(clicked);
    } else if (mode == "line") {
        // The two clicks are the whole answer in this mode; the check key is not pressed.
        for (const Point& point : twoPointsOf(CPT)) clickAt(point, clicked);
    } else if (mode == "xyinequality") {
        if (CPT.size() < 3) throw Unanswerable{"the inequality " + CPT + " names no side"};
        // The side is the last three characters and the rest is the boundary: "x+y=2GTE" splits
        // into "x+y=2" and "GTE".
        const std::string side = CPT.substr(CPT.size() - 3);
        if (side != "GTE" && side != "LTE") throw Unanswerable{"the inequality " + CPT + " names no side"};
        const std::string boundary = CPT.substr(0, CPT.size() - 3);
        const auto ends = twoPointsOf(boundary);
        // Can be dereferenced untested, since twoPointsOf has already thrown if the boundary does
        // not parse.
        const Line line = *lineOf(boundary);
        const auto inside = latticePoints([&](double x, double y) {
            const double value = line.a * x + line.b * y;
            // Strict, so the point that picks the side never lies on the boundary itself. For
            // "x+y=2GTE" on a window from -8 to 8 it is (-4,7).
            return side == "GTE" ? value > line.c : value < line.c;
        });
        if (inside.empty()) throw Unanswerable{"no lattice point of the paper lies on the side " + side};
        for (const Point& point : ends) clickAt(point, clicked);
        clickAt(inside.front(), clicked);
        checkMyGraph(clicked);
    } else if (mode == "shift") {
        answerByShifting(clicked);
        checkMyGraph(clicked);
    } else if (mode == "sin" || mode == "cos" || mode == "tan") {
        // The trigonometric paper counts lattice units: columns of 15 degrees, rows of half a unit.
        const auto points = distinctPointTexts(CPT);
        if (static_cast<int>(points.size()) < TOTALstuPOINTS)
            throw Unanswerable{"CPT names fewer than " + std::to_string(TOTALstuPOINTS) + " points"};
        for (int n = 0; n < TOTALstuPOINTS; ++n) {
            const Point point = pointOf(points[static_cast<std::size_t>(n)]);
            // The limits are taken as symmetric about 0 and the outermost lattice lines count,
            // unlike in onThePaper.
            if (std::fabs(point.x) > maxx || std::fabs(point.y) > maxy)
                throw Unanswerable{"the point " + pointName(point) + " lies off the paper"};
            // The point (6,2) is 90 degrees at height 1 and is clicked at scale position (90,24).
            clickOver(LF->TRIGgraph, 15 * point.x, 12 * point.y);
            clicked.push_back(pointName(point));
        }
        checkMyGraph(clicked);
    } else if (mode == "xinequality") {
        answerOnTheNumberLine(clicked);
        checkMyGraph(clicked);
    } else {
        throw Unanswerable{"the entry mode \"" + mode + "\" is not clickable here"};
    }
}

}  // namespace

Verdict answerOnTheGraph()
{
    // Copied before the clicks, because a right answer can build the next problem at once and
    // replace CPT.
    const std::string key = CPT;
    const int checksBefore = LF->checksJudged();
    std::vector<std::string> clicked;
    try {
        giveTheAnswer(clicked);
    } catch (const Unanswerable& failure) {
        return {false, failure.reason + " (CPT \"" + key + "\")", false};
    }
    std::string actions;
    for (const std::string& action : clicked) actions += (actions.empty() ? "" : " ") + action;
    // Only a raised count shows that these clicks were judged; without the comparison, the verdict
    // of an earlier check could be reported.
    const std::string verdict = LF->checksJudged() > checksBefore ? LF->verdictOfLastCheck() : std::string();
    return {verdict == "right",
            "clicked " + actions + ", STU \"" + STU + "\" against CPT \"" + key + "\": " +
                (verdict.empty() ? "not judged" : verdict),
            true, verdict};
}

}  // namespace vovevez::sweep
