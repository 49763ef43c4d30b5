// The answer editor of the lesson window: a two-line typesetter in the answer box LF->SBOX. The
// handlers are the lesson window's (Form_KeyPress, Form_KeyUp, the radical and symbol keys);
// these are the module's own operations that they share.
#pragma once

#include <cstddef>

namespace vovevez {

// The most characters a line of the answer takes: more than any answer needs. At that length the
// editor takes no more characters, as a full box would.
inline constexpr std::size_t kAnswerLineMax = 120;

// The cursor mark, a bullet at the pen of the answer box. DRAWcursor draws it unless it is drawn;
// ERASEcursor wipes it if it is drawn and puts the pen back where it was drawn.
void DRAWcursor();
void ERASEcursor();

// The blinking of the mark: it runs while the hidden key box has the focus and the answer box
// takes typing. Stopping it wipes the mark, so nothing of it stays beside a judged answer.
void stopAnswerCursor();
bool answerCursorBlinking();
// One half-cycle of the blinking, as its timer runs it (tests).
void blinkAnswerCursorNow();

// Room at the pen of the answer box for a glyph `width` twips wide on the active line (the
// numerator or not): the box and its frame widen while they may, and the clear key moves with
// them for the numerator; past that the glyph is drawn beyond the box's face, on a drawing that
// reaches that far.
void makeRoomAtPen(double width, bool numerator);
// Scrolls the face of the answer box, when the answer reaches past it, so that the pen and the
// cursor mark there show; an answer that fits shows from its start.
void keepPenInView();

// Begins a new answer: both lines at their start in 14 points, the line tops measured, the box
// cleared and the denominator line emptied.
void beginNewAnswer();

// Development mode: writes the answer strings into the debug picture.
void debugANS();

}  // namespace vovevez
