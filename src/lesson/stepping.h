// Worked-solution stepping: the step pause with which a worked solution waits, after each
// explanation, until the student asks for the next step.
#pragma once

namespace vovevez {

// The step pause: clears `paused` (so a request left over from an earlier click does not skip a
// step), handles window events until `paused` is non-zero, then clears it again. A cancelled
// wait unwinds as platform::WaitCancelled.
void PAWS();

}  // namespace vovevez
