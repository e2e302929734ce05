#include "backends/qt/fluid_music.h"

#include "backends/qt/audio_sink.h"
#include "platform/midi_file.h"

#include <fluidsynth.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <utility>

namespace velmora {

namespace {
constexpr int kChannelsPerObject = 16;
constexpr int kMaxObjects = 8;
constexpr int kDrumChannel = 9;
constexpr int kDrainFrames = AudioSink::kSampleRate / 100;
// With the tunes' own levels the loudest peaks about 2 dB under full scale.
constexpr double kGain = 0.3;
// Below this a block counts as silent (-100 dBFS); this many silent frames
// after the last voice end the reverb's tail, and the rendering.
constexpr float kSilentPeak = 1e-5f;
constexpr int kSilentFramesToIdle = AudioSink::kSampleRate / 5;
// A cut renders the effects' tail out of hearing, up to this many blocks.
constexpr int kMaxDrainBlocks = 500;
using SteadyClock = std::chrono::steady_clock;

// Nobody hears the silent sink: the effects and the sample interpolation
// would only cost time. They come back with a device that is heard again.
void renderFor(fluid_synth_t* synth, bool heard) {
    fluid_synth_reverb_on(synth, -1, heard);
    fluid_synth_chorus_on(synth, -1, heard);
    fluid_synth_set_interp_method(synth, -1, heard ? FLUID_INTERP_DEFAULT : FLUID_INTERP_NONE);
}

// How often an output that went away is looked for again.
constexpr auto kLookAgainEvery = std::chrono::seconds(1);
}  // namespace

class FluidTrack : public MusicTrack {
public:
    FluidTrack(FluidMusic& music, int firstChannel) : music_(music), first_(firstChannel) {}
    ~FluidTrack() override {
        std::unique_lock lock(music_.mutex_);
        music_.changed_.wait(lock, [this] { return music_.preloading_ != this; });
        stopLocked();
        std::erase(music_.tracks_, this);
        std::erase(music_.toPreload_, this);
        if (first_ >= 0) music_.channelsTaken_[first_ / kChannelsPerObject] = false;
    }

    bool link(const std::string& path) override {
        if (first_ < 0 || ::access(music_.soundFont_.c_str(), R_OK) != 0) return false;
        auto bytes = readFileBytes(path);
        auto info = bytes ? readMidi(*bytes) : std::nullopt;
        if (!info) return false;
        std::lock_guard lock(music_.mutex_);
        instruments_ = info->instruments;
        bytes_ = std::move(*bytes);
        durationMs_ = info->durationMs;
        if (std::find(music_.toPreload_.begin(), music_.toPreload_.end(), this) == music_.toPreload_.end())
            music_.toPreload_.push_back(this);
        music_.changed_.notify_all();
        return true;
    }

    void play() override {
        if (bytes_.empty()) return;
        std::lock_guard lock(music_.mutex_);
        if (music_.loaded_ && !music_.synth_) return;  // the SoundFont failed: silence
        if (player_) silenceLocked();  // a restart: the old run's notes go at once
        startedAt_ = SteadyClock::now();
        running_ = true;
        bool ready = music_.synth_ && music_.preloading_ != this &&
                     std::find(music_.toPreload_.begin(), music_.toPreload_.end(), this) == music_.toPreload_.end();
        if (ready) startLocked();
        else waiting_ = true;  // starts when its instruments have loaded
    }

    // The end is told by the music itself, its last event, rather than by the
    // player, whose tail waits on every voice to fade.
    bool isRunning() override {
        if (running_ && elapsedMs() >= durationMs_) running_ = false;
        return running_;
    }

    void close() override {
        std::lock_guard lock(music_.mutex_);
        running_ = false;
        waiting_ = false;
        if (!music_.synth_) return;
        silenceLocked();
        music_.cutLocked();
    }

private:
    friend class FluidMusic;

    double elapsedMs() const {
        return std::chrono::duration<double, std::milli>(SteadyClock::now() - startedAt_).count();
    }

    void startLocked() {
        fluid_synth_t* synth = music_.synth_;
        waiting_ = false;
        // What a closed run left behind on these channels (bends, held pedals)
        // goes; the instruments stay chosen, so their samples stay loaded.
        for (int c = 0; c < kChannelsPerObject; ++c) fluid_synth_cc(synth, first_ + c, 121, 0);
        player_ = new_fluid_player(synth);
        if (!player_) return;
        fluid_player_set_playback_callback(player_, &FluidTrack::forward, this);
        if (fluid_player_add_mem(player_, bytes_.data(), bytes_.size()) != FLUID_OK ||
            fluid_player_play(player_) != FLUID_OK) {
            stopLocked();
            return;
        }
        music_.sounding_ = true;
        music_.draining_ = false;
        music_.quietFrames_ = 0;
        music_.changed_.notify_all();
    }

    void silenceLocked() {
        stopLocked();
        for (int c = 0; c < kChannelsPerObject; ++c) fluid_synth_all_sounds_off(music_.synth_, first_ + c);
    }

