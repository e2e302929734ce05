#include "backends/qt/sound/audio_sink.h"

#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kFrameBytes = 2 * sizeof(float);
// The server asks for more when a quarter of its buffer is free: a few wake-ups a second.
constexpr std::int64_t kRequestFrames = AudioSink::kBufferFrames / 4;
// The stream plays once it holds this much, at its start and after a flush.
constexpr std::int64_t kStartFrames = AudioSink::kSampleRate / 50;
// A local server answers in milliseconds; one that does not is taken for none.
constexpr auto kConnectWithin = 300ms;
// A card is looked at rather than heard from, and keeps a smaller buffer than a server's (with the
// server's, ALSA's pulse plugin left gaps after a start from silence).
constexpr int kCardBufferMs = 400;
// A card that can take back all but this much of what it holds is rewound rather than stopped.
constexpr std::int64_t kRewindShortBy = AudioSink::kSampleRate / 50;

void ignoreAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

std::int64_t framesIn(pa_usec_t usec) { return std::int64_t(usec * AudioSink::kSampleRate / 1000000); }

// PulseAudio's asynchronous client on a thread of its own: the server pulls,
// and nothing here waits on it.
class PulseSink : public AudioSink {
public:
    explicit PulseSink(RoomCallback onRoom) : onRoom_(std::move(onRoom)) {}
    ~PulseSink() override {
        if (!loop_) return;
        pa_threaded_mainloop_stop(loop_);
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_threaded_mainloop_free(loop_);
    }

    static std::unique_ptr<AudioSink> open(const std::string& server, const RoomCallback& onRoom) {
        auto sink = std::make_unique<PulseSink>(onRoom);
        if (!sink->connect(server)) return nullptr;
        return sink;
    }

    const char* name() const override { return "pulseaudio"; }

    bool alive() override {
        Lock lock(loop_);
        return PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) && PA_STREAM_IS_GOOD(pa_stream_get_state(stream_));
    }

    int room() override {
        Lock lock(loop_);
        if (pa_stream_get_state(stream_) != PA_STREAM_READY) return 0;
        const std::size_t bytes = pa_stream_writable_size(stream_);
        return bytes == static_cast<std::size_t>(-1) ? 0 : static_cast<int>(bytes / kFrameBytes);
    }

    void write(const float* frames, int count) override {
        Lock lock(loop_);
        // After a flush the frames take the place of what was dropped, each in its own place in the stream,
        // so it plays on without a gap; what the server has read meanwhile it skips.
        const std::int64_t back = std::exchange(replace_, 0) * std::int64_t(kFrameBytes);
        pa_stream_write(stream_, frames, count * kFrameBytes, nullptr, -back, PA_SEEK_RELATIVE);
        written_ += count;
    }

    Queue queued() override {
        Lock lock(loop_);
        pa_usec_t usec = 0;
        int negative = 0;
        if (pa_stream_get_latency(stream_, &usec, &negative) < 0) return {written_, written_};
        const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
        const std::int64_t unheard = negative ? 0 : framesIn(usec);
        const std::int64_t inSink = timing ? framesIn(timing->sink_usec) : 0;
        return {unheard, std::max<std::int64_t>(0, unheard - inSink)};
    }

    // What is queued goes when the next write takes its place, which must then be as long.
    int flush() override {
        replace_ = queued().droppable;
        return static_cast<int>(replace_);
    }

