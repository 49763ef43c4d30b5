// The drawing shared by the answer box and the answer picture (the scratch picture that a worked
// solution shows as a small panel): one line, or one stacked fraction split at the first "/",
// with exponents, subscripts, radicals overlined character by character, padded signs, five
// symbol-font signs and pi, and word wrap at blanks. The two differ only in the sizes they use,
// where a line starts and how pi sits on its row.
#pragma once

#include "platform/picture_box.h"

namespace vovevez::boxes {

struct AnswerPictureStyle {
    double textSize = 12;     // after an exponent, a subscript or a radical sign
    double scriptSize = 8;    // exponents and subscripts
    double closingSize = 14;  // left in the box at the end
    // A single line is centred in the width of "THE ANSWER IS" (otherwise it starts at x = 0).
    bool centreOneLine = false;
    // A centred line or fraction wider than those words starts at x = 0 rather than left of it.
    bool keepInsideLeftEdge = false;
    // Word wrap measures against the box's outer width (otherwise against its inside).
    bool wrapAtOuterWidth = true;
    // Pi is drawn a twentieth of its row's distance from the top lower, then the row goes on.
    bool lowerPi = false;
    // The overline under a hard blank is as wide as the grave accent that stands for it
    // (otherwise as wide as the blank drawn).
    bool hardBlankBarAsGrave = false;
};

// Draws the text in `v` into the cleared box from its top left corner, then a line break; leaves
// the closing size in the box, `RADical` = 0 and `w` empty.
void drawAnswerPicture(platform::PictureBox& box, const AnswerPictureStyle& style);

// How far the drawing of the text in `v` reaches, in the box's units: its leftmost and rightmost x
// and its lowest y (all 0 when it shows nothing).
struct AnswerReach {
    double left = 0, right = 0, bottom = 0;
};

// The reach of the text in `v` drawn as drawAnswerPicture would draw it into `box`, were the box
// `outerWidth` wide (words wrap against that width where the style says so). Draws nothing and
// leaves every shared value as it was.
AnswerReach answerPictureReach(const platform::PictureBox& box, double outerWidth, const AnswerPictureStyle& style);

}  // namespace vovevez::boxes
