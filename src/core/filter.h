// Math-text clean-up: FILTER rewrites the shared work string `v` into the one canonical text the
// answer check compares, so that every way a student may type an answer reads the same.
#pragma once

#include "core/shared_state.h"

namespace vovevez {

void FILTER();  // cleans `v` in place

}  // namespace vovevez
