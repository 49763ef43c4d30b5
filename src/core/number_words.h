// Numbers in English words, for the lessons that read and write numbers in words.
#pragma once

#include "core/shared_state.h"

namespace vovevez {

// Writes the number whose digits are in `v` (no sign, at most one decimal point, up to 15 whole
// digits and one to three decimals) as words in `v`. The joiner "and" and the place word of the
// decimals are tied to their neighbours with the hard blank, so the line never breaks there.
// Leaves the place word of the decimals ("`tenths", ...) in `R` and overwrites `where`.
void NumToText();

}  // namespace vovevez
