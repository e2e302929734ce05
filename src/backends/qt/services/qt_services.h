#pragma once
// The services of the real program: precise Qt timers, the system clock,
// Qt message boxes and the facts of this machine.
#include "backends/qt/desktop/single_instance.h"
#include "backends/virtual/virtual_scheduler.h"
#include "platform/mixing_random.h"
#include "platform/services.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace velmora {

// The game's own schedule, paced by the wall clock: ticks fall due and are
// ordered exactly as in virtual time (time order; ticks of one instant in the
// order their timers were enabled), each delivered once the wall clock has
// reached it, and no sooner than a frame after the last delivery was due.
// Late ticks are delivered, never dropped, so a recorded session replays tick
// for tick.
class QtScheduler : public Scheduler {
public:
    QtScheduler();
    void start(Timer& timer) override;
    void stop(Timer& timer) override;
    // Set while the program ends: no tick is delivered any more.
    void stopAll();

    // Game time: milliseconds since the program started, as far as delivered.
    std::int64_t nowMs() const { return schedule_.nowMs(); }
    // How long, in all, the whole process did not run: time of day that is not game time.
    std::int64_t stalledMs() const { return lost_; }
    // Delivers every tick the wall clock has reached, then sets game time to
    // the wall clock's: done before each input and when a message box closes.
    void catchUp();

    // Told around the ticks of one instant, with that instant.
    std::function<void(std::int64_t)> beforeTicks;
    std::function<void(std::int64_t)> afterTicks;
    // Told of each stall as it is found, before the ticks after it, with its length.
    std::function<void(std::int64_t)> onStall;

private:
    // The wall clock less the time the whole process did not run: stopped,
    // suspended or starved for longer than the schedule can be behind in play.
    std::int64_t wallNow();
    // Milliseconds since the start on a clock that also runs while the machine sleeps.
    std::int64_t elapsedMs() const;
    void deliverUpTo(std::int64_t wallMs);
    void arm();

    static constexpr std::int64_t kFrameMs = 20;

    VirtualScheduler schedule_;
    std::int64_t startedAt_;  // on the clock of elapsedMs()
    std::int64_t lost_ = 0;
    std::int64_t frameAt_ = -kFrameMs;  // when the last wake that delivered ticks was due
    QTimer pump_;
    bool stopped_ = false;
};

// The time of day: the wall clock at the start of the program, plus game time
// and the stalls that game time skips. Read at the moments the game's schedule
// has reached, so that a replay of the run shows the same times.
class QtClock : public Clock {
public:
    explicit QtClock(const QtScheduler& scheduler);
    DateTime now() const override { return start_.plusMs(scheduler_.nowMs() + scheduler_.stalledMs()); }
    std::string general(DateTime t) const override;

private:
    const QtScheduler& scheduler_;
    DateTime start_;
};

class QtRandom : public Random {
public:
    QtRandom();
    float next() override { return generator_.next(); }
    void reseed() override;

private:
    MixingRandom generator_;
};

class QtBoxes : public MessageBoxes {
public:
    explicit QtBoxes(QtScheduler& scheduler) : scheduler_(scheduler) {}
    MsgAnswer show(const MessageBoxRequest& box) override;

private:
    QtScheduler& scheduler_;
};

class QtSystem : public System {
public:
    std::string programFolder() const override;
    bool anotherCopyRunning() const override { return instance_.anotherCopyRunning(); }
    DriveFacts drive() const override;
    ScreenSize screen() const override;
    void beep() override;
    void endProgram() override;

    std::function<void()> onEnd;

private:
    SingleInstance instance_{"velmora"};
};

}  // namespace velmora
