// The coordinate graph paper: laying it out for a problem, its axes and tick labels, and the
// enlarged label at the first answer point.
#include "graphing/graph_paper.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/filter.h"
#include "core/points_lines.h"
#include "core/shared_state.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/shown_text.h"

namespace vovevez {

using namespace graphing;

namespace {

void setWindowByKind()
{
    const std::string& kind = CPTgraph;
    if (kind == "vparabola" || kind == "hparabola") {
        v = VERTEX;
        GETxy();
        if (kind == "vparabola") {
            minx = -8 + ABSCISSA;
            maxx = 8 + ABSCISSA;
        } else {
            miny = -8 + ORDINATE;
            maxy = 8 + ORDINATE;
        }
    } else if (kind == "exp" || kind == "negexp") {
        miny = vSHIFT - 2;
        maxy = 18;
    } else if (kind == "log" || kind == "neglog") {
        miny = -8;
        maxy = 8;
        if (REFLECT == 1) {
            minx = -2;
            maxx = 18;
        } else {
            minx = -14;
            maxx = 4;
        }
        minx -= std::abs(static_cast<int>(hSHIFT));
    }
}

// Str of a tick value. The paper is labelled again on every redraw (each shift key press, each
// plotted curve), always with the same few values, so their texts are kept. Values are told
// apart by their bits, so that 0 and -0 keep their own texts.
const std::string& tickText(double value)
{
    static std::unordered_map<std::uint64_t, std::string> texts;
    const auto key = std::bit_cast<std::uint64_t>(value);
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    // Odd windows or units could make values without end; the kept texts then start again.
    if (texts.size() >= 4096) texts.clear();
    return texts.emplace(key, platform::Str(value)).first->second;
}

// FILTER of a row label in v ("+" and Str of the value). The paper is labelled again on every
// redraw with the same few labels, so what FILTER makes of each is kept and given again: the
// cleaned text and every shared variable its rules leave behind. Besides its text, FILTER reads
// only Color, ONEexp, ZEROexp and whether KEEPparen is empty, so those choose the kept result
// too. Besides v it may write the search position `where`, the work texts TEMPO and v9 and the
// sides leftSIDE and rightSIDE, and it empties KEEPparen. While it runs for a new label these
// hold a mark that no rule makes, so one it leaves alone is known, and left alone again when
// the result is given again.
void filterLabel()
{
    // A text of one character or none FILTER leaves as it is, touching nothing.
    if (v.size() <= 1) return FILTER();
    struct Kept {
        std::string cleaned;
        std::optional<std::int32_t> where;
        std::optional<std::string> TEMPO, v9, leftSIDE, rightSIDE;
    };
    using Key = std::tuple<std::string, std::string, std::string, std::string, bool>;
    static std::map<Key, Kept> kept;
    Key key{v, Color, ONEexp, ZEROexp, KEEPparen.empty()};
    auto found = kept.find(key);
    if (found == kept.end()) {
        if (kept.size() >= 4096) kept.clear();
        const std::string unwritten = "\x01\x02unwritten\x03";
        constexpr std::int32_t whereUnwritten = std::numeric_limits<std::int32_t>::min();
        const std::int32_t whereBefore = where;
        std::string textsBefore[] = {TEMPO, v9, leftSIDE, rightSIDE};
        std::string* texts[] = {&TEMPO, &v9, &leftSIDE, &rightSIDE};
        where = whereUnwritten;
        for (std::string* text : texts) *text = unwritten;
        FILTER();
        Kept result;
        result.cleaned = v;
        if (where == whereUnwritten) where = whereBefore;
        else result.where = where;
        std::optional<std::string>* keptTexts[] = {&result.TEMPO, &result.v9, &result.leftSIDE, &result.rightSIDE};
        for (int n = 0; n < 4; ++n) {
            if (*texts[n] == unwritten) *texts[n] = std::move(textsBefore[n]);
            else *keptTexts[n] = *texts[n];
        }
        kept.emplace(std::move(key), std::move(result));
        return;
    }
    const Kept& result = found->second;
    v = result.cleaned;
    if (result.where) where = *result.where;
    if (result.TEMPO) TEMPO = *result.TEMPO;
    if (result.v9) v9 = *result.v9;
    if (result.leftSIDE) leftSIDE = *result.leftSIDE;
    if (result.rightSIDE) rightSIDE = *result.rightSIDE;
    KEEPparen.clear();
}

// A dot at every lattice point of the window.
void drawLattice(platform::PictureBox& g)
{
    std::vector<std::pair<double, double>> dots;
    forEachStep(xunit * minx, xunit * maxx, xunit, [&](double x) {
        forEachStep(yunit * miny, yunit * maxy, yunit, [&](double y) { dots.emplace_back(12 * x, 12 * y); });
    });
    g.Circles(dots, 0.5);
}

}  // namespace

bool onCoordinatePaper(const std::string& kind)
{
    static const std::string ownPictures[] = {"xinequality", "sin", "cos",    "tan",    "csc",
                                              "sec",         "cot", "invsin", "invcos", "invtan"};
    return std::find(std::begin(ownPictures), std::end(ownPictures), kind) == std::end(ownPictures);
}

void showgraph()
{
    static const std::string picture = "graph";
    const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
    auto& lf = *LFface;
    auto& g = lf.graph;
    // A paper laid on a cleared picture shows none of the dots marked before the clearing: they
    // belong to an earlier problem or step, and no curve draws them again.
    if (g.isBlank()) forgetMarkedPoints();
    minx = -8;
    maxx = 8;
    miny = -8;
    maxy = 8;
    g.setVisible(true);
    g.setZOrder(0);
    if (TOTALstuPOINTS > 0) {
        MESSAGE = std::string("Use the MOUSE to graph. Click to graph a point. ") + "To erase a RED point click on it. " +
                  "Click on the CHECK MY GRAPH Button when done.";
    }
    if (STUans == "shift") {
        lf.SBOX.setEnabled(false);
        lf.ReDo.setEnabled(false);
        ShowShiftFrame();
        lf.HorizCap.setCaption("Horizontal Unit = " + platform::CStr(Hunit));
        lf.VertCap.setCaption("Vertical Unit = " + platform::CStr(Vunit));
    }
    if (CPTgraph == "angle") {
        for (platform::CommandButton* key : {&lf.ShiftRight, &lf.ShiftLeft, &lf.HorizCap, &lf.VertCap, &lf.ReflectXaxis, &lf.Reset})
            key->setVisible(false);
    }
    g.setVisible(true);
    if (STUans == "shift" || STUplot != 0) {
        lf.SboxFrame.setVisible(false);
        lf.ReDo.setVisible(false);
    }
    g.BackColor = white;
    g.ForeColor = black;
    if (STUplot != 0) lf.SHOWpoint.setVisible(true);
    g.DrawWidth = 3;
    g.setZOrder(0);
    lf.SHOWpoint.setZOrder(0);
    g.FillColor = black;

    setWindowByKind();

    g.DrawWidth = 1;
    g.Scale(12 * xunit * minx, 12 * yunit * maxy, 12 * xunit * maxx, 12 * yunit * miny);
    drawLattice(g);
    drawGridLines();
    g.FillColor = red;
    drawtheAXES();
    g.FillColor = red;

    g.setEnabled(false);
    if (TOTALstuPOINTS >= 1) {
        lf.SBOX.setEnabled(false);
        lf.ReDo.setEnabled(false);
        g.setEnabled(true);
    }
}

namespace {

// The axes' lines: the extra lines of the exponential and logarithmic kinds, then the two axes as
// filled boxes two scale units thick. Floors the window variables first.
void drawAxisLines(platform::PictureBox& g)
{
    minx = std::floor(minx);
    maxx = std::floor(maxx);
    miny = std::floor(miny);
    maxy = std::floor(maxy);
    g.DrawWidth = 1;
    g.ForeColor = black;
    g.DrawWidth = 3;

    if (CPTgraph == "exp" || CPTgraph == "negexp" || CPTgraph == "neglog") {
        g.Line(0, 12 * maxy, 0, 12 * miny);
        g.Line(-100, 0, 100, 0);
    } else if (CPTgraph == "log") {
        g.Line(12 * maxx, 0, 12 * minx, 0);
        g.Line(0, -100, 0, 100);
    }

    g.ForeColor = black;
    g.Line(-xunit, 12 * yunit * maxy, xunit, 12 * yunit * miny, platform::LineStyle::FilledBox);
    g.Line(12 * xunit * minx, -yunit, 12 * xunit * maxx, yunit, platform::LineStyle::FilledBox);
}

// Every tick label with where it stands (its top left corner) and whether it is red: the column
// labels along the bottom row, the number as printed with its sign place and a trailing blank,
// negative values in red; then the row labels along the left edge, every row but the bottom one.
// The row labels are built in the work string, which is given back as the caller left it (a
// plotter's colour word, say).
template <typename F>
void forEachTickLabel(F&& label)
{
    const double labelRow = 12 * yunit * (miny + 1);
    forEachStep(0, xunit * maxx, xunit, [&](double x) { label(12 * x - 6, labelRow, tickText(x) + " ", false); });
    forEachStep(-xunit, xunit * minx, -xunit, [&](double x) { label(12 * x - 6, labelRow, tickText(x) + " ", true); });
    const std::string work = v;
    forEachStep(yunit * (miny + 1), yunit * maxy, yunit, [&](double y) {
        if (y < 0) {
            v = tickText(y);
        } else {
            v = "+" + tickText(y);
            filterLabel();
        }
        label(12 * xunit * minx, 12 * y + 9 * yunit, v, y < 0);
    });
    v = work;
}

void drawAxisNumbers(platform::PictureBox& g)
{
    forEachTickLabel([&](double x, double y, const std::string& text, bool negative) {
        g.ForeColor = negative ? red : black;
        g.CurrentX = x;
        g.CurrentY = y;
        g.Print(text, platform::PrintEnd::Stay);
    });
    g.FillStyle = platform::fillSolid;
    g.DrawWidth = 3;
    g.ForeColor = black;
}

}  // namespace

void drawtheAXES()
{
    static const std::string picture = "graph";
    const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
    auto& g = paper();
    drawAxisLines(g);
    drawAxisNumbers(g);
}

void drawtheAXES(const std::function<void()>& drawing)
{
    // The axes are the paper's; what `drawing` draws between their lines and labels is not.
    static const std::string picture = "graph";
    auto& g = paper();
    {
        const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
        drawAxisLines(g);
    }
    drawing();
    const render::ShownTextScope shown(render::ShownIn::paper, picture, false);
    drawAxisNumbers(g);
}

std::vector<LabelArea> tickLabelAreas()
{
    auto& g = paper();
    // Building the labels' texts runs the clean-up, whose scratch values stay as they were: only
    // the areas are wanted here.
    const std::int32_t keptWhere = where;
    const std::string keptTexts[] = {TEMPO, v9, leftSIDE, rightSIDE, KEEPparen};
    std::vector<LabelArea> areas;
    forEachTickLabel([&](double x, double y, const std::string& text, bool) {
        areas.push_back({x, y, x + std::fabs(g.TextWidth(text)), y - std::fabs(g.TextHeight(text))});
    });
    where = keptWhere;
    TEMPO = keptTexts[0];
    v9 = keptTexts[1];
    leftSIDE = keptTexts[2];
    rightSIDE = keptTexts[3];
    KEEPparen = keptTexts[4];
    return areas;
}

void GRAPHprint()
{
    auto& g = paper();
    g.setVisible(true);
    g.CurrentX = 12.0 * X(1);
    g.CurrentY = 12.0 * Y(1);
    prevFONTsize = platform::CLng(g.FontSize);
    prevFONTname = g.FontName;
    g.FontSize = 20;
    for (char ch : v) {
        if (ch == 'q') g.FontName = "symbol";
        g.Print(std::string(1, ch), platform::PrintEnd::Stay);
        g.FontName = prevFONTname;
    }
    g.FontSize = prevFONTsize;
}

}  // namespace vovevez
