// PBOXprint and BIGpboxprint: the one math-text engine on the problem box and on the big-problem
// window, with each surface's sizes and print position.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/shared_state.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_face.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/kept_scalars.h"
#include "render/math_text_printer.h"
#include "render/pbox_print.h"
#include "render/scratch_copy.h"
#include "render/shown_text.h"
#include "render/statement_area.h"

namespace vovevez {

using render::MathTextPrinter;
using render::PrintPositions;
using render::RenderProfile;

namespace {

// The problem box's print position and rows as the shared state holds them between calls.
PrintPositions problemBoxPositions()
{
    PrintPositions at;
    at.pbX = pbX;
    at.pbY = pbY;
    at.pbX0 = pbX0;
    at.pbY0 = pbY0;
    at.pbX1 = pbX1;
    at.PBOXTH = PBOXTH;
    at.pbyNUM = pbyNUM;
    at.pbySIGN = pbySIGN;
    at.pbyDEN = pbyDEN;
    at.pboxlastY = pboxlastY;
    return at;
}

// Where the text in `v` shows ink when printed from the current print position, and the height of
// its rows: laid out on the scratch surface, with every shared value put back.
std::vector<render::Area> layOut(const platform::DrawingSurface& box, const RenderProfile& profile, double& rowHeight)
{
    const render::KeptScalars kept;
    static render::ScratchCopy scratch;
    const std::size_t first = scratch.takeOver(box);
    PrintPositions at = problemBoxPositions();
    MathTextPrinter(scratch, profile, at).print();
    rowHeight = at.PBOXTH;
    kept.restore();
    return render::inkOf(scratch.drawRecord(), first, box.BackColor);
}

// The line given to the renderer as laid out on the scratch surface, once it was.
struct LaidOutLine {
    std::vector<render::Area> ink;
    double rowHeight = 0;
};

// A bar held back under the statement drawn again in the working is settled before the next line
// is shown: where that line, laid out at its row, stands beside the statement on its row and the
// bar would run through it, the row stays whole and the bar is left out; otherwise the bar is
// drawn now, where it goes. Gives the line's layout when it was needed.
std::optional<LaidOutLine> settleHeldStatementBar(const platform::DrawingSurface& box, const RenderProfile& profile)
{
    std::optional<LaidOutLine> line;
    if (const auto bar = render::heldStatementBar(box); bar && box.scaleMode() == platform::ScaleMode::Twips) {
        line.emplace();
        line->ink = layOut(box, profile, line->rowHeight);
        const std::vector<render::Area> shown = render::inkOf(box.drawRecord(), 0, box.BackColor);
        if (render::standsOnTheRowOfTheHeldBar(*bar, line->ink, shown)) {
            render::leaveOutHeldStatementBar(box);
            return line;
        }
    }
    render::drawHeldStatementBar();
    return line;
}

// Where a line goes while the problem box shows the problem statement.
struct LinePlace {
    std::optional<std::int32_t> row;  // the row to draw it on; nothing: the line was not placed
    double down = 0;                  // how far below the row it was laid out on
};

// A line that would be drawn through the statement or the bar under it goes below them (only a
// line that starts above the solution's first row can cross them). Once a line of the solution
// stands below the bar, every later line laid out above the bar goes below it too, in the same
// order and places relative to the lines before it. And a line never lands on what the solution
// drew before it: it takes the next free row below. The statement drawn again by the solution is
// such a line too, with the bar under it, but it may stand over the statement itself.
LinePlace placeClearOfTheStatement(const platform::DrawingSurface& box, const RenderProfile& profile,
                                   bool statementAgain, std::optional<LaidOutLine> laidOut)
{
    if (box.scaleMode() != platform::ScaleMode::Twips) return {};
    const auto area = render::statementArea(box);
    if (!area) return {};
    if (!laidOut) {
        laidOut.emplace();
        laidOut->ink = layOut(box, profile, laidOut->rowHeight);
    }
    const std::vector<render::Area>& line = laidOut->ink;
    const double rowHeight = laidOut->rowHeight;
    const std::vector<render::Area> shown = render::inkOf(box.drawRecord(), area->end, box.BackColor);
    const double bottom = box.ScaleHeight();
    double row = pbY;
    if (pbY >= area->firstRow || statementAgain) {
        row = render::rowClearOfTheWorking(*area, line, pbY, shown, rowHeight, bottom);
    } else if (render::readsOnBelowTheBar(*area)) {
        row = render::rowBelowTheBar(*area, line, pbY, shown, rowHeight, bottom);
    } else {
        row = render::rowClearOfStatement(*area, line, pbY, shown, rowHeight, bottom);
    }
    LinePlace place;
    place.row = platform::CLng(row);
    place.down = *place.row - pbY;
    return place;
}

}  // namespace

void PBOXprint()
{
    platform::FailureScope scope("PBOXprint", {{"v", v}, {"CENTER", CENTER}, {"pbX", pbX}, {"pbY", pbY}});
    auto& box = LFface->pbox;
    RenderProfile profile;
    profile.outerWidth = box.width();
    std::optional<LaidOutLine> laidOut = settleHeldStatementBar(box, profile);
    const render::ShownTextScope shown(render::ShownIn::pbox, v, Color == "yes");
    const bool statement = v == PROBLEM;
    const auto shownStatement = statement ? render::statementArea(box) : std::nullopt;
    const LinePlace place = placeClearOfTheStatement(box, profile, statement, std::move(laidOut));
    pbY = place.row.value_or(pbY);
    const std::size_t first = box.drawRecord().size();
    PrintPositions at = problemBoxPositions();
    MathTextPrinter printer(box, profile, at);
    // The statement drawn again inside the working, on or below the row where the solution's
    // lines start, may be the first factor of a row: its bar waits for the line that comes next.
    printer.holdProblemBar = shownStatement && place.row && pbY >= shownStatement->firstRow;
    printer.print();
    pbX = platform::CLng(at.pbX);
    pbY = platform::CLng(at.pbY);
    pbX0 = platform::CLng(at.pbX0);
    pbY0 = platform::CLng(at.pbY0);
    pbX1 = platform::CLng(at.pbX1);
    PBOXTH = platform::CLng(at.PBOXTH);
    pbyNUM = platform::CLng(at.pbyNUM);
    pbySIGN = platform::CLng(at.pbySIGN);
    pbyDEN = platform::CLng(at.pbyDEN);
    pboxlastY = platform::CLng(at.pboxlastY);
    if (statement && printer.problemBarOp)
        render::rememberStatement(box, first, *printer.problemBarOp, at.pbY, shownStatement.has_value());
    else if (statement && printer.heldProblemBar)
        render::rememberStatementHoldingItsBar(box, first, *printer.heldProblemBar, printer.heldBarWidth, at.pbY);
    if (place.row && place.down != 0) render::rememberMove(box, place.down, *place.row);
}

void keepBlockOffTheBar(double height)
{
    const auto& box = LFface->pbox;
    const auto area = render::statementArea(box);
    if (!area || render::readsOnBelowTheBar(*area) || pbY >= area->firstRow) return;
    if (pbY + height > area->barTop) render::rememberWorkBelow(box);
}

double problemBoxStatementRow()
{
    const auto area = render::statementArea(LFface->pbox);
    if (!area) return 0;
    double row = -1;
    for (const render::Area& drawn : area->drawn)
        if (drawn.text && (row < 0 || drawn.top < row)) row = drawn.top;
    return std::max(row, 0.0);
}

double problemBoxTopRow()
{
    const auto area = render::statementArea(LFface->pbox);
    return area && render::readsOnBelowTheBar(*area) ? area->firstRow : 0;
}

double problemBoxColumnX(const std::string& code)
{
    const double fraction = render::columnFraction(code);
    return fraction < 0 ? -1 : LFface->pbox.ScaleWidth() * fraction;
}

namespace {

// The big window draws 2.5 times larger with sizes of its own, keeps its print position in
// BIGpbx and BIGpby without rounding, and keeps its rows to itself, so the problem box's line
// height, rows and continuation point stay as the last problem-box call left them.
void printInBigWindow(bool colourCodes)
{
    platform::FailureScope scope("BIGpboxprint", {{"v", v}});
    Color = colourCodes ? "yes" : "";
    const render::ShownTextScope shown(render::ShownIn::bigpbox, v, colourCodes);
    FSF = 2.5;
    auto& window = BIGpbox.get();
    RenderProfile profile;
    profile.normalSize = 12;
    profile.smallSize = 8;
    profile.radicalSize = 14;
    profile.radicalDrop = 40;
    profile.plainScale = 2.5;
    profile.outerWidth = window.clientWidth();
    profile.problemBar = false;
    profile.roundPositions = false;
    PrintPositions at;
    at.pbX = BIGpbx.num();
    at.pbY = BIGpby.num();
    MathTextPrinter(window, profile, at).print();
    BIGpbx = at.pbX;
    BIGpby = at.pbY;
}

}  // namespace

void BIGpboxprint() { printInBigWindow(true); }

void BIGpboxprintPlain() { printInBigWindow(false); }

}  // namespace vovevez
