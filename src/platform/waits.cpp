#include "platform/waits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/runtime.h"

namespace vovevez::platform {

namespace {

// Each cancellation opens a new generation; a wait that started in an older one unwinds.
unsigned long long cancelGeneration = 0;
int waiting = 0;

std::function<bool()>& autoAdvance()
{
    static std::function<bool()> advance;
    return advance;
}

// An auto-advancing wait that has been advanced this often without ending is endless.
constexpr int maxAdvances = 100000;

class WaitingCount {
public:
    WaitingCount() { ++waiting; }
    ~WaitingCount() { --waiting; }
};

void throwIfCancelled(unsigned long long generation)
{
    if (cancelGeneration != generation) throw WaitCancelled{};
}

}  // namespace

void DoEvents()
{
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitUntil(const std::function<bool()>& done)
{
    const unsigned long long generation = cancelGeneration;
    const WaitingCount count;
    if (autoAdvance()) {
        for (int advances = 0;; ++advances) {
            DoEvents();
            throwIfCancelled(generation);
            if (done()) return;
            if (advances >= maxAdvances || !autoAdvance()()) {
                raiseError(errInvalidCall, "A wait has nothing left that could end it");
            }
            throwIfCancelled(generation);
            if (done()) return;
        }
    }
    // A slow heartbeat wakes the loop now and then, so a condition changed outside an event is
    // still seen; between events the thread sleeps.
    QTimer heartbeat;
    heartbeat.start(100);
    for (;;) {
        throwIfCancelled(generation);
        if (done()) return;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void waitMilliseconds(int milliseconds)
{
    if (autoAdvance()) {
        const unsigned long long generation = cancelGeneration;
        const WaitingCount count;
        DoEvents();
        throwIfCancelled(generation);
        return;
    }
    const QDeadlineTimer deadline(std::max(0, milliseconds));
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(std::max(0, milliseconds));
    waitUntil([&] { return deadline.hasExpired(); });
}

bool waitUntilOrTimeout(const std::function<bool()>& done, int milliseconds)
{
    const unsigned long long generation = cancelGeneration;
    const WaitingCount count;
    const QDeadlineTimer deadline(std::max(0, milliseconds));
    // Wakes the loop at the deadline, and now and then for a condition changed outside an event.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(std::max(0, milliseconds));
    QTimer heartbeat;
    heartbeat.start(100);
    for (;;) {
        throwIfCancelled(generation);
        if (done()) return true;
        if (deadline.hasExpired()) {
            // What came while the program was held up (a busy machine) still counts: the events
            // pending at the time-out are handled before the wait gives up.
            DoEvents();
            throwIfCancelled(generation);
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void cancelWaits()
{
    if (waiting > 0) ++cancelGeneration;
}

unsigned long long cancellationCount() { return cancelGeneration; }

int activeWaitCount() { return waiting; }

void setWaitAutoAdvance(std::function<bool()> advance) { autoAdvance() = std::move(advance); }

bool waitsAutoAdvance() { return static_cast<bool>(autoAdvance()); }

}  // namespace vovevez::platform
