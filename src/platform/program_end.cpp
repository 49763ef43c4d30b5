#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace vovevez::platform {

namespace {

std::function<void()>& endAction()
{
    static std::function<void()> action;
    return action;
}

}  // namespace

void End()
{
    if (endAction()) {
        endAction()();
        throw ProgramEnded{};
    }
    std::fflush(stdout);
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(0);
}

std::function<void()> setEndAction(std::function<void()> action) { return std::exchange(endAction(), std::move(action)); }

}  // namespace vovevez::platform
