// Cooperative waits. Code that waits (the step pause of a worked solution, a timed delay) keeps
// the window events flowing while it waits, so other handlers run meanwhile; the wait sleeps in
// the event loop between events instead of spinning. A wait can be cancelled: it then throws
// WaitCancelled, which unwinds the waiting code up to its handler, where it ends quietly.
// In tests and in the sweep, waits auto-advance instead of sleeping.
#pragma once

#include <functional>

namespace vovevez::platform {

// Thrown out of a cancelled wait. It is not a run-time failure and not a std::exception, so
// nothing on the way catches it by accident; runHandler ends the handler quietly.
struct WaitCancelled {};

// Handles the window events that are pending, then returns.
void DoEvents();

// Handles window events until `done` is true. Throws WaitCancelled if the wait is cancelled.
void waitUntil(const std::function<bool()>& done);

// Handles window events for `milliseconds`. Throws WaitCancelled if the wait is cancelled.
void waitMilliseconds(int milliseconds);

// Handles window events until `done` is true or `milliseconds` have passed; true when `done`
// ended it. The events pending when the time is up are still handled first, so an answer that came
// while the program was held up is not missed. It always waits in real time, also under
// auto-advance: what it waits for comes from outside the program (a network peer), not from a
// click a test could post. Throws WaitCancelled if the wait is cancelled.
bool waitUntilOrTimeout(const std::function<bool()>& done, int milliseconds);

// Cancels every wait that is waiting now; waits started later are not affected.
void cancelWaits();

// How many times waits have been cancelled. Whatever began under a smaller count has been
// cancelled, even while it still lies on the stack under a handler that runs meanwhile.
unsigned long long cancellationCount();

// How many waits are waiting now (nested waits count each).
int activeWaitCount();

// Auto-advance: while set, a wait whose condition is still false after the pending events calls
// `advance` instead of sleeping (a test posts the click that ends the wait, or fires a timer);
// `advance` returns false when it has nothing to offer, and the wait then fails with a run-time
// failure instead of hanging. A timed wait returns at once. nullptr returns to real waiting.
void setWaitAutoAdvance(std::function<bool()> advance);
bool waitsAutoAdvance();

// Fires the armed timer control that is due first, as if its interval had passed; false when no
// timer is armed. An auto-advance step for waits that a timer ends.
bool fireNextTimer();

}  // namespace vovevez::platform
