#include "sweep/solution_record.h"

#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>
#include <string>
#include <vector>

#include "boxes/figure_box.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_watch.h"
#include "platform/encoding.h"
#include "platform/glyphs.h"
#include "render/shown_text.h"

namespace vovevez::sweep {

namespace {

using platform::DrawKind;
using platform::DrawOp;
using platform::DrawingSurface;

// How a picture's scale positions read as the values a student sees on it.
struct Reading {
    double xFactor = 1;  // a value is the scale position divided by its factor
    double yFactor = 1;
    bool xOnly = false;  // the number line: only the number counts
};

struct Picture {
    const char* name;
    const DrawingSurface* surface;
    Reading reading;
    bool laysPaper = false;  // its paper is laid by a call that tells of it (render::ShownIn::paper)
};

// The pictures a worked solution draws on by itself. The message box and the answer and grid
// pictures are drawn by the renderers alone, whose texts the records hold instead.
std::vector<Picture> watchedPictures()
{
    LessonFace& lf = *LFface;
    std::vector<Picture> pictures = {
        {"pbox", &lf.pbox, {}},
        // A graph value (x, y) sits at (12x, 12y).
        {"graph", &lf.graph, {12, 12}, true},
        {"numberline", &lf.numberline, {8, 1, true}, true},
        {"quickgraph", &lf.QuickGraphpic, {}},
        {"normal", &lf.Normalpic, {}},
        {"showpoint", &lf.SHOWpoint, {}},
    };
    // The trigonometric paper: degrees across and a value at 24 a unit up; the inverse paper on
    // the same picture: a value at 12 a unit across and degrees up (it starts at -48, the
    // trigonometric paper at -90).
    const bool inverse = lf.TRIGgraph.ScaleLeft() > -60;
    pictures.push_back({"triggraph", &lf.TRIGgraph, inverse ? Reading{12, 1} : Reading{1, 24}, true});
    if (FigureBox.isLoaded()) pictures.push_back({"figure", &FigureBox.get(), {}});
    return pictures;
}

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
    Describer(const Reading& reading, const DrawingSurface& surface)
        : reading_(reading), background_(surface.BackColor), pointRadius_(0.03 * std::fabs(surface.ScaleWidth()))
    {
    }

    std::vector<std::string> describe(const DrawOp* first, const DrawOp* last)
    {
        for (const DrawOp* op = first; op != last;) op = describeRun(op, last);
        return out_;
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
        if (isDot(*op)) {
            // A run of dots in one colour and size: a few points, or a curve.
            const DrawOp* end = op + 1;
            while (end != last && isDot(*end) && end->kind == op->kind && end->color == op->color &&
                   end->radius == op->radius)
                ++end;
            const auto count = end - op;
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

// A fingerprint of one drawing: drawings that look alike have equal ones (the fill a circle or
// a box has counts; the fill the pen held when it drew a line or a text does not).
std::uint64_t fingerprint(const DrawOp& op)
{
    std::uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t n = 0; n < size; ++n) hash = (hash ^ bytes[n]) * 1099511628211ULL;
    };
    for (const double value : {op.x, op.y, op.x2, op.y2, op.fontSize, op.radius, op.aspect, op.arcStart, op.arcEnd})
        mix(&value, sizeof value);
    for (const std::string* text : {&op.text, &op.fontName}) {
        mix(text->data(), text->size());
        mix("", 1);
    }
    const bool filled = op.kind == DrawKind::Circle || op.kind == DrawKind::Box;
    const std::int64_t whole[] = {static_cast<std::int64_t>(op.color), op.kind == DrawKind::Text ? 0 : op.drawWidth,
                                  filled ? op.fillStyle : 0, filled ? static_cast<std::int64_t>(op.fillColor) : 0,
                                  static_cast<std::int64_t>(op.kind), op.bold, op.italic, op.strikethru, op.arc};
    mix(whole, sizeof whole);
    return hash;
}

// Where the steps stand on one picture: the entries of its record already accounted for, the
// last of them, by which a Cls (which empties the record) is noticed, what the picture showed
// when the worked solution started (its paper) and what it was given since its last Cls. A
// drawing done again just as it was (the axes a plotter draws over its curve, the paper laid
// anew) shows nothing new and is left out of the steps; a Cls is told as "cleared".
struct Mark {
    std::size_t seen = 0;
    DrawOp last;
    std::unordered_set<std::uint64_t> paper;
    std::unordered_set<std::uint64_t> shown;

