#pragma once
#include <functional>
#include <string>

namespace velmora {

class Timer;

// Delivers timer ticks. Ticks due at the same instant go in the order their
// timers were enabled.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void start(Timer& timer) = 0;  // (re)starts the countdown from now
    virtual void stop(Timer& timer) = 0;
};

class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int interval = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    // A new interval restarts a running countdown; the same interval changes nothing.
    void setInterval(int ms);
    // Enabling an enabled timer does not restart it.
    void setEnabled(bool on);

    std::function<void()> onTick;
    void tick() {
        if (onTick) onTick();
    }

private:
    Scheduler& scheduler_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
};

}  // namespace velmora
