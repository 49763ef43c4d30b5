// The secondary boxes of the lesson window that draw math text: the message box, which shows the
// explanation of one step of a worked solution and then waits for the next step; the answer box,
// which shows the correct answer; and the answer picture, a panel that a worked solution shows
// in the lesson window's scratch picture. Each draws a subset of the display notation; the codes
// it shares with the problem box are drawn by the problem box's own code handlers.
//
// The drawing work takes the surfaces it draws on explicitly; the system-named entry points pass
// the lesson window's controls.
#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace vovevez {

// Clears the message box and draws the text in `v` (colour spans when `Color` is "yes"), with
// word wrap; leaves mbX and mbY at the print position after the final line break and the box at
// 16 points; then waits in the step pause and clears `Color`.
void MBOXprintOn(platform::PictureBox& mbox);

// The controls of the lesson window that the answer box moves or puts away around it.
struct AnswerBoxWindow {
    platform::Frame& SboxFrame;        // frame of the answer-entry box
    platform::Control& SBOX;           // the answer-entry box
    platform::Control& graph;          // the graph paper
    platform::Control& CheckMYgraph;   // the graph check button
    platform::Control& HELP;           // the help button
    platform::Control& pbox;           // the problem box
    std::function<void()> ClearAllSpecialKeys;  // hides the special-key frames
};

// Shows the frame, fits the box to the answer `ANS`, clears the box and draws the text in `v`
// (one stacked fraction at most); an empty `v` hides the frame instead.
void ansboxprintOn(platform::PictureBox& ansbox, platform::Frame& frame, const AnswerBoxWindow& window);

// Clears the box and draws the text in `v` as the answer picture: one line or one stacked
// fraction, centred in the width of "THE ANSWER IS" in the box's font, never left of the box's
// edge. The text before the first size code keeps the box's own size; exponents and subscripts
// are drawn at 12 points, what follows them at 7, and the box is left at 7 points, with
// `RADical` = 0 and `w` empty. The box is neither shown, moved nor sized.
void pixboxprintOn(platform::PictureBox& box);

// The system-named entry points over the lesson window: MBOXprint draws into LFface->Mbox,
// ansboxprint into LFface->ANSBOX inside LFface->ANSBOXFrame, with the window's other controls, and
// pixboxprint into the scratch picture LFface->pixBOX, which the caller shows where it wants it.
void MBOXprint();
void ansboxprint();
void pixboxprint();

}  // namespace vovevez