    // Deleting the player without stopping it first keeps its stop from
    // releasing the notes of every object's channels.
    void stopLocked() {
        if (player_) delete_fluid_player(player_);
        player_ = nullptr;
    }

    // Called by the player while the synthesizer renders, with the lock held:
    // moves the tune's channels onto this object's own.
    static int forward(void* self, fluid_midi_event_t* event) {
        auto* track = static_cast<FluidTrack*>(self);
        fluid_synth_t* synth = track->music_.synth_;
        int type = fluid_midi_event_get_type(event);
        if (type < 0x80 || type >= 0xF0) return FLUID_OK;  // system messages would reach every object
        int channel = fluid_midi_event_get_channel(event);
        int own = track->first_ + channel;
        // Channels start with no instrument, so that none is loaded in vain:
        // a note without a program change takes the General MIDI default.
        if (type == 0x90 && !fluid_synth_get_channel_preset(synth, own)) fluid_synth_program_change(synth, own, 0);
        fluid_midi_event_set_channel(event, own);
        int result = fluid_synth_handle_midi_event(synth, event);
        fluid_midi_event_set_channel(event, channel);
        return result;
    }

    FluidMusic& music_;
    const int first_;  // first of the object's MIDI channels; -1 when none was left
    fluid_player_t* player_ = nullptr;
    std::vector<std::uint8_t> bytes_;
    std::vector<int> instruments_;
    double durationMs_ = 0;
    bool running_ = false;
    bool waiting_ = false;
    SteadyClock::time_point startedAt_;
};

FluidMusic::FluidMusic(std::string soundFont, Output output)
    : soundFont_(std::move(soundFont)), channelsTaken_(kMaxObjects, false) {
    // Our own fallbacks replace FluidSynth's complaints about missing devices.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", AudioSink::kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    fluid_settings_setint(settings_, "synth.midi-channels", kMaxObjects * kChannelsPerObject);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    // The end of one tune must not reset the channels of another.
    fluid_settings_setint(settings_, "player.reset-synth", 0);
    if (soundFont_.empty()) {
        char* path = nullptr;
        if (fluid_settings_dupstr(settings_, "synth.default-soundfont", &path) == FLUID_OK && path) {
            soundFont_ = path;
            fluid_free(path);
        }
    }
    loader_ = std::thread([this] { load(); });
    if (output == Output::Manual) outputName_ = "manual";
    else mixer_ = std::thread([this, output] { mixLoop(output); });
}

FluidMusic::~FluidMusic() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (loader_.joinable()) loader_.join();
    if (mixer_.joinable()) mixer_.join();
    if (synth_) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

bool FluidMusic::finishWithin(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    stop_ = true;
    changed_.notify_all();
    return !mixer_.joinable() || changed_.wait_for(lock, limit, [this] { return mixed_; });
}

void FluidMusic::load() {
    // Loading shares the machine with the window's start; the window goes first.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    fluid_synth_t* synth = new_fluid_synth(settings_);
    // No instrument chosen yet: each is read from the SoundFont when a tune first plays it.
    if (synth && fluid_synth_sfload(synth, soundFont_.c_str(), 0) == FLUID_FAILED) {
        delete_fluid_synth(synth);
        synth = nullptr;
    }
    if (synth) {
        for (int o = 0; o < kMaxObjects; ++o)
            fluid_synth_set_channel_type(synth, o * kChannelsPerObject + kDrumChannel, CHANNEL_TYPE_DRUM);
    }
    std::unique_lock lock(mutex_);
    synth_ = synth;
    loaded_ = true;
    changed_.notify_all();
    // Each linked tune's instruments are read now, and kept, rather than in
    // the middle of rendering when the tune first plays.
    // Reading them leaves the lock free, so linking the next tune never waits on it.
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !toPreload_.empty(); });
        if (stop_) return;
        FluidTrack* t = toPreload_.front();
        toPreload_.erase(toPreload_.begin());
        if (synth_) {
            preloading_ = t;
            std::vector<int> instruments = t->instruments_;
            lock.unlock();
            pin(instruments);
            lock.lock();
            preloading_ = nullptr;
        }
        if (t->waiting_) {
            if (synth_) t->startLocked();
            t->waiting_ = false;
        }
        changed_.notify_all();
    }
}

void FluidMusic::pin(const std::vector<int>& instruments) {
    int font = fluid_sfont_get_id(fluid_synth_get_sfont(synth_, 0));
    for (int instrument : instruments) {
        int bank = instrument / 128 == kDrumChannel ? 128 : 0;
        fluid_synth_pin_preset(synth_, font, bank, instrument % 128);
    }
}

bool FluidMusic::waitUntilLoaded() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return loaded_ && toPreload_.empty() && !preloading_; });
    return synth_ != nullptr;
}

std::string FluidMusic::outputName() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !outputName_.empty(); });
    return outputName_;
}

