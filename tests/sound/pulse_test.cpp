// The real sound layer through a real PulseAudio server: a private one with a
// null sink (started by with_pulse_server.sh), whose monitor is recorded here
// with the time each piece arrived.
#include "platform/qt/fluid_music.h"
#include "sound/sound_object.h"

#include <pulse/simple.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;
constexpr int kPiece = 220;  // 5 ms

std::string tune(const char* name) { return pathInFolder(VELMORA_MUSIC_DIR, name); }

// Records the null sink's monitor: every frame with the time it was heard.
class Recorder {
public:
    Recorder() {
        pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kRate, 2};
        pa_buffer_attr attr{static_cast<uint32_t>(-1), 0, 0, 0, kPiece * 8};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "velmora-test", PA_STREAM_RECORD, "velmora_sink.monitor", "monitor",
                                &format, nullptr, &attr, &error);
        if (stream_) thread_ = std::thread([this] { run(); });
    }
    ~Recorder() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (stream_) pa_simple_free(stream_);
    }
    bool ok() const { return stream_ != nullptr; }

    struct Frame {
        Clock::time_point at;
        float left, right;
        float level() const { return std::max(std::fabs(left), std::fabs(right)); }
    };
    std::vector<Frame> frames() {
        std::lock_guard lock(mutex_);
        return frames_;
    }

private:
    void run() {
        std::vector<float> piece(2 * kPiece);
        while (!stop_) {
            int error = 0;
            if (pa_simple_read(stream_, piece.data(), piece.size() * sizeof(float), &error) < 0) return;
            auto now = Clock::now();
            std::lock_guard lock(mutex_);
            for (int i = 0; i < kPiece; ++i) {
                auto before = std::chrono::microseconds((kPiece - i) * 1'000'000LL / kRate);
                frames_.push_back({now - before, piece[2 * i], piece[2 * i + 1]});
            }
        }
    }
    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Frame> frames_;
};

double dbfs(double v) { return 20 * std::log10(std::max(v, 1e-12)); }
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct PulseTest : ::testing::Test {
    void SetUp() override {
        if (!std::getenv("PULSE_SERVER")) GTEST_SKIP() << "needs the private server of with_pulse_server.sh";
    }
};

TEST_F(PulseTest, TunesPlayWithoutDropoutsOrClippingStartSoonAndStopAtOnce) {
    FluidMusic music;  // the game's own choice of output and SoundFont
    ASSERT_EQ(music.outputName(), "pulseaudio");
    SoundObject theme(music, "OLE1"), lowFuel(music, "OLE5");
    theme.linkFile(tune("MIDI03.MID"));
    lowFuel.linkFile(tune("MIDI05.MID"));
    ASSERT_TRUE(music.waitUntilLoaded());
    Recorder recorder;
    ASSERT_TRUE(recorder.ok());
    // Until the recording runs steadily, its times are not to be trusted.
    for (int i = 0; i < 100 && recorder.frames().size() < kRate; ++i) std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(300ms);

    struct Run {
        Clock::time_point play, close;
    };
    std::vector<Run> runs;
    for (SoundObject* ole : {&theme, &lowFuel, &theme}) {
        Run run;
        run.play = Clock::now();
        ole->play();
        std::this_thread::sleep_for(3s);
        run.close = Clock::now();
        ole->close();
        runs.push_back(run);
        std::this_thread::sleep_for(700ms);
    }
    auto frames = recorder.frames();
    ASSERT_FALSE(frames.empty());

    double peak = 0;
    for (const auto& f : frames) peak = std::max(peak, double(f.level()));
    std::printf("peak %.2f dBFS\n", dbfs(peak));
    EXPECT_LE(dbfs(peak), -1.0);

    for (const Run& run : runs) {
        auto at = [&](Clock::time_point t) {
            return std::lower_bound(frames.begin(), frames.end(), t,
                                    [](const Recorder::Frame& f, Clock::time_point x) { return f.at < x; });
        };
        auto onset = std::find_if(at(run.play), frames.end(), [](const auto& f) { return f.level() > 1e-3f; });
        ASSERT_NE(onset, frames.end()) << "no sound after play";
        double latency = ms(onset->at - run.play);
        // The last frame above -60 dBFS after the close.
        auto end = at(run.close + 600ms);
        auto lastLoud = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(at(run.close)),
                                     [](const auto& f) { return f.level() > 1e-3f; });
        double cut = lastLoud.base() == at(run.close) ? 0 : ms(std::prev(lastLoud.base())->at - run.close);
        // Dropouts: a millisecond or more of exact silence inside the music.
        int dropouts = 0, zeros = 0, longest = 0;
        for (auto f = onset; f < at(run.close - 50ms); ++f) {
            zeros = f->left == 0 && f->right == 0 ? zeros + 1 : 0;
            if (zeros == kRate / 1000) ++dropouts;
            longest = std::max(longest, zeros);
        }
        std::printf("start latency %.1f ms, silent %.1f ms after the close, %d dropouts (longest %.1f ms)\n", latency,
                    cut, dropouts, longest * 1000.0 / kRate);
        EXPECT_EQ(dropouts, 0);
        // The recording itself lags by up to one piece; loose bounds for a loaded machine.
        EXPECT_LT(latency, 150);
        EXPECT_LT(cut, 40);
    }
}

}  // namespace
}  // namespace velmora
