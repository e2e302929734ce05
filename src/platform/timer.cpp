/*
 * Keeps the scheduler's countdown in step with a timer's two settings: it is started only when the
 * timer is enabled and its interval is above 0.
 */
#include "platform/timer.h"

namespace velmora {

Timer::Timer(Scheduler& scheduler, std::string name, int interval)
    : scheduler_(scheduler), name_(std::move(name)), interval_(interval) {}

Timer::~Timer() {
    if (enabled_) scheduler_.stop(*this);
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (!enabled_) return;
    // An interval of 0 keeps the timer enabled but silent.
    if (interval_ > 0) scheduler_.start(*this);
    else scheduler_.stop(*this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Enabled at interval 0, a timer waits; setInterval(50) then starts it.
    if (on && interval_ > 0) scheduler_.start(*this);
    else scheduler_.stop(*this);
}

}  // namespace velmora