std::unique_ptr<MusicTrack> FluidMusic::createTrack() {
    std::lock_guard lock(mutex_);
    auto track = std::make_unique<FluidTrack>(*this, takeChannelsLocked());
    tracks_.push_back(track.get());
    return track;
}

int FluidMusic::takeChannelsLocked() {
    auto free = std::find(channelsTaken_.begin(), channelsTaken_.end(), false);
    if (free == channelsTaken_.end()) return -1;
    *free = true;
    return static_cast<int>(free - channelsTaken_.begin()) * kChannelsPerObject;
}

void FluidMusic::cutLocked() {
    bool others = std::any_of(tracks_.begin(), tracks_.end(), [](FluidTrack* t) { return t->player_; });
    if (others || !sounding_) return;
    // The voices are off; the reverb and chorus would ring on for a while.
    sounding_ = false;
    drop_ = true;
    draining_ = true;
    drainedBlocks_ = 0;
    changed_.notify_all();
}

bool FluidMusic::drainLocked(int blocks) {
    std::vector<float> scratch(2 * kDrainFrames);
    for (int i = 0; i < blocks && draining_; ++i) {
        fluid_synth_write_float(synth_, kDrainFrames, scratch.data(), 0, 2, scratch.data(), 1, 2);
        float peak = 0;
        for (float s : scratch) peak = std::max(peak, std::fabs(s));
        if (peak < kSilentPeak || ++drainedBlocks_ >= kMaxDrainBlocks) draining_ = false;
    }
    return draining_;
}

void FluidMusic::renderLocked(float* frames, int count) {
    if (!synth_) {
        std::fill(frames, frames + 2 * count, 0.0f);
        return;
    }
    fluid_synth_write_float(synth_, count, frames, 0, 2, frames, 1, 2);
    bool playing = false;
    for (FluidTrack* t : tracks_) {
        if (t->player_ && fluid_player_get_status(t->player_) == FLUID_PLAYER_DONE) t->stopLocked();
        playing = playing || t->player_;
    }
    float peak = 0;
    for (int i = 0; i < 2 * count; ++i) peak = std::max(peak, std::fabs(frames[i]));
    bool quiet = !playing && peak < kSilentPeak && fluid_synth_get_active_voice_count(synth_) == 0;
    quietFrames_ = quiet ? quietFrames_ + count : 0;
    sounding_ = quietFrames_ < kSilentFramesToIdle;
}

void FluidMusic::pull(float* frames, int count) {
    std::lock_guard lock(mutex_);
    while (synth_ && drainLocked(kMaxDrainBlocks)) {}
    renderLocked(frames, count);
    drop_ = false;
}

void FluidMusic::mixLoop(Output output) {
    scheduleForOutput(output == Output::Device);
    auto sink = output == Output::Device ? openDeviceSink() : openSilentSink();
    if (!sink->heard()) scheduleForOutput(false);

    {
        std::lock_guard lock(mutex_);
        outputName_ = sink->name();
    }
    changed_.notify_all();
    std::vector<float> block(2 * sink->blockFrames());
    bool rendersForDevice = true;  // as the synth starts
    // A server that went away (restarted, say) is looked for again now and then while the music
    // goes on in silence; the first device it had is what it looks for.
    const bool hadDevice = sink->heard();
    auto lookAgainAt = std::chrono::steady_clock::time_point::max();
    auto replaceSink = [&](std::unique_ptr<AudioSink> next) {
        sink = std::move(next);
        scheduleForOutput(sink->heard());
        block.resize(2 * sink->blockFrames());
        std::lock_guard lock(mutex_);
        outputName_ = sink->name();
    };
    for (;;) {
        bool drop = false, idle = false, drain = false;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || (synth_ && (sounding_ || draining_)); });
            if (stop_) break;
            if (rendersForDevice != sink->heard()) renderFor(synth_, rendersForDevice = sink->heard());
            drop = std::exchange(drop_, false);
            if (draining_ && !sounding_) {
                // A few blocks at a time, so a play or close waits on it only briefly.
                drain = drainLocked(10);
            } else {
                renderLocked(block.data(), sink->blockFrames());
                idle = !sounding_;
            }
        }
        if (drop) sink->drop();
        if (drain) continue;
        if (!sink->write(block.data(), sink->blockFrames())) {
            replaceSink(openSilentSink());
            lookAgainAt = std::chrono::steady_clock::now() + kLookAgainEvery;
        } else if (hadDevice && !sink->heard() && std::chrono::steady_clock::now() >= lookAgainAt) {
            lookAgainAt = std::chrono::steady_clock::now() + kLookAgainEvery;
            if (auto device = openDeviceSink(); device->heard()) {
                replaceSink(std::move(device));
                std::fprintf(stderr, "velmora: the sound output is back (%s)\n", sink->name());
            }
        }
        if (idle) sink->pause();
    }
    sink.reset();
    std::lock_guard lock(mutex_);
    mixed_ = true;
    changed_.notify_all();
}

}  // namespace velmora
