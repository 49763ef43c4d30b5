// PBOXtextWidth: how wide PBOXprint would draw a text, found by drawing it with the same engine,
// profile and font on a scratch surface that nobody sees. The engine works on the shared state as
// it draws, so every shared variable is kept before and put back after: measuring changes nothing
// that a caller can see.
#include <algorithm>

#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "render/kept_scalars.h"
#include "render/math_text_printer.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using render::MathTextPrinter;
using render::PrintPositions;
using render::RenderProfile;

// A surface as tall as the problem box and wide enough that no line wraps on it.
class ScratchSurface : public platform::DrawingSurface {
public:
    ScratchSurface()
    {
        resizeSurface(30000, 4000);
        setTextPainted(false);
    }
};

}  // namespace

namespace {

// Draws the text in `v` with the problem box's engine, profile and font on a scratch surface as
// wide as the problem box and as tall as it needs, from the row `at.pbY`; every shared value is
// put back after.
// The scratch surface with the problem box's font. What it shows is never looked at; it is
// cleared only now and then, to keep its record short.
ScratchSurface& scratchWithTheBoxFont()
{
    static ScratchSurface scratch;
    const auto& box = LFface->pbox;
    if (scratch.drawRecord().size() > 4000) scratch.Cls();
    scratch.FontName = box.FontName;
    scratch.FontBold = box.FontBold;
    scratch.FontItalic = box.FontItalic;
    return scratch;
}

// The problem box's profile, without the bar under the statement.
RenderProfile scratchProfile()
{
    RenderProfile profile;
    profile.outerWidth = LFface->pbox.width();
    profile.problemBar = false;
    return profile;
}

void drawOnScratch(PrintPositions& at)
{
    const render::KeptScalars kept;
    ScratchSurface& scratch = scratchWithTheBoxFont();
    at.PBOXTH = PBOXTH;
    // An empty text only moves on from where the pen stands.
    scratch.CurrentX = at.pbX;
    scratch.CurrentY = at.pbY;
    MathTextPrinter(scratch, scratchProfile(), at).print();
    kept.restore();
}

}  // namespace

double PBOXrowAdvance()
{
    PrintPositions at;
    at.pbX = pbX;
    at.pbY = 0;
    drawOnScratch(at);
    return at.pbY;
}

double PBOXtextWidth()
{
    const render::KeptScalars kept;
    ScratchSurface& scratch = scratchWithTheBoxFont();
    const std::size_t first = scratch.drawRecord().size();
    PrintPositions at;
    at.PBOXTH = PBOXTH;
    CENTER = "tab0";
    chrALIGN = 0;
    RJustify = 0;
    MathTextPrinter(scratch, scratchProfile(), at).print();
    // The engine starts a line at the left edge at 10 twips.
    double right = 10;
    const platform::DrawRecord& record = scratch.drawRecord();
    for (std::size_t n = first; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind == platform::DrawKind::Text) {
            if (op.text.find_first_not_of(' ') != std::string::npos) right = std::max(right, op.x + op.width);
        } else {
            right = std::max({right, op.x, op.x2});
        }
    }
    kept.restore();
    return right - 10;
}

}  // namespace vovevez
