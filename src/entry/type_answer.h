// Typing an answer into the lesson window as a student does, for the sweep and the tests: every
// key goes through the window's real key handling (key down, the key dispatch, key up) and the
// on-screen keys through their own handlers, so the answer box, STU, stuDEN, WHAT and WHATden end
// up exactly as the student's typing would leave them.
#pragma once

#include <string>

namespace vovevez {

// Types `keys` into the lesson window LF, one key after the other. The key language:
//
//   any byte        the character typed (Windows-1252; "x", "2", "/", " ", "\xB1" ...), one key
//   {{              a typed "{" (a lone "}" is typed as itself)
//   {up} {down}     the arrow keys: open or close an exponent or a logarithm's base, or move
//                   between the numerator and the denominator line
//   {bs}            Backspace
//   {enter}         Enter: runs the answer check
//   {tab} {esc}     Tab and Esc
//   {ctrl+X}        Ctrl and a letter X (a to z): the window's control-key commands
//   {sqrt}          the radical key: opens a radical, or closes it
//   {lt} {le} {gt} {ge}                       the relation keys <, less or equal, >, greater or equal
//   {pm} {pi} {union} {inf} {deg} {dot}       the symbol keys: plus or minus, pi, union, infinity,
//                                             the degree mark, the multiplication dot
//
// Names are case-insensitive. The on-screen keys are pressed through their handlers even when
// their frame is hidden; a key that shows a message box (a "/" on the numerator of a two-line
// fraction, Down asking for a slash, a refused radical) needs a reply queued in the dialog
// script. An unknown name or an unclosed "{" throws std::invalid_argument before any key is
// typed.
void typeAnswerKeys(const std::string& keys);

}  // namespace vovevez
