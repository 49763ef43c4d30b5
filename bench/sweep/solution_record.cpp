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
                for (const std::string& text :
                     describeDrawings(picture.reading, *picture.surface, fresh.data(), fresh.data() + fresh.size()))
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
