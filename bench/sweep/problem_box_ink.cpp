#include "sweep/problem_box_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/encoding.h"
#include "render/shown_text.h"
#include "render/statement_area.h"
#include "sweep/ink_areas.h"

namespace vovevez::sweep {

namespace {

using platform::DrawKind;
using platform::DrawOp;
using render::Area;

// How deep two pieces of ink of different items may reach into one another, in twips, before
// they stand on one another: a pixel. In the course's layouts the glyphs of rows printed one under
// the other touch by 7 twips or less, the pieces of tall brackets on stacked rows by up to 15, and
// a line or bar that only touches a text (a fraction bar, an underline) meets it by up to 12;
// glyphs that one line draws over another reach in by 17 and more, and a bar drawn through a
// text by 38 and more. The bars of two rows that touch meet by a pixel at most; the tall brackets
// of a row laid out too close over the next reach into them by their own width, three pixels.
constexpr double touching = platform::twipsPerPixel;

// The highlight behind a character: drawn under the character itself, it hides nothing the
// student reads.
constexpr platform::Color highlightFill = 12640511;

// Whether two drawings stand at one spot: a drawing done again over itself.
bool samePlace(double a, double b) { return std::fabs(a - b) < platform::twipsPerPixel; }

bool sameDrawing(const DrawOp& a, const DrawOp& b)
{
    if (a.kind != b.kind || !samePlace(a.x, b.x) || !samePlace(a.y, b.y)) return false;
    if (a.kind == DrawKind::Text) return a.text == b.text && a.fontSize == b.fontSize && a.fontName == b.fontName;
    return samePlace(a.x2, b.x2) && samePlace(a.y2, b.y2) && samePlace(a.radius, b.radius);
}

// The area two overlap in.
Area common(const Area& a, const Area& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Area inset(const Area& a, double by) { return {a.left + by, a.top + by, a.right - by, a.bottom - by}; }

bool inside(const Area& inner, const Area& outer)
{
    return inner.left >= outer.left - 1 && inner.top >= outer.top - 1 && inner.right <= outer.right + 1 &&
           inner.bottom <= outer.bottom + 1;
}

// A text as the record writes it, the control codes below 32 as {30}.
std::string readable(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 32) out += "{" + std::to_string(static_cast<unsigned char>(c)) + "}";
        else out += c;
    }
    return platform::fromCp1252(out).toStdString();
}

std::string at(double x, double y)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", x, y);
    return text;
}

enum class ItemKind : std::uint8_t {
    line,       // a line given to the renderer by the solution
    statement,  // the problem statement with its bar
    own,        // a drawing the solution made on the box itself
    shown,      // what the box showed when the solution started, besides the statement
};

struct Item {
    ItemKind kind = ItemKind::own;
    std::string text;  // the renderer's text (for its own drawing: empty)
    int step = 0;      // the step it was drawn in (0: before the solution)
    std::size_t first = 0;  // its first entry of the box's record
};

// One drawing of the record that shows ink, with the item it belongs to.
struct Piece {
    Ink ink;
    std::size_t entry = 0;
    int item = 0;
    bool alive = true;
};

}  // namespace

struct ProblemBoxInk::State : render::ShownTextWatcher {
    const platform::PictureBox& box = LFface->pbox;
    render::ShownTextWatcher* previousWatcher = nullptr;
    std::vector<Item> items;
    // The items' entries of the record as it stands, in order: [first, end) and the item.
    struct Span {
        std::size_t first, end;
        int item;
    };
    std::vector<Span> spans;
    std::vector<Piece> pieces;
    // The shown text pieces by their text and the pixel they start in, to find a text drawn again
    // in its place.
    std::unordered_multimap<std::uint64_t, std::size_t> textsAt;
    std::size_t taken = 0;  // the record's entries made into pieces
    // Pairs of pieces that stand on one another under a picture laid over the box.
    std::vector<std::pair<std::size_t, std::size_t>> underCover;
    // The pieces that are no text, to find a line or box drawn again in its place.
    std::vector<std::size_t> strokes;
    // The pieces looked at against the ones before them, and the grid of the box's cells that
    // holds them.
    std::size_t looked = 0;
    int gridColumns = 1, gridRows = 1;
    std::vector<std::vector<std::size_t>> grid;
    // The record as last seen, by which a Cls (which empties it) is noticed.
    std::size_t seenSize = 0;
    DrawOp seenLast;
    int depth = 0;
    bool inCall = false;
    std::size_t callFirst = 0;
    std::string callText;
    bool callIsStatement = false;
    int step = 1;
    std::string failure;
    std::optional<Area> spot;

