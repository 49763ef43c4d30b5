// The level bar (eight level pictures, the current one yellow, a click picks a level) and the
// grade graph (a bar per level: the percentage of right answers, with marks at 70 and 100).
#include <array>
#include <optional>
#include <utility>
#include <string>

#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/shown_pictures.h"
#include "lesson/stepping.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "roster/current_grade_row.h"
#include "roster/grade_summaries.h"

namespace vovevez {

namespace {

constexpr platform::Color white = 16777215;
constexpr platform::Color yellow = 65535;
constexpr platform::Color black = 0;

struct StatusColours {
    platform::Color pen;    // the level picture's pen and fill
    platform::Color graph;  // the bar on the grade graph
};

constexpr StatusColours noTries{0, 14737632};
constexpr StatusColours belowPass{255, 12632319};
constexpr StatusColours passed{65280, 12648384};

// Right answers and tries of level n stand at ordinals 3n and 3n + 1 of a grade row.
int rightOrdinal(int n) { return 3 * n; }
int triesOrdinal(int n) { return 3 * n + 1; }

}  // namespace

namespace {

// The grade graph is drawn only here: SETUPgradegraph empties it to its axes and printLEVELS
// draws a set of bars over what it shows. What it shows is kept, so that an empty graph is not
// emptied again and the same bars on the same graph are not drawn again.
// What of the graph's pen decides how the axes, labels and bars look.
struct Look {
    platform::Color foreColor = 0;
    std::string fontName;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false, strikethru = false;
    int drawWidth = 0;
    double widthTwips = 0, heightTwips = 0;

