// Operations of other subsystems that the problem cycle calls but whose own behaviour is built
// with those subsystems: the radical key, the graph papers and figures, and the normal curve.
// Until then each does nothing, so the papers stay hidden; the builder of each moves it to its
// own subsystem and deletes it here.
#include "lesson/lesson_form.h"
#include "lesson/pending_services.h"

namespace vovevez {

// The radical key's off state is the lesson window's own operation.
void SquareRootOff() { LF->SquareRootOff(); }

void showTRIGgraph() {}
void showINVtrigGRAPH() {}
void drawSIN() {}
void drawCOS() {}
void drawTAN() {}
void drawCSC() {}
void drawSEC() {}
void drawCOT() {}
void drawINVsin() {}
void drawINVcos() {}
void drawINVtan() {}
void drawNORMAL() {}
void sketchNORMAL() {}

}  // namespace vovevez