    // A Cls since the record was last seen: everything shown before is gone.
    void noticeClearing()
    {
        const platform::DrawRecord& record = box.drawRecord();
        if (record.size() < seenSize || (seenSize > 0 && !(record[seenSize - 1] == seenLast))) {
            spans.clear();
            pieces.clear();
            textsAt.clear();
            underCover.clear();
            strokes.clear();
            looked = 0;
            for (auto& there : grid) there.clear();
            taken = 0;
            if (inCall) callFirst = 0;
        }
        seenSize = record.size();
        if (!record.empty()) seenLast = record.back();
    }

    int addItem(Item item)
    {
        items.push_back(std::move(item));
        return static_cast<int>(items.size()) - 1;
    }

    void started(const render::ShownText& shown) override
    {
        if (previousWatcher) previousWatcher->started(shown);
        if (depth++ > 0 || shown.in != render::ShownIn::pbox) return;
        noticeClearing();
        inCall = true;
        callFirst = box.drawRecord().size();
        callText = shown.text;
        callIsStatement = shown.text == PROBLEM;
    }

    void ended() override
    {
        if (previousWatcher) previousWatcher->ended();
        if (--depth > 0 || !inCall) return;
        inCall = false;
        noticeClearing();
        const std::size_t end = box.drawRecord().size();
        const int item = addItem({callIsStatement ? ItemKind::statement : ItemKind::line, callText, step, callFirst});
        if (end > callFirst) spans.push_back({callFirst, end, item});
    }

    static std::uint64_t keyOf(const std::string& text, long long px, long long py)
    {
        std::uint64_t hash = std::hash<std::string>()(text);
        hash ^= static_cast<std::uint64_t>(px) * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(py) * 0xC2B2AE3D27D4EB4FULL;
        return hash;
    }
    static long long pixelOf(double twips) { return std::llround(std::floor(twips / platform::twipsPerPixel)); }

