// The answer box: the correct answer, shown in its frame beside the answer entry. The box is
// widened for a long answer and draws one stacked fraction at most, with the answer picture's
// subset of the display notation at the answer box's sizes; a single line starts at the left edge.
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
    if (window.graph.isVisible()) {
        window.CheckMYgraph.setVisible(false);
        // Graph entry puts away the answer box's frame, not the box: the box is hidden then too,
        // and the answer goes beside the paper instead of behind it.
        if (window.SBOX.isVisible() && window.SboxFrame.isVisible()) frame.setLeft(window.SboxFrame.left());
        else frame.setLeft(window.pbox.width() - ansbox.width());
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
    boxes::drawAnswerPicture(ansbox, style);
}

}  // namespace vovevez
