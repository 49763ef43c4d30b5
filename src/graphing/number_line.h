// The number line under the problem box, LFface->numberline, for inequalities in one variable. The
// picture's scale runs from -160 at the left to 172 at the right and from 10 at the top to -20
// at the bottom; the number n sits at x = 8n on the line y = 0.
//
// The answer code of a number line is a text of 29 characters: character k stands for the whole
// number k - 15 (so -14 to 14 from left to right) and holds "x" (nothing), "1" for "(", "2" for
// ")", "3" for "[" or "4" for "]". The empty line is 29 "x". The student builds it in STU by
// picking a bracket key (LeftParen, RightParen, LeftBrak, RightBrak) and clicking a number; a
// right click takes the end at that number back.
#pragma once

#include <string>

#include "platform/font_setting.h"

namespace vovevez {

// The empty number-line answer code.
inline const std::string emptyNumberLine(29, 'x');

// The line's own font: its labels and arrows print in it.
inline platform::FontSetting numberLineFont() { return {"Times New Roman", 12, true}; }

// Lays the line against the bottom edge of the problem box and draws ticks, odd labels, the line,
// its arrows and the infinity signs, in the line's own font whatever font a bracket or a worked
// solution left on the picture (one left before its end does not put it back). With
// TOTALstuPOINTS above 0 it shows the bracket keys, CHECK MY GRAPH and the help text in MESSAGE,
// and disables the answer box and ReDo; with 0 the picture ignores the mouse.
void drawnumberline();

// Dots over the solution set to the right of Y0 (NLmoreTHAN: Y0 up to 13) or to its left
// (NLlessTHAN: Y0 down to -13), five to a unit; blue under the line when Color is "vbBlue", red
// over it otherwise. The line must be drawn already.
void NLmoreTHAN();
void NLlessTHAN();

// The colour of a bracket key at rest, and all four keys put back to it.
inline constexpr int numberLineKeyColor = 8454143;
void restNumberLineKeys();
// The code character of a bracket ("(" gives '1' ... "]" gives '4', anything else 0), and the
// bracket of a code character ("" for any other).
char numberLineCode(const std::string& bracket);
const char* numberLineBracket(char code);

}  // namespace vovevez
