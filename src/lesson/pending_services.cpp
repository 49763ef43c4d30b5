// Operations of other parts of the lesson window that the problem cycle calls but whose own
// behaviour is built with their subsystems: the level bar and grade graph, the entry hint and the
// radical key. Until then each does nothing; its builder replaces the body here.
#include "lesson/lesson_form.h"
#include "lesson/pending_services.h"

namespace vovevez {

void printLEVELS() {}
void SETUPgradegraph() {}
void setMESSAGE() {}
void SquareRootOff() {}

// Removes the cell-border pictures that the solution-grid entry adds to the window; none is
// added until that entry is built.
void LessonForm::ClearALLgridLINES() {}

}  // namespace vovevez