private:
    struct Lock {
        explicit Lock(pa_threaded_mainloop* loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
        ~Lock() { pa_threaded_mainloop_unlock(loop); }
        pa_threaded_mainloop* loop;
    };

    static void changed(void* self) {
        auto* sink = static_cast<PulseSink*>(self);
        {
            std::lock_guard lock(sink->changesMutex_);
            ++sink->changes_;
        }
        sink->changed_.notify_all();
        sink->onRoom_();
    }

    bool connect(const std::string& server) {
        loop_ = pa_threaded_mainloop_new();
        if (!loop_) return false;
        context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "VELMORA", who().get());
        if (!context_) return false;
        pa_context_set_state_callback(
            context_, [](pa_context*, void* self) { changed(self); }, this);
        if (pa_context_connect(context_, server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
        if (pa_threaded_mainloop_start(loop_) < 0) return false;
        auto contextReady = [this] {
            const pa_context_state_t state = pa_context_get_state(context_);
            return state == PA_CONTEXT_READY ? 1 : PA_CONTEXT_IS_GOOD(state) ? 0 : -1;
        };
        if (!waitFor(contextReady)) return false;

        pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kSampleRate, 2};
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(kBufferFrames * kFrameBytes);
        attr.prebuf = static_cast<uint32_t>(kStartFrames * kFrameBytes);
        attr.minreq = static_cast<uint32_t>(kRequestFrames * kFrameBytes);
        attr.fragsize = static_cast<uint32_t>(-1);
        {
            Lock lock(loop_);
            stream_ = pa_stream_new(context_, "Music", &format, nullptr);
            if (!stream_) return false;
            pa_stream_set_state_callback(
                stream_, [](pa_stream*, void* self) { changed(self); }, this);
            pa_stream_set_write_callback(
                stream_, [](pa_stream*, std::size_t, void* self) { changed(self); }, this);
            const auto flags =
                static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
            if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) return false;
        }
        return waitFor([this] {
            const pa_stream_state_t state = pa_stream_get_state(stream_);
            return state == PA_STREAM_READY ? 1 : PA_STREAM_IS_GOOD(state) ? 0 : -1;
        });
    }

    // Waits for the client's reports with a time limit of its own, which the client's wait lacks: a
    // stalled server never answers, and is looked for again and again while the music goes on.
    // ready(): 1 ready, 0 not yet, -1 failed; called with the client's lock held.
    template <typename Ready>
    bool waitFor(Ready ready) {
        const auto until = Clock::now() + kConnectWithin;
        for (;;) {
            std::uint64_t seen;
            {
                std::lock_guard lock(changesMutex_);
                seen = changes_;
            }
            {
                Lock lock(loop_);
                if (const int now = ready(); now != 0) return now > 0;
            }
            std::unique_lock lock(changesMutex_);
            if (!changed_.wait_until(lock, until, [&] { return changes_ != seen; })) return false;
        }
    }

    // Who plays, for the desktop's mixer (the name and icon of the game's menu entry) and for a policy
    // that treats a game's sound as such; every stream of the client carries it.
    static std::unique_ptr<pa_proplist, decltype(&pa_proplist_free)> who() {
        std::unique_ptr<pa_proplist, decltype(&pa_proplist_free)> props(pa_proplist_new(), pa_proplist_free);
        pa_proplist_sets(props.get(), PA_PROP_APPLICATION_NAME, "VELMORA");
        pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ID, VELMORA_APP_ID);
        pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ICON_NAME, VELMORA_APP_ID);
        pa_proplist_sets(props.get(), PA_PROP_MEDIA_ROLE, "game");
        return props;
    }

    RoomCallback onRoom_;
    // What the client reported, counted, for a connection to wait on.
    std::mutex changesMutex_;
    std::condition_variable changed_;
    std::uint64_t changes_ = 0;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::int64_t written_ = 0;
    std::int64_t replace_ = 0;  // frames the next write goes back over
};

class AlsaSink : public AudioSink {
public:
    AlsaSink(snd_pcm_t* pcm, int capacity) : pcm_(pcm), capacity_(capacity) {}
    ~AlsaSink() override { snd_pcm_close(pcm_); }
    static std::unique_ptr<AudioSink> open(const char* device) {
        snd_lib_error_set_handler(ignoreAlsaErrors);
        snd_pcm_t* pcm = nullptr;
        if (snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
        snd_pcm_uframes_t buffer = 0, period = 0;
        if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, 2, kSampleRate, 1,
                               kCardBufferMs * 1000) < 0 ||
            snd_pcm_get_params(pcm, &buffer, &period) < 0) {
            snd_pcm_close(pcm);
            return nullptr;
        }
        return std::make_unique<AlsaSink>(pcm, static_cast<int>(std::min<snd_pcm_uframes_t>(buffer, kBufferFrames)));
    }
    const char* name() const override { return "alsa"; }
    bool alive() override { return alive_; }
    int capacity() const override { return capacity_; }
    int room() override {
        snd_pcm_sframes_t n = snd_pcm_avail_update(pcm_);
        if (n < 0 && snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) alive_ = false;
        if (n < 0) n = snd_pcm_avail_update(pcm_);
        return n < 0 ? 0 : static_cast<int>(n);
    }
    void write(const float* frames, int count) override {
        while (count > 0 && alive_) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm_, frames, count);
            if (n == -EAGAIN) return;
            if (n < 0) {
                if (snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) alive_ = false;
                continue;
            }
            frames += 2 * n;
            count -= static_cast<int>(n);
        }
        // A card starts by itself only once its buffer is full.
        if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED) snd_pcm_start(pcm_);
    }
    Queue queued() override {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm_, &delay) < 0 || delay < 0) delay = 0;
        return {delay, delay};
    }
    // Takes back what the card has not played yet, so it plays on without a gap; where the
    // device cannot take most of it back (a plugin), drops it all, at the cost of a short gap.
    int flush() override {
        const Queue queue = queued();
        const snd_pcm_sframes_t rewindable = snd_pcm_rewindable(pcm_);
        if (rewindable >= queue.unheard - kRewindShortBy) {
            const snd_pcm_sframes_t back = rewindable > 0 ? snd_pcm_rewind(pcm_, rewindable) : 0;
            return back > 0 ? static_cast<int>(back) : 0;
        }
        snd_pcm_drop(pcm_);
        snd_pcm_prepare(pcm_);
        return static_cast<int>(queue.unheard);
    }
    std::chrono::milliseconds lookAgainWithin() const override { return std::chrono::milliseconds(kCardBufferMs / 8); }

