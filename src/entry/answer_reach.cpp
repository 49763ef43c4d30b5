// How far the typed answer reaches in the answer box. The box and its frame widen under a glyph
// that would pass the box's face, up to a width tied to the problem box's; an answer longer than
// that goes on past the face, which then scrolls so that the place being typed always shows.
#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "entry/answer_line.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

// Room for the cursor mark after the last glyph: the mark's width at the baseline's size, the
// larger of its two sizes, measured once.
double cursorRoom(platform::PictureBox& box)
{
    static double room = -1;
    if (room < 0) {
        const std::string font = box.FontName;
        const double size = box.FontSize;
        box.FontName = "symbol";
        box.FontSize = 14;
        room = box.TextWidth(entry::chr(183));
        box.FontName = font;
        box.FontSize = size;
    }
    return room;
}

}  // namespace

void makeRoomAtPen(double width, bool numerator)
{
    LessonForm& lf = *LF;
    auto& box = lf.SBOX;
    // The glyph is measured against the face, the inside of the box's border: the part of a glyph
    // past it would be cut, and stay cut when the box widens later.
    const double end = box.CurrentX + platform::CLng(width);
    if (end > box.faceWidth() && 0.8 * lf.pbox.width() > box.width()) {
        const double d = 1.1 * width;
        lf.SboxFrame.setWidth(lf.SboxFrame.width() + d);
        box.setWidth(box.width() + d);
        if (numerator) lf.ReDo.setLeft(lf.ReDo.left() + d);
    }
    // The box is as wide as it gets: the drawing goes on past its face, with room for the mark.
    if (end > box.faceWidth()) box.reachTo(box.CurrentX + width + cursorRoom(box));
}

void keepPenInView()
{
    auto& box = LF->SBOX;
    box.setViewLeft(box.CurrentX + cursorRoom(box) - box.faceWidth());
}

}  // namespace vovevez
