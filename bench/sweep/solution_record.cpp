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
#include "render/statement_area.h"
#include "sweep/ink_areas.h"
#include "sweep/picture_words.h"

namespace vovevez::sweep {

namespace {

using platform::DrawKind;
using platform::DrawOp;
using platform::DrawingSurface;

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

// Where the drawings from `first` to `last` on `box` left ink, in the box's pixels; nothing when
// they left none.
std::optional<QJsonArray> inkPixels(const DrawingSurface& box, const DrawOp* first, const DrawOp* last)
{
    std::optional<render::Area> ink;
    for (const DrawOp* op = first; op != last; ++op)
        if (const auto drawn = inkOf(*op)) widen(ink, drawn->bounds);
    if (!ink) return std::nullopt;
    return pixelsOf(box, *ink);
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
    // The line being drawn by the problem box's renderer: its item in the step and its first
    // entry in the box's record.
    struct ProblemBoxLine {
        qsizetype index;
        std::size_t first;
    };
    std::optional<ProblemBoxLine> problemBoxLine;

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
                // The problem box's own drawings say where they were drawn.
                const bool placed = picture.surface == &LFface->pbox;
                for (const Described& run :
                     describeDrawingRuns(picture.reading, *picture.surface, fresh.data(), fresh.data() + fresh.size())) {
                    append(picture.name, run.words);
                    if (placed) place(step.size() - 1, inkPixels(*picture.surface, run.first, run.last));
                }
            }
            mark.seen = record.size();
            if (!record.empty()) mark.last = record.back();
        }
    }

    // Gives the step's item at `index` the place where it was drawn, when it left ink.
    void place(qsizetype index, const std::optional<QJsonArray>& at)
    {
        if (!at || index < 0 || index >= step.size()) return;
        QJsonObject item = step[index].toObject();
        item["at"] = *at;
        step[index] = item;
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
        if (shown.in == render::ShownIn::pbox) problemBoxLine = ProblemBoxLine{step.size() - 1, LFface->pbox.drawRecord().size()};
    }

    // The line given to the problem box's renderer has been drawn: its item says where, and the
    // bar under a problem statement drawn again is an item of its own.
    void placeProblemBoxLine()
    {
        const ProblemBoxLine line = *problemBoxLine;
        problemBoxLine.reset();
        const auto& box = LFface->pbox;
        const platform::DrawRecord& record = box.drawRecord();
        if (line.first > record.size()) return;
        const DrawOp* first = record.data() + line.first;
        const DrawOp* last = record.data() + record.size();
        const DrawOp* bar = last;
        const auto statement = render::statementArea(box);
        if (statement && statement->first == line.first) {
            bar = std::find_if(first, last, [&statement](const DrawOp& op) {
                return op.kind == DrawKind::FilledBox && std::min(op.y, op.y2) == statement->barTop &&
                       std::max(op.y, op.y2) == statement->barBottom;
            });
        }
        std::optional<render::Area> ink;
        for (const DrawOp* op = first; op != last; ++op) {
            if (op == bar || op->color == box.BackColor) continue;
            if (const auto drawn = inkOf(*op)) widen(ink, drawn->bounds);
        }
        if (ink) place(line.index, pixelsOf(box, *ink));
        if (bar == last) return;
        for (const Described& run : describeDrawingRuns({}, box, bar, bar + 1)) {
            append("pbox", run.words);
            place(step.size() - 1, inkPixels(box, bar, bar + 1));
        }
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
        if (problemBoxLine) placeProblemBoxLine();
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