private:
    snd_pcm_t* pcm_;
    const int capacity_;
    bool alive_ = true;
};

// Plays in real time, to nobody: what it holds drains as a card's would.
class SilentSink : public AudioSink {
public:
    const char* name() const override { return "silent"; }
    bool heard() const override { return false; }
    bool alive() override { return true; }
    int room() override { return static_cast<int>(kBufferFrames - unheard()); }
    void write(const float*, int count) override {
        if (unheard() == 0) {
            start_ = Clock::now();
            played_ = written_;
        }
        written_ += count;
    }
    Queue queued() override { return {unheard(), unheard()}; }
    int flush() override {
        const auto dropped = static_cast<int>(unheard());
        written_ -= dropped;
        return dropped;
    }

private:
    std::int64_t playedNow() const {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
        return played_ + elapsed * kSampleRate / 1000000;
    }
    std::int64_t unheard() const { return std::max<std::int64_t>(0, written_ - playedNow()); }

    Clock::time_point start_ = Clock::now();
    std::int64_t played_ = 0;
    std::int64_t written_ = 0;
};

bool isSocket(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// A card to play on.
bool hasAlsaCard() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

// A configuration of ALSA's own beside the system's (the files the system's
// configuration reads in), which may make the default device anything: a
// file, a network sink, a plugin. Without one and without a card, the default
// would lead only to a sound server, and reading the system's configuration
// would have its sound-server hook write a runtime folder.
bool hasOwnAlsaConfig() {
    if (const char* path = std::getenv("ALSA_CONFIG_PATH"); path && *path) return true;
    std::vector<std::filesystem::path> files{"/etc/asound.conf", "/usr/etc/asound.conf"};
    const char* home = std::getenv("HOME");
    if (home && *home) files.push_back(std::filesystem::path(home) / ".asoundrc");
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        files.push_back(std::filesystem::path(config) / "alsa/asoundrc");
    else if (home && *home)
        files.push_back(std::filesystem::path(home) / ".config/alsa/asoundrc");
    std::error_code ec;
    return std::any_of(files.begin(), files.end(), [&](const auto& file) { return std::filesystem::exists(file, ec); });
}

}  // namespace

std::string runningPulseServer() {
    // A server named by the user is theirs to choose; naming it also keeps
    // the client from starting one of its own.
    if (const char* named = std::getenv("PULSE_SERVER"); named && *named) return named;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir = runtime && *runtime ? runtime : "/run/user/" + std::to_string(::getuid());
    std::string socket = dir + "/pulse/native";
    return isSocket(socket) ? "unix:" + socket : std::string();
}

std::unique_ptr<AudioSink> openDeviceSink(const RoomCallback& onRoom) {
    const std::string server = runningPulseServer();
    if (!server.empty())
        if (auto sink = openPulseSink(server, onRoom)) return sink;
    std::string tried = server.empty() ? "no PulseAudio server running" : "the PulseAudio server at " + server + " did not play";
    // With no server, ALSA's default device is whatever its configuration makes it, card or not.
    if (hasAlsaCard() || (server.empty() && hasOwnAlsaConfig())) {
        if (auto sink = openAlsaSink("default")) return sink;
        tried += ", ALSA's default device did not open";
    } else {
        tried += ", no sound card and no ALSA configuration";
    }
    // Said once: the music is looked for again and again while it plays in silence.
    static std::once_flag told;
    std::call_once(told, [&] { std::fprintf(stderr, "VELMORA: no sound output (%s); the game plays on in silence\n", tried.c_str()); });
    return openSilentSink();
}

std::unique_ptr<AudioSink> openSilentSink() { return std::make_unique<SilentSink>(); }

std::unique_ptr<AudioSink> openPulseSink(const std::string& server, const RoomCallback& onRoom) {
    return PulseSink::open(server, onRoom);
}

std::unique_ptr<AudioSink> openAlsaSink(const char* device) { return AlsaSink::open(device); }

}  // namespace velmora
