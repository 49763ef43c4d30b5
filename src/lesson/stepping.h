// Worked-solution stepping: the step pause with which a worked solution waits, after each
// explanation, until the student asks for the next step; the timed wait; and the end of a
// worked solution that the student left.
#pragma once

#include <cstdint>

namespace vovevez {

// The step pause: clears `paused` (so a request left over from an earlier click does not skip a
// step), handles window events until `paused` is non-zero, then clears it again. A cancelled
// wait unwinds as platform::WaitCancelled.
void PAWS();

// The timed wait: handles window events until the lesson window's one-shot timer has fired after
// `milliseconds`. Outside 1 to 32766 it returns at once. One timer serves every caller: a wait
// started while another waits restarts the timer, and both end when it fires.
void Delay(std::int32_t milliseconds);

// True while a worked solution runs (from its start to the end of the solution button's closing
// wait).
bool workedSolutionRunning();

// Ends a worked solution that is still running: its waits unwind at once, so it draws nothing
// over the next problem and no abandoned wait stays on the stack. Nothing when none runs.
void abandonWorkedSolution();

}  // namespace vovevez
