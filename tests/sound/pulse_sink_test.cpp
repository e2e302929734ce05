// The outputs themselves, through the private PulseAudio server of
// with_pulse_server.sh: the server directly, and ALSA by way of its pulse
// plugin, which paces writes as a sound card does. A writer thread feeds each
// a tone, as the music's output thread does, and turns it loud on cue.
#include "backends/qt/audio_sink.h"

#include "monitor_recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using namespace velmora::test;

constexpr float kSoft = 0.01f;  // -40 dBFS
constexpr float kLoud = 0.5f;

// Writes a 440 Hz tone block after block, at the level the test sets, until told to pause.
class ToneWriter {
public:
    explicit ToneWriter(AudioSink& sink) : sink_(sink), thread_([this] { run(); }) {}
    ~ToneWriter() {
        stop_ = true;
        resume();
        thread_.join();
    }
    void setLevel(float level) { level_ = level; }
    void pause() { paused_ = true; }
    void resume() {
        std::lock_guard lock(mutex_);
        paused_ = false;
        wake_.notify_all();
    }

private:
    void run() {
        std::vector<float> block(2 * sink_.blockFrames());
        long n = 0;
        bool wasPaused = false;
        while (!stop_) {
            if (paused_) {
                if (!std::exchange(wasPaused, true)) sink_.pause();
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !paused_ || stop_; });
                continue;
            }
            wasPaused = false;
            const float level = level_;
            for (std::size_t i = 0; i < block.size(); i += 2, ++n)
                block[i] = block[i + 1] = level * float(std::sin(2 * std::numbers::pi * 440 * double(n) / kRate));
            if (!sink_.write(block.data(), sink_.blockFrames())) return;
        }
    }
    AudioSink& sink_;
    std::atomic<float> level_{kSoft};
    std::atomic<bool> paused_{false}, stop_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
};

struct Output {
    const char* name;
    std::function<std::unique_ptr<AudioSink>()> open;
};

struct PulseSinkTest : ::testing::TestWithParam<Output> {
    void SetUp() override {
        if (!std::getenv("PULSE_SERVER")) GTEST_SKIP() << "needs the private server of with_pulse_server.sh";
    }
};

TEST_P(PulseSinkTest, StartsAtOnceHoldsLittleAndDoesNotDropOut) {
    MonitorRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    // Opened and written as the music's output thread does it.
    scheduleForOutput(true);
    std::unique_ptr<AudioSink> sink = GetParam().open();
    ASSERT_TRUE(sink) << GetParam().name << " does not open";
    recorder.waitUntilSteady();

    std::vector<Steady::time_point> changes, starts;
    {
        ToneWriter writer(*sink);
        for (int i = 0; i < 6; ++i) {
            // Phases out of step with the blocks, as real causes are.
            std::this_thread::sleep_for(300ms + std::chrono::milliseconds(7 * i));
            changes.push_back(Steady::now());
            writer.setLevel(kLoud);
            std::this_thread::sleep_for(200ms);
            writer.setLevel(kSoft);
        }
        std::this_thread::sleep_for(200ms);
        for (int i = 0; i < 4; ++i) {
            writer.pause();
            writer.setLevel(kLoud);
            std::this_thread::sleep_for(300ms + std::chrono::milliseconds(7 * i));
            starts.push_back(Steady::now());
            writer.resume();
            std::this_thread::sleep_for(300ms);
        }
    }
    scheduleForOutput(false);
    auto frames = recorder.frames();
    for (auto change : changes) {
        double latency = msUntilLouder(frames, change, 4 * kSoft);
        std::printf("%s: a change heard %.1f ms after it was made\n", GetParam().name, latency);
        ASSERT_GE(latency, 0);
        // About 60 ms, with a few for the recording's own lag.
        EXPECT_LT(latency, 65);
    }
    for (auto start : starts) {
        auto onset = firstLouder(frames, start, kSoft);
        ASSERT_NE(onset, frames.end());
        double latency = ms(onset->at - start);
        std::printf("%s: a start from silence heard after %.1f ms\n", GetParam().name, latency);
        EXPECT_LT(latency, 40);
        Dropouts d = dropoutsBetween(frames, onset->at, start + 250ms);
        EXPECT_EQ(d.count, 0) << "longest " << d.longestMs << " ms";
    }
    Dropouts d = dropoutsBetween(frames, changes.front() - 250ms, changes.back() + 150ms);
    EXPECT_EQ(d.count, 0) << "longest " << d.longestMs << " ms";
}

INSTANTIATE_TEST_SUITE_P(PulseOutputs, PulseSinkTest,
                         ::testing::Values(Output{"pulseaudio", [] { return openPulseSink(std::getenv("PULSE_SERVER")); }},
                                           Output{"alsa", [] { return openAlsaSink("pulse"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
