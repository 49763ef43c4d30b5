// Chapter 12: the normal curve, in three parts (z-scores, x-scores, word problems). Each
// generator fills the shared problem record for the current level and leaves the normal-curve
// state (n6 .. n9, z0 .. z4, Area0 .. Area9, P0 .. P9, ShowNormal), where the part's worked
// solution reads it again.
#pragma once

namespace vovevez {

void a1201a();  // 12.1 part 1: z-scores, areas and missing cut-offs
void a1201b();  // 12.1 part 2: x-scores with a mean and a standard deviation
void a1201c();  // 12.1 part 3: normal-curve applications (word problems)

// The worked solutions of the same parts (played by the lesson window's solution button).
void howtoa1201a();
void howtoa1201b();
void howtoa1201c();

}  // namespace vovevez
