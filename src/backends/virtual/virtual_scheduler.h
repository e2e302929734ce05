#pragma once
// Virtual time: ticks fall due only when the runner advances the clock.
#include "platform/timer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace velmora {

class VirtualScheduler : public Scheduler {
public:
    void start(Timer& timer) override;
    void stop(Timer& timer) override;

    std::int64_t nowMs() const { return now_; }
    // When the next tick falls due; none while no timer runs.
    std::optional<std::int64_t> nextDueMs() const;
    // Delivers every tick due up to now + ms in time order; ticks due at the
    // same instant in the order their timers were enabled.
    // Stops early, at the instant of the tick after which `stopWhen` is true.
    template <class Pred>
    void advance(std::int64_t ms, Pred stopWhen);
    void advance(std::int64_t ms) {
        advance(ms, [] { return false; });
    }

private:
    struct Entry {
        std::int64_t due;
        std::uint64_t order;
    };
    Timer* nextDue(std::int64_t limit);

    std::int64_t now_ = 0;
    std::uint64_t enableCounter_ = 0;
    std::map<Timer*, Entry> entries_;
};

template <class Pred>
void VirtualScheduler::advance(std::int64_t ms, Pred stopWhen) {
    const std::int64_t target = now_ + ms;
    while (Timer* t = nextDue(target)) {
        Entry& e = entries_.at(t);
        now_ = e.due;
        e.due += t->Interval();
        t->tick();
        if (stopWhen()) return;
    }
    // A tick's handler may have advanced time further, inside a modal box.
    now_ = std::max(now_, target);
}

}  // namespace velmora