    // The shown piece that `op` draws again in its own place, if there is one.
    Piece* drawnAgain(const DrawOp& op)
    {
        const platform::DrawRecord& record = box.drawRecord();
        if (op.kind == DrawKind::Text) {
            const long long px = pixelOf(op.x), py = pixelOf(op.y);
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy) {
                    auto [from, to] = textsAt.equal_range(keyOf(op.text, px + dx, py + dy));
                    for (auto it = from; it != to; ++it) {
                        Piece& piece = pieces[it->second];
                        if (piece.alive && sameDrawing(record[piece.entry], op)) return &piece;
                    }
                }
            return nullptr;
        }
        for (auto it = strokes.rbegin(); it != strokes.rend(); ++it) {
            Piece& piece = pieces[*it];
            if (piece.alive && sameDrawing(record[piece.entry], op)) return &piece;
        }
        return nullptr;
    }

    // What a box filled with the background colour covers whole is wiped.
    void wipe(const Area& area)
    {
        for (Piece& piece : pieces)
            if (piece.alive && inside(piece.ink.bounds, area)) piece.alive = false;
    }

    int itemOf(std::size_t entry, std::size_t& span)
    {
        while (span < spans.size() && spans[span].end <= entry) ++span;
        if (span < spans.size() && spans[span].first <= entry) return spans[span].item;
        return addItem({ItemKind::own, "", step, entry});
    }

    // Makes the record's new entries into pieces: what they draw, and what they wipe.
    void take()
    {
        const platform::DrawRecord& record = box.drawRecord();
        const platform::Color background = box.BackColor;
        std::size_t span = 0;
        for (std::size_t n = taken; n < record.size(); ++n) {
            const DrawOp& op = record[n];
            const int item = itemOf(n, span);
            if (op.kind == DrawKind::FilledBox && op.color == highlightFill) continue;
            const bool erases = op.color == background && (op.kind != DrawKind::Circle || op.fillStyle != platform::fillSolid ||
                                                            op.fillColor == background);
            if (erases) {
                // Drawn again in the background colour, a drawing is gone; a box filled with it
                // wipes what it covers.
                if (Piece* again = drawnAgain(op)) again->alive = false;
                if (op.kind == DrawKind::FilledBox) {
                    if (const auto ink = inkOf(op)) wipe(ink->bounds);
                }
                continue;
            }
            auto ink = inkOf(op);
            if (!ink) continue;
            Piece piece{std::move(*ink), n, item};
            // A drawing done again in its own place (coloured over itself) is the drawing it covers.
            if (Piece* again = drawnAgain(op)) {
                piece.item = again->item;
                again->alive = false;
            }
            if (op.kind == DrawKind::Text) textsAt.emplace(keyOf(op.text, pixelOf(op.x), pixelOf(op.y)), pieces.size());
            else strokes.push_back(pieces.size());
            pieces.push_back(std::move(piece));
        }
        taken = record.size();
    }

    // What stands over the problem box and hides it where it stands: the papers, the number line,
    // the curve pictures and the solution grid, while they are shown. In the box's twips.
    std::vector<Area> covers() const
    {
        std::vector<Area> out;
        const LessonFace& lf = *LFface;
        const platform::Control* const over[] = {&lf.graph, &lf.TRIGgraph, &lf.numberline, &lf.QuickGraphpic, &lf.Normalpic,
                                                 &lf.pixgrid};
        for (const platform::Control* c : over) {
            if (!c->isVisible()) continue;
            const double left = c->formLeft() - box.formLeft(), top = c->formTop() - box.formTop();
            out.push_back({left, top, left + c->width(), top + c->height()});
        }
        return out;
    }

    // Whether a piece belongs to a line the renderer drew (the statement's among them).
    bool ofARow(const Piece& piece) const
    {
        const ItemKind kind = items[static_cast<std::size_t>(piece.item)].kind;
        return kind == ItemKind::line || kind == ItemKind::statement;
    }

    // Whether two rules lie along one line at one height: a rule drawn in pieces, or drawn again
    // longer (a sum's line under a column of numbers, a row coloured over itself with more digits).
    static bool oneRule(const Ink& a, const Ink& b)
    {
        const auto flat = [](const Area& r) { return r.right - r.left > r.bottom - r.top; };
        return flat(a.bounds) && flat(b.bounds) && samePlace(a.bounds.top, b.bounds.top) &&
               samePlace(a.bounds.bottom, b.bounds.bottom);
    }

    // Whether two pieces stand on one another: a text over a text, a line or bar through a text,
    // or the bars and lines of two rows (tall brackets, fraction bars, radicals) in one another,
    // reaching in further than neighbouring rows touch.
    bool standOnOneAnother(const Piece& a, const Piece& b) const
    {
        const bool aText = a.ink.kind == Ink::Kind::Glyphs, bText = b.ink.kind == Ink::Kind::Glyphs;
        if (!aText && !bText)
            return ofARow(a) && ofARow(b) && !oneRule(a.ink, b.ink) && depthOf(a.ink, b.ink) > touching;
        if (aText && bText) {
            const Area where = common(a.ink.bounds, b.ink.bounds);
            return where.right - where.left > touching && where.bottom - where.top > touching;
        }
        const Piece& text = aText ? a : b;
        const Piece& line = aText ? b : a;
        // An underline crosses a text only above the foot of its characters.
        if (line.ink.underline) {
            const Area& t = text.ink.bounds;
            return inkMeets(line.ink, {t.left + touching, t.top + touching, t.right - touching, t.bottom - (t.bottom - t.top) / 4});
        }
        return inkMeets(line.ink, inset(text.ink.bounds, touching));
    }

    // How the failure names a piece and its item.
    std::string named(const Piece& piece) const
    {
        const Item& item = items[static_cast<std::size_t>(piece.item)];
        const DrawOp& op = box.drawRecord()[piece.entry];
        const bool text = piece.ink.kind == Ink::Kind::Glyphs;
        char radius[48];
        std::snprintf(radius, sizeof radius, ", radius %.0f", op.radius);
        const std::string spot = text                           ? "\"" + readable(op.text) + "\" at " + at(op.x, op.y)
                                 : op.kind == DrawKind::Circle ? "about " + at(op.x, op.y) + radius
                                                               : at(op.x, op.y) + " to " + at(op.x2, op.y2);
        switch (item.kind) {
        case ItemKind::statement: {
            const std::string statement = "the problem statement \"" + readable(item.text) + "\"" +
                                          (item.step > 0 ? " drawn again at step " + std::to_string(item.step) : "");
            return text ? statement + " (its " + spot + ")" : "the bar under " + statement + " " + spot;
        }
        case ItemKind::line:
            return (text ? "the text \"" : "a bar or line of the text \"") + readable(item.text) + "\" (its " + spot + ")";
        case ItemKind::shown:
            return "what the problem showed (" + spot + ")";
        case ItemKind::own:
            break;
        }
        if (text) return "the text " + spot + " drawn by the solution itself";
        const char* what = op.kind == DrawKind::Line ? "line" : op.kind == DrawKind::Circle ? "circle" : "box";
        return std::string("the ") + what + " " + spot + " drawn by the solution itself";
    }

    // The cells of the grid an area covers; what lies outside the box, in its edge cells.
    static constexpr double cell = 720;
    struct Cells {
        int x0, y0, x1, y1;
    };
    Cells cellsOf(const Area& a) const
    {
        const auto at = [](double v, int count) {
            return std::clamp(static_cast<int>(std::floor(v / cell)), 0, count - 1);
        };
        return {at(a.left, gridColumns), at(a.top, gridRows), at(a.right, gridColumns), at(a.bottom, gridRows)};
    }

    // Whether the pair meets where the student sees it now; otherwise it is looked at again at
    // every later look, since the picture over it may go.
    bool meetsInSight(std::size_t a, std::size_t b, const std::vector<Area>& hidden)
    {
        const Piece& x = pieces[a];
        const Piece& y = pieces[b];
        if (!standOnOneAnother(x, y)) return false;
        const Area where = common(x.ink.bounds, y.ink.bounds);
        if (std::none_of(hidden.begin(), hidden.end(), [&where](const Area& cover) { return inside(where, cover); }))
            return true;
        underCover.emplace_back(a, b);
        return false;
    }

    // Tells of a piece drawn over one before it, and keeps where they stand.
    std::string meeting(const Piece& before, const Piece& over)
    {
        spot = before.ink.bounds;
        widen(spot, over.ink.bounds);
        return named(over) + " is drawn over " + named(before);
    }

    std::string inkOverInk()
    {
        const std::vector<Area> hidden = covers();
        std::string found;
        // Pairs hidden under a picture at an earlier look.
        std::vector<std::pair<std::size_t, std::size_t>> before;
        before.swap(underCover);
        for (const auto& [a, b] : before) {
            if (!pieces[a].alive || !pieces[b].alive) continue;
            if (found.empty() && meetsInSight(a, b, hidden)) found = meeting(pieces[a], pieces[b]);
        }
        // The pieces looked at before passed against one another: each new piece is looked at
        // against every piece shown, through a coarse grid of the box, each pair in the first cell
        // the two share.
        for (; looked < pieces.size() && found.empty(); ++looked) {
            const Piece& piece = pieces[looked];
            if (!piece.alive) continue;
            const Cells mine = cellsOf(piece.ink.bounds);
            for (int cx = mine.x0; cx <= mine.x1; ++cx)
                for (int cy = mine.y0; cy <= mine.y1; ++cy) {
                    std::vector<std::size_t>& there = grid[static_cast<std::size_t>(cy * gridColumns + cx)];
                    for (const std::size_t other : there) {
                        const Piece& o = pieces[other];
                        if (!o.alive || o.item == piece.item || !found.empty()) continue;
                        const Cells theirs = cellsOf(o.ink.bounds);
                        if (cx != std::max(mine.x0, theirs.x0) || cy != std::max(mine.y0, theirs.y0)) continue;
                        if (meetsInSight(other, looked, hidden)) found = meeting(o, piece);
                    }
                    there.push_back(looked);
                }
        }
        return found;
    }

    // The rows the renderer drew for the solution that still show: each line's item, where its
    // ink stands, where it starts and where its first "=" stands.
    struct Row {
        int item;
        Area ink;
        double startX;
        std::optional<double> equalsX;
        std::string equalsText;
    };
    std::vector<Row> rows() const
    {
        std::vector<Row> out;
        std::unordered_map<int, std::size_t> rowOf;
        const platform::DrawRecord& record = box.drawRecord();
        for (const Piece& piece : pieces) {
            if (!piece.alive || piece.ink.kind != Ink::Kind::Glyphs) continue;
            const Item& item = items[static_cast<std::size_t>(piece.item)];
            if (item.kind != ItemKind::line) continue;
            auto it = rowOf.find(piece.item);
            if (it == rowOf.end()) {
                // Where the line starts: the pen's place at its first entry.
                const DrawOp& first = record[std::min(item.first, record.size() - 1)];
                it = rowOf.emplace(piece.item, out.size()).first;
                out.push_back({piece.item, piece.ink.bounds, item.first < record.size() ? first.x : piece.ink.bounds.left,
                               std::nullopt, ""});
            }
            Row& row = out[it->second];
            std::optional<Area> ink = row.ink;
            widen(ink, piece.ink.bounds);
            row.ink = *ink;
            const DrawOp& op = record[piece.entry];
            if (!row.equalsX && op.text == "=") row.equalsX = op.x;
        }
        std::sort(out.begin(), out.end(), [](const Row& a, const Row& b) { return a.item < b.item; });
        return out;
    }

    // Rows of one column start at one x, or have their "=" signs at one x.
    static bool inOneColumn(const Row& a, const Row& b)
    {
        return samePlace(a.startX, b.startX) || (a.equalsX && b.equalsX && samePlace(*a.equalsX, *b.equalsX));
    }

    // Tells of two rows on either side of the bar, and keeps where they stand.
    std::string across(const std::string& what, const Row& up, const Row& down, const std::string& bar)
    {
        spot = up.ink;
        widen(spot, down.ink);
        const auto text = [&](const Row& r) {
            return "\"" + readable(items[static_cast<std::size_t>(r.item)].text) + "\" at " + at(r.ink.left, r.ink.top);
        };
        return what + " stands on both sides of " + bar + ": " + text(up) + " above it, " + text(down) + " below it";
    }

    std::string rowsAcrossTheBar()
    {
        const auto statement = render::statementArea(box);
        if (!statement || statement->drawn.empty()) return "";
        double statementTop = statement->barTop;
        for (const Area& a : statement->drawn) statementTop = std::min(statementTop, a.top);
        const std::vector<Row> shown = rows();
        // A row beside the statement, above its bar; a row below the bar.
        const auto beside = [&](const Row& r) { return r.ink.bottom > statementTop && r.ink.bottom <= statement->barTop; };
        const auto below = [&](const Row& r) { return r.ink.top >= statement->barBottom; };
        // Two rows of a column follow one another: no other row stands between them across the
        // width the two take.
        const auto follow = [&](const Row& up, const Row& down) {
            const double left = std::min(up.ink.left, down.ink.left), right = std::max(up.ink.right, down.ink.right);
            return std::none_of(shown.begin(), shown.end(), [&](const Row& r) {
                const double middle = (r.ink.top + r.ink.bottom) / 2;
                return r.item != up.item && r.item != down.item && middle > up.ink.bottom && middle < down.ink.top &&
                       r.ink.left < right && r.ink.right > left;
            });
        };
        char bar[64];
        std::snprintf(bar, sizeof bar, "the bar under the statement (at %.0f)", statement->barTop);
        // A table: rows drawn in one step, each under the one before it in one column.
        for (std::size_t n = 0; n < shown.size();) {
            std::size_t end = n + 1;
            const Item& first = items[static_cast<std::size_t>(shown[n].item)];
            while (end < shown.size() && items[static_cast<std::size_t>(shown[end].item)].step == first.step &&
                   inOneColumn(shown[n], shown[end]) && shown[end].ink.top > shown[end - 1].ink.top)
                ++end;
            for (std::size_t k = n; end - n >= 3 && k + 1 < end; ++k) {
                if (beside(shown[k]) && below(shown[k + 1]))
                    return across("the table of " + std::to_string(end - n) + " rows drawn at step " + std::to_string(first.step),
                                  shown[k], shown[k + 1], bar);
            }
            n = end;
        }
        // A column of "=" rows: each row and the last one before it whose "=" stands in its column.
        for (std::size_t n = 0; n < shown.size(); ++n) {
            if (!shown[n].equalsX) continue;
            for (std::size_t k = n; k-- > 0;) {
                if (!shown[k].equalsX || !samePlace(*shown[k].equalsX, *shown[n].equalsX)) continue;
                if (beside(shown[k]) && below(shown[n]) && follow(shown[k], shown[n]))
                    return across("the column of rows whose \"=\" signs line up at x " +
                                      std::to_string(std::lround(*shown[n].equalsX)),
                                  shown[k], shown[n], bar);
                break;
            }
        }
        return "";
    }
};

