/*
 * Keeps the living timer controls in one shared list and runs each on a Qt timer, whose time-out
 * starts the next interval and then calls the form's handler. The auto-advance step searches that
 * list and fires the armed timer with the least time left, without waiting.
 */
#include "platform/timer.h"

#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/form.h"
#include "platform/waits.h"

namespace vovevez::platform {

namespace {

std::vector<TimerControl*>& allTimers()
{
    static std::vector<TimerControl*> timers;
    return timers;
}

}  // namespace

TimerControl::TimerControl(Container& parent, std::string name, int index)
    : form_(parent.form()), name_(index < 0 ? std::move(name) : name + "(" + std::to_string(index) + ")"),
      timer_(std::make_unique<QTimer>())
{
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { fire(); });
    allTimers().push_back(this);
}

TimerControl::~TimerControl()
{
    auto& timers = allTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void TimerControl::restart()
{
    if (armed()) timer_->start(interval_);
    else timer_->stop();
}

void TimerControl::setInterval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > 65535) raiseError(380, "Invalid property value");
    interval_ = milliseconds;
    restart();
}

void TimerControl::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

// Clamped at 0, so that -1 is left to mean not armed.
int TimerControl::remaining() const { return armed() ? std::max(0, timer_->remainingTime()) : -1; }

void TimerControl::onTimer(std::string operation, std::function<void()> handler) { tick_ = {std::move(operation), std::move(handler)}; }

void TimerControl::fire()
{
    // Restarted before the handler runs, so a handler that disables the timer or sets another
    // interval has the last word.
    restart();
    if (tick_) form_.runFormHandler(tick_.operation, tick_.call);
}

bool fireNextTimer()
{
    TimerControl* next = nullptr;
    for (TimerControl* timer : allTimers()) {
        // The strict comparison gives a tie to the timer created first: with 40, 20 and 20 left,
        // the second is chosen.
        if (timer->armed() && (!next || timer->remaining() < next->remaining())) next = timer;
    }
    if (!next) return false;
    next->fire();
    return true;
}

}  // namespace vovevez::platform
