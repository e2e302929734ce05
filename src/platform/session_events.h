#pragma once
// The events of a program run in the order the game handles them: the load,
// the ticks of each instant and each input. Events may nest only where a
// message box runs its own event loop (ticks go on while it is open).
#include <cstdint>
#include <string>

namespace velmora {

class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    virtual void loadBegins() = 0;
    virtual void loadEnds() = 0;
    // The ticks due at one instant of game time.
    virtual void ticksBegin(std::int64_t instant) = 0;
    virtual void ticksEnd() = 0;
    // An input, named as the scenario runner's command ("key 13").
    virtual void inputBegins(const std::string& command) = 0;
    virtual void inputEnds() = 0;
    // The whole process did not run for ms (stopped, suspended, starved): the time of day
    // moved on and game time did not. Told before the ticks that come after it.
    virtual void stalled(std::int64_t ms) = 0;
};

}  // namespace velmora
