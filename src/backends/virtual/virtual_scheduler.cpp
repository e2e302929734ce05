/*
 * Keeps each running timer with its due time and enabling order, and picks the one to tick next;
 * the advance loop asks again after every tick, so a handler may start or stop timers.
 */
#include "backends/virtual/virtual_scheduler.h"

namespace velmora {

void VirtualScheduler::start(Timer& timer) {
    auto it = entries_.find(&timer);
    // A restart keeps the timer's place among ticks of the same instant.
    std::uint64_t order = it != entries_.end() ? it->second.order : ++enableCounter_;
    // Counted from the present instant, not from the old due time: at now_ 300 an interval of 500
    // falls due at 800.
    entries_[&timer] = Entry{now_ + timer.Interval(), order};
}

void VirtualScheduler::stop(Timer& timer) { entries_.erase(&timer); }

std::optional<std::int64_t> VirtualScheduler::nextDueMs() const {
    std::optional<std::int64_t> due;
    for (auto& [timer, entry] : entries_)
        if (!due || entry.due < *due) due = entry.due;
    return due;
}

Timer* VirtualScheduler::nextDue(std::int64_t limit) {
    Timer* best = nullptr;
    const Entry* bestEntry = nullptr;
    for (auto& [timer, entry] : entries_) {
        if (entry.due > limit) continue;
        if (!bestEntry || entry.due < bestEntry->due ||
            (entry.due == bestEntry->due && entry.order < bestEntry->order)) {
            best = timer;
            bestEntry = &entry;
        }
    }
    return best;
}

}  // namespace velmora
