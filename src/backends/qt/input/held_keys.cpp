/*
 * Delivers a key press at once and, for keys that repeat, keeps one timer per key delivering it
 * again until the key is released or no longer reaches the game. The window system's events pass
 * through keyDown and keyUp, where a release is only noted in letGo_ and takes effect at the
 * timer's next tick.
 */
#include "backends/qt/input/held_keys.h"

#include "platform/game_keys.h"

#include <string>

namespace velmora {

HeldKeys::HeldKeys(Scheduler& scheduler, RepeatTiming timing, std::function<bool(int)> deliver)
    : scheduler_(scheduler), timing_(timing), deliver_(std::move(deliver)) {}

bool HeldKeys::repeats(int code) {
    const keys::GameKey* key = keys::gameKey(code);
    return key && key->repeatsHeld;
}

Timer& HeldKeys::timerFor(int code) {
    std::unique_ptr<Timer>& timer = timers_[code];
    if (!timer) {
        timer = std::make_unique<Timer>(scheduler_, "repeat " + std::to_string(code));
        timer->onTick = [this, code, t = timer.get()] {
            // Released; or paused, or the window hidden: the key stays released until it is pressed again.
            if (letGo_.erase(code) > 0 || !deliver_(code)) {
                t->setEnabled(false);
                return;
            }
            // The first tick came after delayMs; from here on the gap is intervalMs: by default
            // 500 ms, then 33.
            t->setInterval(timing_.intervalMs);
        };
    }
    return *timer;
}

bool HeldKeys::press(int code) {
    letGo_.erase(code);
    const bool reached = deliver_(code);
    if (!repeats(code)) return reached;
    Timer& timer = timerFor(code);
    timer.setEnabled(false);
    if (!reached) return false;
    timer.setInterval(timing_.delayMs);
    timer.setEnabled(true);
    return true;
}

bool HeldKeys::holds(int code) const {
    auto it = timers_.find(code);
    return it != timers_.end() && it->second->Enabled();
}

bool HeldKeys::keyDown(int code, unsigned long time) {
    // Released at 1000 and pressed at 1000 is a repeat: the note is dropped, nothing is delivered
    // and the timer runs on. Pressed at 1001, it is a new press.
    if (auto it = letGo_.find(code); it != letGo_.end() && it->second == time) {
        letGo_.erase(it);
        return true;
    }
    return press(code);
}

void HeldKeys::keyUp(int code, unsigned long time) {
    if (holds(code)) letGo_[code] = time;
}

void HeldKeys::release(int code) {
    letGo_.erase(code);
    if (auto it = timers_.find(code); it != timers_.end()) it->second->setEnabled(false);
}

void HeldKeys::releaseAll() {
    letGo_.clear();
    for (auto& [code, timer] : timers_) timer->setEnabled(false);
}

}  // namespace velmora
