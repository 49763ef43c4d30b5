/*
 * Turns entries of a picture's draw record into short descriptions, with positions divided by the
 * picture's Reading so that they come out in a student's values. watchedPictures pairs each
 * surface with its Reading; describeDrawingRuns hands both to a Describer, which walks the entries
 * run by run, and describeDrawings keeps only the words of the result. A Described points into the
 * caller's entries, so they must stay in place while it is used. fingerprint and paperWindow work
 * apart from this, on a single entry and on a surface's scale.
 */
#include "sweep/picture_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "boxes/figure_box.h"
#include "lesson/lesson_face.h"
#include "platform/encoding.h"
#include "platform/glyphs.h"

namespace vovevez::sweep {

using platform::DrawKind;
using platform::DrawOp;
using platform::DrawingSurface;

std::vector<Picture> watchedPictures()
{
    LessonFace& lf = *LFface;
    const auto on = [](const platform::PictureBox& picture) { return picture.isVisible(); };
    std::vector<Picture> pictures = {
        {"pbox", &lf.pbox, {}, false, on(lf.pbox)},
        // A graph value (x, y) sits at (12x, 12y).
        {"graph", &lf.graph, {12, 12}, true, on(lf.graph)},
        {"numberline", &lf.numberline, {8, 1, true}, true, on(lf.numberline)},
        {"quickgraph", &lf.QuickGraphpic, {}, false, on(lf.QuickGraphpic)},
        {"normal", &lf.Normalpic, {}, false, on(lf.Normalpic)},
        {"showpoint", &lf.SHOWpoint, {}, false, on(lf.SHOWpoint)},
    };
    // The trigonometric paper: degrees across and a value at 24 a unit up; the inverse paper on
    // the same picture: a value at 12 a unit across and degrees up (it starts at -48, the
    // trigonometric paper at -90).
    const bool inverse = lf.TRIGgraph.ScaleLeft() > -60;
    // The paper is told from the scale at the time of the call, so a list taken before the paper
    // changes keeps the old factors. Position (90, 24) reads (90, 1) on the trigonometric paper,
    // and (12, 90) reads (1, 90) on the inverse one.
    pictures.push_back({"triggraph", &lf.TRIGgraph, inverse ? Reading{12, 1} : Reading{1, 24}, true, on(lf.TRIGgraph)});
    if (FigureBox.isLoaded()) pictures.push_back({"figure", &FigureBox.get(), {}, false, FigureBox->isVisible()});
    return pictures;
}

namespace {

// Up to three decimals without trailing zeros: 2.5 goes from "2.500" to "2.5", and 100 from
// "100.000" to "100", the point stopping the loop before the zeros of the whole part. Values that
// would round to zero return early, or -0.0001 would come out as "-0".
std::string number(double value)
{
    if (std::fabs(value) < 5e-4) return "0";
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

std::string colourName(platform::Color colour, platform::Color background)
{
    // This test comes before the names, so white on a white background reads as erased, not white.
    if (colour == background) return "erased";
    switch (colour) {
    case 0: return "black";
    case 255: return "red";
    case 65280: return "green";
    case 16711680: return "blue";
    case 16777215: return "white";
    case 65535: return "yellow";
    default: return "colour " + std::to_string(colour);
    }
}

// Puts into words what the new entries of one picture's record draw: a run of like entries (the
// dots of a curve, the sides of a figure) becomes one description.
class Describer {
public:
    // The background and width are taken as they stand now, not as they were when the entries were
    // drawn. On a picture 200 across, circles up to radius 6 count as dots; fabs keeps that limit
    // positive on a scale running right to left.
    Describer(const Reading& reading, const DrawingSurface& surface)
        : reading_(reading), background_(surface.BackColor), pointRadius_(0.03 * std::fabs(surface.ScaleWidth()))
    {
    }

    std::vector<Described> describe(const DrawOp* first, const DrawOp* last)
    {
        std::vector<Described> runs;
        for (const DrawOp* op = first; op != last;) {
            // describeRun adds one description or none, so a grown out_ means its last element
            // belongs to this run. It moves on by at least one entry, which ends the loop.
            const std::size_t told = out_.size();
            const DrawOp* next = describeRun(op, last);
            if (out_.size() > told) runs.push_back({out_.back(), op, next});
            op = next;
        }
        return runs;
    }

private:
    std::string at(double x, double y) const
    {
        if (reading_.xOnly) return number(x / reading_.xFactor);
        return "(" + number(x / reading_.xFactor) + "," + number(y / reading_.yFactor) + ")";
    }
    // A point, or a circle small enough to mark one (at most 3% of the picture's width across).
    bool isDot(const DrawOp& op) const
    {
        if (op.kind == DrawKind::Point) return true;
        return op.kind == DrawKind::Circle && !op.arc && op.aspect == 1 && op.radius <= pointRadius_;
    }
    std::string colour(const DrawOp& op) const { return " " + colourName(op.color, background_); }

    const DrawOp* describeRun(const DrawOp* op, const DrawOp* last)
    {
        // A circle of no radius draws nothing: it moves the pen to where a text is printed.
        if (op->kind == DrawKind::Circle && op->radius == 0) return op + 1;
        // isDot accepts a radius of 0 as well, so the pen moves have to be dealt with before this
        // test.
        if (isDot(*op)) {
            // A run of dots in one colour and size: a few points, or a curve.
            const DrawOp* end = op + 1;
            while (end != last && isDot(*end) && end->kind == op->kind && end->color == op->color &&
                   end->radius == op->radius)
                ++end;
            const auto count = end - op;
            // Up to six dots are listed one by one; from seven on, only their number and the two
            // ends are told.
            if (count <= 6) {
                std::string text = count == 1 ? "point" : "points";
                for (const DrawOp* p = op; p != end; ++p) text += " " + at(p->x, p->y);
                out_.push_back(text + colour(*op));
            } else {
                out_.push_back("curve of " + std::to_string(count) + " dots from " + at(op->x, op->y) + " to " +
                               at((end - 1)->x, (end - 1)->y) + colour(*op));
            }
            return end;
        }
        switch (op->kind) {
        case DrawKind::Line: {
            // Lines joined end to start in one colour: a figure's sides, or a curve.
            const DrawOp* end = op + 1;
            // The ends must match exactly, so the smallest gap starts a new description. Three
            // sides of a triangle join into four points, the last equal to the first: "line
            // (0,0)-(5,0)-(5,6)-(0,0)".
            while (end != last && end->kind == DrawKind::Line && end->color == op->color &&
                   end->x == (end - 1)->x2 && end->y == (end - 1)->y2)
                ++end;
            const auto count = end - op;
            if (count <= 6) {
                std::string text = "line " + at(op->x, op->y);
                for (const DrawOp* p = op; p != end; ++p) text += "-" + at(p->x2, p->y2);
                out_.push_back(text + colour(*op));
            } else {
                out_.push_back("curve of " + std::to_string(count) + " lines from " + at(op->x, op->y) + " to " +
                               at((end - 1)->x2, (end - 1)->y2) + colour(*op));
            }
            return end;
        }
        case DrawKind::Box:
        case DrawKind::FilledBox:
            out_.push_back(std::string(op->kind == DrawKind::Box ? "box " : "filled box ") + at(op->x, op->y) + "-" +
                           at(op->x2, op->y2) + colour(*op));
            return op + 1;
        case DrawKind::Circle: {
            // The radius is read by the across factor alone: 24 on the graph is told as 2. Aspect
            // and arc ends are written as recorded.
            std::string text = (op->arc ? "arc " : "circle ") + at(op->x, op->y) + " radius " +
                               number(op->radius / reading_.xFactor);
            if (op->aspect != 1) text += " aspect " + number(op->aspect);
            if (op->arc) text += " from " + number(op->arcStart) + " to " + number(op->arcEnd);
            out_.push_back(text + colour(*op));
            return op + 1;
        }
        case DrawKind::Text: {
            // Runs printed one after the other on one row read as one text.
            std::string text = platform::displayText(op->text, op->fontName).toStdString();
            const DrawOp* end = op + 1;
            // The font may change within a run, which is why each piece is decoded with its own
            // fontName; the position told is that of the first piece.
            while (end != last && end->kind == DrawKind::Text && end->y == op->y && end->color == op->color &&
                   std::fabs(end->x - (end - 1)->x2) < 1e-6) {
                text += platform::displayText(end->text, end->fontName).toStdString();
                ++end;
            }
            out_.push_back("text \"" + text + "\" at " + at(op->x, op->y) + colour(*op));
            return end;
        }
        default:
            return op + 1;
        }
    }

    Reading reading_;
    platform::Color background_;
    double pointRadius_;
    std::vector<std::string> out_;
};

}  // namespace

std::vector<Described> describeDrawingRuns(const Reading& reading, const DrawingSurface& surface, const DrawOp* first,
                                           const DrawOp* last)
{
    return Describer(reading, surface).describe(first, last);
}

std::vector<std::string> describeDrawings(const Reading& reading, const DrawingSurface& surface, const DrawOp* first,
                                          const DrawOp* last)
{
    std::vector<std::string> words;
    for (Described& run : describeDrawingRuns(reading, surface, first, last)) words.push_back(std::move(run.words));
    return words;
}

std::uint64_t fingerprint(const DrawOp& op)
{
    std::uint64_t hash = 1469598103934665603ULL;
    // Each byte is xored in before the multiplication, so the order of the fields matters, and
    // only fingerprints mixed in the same order can be compared.
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t n = 0; n < size; ++n) hash = (hash ^ bytes[n]) * 1099511628211ULL;
    };
    for (const double value : {op.x, op.y, op.x2, op.y2, op.fontSize, op.radius, op.aspect, op.arcStart, op.arcEnd})
        mix(&value, sizeof value);
    for (const std::string* text : {&op.text, &op.fontName}) {
        mix(text->data(), text->size());
        // A byte after each string marks its end; without it, text "ab" in font "c" would mix the
        // same bytes as text "a" in font "bc".
        mix("", 1);
    }
    const bool filled = op.kind == DrawKind::Circle || op.kind == DrawKind::Box;
    // A 0 takes the place of pen state that does not show in this kind of drawing, so leftovers
    // cannot set two like drawings apart. Widening everything to one type leaves no padding in the
    // array, whose bytes are then hashed as a block.
    const std::int64_t whole[] = {static_cast<std::int64_t>(op.color), op.kind == DrawKind::Text ? 0 : op.drawWidth,
                                  filled ? op.fillStyle : 0, filled ? static_cast<std::int64_t>(op.fillColor) : 0,
                                  static_cast<std::int64_t>(op.kind), op.bold, op.italic, op.strikethru, op.arc};
    mix(whole, sizeof whole);
    return hash;
}

std::string paperWindow(const Picture& picture)
{
    const DrawingSurface& s = *picture.surface;
    if (picture.reading.xOnly) return "paper";
    // A scale may run downwards, so the edges are put in order after the division: on the graph, a
    // top of 96 and a height of -192 give 8 and -8, told as "y -8 to 8".
    const double left = s.ScaleLeft() / picture.reading.xFactor;
    const double right = (s.ScaleLeft() + s.ScaleWidth()) / picture.reading.xFactor;
    const double top = s.ScaleTop() / picture.reading.yFactor;
    const double bottom = (s.ScaleTop() + s.ScaleHeight()) / picture.reading.yFactor;
    return "paper x " + number(std::min(left, right)) + " to " + number(std::max(left, right)) + ", y " +
           number(std::min(top, bottom)) + " to " + number(std::max(top, bottom));
}

}  // namespace vovevez::sweep
