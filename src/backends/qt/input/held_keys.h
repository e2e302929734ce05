#pragma once
// The game keys the player holds down. The desktop repeats only the key
// pressed last, and the game moves one step per key press, so a held arrow
// stopped the ship as soon as Space was tapped. The window repeats each held
// arrow and Space itself, at the desktop's delay and rate, whatever else is
// held. The repeats run on the game's scheduler: they fall between its ticks
// like any other key press, and a recording holds them as the presses the
// game received.
#include "platform/timer.h"

#include <functional>
#include <map>
#include <memory>

namespace velmora {

struct RepeatTiming {
    int delayMs = 500;     // from a key's press to its first repeat
    int intervalMs = 33;   // between repeats
};

class HeldKeys {
public:
    // deliver: gives one key press to the game; false when the key no longer reaches it.
    HeldKeys(Scheduler& scheduler, RepeatTiming timing, std::function<bool(int code)> deliver);

    // The keys that act once per press and are held to act again (the arrows and Space; the key table says).
    static bool repeats(int code);
    // The desktop's timing changed: held keys take it from their next repeat on.
    void setTiming(RepeatTiming timing) { timing_ = timing; }

    // A key went down: the game gets it at once, and a key that repeats goes on until released.
    // False when the key did not reach the game.
    bool press(int code);
    bool holds(int code) const;
    // A key went down or up on the keyboard, at the window system's time. An X server that
    // repeats a held key may send a release and a press of the same moment (and Qt may not
    // see them as its repeat): a press of the moment of the key's release is that repeat, and
    // a released key stops at its next repeat unless such a press came first.
    bool keyDown(int code, unsigned long time);
    void keyUp(int code, unsigned long time);
    void release(int code);
    // The keyboard went elsewhere or the game paused: what is held is not held for the game any more.
    void releaseAll();

private:
    Timer& timerFor(int code);

    Scheduler& scheduler_;
    RepeatTiming timing_;
    std::function<bool(int)> deliver_;
    // Kept for the whole run: a repeat may end inside its own tick.
    std::map<int, std::unique_ptr<Timer>> timers_;
    std::map<int, unsigned long> letGo_;  // a held key's release, by the time it came
};

}  // namespace velmora
