// The worked-solution scripts of the missing cut-off z-scores (chapter 12 part 1, levels 7 and
// 8), played by howtoa1201a.
#pragma once

namespace vovevez::ch12 {

void exactCutoffSteps();    // an area the table holds
void percentCutoffSteps();  // a percentage, the nearest table z

}  // namespace vovevez::ch12