ProblemBoxInk::ProblemBoxInk() : state_(std::make_unique<State>())
{
    State& s = *state_;
    const platform::DrawRecord& record = s.box.drawRecord();
    // What the box shows already: the statement and its bar, and whatever else the problem drew.
    const auto statement = render::statementArea(s.box);
    const std::size_t first = statement ? statement->first : record.size();
    const std::size_t end = statement ? statement->end : record.size();
    const int shown = s.addItem({ItemKind::shown, "", 0, 0});
    if (first > 0) s.spans.push_back({0, first, shown});
    if (end > first) s.spans.push_back({first, end, s.addItem({ItemKind::statement, PROBLEM, 0, first})});
    if (record.size() > end) s.spans.push_back({end, record.size(), shown});
    s.seenSize = record.size();
    if (!record.empty()) s.seenLast = record.back();
    s.gridColumns = std::max(1, static_cast<int>(std::ceil(s.box.ScaleWidth() / State::cell)));
    s.gridRows = std::max(1, static_cast<int>(std::ceil(s.box.ScaleHeight() / State::cell)));
    s.grid.resize(static_cast<std::size_t>(s.gridColumns * s.gridRows));
    s.previousWatcher = render::setShownTextWatcher(&s);
}

std::optional<ProblemBoxInk::Spot> ProblemBoxInk::failureSpot() const
{
    if (state_->failure.empty() || !state_->spot) return std::nullopt;
    const Area& a = *state_->spot;
    return Spot{a.left, a.top, a.right, a.bottom};
}

ProblemBoxInk::~ProblemBoxInk() { render::setShownTextWatcher(state_->previousWatcher); }

std::string ProblemBoxInk::look(int step)
{
    State& s = *state_;
    if (!s.failure.empty()) return s.failure;
    s.noticeClearing();
    s.take();
    std::string found = s.inkOverInk();
    if (found.empty()) found = s.rowsAcrossTheBar();
    if (!found.empty()) s.failure = "at step " + std::to_string(step) + " of the worked solution, " + found;
    s.step = step + 1;
    return s.failure;
}

}  // namespace vovevez::sweep
