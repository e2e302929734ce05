#pragma once
// The services of a headless run: virtual time, a seeded random source with
// scripted draws, scripted message-box answers, a recording music player.
#include "backends/virtual/virtual_scheduler.h"
#include "platform/mixing_random.h"
#include "platform/services.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora {

class VirtualClock : public Clock {
public:
    VirtualClock(const VirtualScheduler& scheduler, DateTime start) : scheduler_(scheduler), start_(start) {}
    DateTime now() const override { return start_.plusMs(scheduler_.nowMs() + stalledMs_); }
    std::string general(DateTime t) const override { return t.general(); }
    // The whole process did not run for ms: the time of day moves on, game time does not.
    void stall(std::int64_t ms) { stalledMs_ += ms; }

private:
    const VirtualScheduler& scheduler_;
    DateTime start_;
    std::int64_t stalledMs_ = 0;
};

class VirtualRandom : public Random {
public:
    VirtualRandom(const Clock& clock, std::uint64_t seed) : clock_(clock), generator_(seed) {}
    float next() override;
    void reseed() override { generator_.reseed(static_cast<std::uint64_t>(clock_.now().ms) * 1000000u); }
    void queue(float v) { queued_.push_back(v); }

private:
    const Clock& clock_;
    MixingRandom generator_;
    std::deque<float> queued_;
};

struct ShownBox {
    MessageBoxRequest box;
    MsgAnswer answer;
};

class VirtualBoxes : public MessageBoxes {
public:
    MsgAnswer show(const MessageBoxRequest& box) override;
    // The box stays open holdMs of virtual time before it gets the answer.
    void queueAnswer(MsgAnswer a, std::int64_t holdMs = 0) { answers_.push_back({a, holdMs}); }
    const std::vector<ShownBox>& shown() const { return shown_; }
    std::function<void(const ShownBox&)> onShown;
    // Lets virtual time pass while a box is open; timer ticks go on meanwhile.
    std::function<void(std::int64_t)> hold;

private:
    struct Queued {
        MsgAnswer answer;
        std::int64_t holdMs;
    };
    std::deque<Queued> answers_;
    std::vector<ShownBox> shown_;
};

class VirtualSystem : public System {
public:
    std::string folder;
    bool secondCopy = false;
    DriveFacts driveFacts{2, 100000000000ull, 50000000000ull, 40000000000ull};
    ScreenSize screenSize{1920, 1080};
    int beeps = 0;
    bool ended = false;
    std::function<void()> onEnd;

    std::string programFolder() const override { return folder; }
    bool anotherCopyRunning() const override { return secondCopy; }
    DriveFacts drive() const override { return driveFacts; }
    ScreenSize screen() const override { return screenSize; }
    void beep() override { ++beeps; }
    void endProgram() override;
};

// A track plays until the runner says it ended or it is closed.
class VirtualTrack : public MusicTrack {
public:
    bool link(const std::string& path) override;
    void play() override { running_ = linked_; ++plays_; }
    bool isRunning() override { return running_; }
    void close() override { running_ = false; }
    void end() { running_ = false; }
    int plays() const { return plays_; }

private:
    bool linked_ = false;
    bool running_ = false;
    int plays_ = 0;
};

class VirtualMusic : public MusicPlayer {
public:
    std::unique_ptr<MusicTrack> createTrack() override { return std::make_unique<VirtualTrack>(); }
};

}  // namespace velmora
