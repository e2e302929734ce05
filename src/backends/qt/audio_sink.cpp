#include "backends/qt/audio_sink.h"

#include <alsa/asoundlib.h>
#include <pulse/simple.h>

#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace velmora {

namespace {

void ignoreAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

// The output holds this much ahead of what is heard: the margin against
// dropouts when the machine is busy, and also how late a tune that starts
// while another plays is heard (a server counts what its sink holds in it,
// so about 50 ms there, about 55 ms on a card). It starts once it holds all
// of it, which a tune that starts from silence renders at once; a cut drops
// what is held.
constexpr int kServerBufferMs = 80;
constexpr int kCardBufferMs = 50;
constexpr int kRequestMs = 10;
// Under the sound server's own real-time threads (PulseAudio's default is 5).
constexpr int kOutputPriority = 4;

class PulseSink : public AudioSink {
public:
    explicit PulseSink(pa_simple* stream) : stream_(stream) {}
    ~PulseSink() override { pa_simple_free(stream_); }
    static std::unique_ptr<AudioSink> open(const std::string& server) {
        pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kSampleRate, 2};
        const uint32_t bytesPerMs = kSampleRate * 2 * sizeof(float) / 1000;
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = kServerBufferMs * bytesPerMs;
        attr.prebuf = static_cast<uint32_t>(-1);  // all of tlength
        attr.minreq = kRequestMs * bytesPerMs;
        attr.fragsize = static_cast<uint32_t>(-1);
        int error = 0;
        pa_simple* s = pa_simple_new(server.c_str(), "VELMORA", PA_STREAM_PLAYBACK, nullptr, "Music", &format,
                                     nullptr, &attr, &error);
        if (!s) return nullptr;
        return std::make_unique<PulseSink>(s);
    }
    const char* name() const override { return "pulseaudio"; }
    bool write(const float* frames, int count) override {
        int error = 0;
        return pa_simple_write(stream_, frames, count * 2 * sizeof(float), &error) == 0;
    }
    void drop() override {
        int error = 0;
        pa_simple_flush(stream_, &error);
    }
    // No pause of its own: once writes stop the stream runs dry, and the
    // server waits for a full buffer again before it plays.

private:
    pa_simple* stream_;
};

class AlsaSink : public AudioSink {
public:
    explicit AlsaSink(snd_pcm_t* pcm) : pcm_(pcm) {}
    ~AlsaSink() override { snd_pcm_close(pcm_); }
    static std::unique_ptr<AudioSink> open(const char* device) {
        snd_lib_error_set_handler(ignoreAlsaErrors);
        snd_pcm_t* pcm = nullptr;
        if (snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
        if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, 2, kSampleRate, 1,
                               kCardBufferMs * 1000) < 0) {
            snd_pcm_close(pcm);
            return nullptr;
        }
        return std::make_unique<AlsaSink>(pcm);
    }
    const char* name() const override { return "alsa"; }
    bool write(const float* frames, int count) override {
        while (count > 0) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm_, frames, count);
            if (n < 0) {
                if (snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) return false;
                continue;
            }
            frames += 2 * n;
            count -= static_cast<int>(n);
        }
        return true;
    }
    void drop() override {
        snd_pcm_drop(pcm_);
        snd_pcm_prepare(pcm_);
    }
    void pause() override {
        snd_pcm_drain(pcm_);
        snd_pcm_prepare(pcm_);
    }

private:
    snd_pcm_t* pcm_;
};

class SilentSink : public AudioSink {
public:
    const char* name() const override { return "silent"; }
    // Nobody hears it: fewer, larger blocks wake the machine less often.
    int blockFrames() const override { return kSampleRate / 20; }
    bool heard() const override { return false; }
    bool write(const float*, int count) override {
        auto now = Clock::now();
        const auto length = std::chrono::microseconds(1'000'000LL * count / kSampleRate);
        if (next_ < now - length) next_ = now;  // after a pause, start afresh
        next_ += length;
        std::this_thread::sleep_until(next_);
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_;
};

bool isSocket(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// A card to play on; without one ALSA's default device would only lead to a
// sound server, which runningPulseServer() has already looked for.
bool hasAlsaCard() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

}  // namespace

void scheduleForOutput(bool realTime) {
    sched_param param{};
    param.sched_priority = realTime ? kOutputPriority : 0;
    pthread_setschedparam(pthread_self(), realTime ? SCHED_FIFO : SCHED_OTHER, &param);
}

std::string runningPulseServer() {
    // A server named by the user is theirs to choose; naming it also keeps
    // the client from starting one of its own.
    if (const char* named = std::getenv("PULSE_SERVER"); named && *named) return named;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir = runtime && *runtime ? runtime : "/run/user/" + std::to_string(::getuid());
    std::string socket = dir + "/pulse/native";
    return isSocket(socket) ? "unix:" + socket : std::string();
}

std::unique_ptr<AudioSink> openDeviceSink() {
    std::unique_ptr<AudioSink> sink;
    if (std::string server = runningPulseServer(); !server.empty()) sink = openPulseSink(server);
    if (!sink && hasAlsaCard()) sink = openAlsaSink("default");
    return sink ? std::move(sink) : openSilentSink();
}

std::unique_ptr<AudioSink> openSilentSink() { return std::make_unique<SilentSink>(); }

std::unique_ptr<AudioSink> openPulseSink(const std::string& server) { return PulseSink::open(server); }

std::unique_ptr<AudioSink> openAlsaSink(const char* device) { return AlsaSink::open(device); }

}  // namespace velmora
