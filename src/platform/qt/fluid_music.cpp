/*
 * Plays MIDI tunes through FluidSynth, with a synth for each linked track. The audio driver's
 * callback, or a timed thread when there is no driver, calls render, which mixes the attached
 * tracks into one stereo pair. Rendering runs on another thread than the callers of the tracks, so
 * the track list, the synths' playback and the scratch buffers are guarded by one mutex. A track
 * must be gone before its FluidMusic, which it refers to until the end of its destructor.
 */
#include "platform/qt/fluid_music.h"

#include "sound/midi_file.h"

#include <fluidsynth.h>

#include <chrono>
#include <cstring>

namespace velmora {

namespace {
constexpr double kSampleRate = 44100.0;
using SteadyClock = std::chrono::steady_clock;
}  // namespace

class FluidTrack : public MusicTrack {
public:
    explicit FluidTrack(FluidMusic& music) : music_(music) { music_.attach(this); }
    // Leaves the mixer's list before the synth is deleted, so render can't reach a dead synth.
    // close() and detach() take the lock themselves, so it is taken here only after them.
    ~FluidTrack() override {
        close();
        music_.detach(this);
        std::lock_guard lock(music_.mutex_);
        if (synth_) delete_fluid_synth(synth_);
    }

    bool link(const std::string& path) override {
        auto bytes = readFileBytes(path);
        auto info = bytes ? readMidi(*bytes) : std::nullopt;
        if (!info) return false;
        // Made before the lock is taken, as loading a sound font is slow and would hold up the
        // mixer. Linking again reuses the synth, and a failed link leaves the earlier tune in
        // place.
        fluid_synth_t* synth = synth_ ? synth_ : music_.newSynth();
        if (!synth) return false;
        std::lock_guard lock(music_.mutex_);
        synth_ = synth;
        bytes_ = std::move(*bytes);
        durationMs_ = info->durationMs;
        return true;
    }

    void play() override {
        if (!synth_) return;
        std::lock_guard lock(music_.mutex_);
        stopPlayer();
        player_ = new_fluid_player(synth_);
        if (!player_ || fluid_player_add_mem(player_, bytes_.data(), bytes_.size()) != FLUID_OK) {
            stopPlayer();
            return;
        }
        fluid_player_play(player_);
        startedAt_ = SteadyClock::now();
        running_ = true;
    }

    // The end is told by the music itself, its last event, rather than by the
    // player, whose tail waits on every voice to fade.
    bool isRunning() override {
        if (!running_) return false;
        auto elapsed = std::chrono::duration<double, std::milli>(SteadyClock::now() - startedAt_).count();
        if (elapsed >= durationMs_) running_ = false;
        return running_;
    }

    void close() override {
        std::lock_guard lock(music_.mutex_);
        stopPlayer();
        running_ = false;
    }

    // Called with the mixer's lock held.
    void renderInto(int frames, float* left, float* right) {
        if (synth_) fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
    }

private:
    // The caller holds the mixer's lock. The player goes first because it feeds the synth; the
    // reset then returns programs and controllers to their defaults, so nothing carries over into
    // the next tune.
    void stopPlayer() {
        if (player_) {
            fluid_player_stop(player_);
            delete_fluid_player(player_);
            player_ = nullptr;
        }
        if (synth_) {
            fluid_synth_all_sounds_off(synth_, -1);
            fluid_synth_system_reset(synth_);
        }
    }

    FluidMusic& music_;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::vector<std::uint8_t> bytes_;
    double durationMs_ = 0;
    bool running_ = false;
    SteadyClock::time_point startedAt_;
};

FluidMusic::FluidMusic(std::string soundFont, Output output) : soundFont_(std::move(soundFont)) {
    // Our own fallbacks replace FluidSynth's complaints about missing devices.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
    if (soundFont_.empty()) {
        char* path = nullptr;
        if (fluid_settings_dupstr(settings_, "synth.default-soundfont", &path) == FLUID_OK && path) {
            soundFont_ = path;
            fluid_free(path);
        }
    }
    // Loads in the background so the constructor needn't wait. It starts only once soundFont_ is
    // settled, since the thread reads it; keeper_ may be read only after a join.
    preload_ = std::thread([this] { keeper_ = loadSynth(); });

    if (output == Output::Device) {
        for (const char* driver : {"pulseaudio", "alsa"}) {
            fluid_settings_setstr(settings_, "audio.driver", driver);
            driver_ = new_fluid_audio_driver2(settings_, &FluidMusic::mix, this);
            if (driver_) break;
        }
    }
    // Without a driver nothing would call render, and the players advance only as their synths are
    // rendered.
    if (!driver_) sink_ = std::thread([this] { silentSink(); });
}

// The driver and the sink stop first, as both call render. The preload is joined before keeper_ is
// read, and the settings go last because the synths and the driver were built from them.
FluidMusic::~FluidMusic() {
    if (driver_) delete_fluid_audio_driver(driver_);
    stopSink_ = true;
    if (sink_.joinable()) sink_.join();
    if (preload_.joinable()) preload_.join();
    if (keeper_) delete_fluid_synth(keeper_);
    delete_fluid_settings(settings_);
}

fluid_synth_t* FluidMusic::newSynth() {
    if (preload_.joinable()) preload_.join();
    return loadSynth();
}

// Gives null rather than a synth without a sound font, so link() fails instead of playing silence.
fluid_synth_t* FluidMusic::loadSynth() {
    fluid_synth_t* synth = new_fluid_synth(settings_);
    if (synth && fluid_synth_sfload(synth, soundFont_.c_str(), 1) == FLUID_FAILED) {
        delete_fluid_synth(synth);
        synth = nullptr;
    }
    return synth;
}

std::unique_ptr<MusicTrack> FluidMusic::createTrack() { return std::make_unique<FluidTrack>(*this); }

void FluidMusic::attach(FluidTrack* t) {
    std::lock_guard lock(mutex_);
    tracks_.push_back(t);
}

void FluidMusic::detach(FluidTrack* t) {
    std::lock_guard lock(mutex_);
    std::erase(tracks_, t);
}

int FluidMusic::mix(void* self, int len, int, float*[], int nout, float* out[]) {
    if (nout < 2) return FLUID_FAILED;
    static_cast<FluidMusic*>(self)->render(len, out[0], out[1]);
    return FLUID_OK;
}

void FluidMusic::render(int frames, float* left, float* right) {
    std::memset(left, 0, sizeof(float) * frames);
    std::memset(right, 0, sizeof(float) * frames);
    std::lock_guard lock(mutex_);
    scratchL_.resize(frames);
    scratchR_.resize(frames);
    for (FluidTrack* t : tracks_) {
        std::fill(scratchL_.begin(), scratchL_.end(), 0.0f);
        std::fill(scratchR_.begin(), scratchR_.end(), 0.0f);
        // FluidSynth overwrites its output buffers, so each track goes to scratch first and is
        // then added to the mix.
        t->renderInto(frames, scratchL_.data(), scratchR_.data());
        for (int i = 0; i < frames; ++i) {
            left[i] += scratchL_[i];
            right[i] += scratchR_[i];
        }
    }
}

void FluidMusic::silentSink() {
    constexpr int kFrames = 441;  // 10 ms
    std::vector<float> left(kFrames), right(kFrames);
    auto next = SteadyClock::now();
    while (!stopSink_) {
        render(kFrames, left.data(), right.data());
        // Counted from the last deadline, not from now, so render time doesn't add up: after 3 ms
        // of rendering the thread sleeps about 7.
        next += std::chrono::microseconds(10000);
        std::this_thread::sleep_until(next);
    }
}

}  // namespace velmora
