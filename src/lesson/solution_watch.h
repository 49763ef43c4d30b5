// Sweep seam: who is told that the worked solution of the current lesson starts and that it has
// returned (runLessonSolution tells it), so that the sweep's records can tell the steps of a
// worked solution from what the lesson window draws around it.
#pragma once

#include <functional>

namespace vovevez {

// Told true when the worked solution starts and false when it has returned. nullptr: nobody.
using SolutionWatcher = std::function<void(bool started)>;
void setSolutionWatcher(SolutionWatcher watcher);

}  // namespace vovevez
