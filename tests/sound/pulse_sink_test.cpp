// The outputs themselves, through the private PulseAudio server of
// with_pulse_server.sh: the server directly, and ALSA by way of its pulse
// plugin, which plays as a sound card does. A writer thread feeds each a tone,
// as the music's output thread does, and turns it loud on cue.
#include "backends/qt/sound/audio_sink.h"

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

// Feeds a 440 Hz tone as the music's output thread does: whenever the output
// has room, and woken by it. A change of level drops what the output holds and
// writes it anew from where it is heard next; a pause lets the output run dry.
class ToneWriter {
public:
    explicit ToneWriter(std::function<std::unique_ptr<AudioSink>(RoomCallback)> open) {
        sink_ = open([this] { wake(); });
        if (sink_) thread_ = std::thread([this] { run(); });
    }
    ~ToneWriter() {
        stop_ = true;
        wake();
        if (thread_.joinable()) thread_.join();
    }
    bool ok() const { return sink_ != nullptr; }
    void setLevel(float level) {
        level_ = level;
        changed_ = true;
        wake();
    }
    void pause() { paused_ = true; }
    void resume() {
        paused_ = false;
        changed_ = true;
        wake();
    }

private:
    void wake() {
        {
            std::lock_guard lock(mutex_);
            woken_ = true;
        }
        wake_.notify_all();
    }
    void run() {
        std::vector<float> block;
        long n = 0;
        while (!stop_) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait_for(lock, sink_->lookAgainWithin(), [this] { return woken_; });
                woken_ = false;
            }
            if (!sink_->alive()) return;
            if (paused_) continue;
            int dropped = 0;
            if (changed_.exchange(false)) {
                dropped = sink_->flush();
                n -= dropped;
            }
            const int room = sink_->room() + dropped;
            if (room <= 0) continue;
            block.resize(2 * std::size_t(room));
            const float level = level_;
            for (std::size_t i = 0; i < block.size(); i += 2, ++n)
                block[i] = block[i + 1] =
                    level * float(std::sin(2 * std::numbers::pi * 440 * double(n) / AudioSink::kSampleRate));
            sink_->write(block.data(), room);
        }
    }
    std::unique_ptr<AudioSink> sink_;
    std::atomic<float> level_{kSoft};
    std::atomic<bool> paused_{false}, stop_{false}, changed_{false};
    std::mutex mutex_;
    bool woken_ = false;
    std::condition_variable wake_;
    std::thread thread_;
};

struct Output {
    const char* name;
    std::function<std::unique_ptr<AudioSink>(RoomCallback)> open;
    bool gapless;  // takes back what it holds without stopping
};

struct PulseSinkTest : ::testing::TestWithParam<Output> {
    void SetUp() override {
        if (!std::getenv("PULSE_SERVER")) GTEST_SKIP() << "needs the private server of with_pulse_server.sh";
    }
};

TEST_P(PulseSinkTest, StartsAndChangesAreHeardAtOnceWithoutDropouts) {
    MonitorRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    recorder.waitUntilSteady();

    std::vector<Steady::time_point> changes, starts;
    {
        ToneWriter writer(GetParam().open);
        ASSERT_TRUE(writer.ok()) << GetParam().name << " does not open";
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
    auto frames = recorder.frames();
    for (auto change : changes) {
        double latency = msUntilLouder(frames, change, 4 * kSoft);
        std::printf("%s: a change heard %.1f ms after it was made\n", GetParam().name, latency);
        ASSERT_GE(latency, 0);
        // At once: the output gives back what it holds. A few ms are the recording's own lag, and a
        // server's period may be played out first.
        EXPECT_LT(latency, 30 + serverPeriodMs());
        // Where the output stops to drop what it holds, a gap at the change itself, but none after.
        Dropouts after = dropoutsBetween(frames, change + 40ms, change + 190ms);
        EXPECT_EQ(after.count, 0) << "longest " << after.longestMs << " ms";
    }
    for (auto start : starts) {
        auto onset = firstLouder(frames, start, kSoft);
        ASSERT_NE(onset, frames.end());
        double latency = ms(onset->at - start);
        std::printf("%s: a start from silence heard after %.1f ms\n", GetParam().name, latency);
        EXPECT_LT(latency, 40 + serverPeriodMs());
        Dropouts d = dropoutsBetween(frames, onset->at, start + 250ms);
        EXPECT_EQ(d.count, 0) << "longest " << d.longestMs << " ms";
    }
    if (GetParam().gapless) {
        Dropouts d = dropoutsBetween(frames, changes.front() - 250ms, changes.back() + 150ms);
        EXPECT_EQ(d.count, 0) << "longest " << d.longestMs << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(
    PulseOutputs, PulseSinkTest,
    ::testing::Values(Output{"pulseaudio",
                             [](RoomCallback room) { return openPulseSink(std::getenv("PULSE_SERVER"), room); }, true},
                      // ALSA's pulse plugin cannot rewind.
                      Output{"alsa", [](RoomCallback) { return openAlsaSink("pulse"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