    // True when the record was emptied since the mark.
    bool wiped(const platform::DrawRecord& record) const
    {
        return seen > record.size() || (seen > 0 && !(record[seen - 1] == last));
    }
};

// The window a paper shows, in its own values ("paper x -8 to 8, y -8 to 8").
std::string paperWindow(const Picture& picture)
{
    const DrawingSurface& s = *picture.surface;
    if (picture.reading.xOnly) return "paper";
    const double left = s.ScaleLeft() / picture.reading.xFactor;
    const double right = (s.ScaleLeft() + s.ScaleWidth()) / picture.reading.xFactor;
    const double top = s.ScaleTop() / picture.reading.yFactor;
    const double bottom = (s.ScaleTop() + s.ScaleHeight()) / picture.reading.yFactor;
    return "paper x " + number(std::min(left, right)) + " to " + number(std::max(left, right)) + ", y " +
           number(std::min(top, bottom)) + " to " + number(std::max(top, bottom));
}

}  // namespace

struct SolutionRecorder::State : render::ShownTextWatcher {
    bool running = false;  // between the solution's start and its return
    bool returned = false;  // the solution has returned
    int rendererDepth = 0;
    std::string paperOf;  // the picture whose paper the call under way lays ("": a renderer's)
    QJsonArray steps;
    QJsonArray step;
    std::map<const DrawingSurface*, Mark> marks;
    render::ShownTextWatcher* previousWatcher = nullptr;

    // The entries new on each picture since its mark: described into the step when `describe`,
    // else passed over (a renderer's own drawing).
    void takeDrawings(bool describe)
    {
        for (const Picture& picture : watchedPictures()) {
            const platform::DrawRecord& record = picture.surface->drawRecord();
            const bool known = marks.count(picture.surface) != 0;
            Mark& mark = marks[picture.surface];
            if (mark.wiped(record)) {
                mark.seen = 0;
                mark.shown.clear();
                // A paper laid again is told by its own call; what the picture showed before it
                // was cleared (a student's marks among it) counts as new when drawn again.
                if (picture.laysPaper) mark.paper.clear();
                if (describe) append(picture.name, "cleared");
            }
            std::vector<DrawOp> fresh;
            for (std::size_t n = mark.seen; n < record.size(); ++n) {
                const std::uint64_t print = fingerprint(record[n]);
                // What a picture shows when the solution starts is its paper.
                if (!known && !running) mark.paper.insert(print);
                if (mark.shown.insert(print).second && !mark.paper.count(print) && describe) fresh.push_back(record[n]);
            }
            if (!fresh.empty()) {
                Describer describer(picture.reading, *picture.surface);
                for (const std::string& text : describer.describe(fresh.data(), fresh.data() + fresh.size()))
                    append(picture.name, text);
            }
            mark.seen = record.size();
            if (!record.empty()) mark.last = record.back();
        }
    }

    void append(const char* picture, const std::string& draws)
    {
        QJsonObject item;
        item["in"] = picture;
        item["draws"] = QString::fromStdString(draws);
        step.append(item);
    }

    void closeStep()
    {
        steps.append(step);
        step = QJsonArray();
    }

    void solution(bool started)
    {
        if (started) {
            marks.clear();
            takeDrawings(false);
            running = true;
            returned = false;
            return;
        }
        if (!running) return;
        takeDrawings(true);
        if (!step.isEmpty()) closeStep();
        running = false;
        returned = true;
    }

    void started(const render::ShownText& shown) override
    {
        if (rendererDepth++ > 0 || !running) return;
        takeDrawings(true);
        if (shown.in == render::ShownIn::paper) {
            paperOf = shown.text;
            return;
        }
        QJsonObject item;
        item["in"] = render::shownInName(shown.in);
        if (shown.row >= 0) item["cell"] = QJsonArray{shown.row, shown.column};
        item["text"] = platform::fromCp1252(shown.text);
        if (shown.colour) item["colour"] = true;
        step.append(item);
    }

    void ended() override
    {
        if (--rendererDepth > 0 || !running) return;
        // A paper laid on a picture wiped or never drawn on is told as one item; the axes drawn
        // again over a picture are not told at all.
        std::optional<Picture> laid;
        for (const Picture& picture : watchedPictures()) {
            if (picture.name != paperOf) continue;
            const auto mark = marks.find(picture.surface);
            if (mark == marks.end() || mark->second.seen == 0 || mark->second.wiped(picture.surface->drawRecord()))
                laid = picture;
        }
        takeDrawings(false);
        if (laid && !laid->surface->drawRecord().empty()) append(laid->name, paperWindow(*laid));
        paperOf.clear();
    }

    void pause()
    {
        if (!running) return;
        // Inside a renderer (the message box waits after its text) its drawing is its own.
        if (rendererDepth == 0) takeDrawings(true);
        closeStep();
    }
};

SolutionRecorder::SolutionRecorder() : state_(std::make_unique<State>())
{
    state_->previousWatcher = render::setShownTextWatcher(state_.get());
    setSolutionWatcher([state = state_.get()](bool started) { state->solution(started); });
}

SolutionRecorder::~SolutionRecorder()
{
    setSolutionWatcher(nullptr);
    render::setShownTextWatcher(state_->previousWatcher);
}

void SolutionRecorder::stepPause() { state_->pause(); }

QJsonArray SolutionRecorder::steps() const
{
    QJsonArray steps = state_->steps;
    // A solution left unfinished keeps what its last step showed.
    if (!state_->returned && !state_->step.isEmpty()) steps.append(state_->step);
    return steps;
}

}  // namespace vovevez::sweep
