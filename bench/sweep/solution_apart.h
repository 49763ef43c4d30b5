// A problem's worked solution played apart from the sweep's course. When the check of a right
// answer moves the lesson on (a passed level builds the next problem at once), the solution the
// sweep plays next is that other problem's; the problem's own is played apart: the shared state
// and the windows in front as they stood before the problem was built are put back, the problem
// is built again and its solution played, and the state the sweep had reached is put back again,
// so that the sweep's next problem meets what it would have met.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vovevez::sweep {

class SolutionApart {
public:
    // Made before the problem is built: keeps the state its build starts from.
    SolutionApart();
    ~SolutionApart();
    SolutionApart(const SolutionApart&) = delete;
    SolutionApart& operator=(const SolutionApart&) = delete;

    struct Steps {
        // Builds the problem again from the state kept: "" to play its solution, otherwise why not.
        std::function<std::string()> build;
        // Told before the solution starts, at every step pause and once it has ended.
        std::function<void()> begin;
        std::function<void()> stepPause;
        std::function<void()> end;
    };
    // Plays the problem's solution apart, answering at most `stepCap` pauses. Returns what went
    // wrong ("" when nothing did).
    std::string play(int stepCap, const Steps& steps) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vovevez::sweep
