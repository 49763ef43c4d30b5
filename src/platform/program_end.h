// The end of the program at once, as the tutor's quit buttons and a second running copy end it:
// no question, no window closed first, exit code 0. Tests and the sweep install their own action
// instead; the code after End then does not run, since End unwinds to the handler, which ends
// quietly.
#pragma once

#include <functional>

namespace vovevez::platform {

// Thrown by End when an action was installed. Not a run-time failure and not a std::exception,
// so nothing on the way catches it by accident; runHandler ends the handler quietly.
struct ProgramEnded {};

// Ends the program: by default the process ends here with exit code 0; with an installed action
// the action runs and ProgramEnded is thrown.
[[noreturn]] void End();

// Installs an action (nullptr: the default) and returns the one it replaces.
std::function<void()> setEndAction(std::function<void()> action);

// While one lives, a call of exit() from anywhere ends the program as End does: the window
// system's library calls it when the display goes, under the running event loop. `closing` runs
// first (the databases closed), then the process ends at once with the status exit() was given.
// No destructor of a window or of another lasting object runs then: the windows still stand and
// the toolkit's own objects are half torn down, so tearing the windows down would free memory
// twice. What closing needs of the database engine is made before the guard, so that it is still
// there when closing runs. Once the guard is gone, exit() ends the program as usual.
class EndAtOnceOnExit {
public:
    explicit EndAtOnceOnExit(std::function<void()> closing);
    ~EndAtOnceOnExit();
    EndAtOnceOnExit(const EndAtOnceOnExit&) = delete;
    EndAtOnceOnExit& operator=(const EndAtOnceOnExit&) = delete;
};

}  // namespace vovevez::platform
