// Operations of other subsystems that the problem cycle calls: the radical key and the normal
// curve.
#pragma once

namespace vovevez {

void SquareRootOff();

// The normal curve of the chapter-12 lessons.
void drawNORMAL();
void sketchNORMAL();

}  // namespace vovevez
