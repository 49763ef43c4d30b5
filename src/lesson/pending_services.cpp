// Operations of other subsystems that the problem cycle calls but whose own behaviour is built
// with those subsystems: the radical key.
#include "lesson/lesson_form.h"
#include "lesson/pending_services.h"

namespace vovevez {

// The radical key's off state is the lesson window's own operation.
void SquareRootOff() { LF->SquareRootOff(); }

}  // namespace vovevez