    static Look of(const platform::PictureBox& graph)
    {
        return {graph.ForeColor,     graph.FontName,       graph.FontSize,          graph.FontBold,
                graph.FontItalic,    graph.FontUnderline,  graph.FontStrikethru,    graph.DrawWidth,
                graph.surfaceWidthTwips(), graph.surfaceHeightTwips()};
    }
    bool operator==(const Look&) const = default;
};

// A set of bars as drawn: the pen's look and each level's percentage and fill.
struct BarsKey {
    bool set = false;
    Look look;
    std::array<std::pair<int, platform::Color>, 8> bars{};
    bool operator==(const BarsKey&) const = default;
};

struct GraphShown {
    unsigned long long generation = 0;  // the graph's generation after the last drawing here
    bool axesOnly = false;              // the empty graph
    bool oneSetOnAxes = false;          // one set of bars, `lastBars`, on the empty graph
    BarsKey lastBars;                   // the set of bars drawn last
    Look axesLook;                      // the pen the axes were drawn with
    double penXAfterAxes = 0, penYAfterAxes = 0;
    double penXAfterBars = 0, penYAfterBars = 0;
    platform::Color fillColorAfterBars = 0;
};

GraphShown graphShown;
// SETUPgradegraph asked for the empty graph of this generation while it showed one set of bars
// on it: the graph is emptied when printLEVELS draws other bars, and not at all when it draws the
// same ones.
std::optional<unsigned long long> axesWantedAt;

void drawAxes(platform::PictureBox& graph)
{
    const Look look = Look::of(graph);
    graph.Cls();
    graph.Scale(-4, 120, 18, -40);
    graph.Line(-2, 0, 16, 0);
    graph.Line(1, 110, 1, -10);
    graph.Line(-1, 70, 1, 70);
    graph.Line(-1, 100, 1, 100);
    graph.CurrentX = -3.5;
    graph.CurrentY = 80;
    graph.Print("70");
    graph.CurrentX = -4;
    graph.CurrentY = 120;
    graph.Print("100");
    graphShown.generation = graph.generation();
    graphShown.axesOnly = true;
    graphShown.oneSetOnAxes = false;
    graphShown.lastBars = BarsKey{};
    graphShown.axesLook = look;
    graphShown.penXAfterAxes = graph.CurrentX;
    graphShown.penYAfterAxes = graph.CurrentY;
}

// The pen and scale as drawing the axes leaves them, without drawing.
void putPenAfterAxes(platform::PictureBox& graph)
{
    graph.Scale(-4, 120, 18, -40);
    graph.CurrentX = graphShown.penXAfterAxes;
    graph.CurrentY = graphShown.penYAfterAxes;
}

struct Bar {
    int percent;
    platform::Color fill;
};

// The bars and, below them, the level numbers.
void drawBars(platform::PictureBox& graph, const Bar (&bars)[9])
{
    graph.FillStyle = platform::fillSolid;
    for (int n = 1; n <= 8; ++n) {
        graph.FillColor = bars[n].fill;
        graph.Line(2 * n - 1, 0, 2 * n + 1, bars[n].percent, platform::LineStyle::Box);
    }
    graph.CurrentX = 1.5;
    graph.CurrentY = 40;
    graph.Print("1", platform::PrintEnd::Stay);
    for (int n = 2; n <= 8; ++n) {
        graph.CurrentX = 2 * n - 0.5;
        graph.Print(std::to_string(n), platform::PrintEnd::Stay);
    }
}

void showBars(platform::PictureBox& graph, const Bar (&bars)[9])
{
    BarsKey key{true, Look::of(graph), {}};
    for (int n = 1; n <= 8; ++n) key.bars[n - 1] = {bars[n].percent, bars[n].fill};
    const bool untouched = graph.generation() == graphShown.generation;
    const bool axesWanted = axesWantedAt && *axesWantedAt == graph.generation();
    axesWantedAt.reset();
    const bool same = untouched && graphShown.lastBars == key && (!axesWanted || graphShown.oneSetOnAxes);
    if (same) {
        graph.FillStyle = platform::fillSolid;
        graph.FillColor = graphShown.fillColorAfterBars;
        graph.CurrentX = graphShown.penXAfterBars;
        graph.CurrentY = graphShown.penYAfterBars;
        return;
    }
    if (axesWanted) drawAxes(graph);
    const bool onAxes = graph.generation() == graphShown.generation && graphShown.axesOnly;
    drawBars(graph, bars);
    graphShown.generation = graph.generation();
    graphShown.axesOnly = false;
    graphShown.oneSetOnAxes = onAxes;
    graphShown.lastBars = key;
    graphShown.penXAfterBars = graph.CurrentX;
    graphShown.penYAfterBars = graph.CurrentY;
    graphShown.fillColorAfterBars = graph.FillColor;
}

}  // namespace

void SETUPgradegraph()
{
    auto& graph = LF->GradeGraph;
    const bool untouched = graph.generation() == graphShown.generation && Look::of(graph) == graphShown.axesLook;
    if (untouched && graphShown.axesOnly) {
        putPenAfterAxes(graph);
        return;
    }
    if (untouched && graphShown.oneSetOnAxes) {
        axesWantedAt = graph.generation();
        putPenAfterAxes(graph);
        return;
    }
    axesWantedAt.reset();
    drawAxes(graph);
}

void colourLevelPictures()
{
    for (int n = 1; n <= 8; ++n) {
        const platform::Color colour = n == level ? yellow : white;
        auto& picture = LF->PicLEVEL(n);
        // A picture in its colour already keeps its drawing, which printLEVELS then leaves as it
        // is when it would draw the same.
        if (picture.BackColor != colour) picture.BackColor = colour;
    }
}

void printLEVELS()
{
    auto& lf = *LF;
    if (level >= 1 && level <= 8 && lf.PicLEVEL(level).BackColor != yellow) lf.PicLEVEL(level).BackColor = yellow;

    const GradeRow& row = currentGradeRow();

    Bar bars[9]{};
    for (int n = 1; n <= 8; ++n) {
        const double tries = row.found() ? row.field(triesOrdinal(n)).num() : 0;
        StatusColours status = noTries;
        pct0 = 0;
        if (tries != 0) {
            cumR = platform::CLng(row.field(rightOrdinal(n)).num());
            cumT = platform::CLng(tries);
            pct0 = gradePercent(cumR, cumT);
            status = pct0 < kPassingPercent ? belowPass : passed;
        }
        auto& picture = lf.PicLEVEL(n);
        redrawUnlessShown(picture, std::to_string(n) + "|" + std::to_string(status.pen), [&picture, n, status] {
            picture.Cls();
            picture.CurrentX = 0;
            picture.CurrentY = 0;
            picture.Print(platform::Str(static_cast<std::int32_t>(n)));
            picture.ForeColor = status.pen;
            picture.FillColor = status.pen;
            picture.Circle(165, 400, 75);
        });
        bars[n] = {static_cast<int>(pct0), status.graph};
    }
    lf.PicLEVEL.forEach([](platform::PictureBox& picture) { picture.ForeColor = black; });
    showBars(lf.GradeGraph, bars);
}

void LessonForm::picLEVEL_Click(int index)
{
    buttonsINVISIBLE();
    // A worked solution waiting for its next step ends here and draws nothing more.
    paused = 11;
    abandonWorkedSolution();
    if (index != level) {
        TIPES = "";
        correct = 0;
    }
    PROBLEM = ANS = CPT = "";
    // The problem on screen can no longer be judged.
    answerJudged_ = true;
    level = index;
    PicLEVEL.forEach([](platform::PictureBox& picture) { picture.BackColor = white; });
    PicLEVEL(level).BackColor = yellow;
    SeeSOLUTION.setCaption("&See Solution");
    NewPROBLEM.setEnabled(true);
    NewPROBLEM.setFocus();
}

}  // namespace vovevez
