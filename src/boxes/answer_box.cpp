// The answer box: the correct answer, shown in its frame beside the answer entry. The box is
// widened for a long answer and draws one stacked fraction at most, with the answer picture's
// subset of the display notation at the answer box's sizes; a single line starts at the left edge.
#include <algorithm>
#include <string>

#include "boxes/answer_picture.h"
#include "boxes/box_renderers.h"
#include "core/shared_state.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/shown_text.h"

namespace vovevez {

namespace {

constexpr double textSize = 12;
constexpr double frameAllowance = 500;

bool inside(const boxes::AnswerReach& reach, const platform::PictureBox& box)
{
    return reach.left >= 0 && reach.right <= box.ScaleWidth() && reach.bottom <= box.ScaleHeight();
}

// The whole answer shows. The box was fitted to the answer's plain width; a drawing that still
// reaches past the box's inside (its border, the room around signs, a last word carried to a row
// of its own, a fraction wider than the words it is centred in) widens the box, and its frame with
// it, until the drawing stands on one row inside it, as far as the problem box allows: a frame at
// the entry's place grows to the right up to the problem box's right edge, a frame that stands at
// the problem box's right edge beside the graph grows to the left. A fraction wider than the words
// it is centred in starts at the box's left edge. An answer that fits is drawn as it always was.
void showWhole(platform::PictureBox& ansbox, platform::Frame& frame, const AnswerBoxWindow& window,
               bool atRightEdge, boxes::AnswerPictureStyle& style)
{
    const boxes::AnswerReach asItIs = boxes::answerPictureReach(ansbox, ansbox.width(), style);
    if (inside(asItIs, ansbox)) return;
    if (asItIs.left < 0) style.keepInsideLeftEdge = true;
    const double border = ansbox.width() - ansbox.ScaleWidth();
    const double widest = atRightEdge ? window.pbox.width() - frameAllowance
                                      : window.pbox.left() + window.pbox.width() - frame.left() - frameAllowance;
    // On one row: as far as the drawing reaches when nothing wraps.
    const double oneRow = boxes::answerPictureReach(ansbox, 1e6, style).right + border;
    const double step = ansbox.TextWidth("A");
    for (double width = oneRow; width <= widest + step; width += step) {
        const double fitted = std::min(width, widest);
        if (fitted > ansbox.width()) {
            ansbox.setWidth(fitted);
            frame.setWidth(fitted + frameAllowance);
            if (atRightEdge) frame.setLeft(window.pbox.width() - ansbox.width());
        }
        if (fitted >= widest || inside(boxes::answerPictureReach(ansbox, ansbox.width(), style), ansbox)) return;
    }
}

}  // namespace

void ansboxprintOn(platform::PictureBox& ansbox, platform::Frame& frame, const AnswerBoxWindow& window)
{
    platform::FailureScope scope("ansboxprint", {{"v", v}, {"ANS", ANS}});
    const render::ShownTextScope shown(render::ShownIn::ansbox, v, false);
    if (window.ClearAllSpecialKeys) window.ClearAllSpecialKeys();
    frame.setVisible(true);
    ansbox.setVisible(true);
    ansbox.FontSize = textSize;
    frame.setWidth(ansboxfW);
    ansbox.setWidth(ansboxW);

    frame.setLeft(window.SboxFrame.left());
    bool atRightEdge = false;
    if (window.graph.isVisible()) {
        window.CheckMYgraph.setVisible(false);
        // Graph entry puts away the answer box's frame, not the box: the box is hidden then too,
        // and the answer goes beside the paper instead of behind it.
        atRightEdge = !(window.SBOX.isVisible() && window.SboxFrame.isVisible());
        if (atRightEdge) frame.setLeft(window.pbox.width() - ansbox.width());
        else frame.setLeft(window.SboxFrame.left());
    }

    // A long answer widens the box, unless it is a fraction.
    if (ANS.find('/') == std::string::npos) {
        const double answerWidth = ansbox.TextWidth(ANS);
        if (answerWidth > ansbox.width()) {
            ansbox.setWidth(answerWidth);
            frame.setWidth(ansbox.width() + frameAllowance);
        }
    }

    if (v.empty()) {
        MESSAGE = "";
        window.HELP.setZOrder(1);
        frame.setVisible(false);
        return;
    }

    ansbox.setZOrder(0);
    ansbox.Cls();
    window.graph.setEnabled(false);

    boxes::AnswerPictureStyle style;
    style.textSize = textSize;
    style.scriptSize = 8;
    style.closingSize = 14;
    showWhole(ansbox, frame, window, atRightEdge, style);
    boxes::drawAnswerPicture(ansbox, style);
}

}  // namespace vovevez
