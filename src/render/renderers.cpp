// PBOXprint and BIGpboxprint: the one math-text engine on the problem box and on the big-problem
// window, with each surface's sizes and print position.
#include "core/shared_state.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_face.h"
#include "platform/handlers.h"
#include "render/math_text_printer.h"
#include "render/pbox_print.h"
#include "render/shown_text.h"

namespace vovevez {

using render::MathTextPrinter;
using render::PrintPositions;
using render::RenderProfile;

void PBOXprint()
{
    platform::FailureScope scope("PBOXprint", {{"v", v}, {"CENTER", CENTER}, {"pbX", pbX}, {"pbY", pbY}});
    const render::ShownTextScope shown(render::ShownIn::pbox, v, Color == "yes");
    auto& box = LFface->pbox;
    RenderProfile profile;
    profile.outerWidth = box.width();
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
    MathTextPrinter(box, profile, at).print();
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
