#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/database.h"

namespace vovevez::platform {

namespace {

std::function<void()>& endAction()
{
    static std::function<void()> action;
    return action;
}

// Flushes what the program wrote and ends the process at once, running no destructor.
[[noreturn]] void endProcessAtOnce(int status)
{
    std::fflush(stdout);
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(status);
}

// What runs when exit() is called while an EndAtOnceOnExit lives; empty otherwise.
std::function<void()>& closingOnExit()
{
    static std::function<void()> closing;
    return closing;
}

void endOnExit(int status, void*)
{
    std::function<void()> closing = std::exchange(closingOnExit(), nullptr);
    if (!closing) return;
    try {
        closing();
    } catch (...) {
        // The program ends either way; what could not be closed is left to the engine's journal.
    }
    endProcessAtOnce(status);
}

}  // namespace

void End()
{
    if (endAction()) {
        endAction()();
        throw ProgramEnded{};
    }
    endProcessAtOnce(0);
}

EndAtOnceOnExit::EndAtOnceOnExit(std::function<void()> closing)
{
    // Objects made after the hook is registered are destroyed before it runs, those made before
    // only after it: what the hook and closing use is made first.
    closingOnExit() = std::move(closing);
    prepareDatabaseEngineForTheEnd();
    static const bool registered = (on_exit(endOnExit, nullptr) == 0);
    (void)registered;
}

EndAtOnceOnExit::~EndAtOnceOnExit() { closingOnExit() = nullptr; }

std::function<void()> setEndAction(std::function<void()> action) { return std::exchange(endAction(), std::move(action)); }

}  // namespace vovevez::platform
