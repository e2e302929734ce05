#pragma once
// Records the private server's null sink monitor (see with_pulse_server.sh):
// every frame with the time it was heard, and what can be read from that.
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::test {

using Steady = std::chrono::steady_clock;
constexpr int kRate = 44100;

class MonitorRecorder {
public:
    static constexpr int kPiece = 220;  // 5 ms

    struct Frame {
        Steady::time_point at;
        float left, right;
        float level() const { return std::max(std::fabs(left), std::fabs(right)); }
    };
    using Frames = std::vector<Frame>;

    MonitorRecorder() {
        pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kRate, 2};
        pa_buffer_attr attr{static_cast<uint32_t>(-1), 0, 0, 0, kPiece * 8};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "velmora-test", PA_STREAM_RECORD, "velmora_sink.monitor", "monitor",
                                &format, nullptr, &attr, &error);
        if (stream_) thread_ = std::thread([this] { run(); });
    }
    ~MonitorRecorder() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (stream_) pa_simple_free(stream_);
    }
    bool ok() const { return stream_ != nullptr; }

    // Until the recording runs steadily, its times are not to be trusted.
    void waitUntilSteady() {
        using namespace std::chrono_literals;
        for (int i = 0; i < 100 && recorded() < kRate; ++i) std::this_thread::sleep_for(50ms);
        std::this_thread::sleep_for(300ms);
    }

    // Until the last 100 ms recorded are exact silence (what played before has been heard to its end);
    // false when they are not within the time.
    bool waitUntilSilent(Steady::duration within) {
        using namespace std::chrono_literals;
        const auto until = Steady::now() + within;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                const std::size_t last = 2 * (kRate / 10);
                if (samples_.size() >= last &&
                    std::all_of(samples_.end() - last, samples_.end(), [](float s) { return s == 0; }))
                    return true;
            }
            if (Steady::now() >= until) return false;
            std::this_thread::sleep_for(20ms);
        }
    }

    // The frames are timed by their place in the recording: the server hands
    // each piece over after its last frame was heard, so the earliest
    // handover, less the frames up to it, is when the recording began.
    Frames frames() {
        std::lock_guard lock(mutex_);
        Frames out;
        Steady::time_point began = Steady::time_point::max();
        for (std::size_t k = 0; k < handovers_.size(); ++k)
            began = std::min(began, handovers_[k] - frameTime((k + 1) * kPiece));
        out.reserve(samples_.size() / 2);
        for (std::size_t i = 0; i < samples_.size() / 2; ++i)
            out.push_back({began + frameTime(i), samples_[2 * i], samples_[2 * i + 1]});
        return out;
    }

private:
    static Steady::duration frameTime(std::size_t frame) {
        return std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(double(frame) / kRate));
    }
    std::size_t recorded() {
        std::lock_guard lock(mutex_);
        return samples_.size() / 2;
    }
    void run() {
        std::vector<float> piece(2 * kPiece);
        while (!stop_) {
            int error = 0;
            if (pa_simple_read(stream_, piece.data(), piece.size() * sizeof(float), &error) < 0) return;
            auto now = Steady::now();
            std::lock_guard lock(mutex_);
            handovers_.push_back(now);
            samples_.insert(samples_.end(), piece.begin(), piece.end());
        }
    }
    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Steady::time_point> handovers_;  // when each piece was read
    std::vector<float> samples_;
};

// Milliseconds the sound server's wrapper script gives in `name`; none for PulseAudio.
inline double serverMs(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : 0;
}
// How long the server takes for one period of its graph, in which nothing written can be taken back
// (PulseAudio's sink rewinds).
inline double serverPeriodMs() { return serverMs("VELMORA_TEST_SERVER_PERIOD_MS"); }
// How much longer than PulseAudio the server takes to make a new stream play: PipeWire has its session
// manager link it first.
inline double serverLinkMs() { return serverMs("VELMORA_TEST_SERVER_LINK_MS"); }

inline double dbfs(double v) { return 20 * std::log10(std::max(v, 1e-12)); }
inline double ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The first frame heard at or after t.
inline MonitorRecorder::Frames::const_iterator heardAt(const MonitorRecorder::Frames& frames, Steady::time_point t) {
    return std::lower_bound(frames.begin(), frames.end(), t,
                            [](const MonitorRecorder::Frame& f, Steady::time_point x) { return f.at < x; });
}

// The first frame at or after t louder than `level`.
inline MonitorRecorder::Frames::const_iterator firstLouder(const MonitorRecorder::Frames& frames, Steady::time_point t,
                                                           float level) {
    return std::find_if(heardAt(frames, t), frames.end(), [level](const auto& f) { return f.level() > level; });
}

// Milliseconds from t until the first frame louder than `level`; negative when none is.
inline double msUntilLouder(const MonitorRecorder::Frames& frames, Steady::time_point t, float level) {
    auto f = firstLouder(frames, t, level);
    return f == frames.end() ? -1 : ms(f->at - t);
}

// Dropouts: runs of a millisecond or more of exact silence in [from, to).
struct Dropouts {
    int count = 0;
    double longestMs = 0;
};
inline Dropouts dropoutsBetween(const MonitorRecorder::Frames& frames, Steady::time_point from, Steady::time_point to) {
    Dropouts d;
    int zeros = 0, longest = 0;
    for (auto f = heardAt(frames, from); f < heardAt(frames, to); ++f) {
        zeros = f->left == 0 && f->right == 0 ? zeros + 1 : 0;
        if (zeros == kRate / 1000) ++d.count;
        longest = std::max(longest, zeros);
    }
    d.longestMs = longest * 1000.0 / kRate;
    return d;
}

}  // namespace velmora::test
