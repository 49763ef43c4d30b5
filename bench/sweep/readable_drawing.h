// What the sweep checks of the drawing a student reads, beyond what the records tell: after a
// worked solution, no text of it is drawn through the problem statement or the bar under it, none
// is drawn above the bar once a line of it stands below the bar (the solution reads from top to
// bottom) and none past the bottom of the box; at every step, a solution grid that the lesson
// window placed stands inside the problem box and over none of its text; and the correct answer,
// shown in the answer box, shows whole.
#pragma once

#include <string>

namespace vovevez::sweep {

// Empty when every text drawn in the problem box after the problem statement (while the statement
// is still shown) keeps clear of the statement's text and of the bar under it; otherwise names the
// first text that does not.
std::string textThroughTheStatement();

// Empty unless, while the statement is still shown, a text is drawn above the bar under it after a
// text of the worked solution was drawn below the bar (the solution no longer reads from top to
// bottom), or a text drawn after the statement reaches past the bottom of the box; then names the
// first such text (and the one below the bar before it).
std::string textAboveTheBarAfterOneBelow();

// Empty when the solution grid is hidden, stands where a solution placed it, or stands inside the
// problem box without covering any text the box shows; otherwise names how the grid runs out of
// the box or the first text under it.
std::string gridOffTheWorking();

// Shows the correct answer of the problem the lesson window shows, as the solution button's first
// click does (answers given on a graph aside), and tells whether all of it lies inside the answer
// box: empty when it does; otherwise names the answer and how far it reaches.
std::string answerPastItsBox();

}  // namespace vovevez::sweep
