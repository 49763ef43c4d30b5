// The timer control (TimerControl, as the runtime already has Timer, the clock): while enabled with an interval above 0 it runs its handler every interval.
// It has no face. Auto-advancing waits fire the timer that is due first at once (fireNextTimer).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/control.h"

class QTimer;

namespace vovevez::platform {

class TimerControl {
public:
    TimerControl(Container& parent, std::string name, int index = -1);
    ~TimerControl();
    TimerControl(const TimerControl&) = delete;
    TimerControl& operator=(const TimerControl&) = delete;

    const std::string& name() const { return name_; }
    // Milliseconds; 0 stops the timer. Setting it starts the interval anew.
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // True while the timer will fire.
    bool armed() const { return enabled_ && interval_ > 0; }
    // Milliseconds until it fires next, -1 when it is not armed.
    int remaining() const;

    void onTimer(std::string operation, std::function<void()> handler);
    // Fires now, as if the interval had passed, and starts the next interval.
    void fire();

private:
    void restart();
    Form& form_;
    std::string name_;
    std::unique_ptr<QTimer> timer_;
    int interval_ = 0;
    bool enabled_ = true;
    NamedHandler<std::function<void()>> tick_;
};

}  // namespace vovevez::platform
