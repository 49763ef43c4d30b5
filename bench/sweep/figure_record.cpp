#include "sweep/figure_record.h"

#include <QJsonObject>

#include <algorithm>
#include <map>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "render/shown_text.h"
#include "sweep/picture_words.h"

namespace vovevez::sweep {

using platform::DrawingSurface;
using platform::DrawOp;

namespace {

// Who drew an entry of a picture's record.
enum class Drawer { itself, renderer, paper };

// A picture's record as last looked at, each entry with who drew it, and what the picture showed
// then (its generation).
struct Seen {
    std::vector<DrawOp> ops;
    std::vector<Drawer> drawers;
    unsigned long long generation = 0;
};

}  // namespace

struct FigureRecorder::State : render::ShownTextWatcher {
    int depth = 0;
    std::string paperOf;  // the picture whose paper the call under way lays ("": a renderer's text)
    std::map<const DrawingSurface*, Seen> seen;
    // What each picture showed before the build: a picture the build leaves untouched shows what
    // was there before (a figure window a worked solution left open), not the problem's figure.
    std::map<const DrawingSurface*, unsigned long long> generationBefore;
    render::ShownTextWatcher* previousWatcher = nullptr;

    // Brings what is known of every picture up to its record: the entries drawn since it was last
    // looked at were drawn by `drawer` (for a picture whose paper the call laid, by its paper).
    // A record that no longer starts with what was seen was cleared, and all of it is new; so is
    // a record equal to what was seen on a picture that changed meanwhile (cleared and drawn again
    // just as it was).
    void lookAt(Drawer drawer)
    {
        for (const Picture& picture : watchedPictures()) {
            Seen& s = seen[picture.surface];
            // Untouched since it was last looked at: nothing to bring up.
            if (!s.ops.empty() && s.generation == picture.surface->generation()) continue;
            const platform::DrawRecord& record = picture.surface->drawRecord();
            const Drawer by = drawer == Drawer::renderer && paperOf == picture.name ? Drawer::paper : drawer;
            const bool kept = s.ops.size() <= record.size() && std::equal(s.ops.begin(), s.ops.end(), record.begin()) &&
                              !(s.ops.size() == record.size() && s.generation != picture.surface->generation());
            if (!kept) {
                s.ops.clear();
                s.drawers.clear();
            }
            for (std::size_t n = s.ops.size(); n < record.size(); ++n) {
                s.ops.push_back(record[n]);
                s.drawers.push_back(by);
            }
            s.generation = picture.surface->generation();
        }
    }

    void started(const render::ShownText& shown) override
    {
        if (depth++ > 0) return;
        lookAt(Drawer::itself);
        paperOf = shown.in == render::ShownIn::paper ? shown.text : std::string();
    }

    void ended() override
    {
        if (--depth > 0) return;
        lookAt(Drawer::renderer);
        paperOf.clear();
    }
};

FigureRecorder::FigureRecorder() : state_(std::make_unique<State>())
{
    // What the pictures show already was drawn before the build, by whoever drew it.
    state_->lookAt(Drawer::itself);
    for (const Picture& picture : watchedPictures()) state_->generationBefore[picture.surface] = picture.surface->generation();
    state_->previousWatcher = render::setShownTextWatcher(state_.get());
}

FigureRecorder::~FigureRecorder() { render::setShownTextWatcher(state_->previousWatcher); }

QJsonArray FigureRecorder::figure() const
{
    state_->lookAt(Drawer::itself);
    QJsonArray items;
    const auto append = [&items](const char* picture, const std::string& draws) {
        items.append(QJsonObject{{"in", picture}, {"draws", QString::fromStdString(draws)}});
    };
    for (const Picture& picture : watchedPictures()) {
        const auto before = state_->generationBefore.find(picture.surface);
        if (!picture.shown || (before != state_->generationBefore.end() && before->second == picture.surface->generation()))
            continue;
        const Seen& s = state_->seen[picture.surface];
        // A drawing done again just as it was (a curve drawn again over its shading) shows nothing
        // new.
        std::unordered_set<std::uint64_t> told;
        std::vector<DrawOp> own;
        for (std::size_t n = 0; n < s.ops.size(); ++n)
            if (s.drawers[n] == Drawer::itself && told.insert(fingerprint(s.ops[n])).second) own.push_back(s.ops[n]);
        if (own.empty()) continue;
        if (std::find(s.drawers.begin(), s.drawers.end(), Drawer::paper) != s.drawers.end())
            append(picture.name, paperWindow(picture));
        for (const std::string& text : describeDrawings(picture.reading, *picture.surface, own.data(), own.data() + own.size()))
            append(picture.name, text);
    }
    return items;
}

}  // namespace vovevez::sweep
