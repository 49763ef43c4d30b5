// Chapter 8: word problems. Each generator fills the shared problem record for the current level
// and leaves the numbers and texts of the problem in the shared hand-over variables, where the
// section's worked solution reads them.
#pragma once

namespace vovevez {

void a803();  // 8.3 investment word problems
void a804();  // 8.4 mixture word problems

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa803();
void howtoa804();

}  // namespace vovevez
