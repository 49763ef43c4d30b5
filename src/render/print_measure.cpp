// PBOXtextWidth: how wide PBOXprint would draw a text, found by drawing it with the same engine,
// profile and font on a scratch surface that nobody sees. The engine works on the shared state as
// it draws, so every shared variable is kept before and put back after: measuring changes nothing
// that a caller can see.
#include <algorithm>

#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "render/math_text_printer.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using render::MathTextPrinter;
using render::PrintPositions;
using render::RenderProfile;

// Every scalar of the shared state, kept by value.
struct SharedScalars {
#define VOVEVEZ_KEEP(type, name) type name = vovevez::name;
#define VOVEVEZ_KEEP_TEXT(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_TEXT, name)
#define VOVEVEZ_KEEP_I16(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_I16, name)
#define VOVEVEZ_KEEP_I32(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_I32, name)
#define VOVEVEZ_KEEP_SNG(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_SNG, name)
#define VOVEVEZ_KEEP_DBL(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_DBL, name)
#define VOVEVEZ_KEEP_ANY(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_ANY, name)
#define VOVEVEZ_KEEP_BOOL(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_BOOL, name)
    VOVEVEZ_SHARED_SCALARS(VOVEVEZ_KEEP_TEXT, VOVEVEZ_KEEP_I16, VOVEVEZ_KEEP_I32, VOVEVEZ_KEEP_SNG,
                           VOVEVEZ_KEEP_DBL, VOVEVEZ_KEEP_ANY, VOVEVEZ_KEEP_BOOL)

    void restore() const
    {
#define VOVEVEZ_PUT_BACK(name) vovevez::name = name;
        VOVEVEZ_SHARED_SCALARS(VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK,
                               VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK)
    }
};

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

double PBOXtextWidth()
{
    const SharedScalars kept;
    static ScratchSurface scratch;
    const auto& box = LFface->pbox;
    // What the scratch surface shows is never looked at; it is cleared only now and then, to keep
    // its record short.
    if (scratch.drawRecord().size() > 4000) scratch.Cls();
    const std::size_t first = scratch.drawRecord().size();
    scratch.FontName = box.FontName;
    scratch.FontBold = box.FontBold;
    scratch.FontItalic = box.FontItalic;
    RenderProfile profile;
    profile.outerWidth = box.width();
    profile.problemBar = false;
    PrintPositions at;
    at.PBOXTH = PBOXTH;
    CENTER = "tab0";
    chrALIGN = 0;
    RJustify = 0;
    MathTextPrinter(scratch, profile, at).print();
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
