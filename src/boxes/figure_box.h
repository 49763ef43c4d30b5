// The figure window FigureBox: a small square window without a frame that some worked solutions
// open over the lower right corner of the lesson window's problem box, to draw a figure (a
// triangle, a rectangle, vectors, quadrant axes) and label it. Its yellow background is
// see-through where the window system allows, so only the figure shows over the problem; it is
// kept above the lesson window and never takes the activation or the keyboard from it.
//
// The figure routines draw on the window itself: its print position (CurrentX, CurrentY), font,
// text colour (red by design), Print, Line, TextWidth and TextHeight, in the window's own scale,
// which they set with Scale after ShowFigureBox has sized the window. Fboxprint prints a label.
#pragma once

#include "platform/form.h"

namespace vovevez {

class FigureBoxForm : public platform::Form {
public:
    FigureBoxForm();

    // Keeps the window above the others and makes its yellow see-through (not on systems whose
    // version text names the 98 family, where it stays an opaque yellow box); FigureBoxVisible
    // becomes "yes".
    void SetupFigurebox();

protected:
    void Form_Load() override;
    // FigureBoxVisible becomes "no".
    void Form_Unload(int& cancel) override;
};

inline platform::FormHandle<FigureBoxForm> FigureBox;

// Shows the figure window, half as high as the problem box and square, with its lower right
// corner on the problem box's lower right corner on the screen, wherever the lesson window
// stands. The lesson window stays usable.
void ShowFigureBox();

// Prints the label in `v` from the figure window's print position, in its scale: one stacked
// fraction at most, exponents (Chr 30 and 31) and subscripts (Chr 20 and 21), square roots with
// an overline ("[" and "]"), the relation signs, pi, theta ("q" but not before "u") and Delta,
// the degree sign ("*"), the colour markers "R" and "D" while `Color` is "yes", a blank for "`",
// "/" for "\" and a line break after "_". The position ends at the start of the line below the
// label and the font size at 7 points, so a second label prints at 7 points unless the caller
// sets another size.
void Fboxprint();

// Closes the figure window when it is shown (FigureBoxVisible "yes"): the resets of the lesson
// window and the quick exit.
void closeFigureBox();

}  // namespace vovevez
