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

}  // namespace vovevez::platform
