#include "backends/qt/sound/tune_renderer.h"

#include "backends/qt/sound/audio_sink.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr int kDrumChannel = 9;
// With the tunes' own levels the loudest peaks about 1.3 dB under full scale.
constexpr double kGain = 0.27;
// After the last event the effects ring on; below this (-100 dBFS) for this
// long the ring has ended, and a rendition ends at the latest this long after it.
constexpr float kSilentPeak = 1e-5f;
constexpr std::int64_t kSilenceThatEnds = AudioSink::kSampleRate / 5;
constexpr std::int64_t kLongestRing = 5LL * AudioSink::kSampleRate;
// Decoded tunes, at most: about what the SoundFont took while rendering, so the program's peak stays
// where rendering put it. The game's theme (70 s) takes 14 MB.
constexpr std::size_t kDecodedBudget = 32u << 20;
// What the player's thread renders at one go (300 ms of music, some 10 ms of work): more than the output
// takes at a time, so a turn it missed is made up, and little enough for the thread to come back to the
// output soon on a busy machine.
constexpr int kPacketsAtOnce = 3 * AudioSink::kSampleRate / 10 / Rendition::kPacketFrames;
}  // namespace

TuneRenderer::TuneRenderer(std::string soundFont)
    : soundFont_(std::move(soundFont)), packet_(2 * Rendition::kPacketFrames) {
    // A SoundFont that cannot be read leaves the music silent, which says enough.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", AudioSink::kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    // Only the instruments the tunes play are read from the SoundFont.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    thread_ = std::thread([this] { run(); });
}

TuneRenderer::~TuneRenderer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
    if (player_) delete_fluid_player(player_);
    if (current_) current_->rendition->finish(false);
    for (Job& job : jobs_) job.rendition->finish(false);
    if (synth_) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void TuneRenderer::add(std::shared_ptr<Rendition> rendition, std::vector<std::uint8_t> midi) {
    std::lock_guard lock(mutex_);
    added_.push_back(rendition);
    jobs_.push_back({std::move(rendition), std::move(midi)});
    ++unfinished_;
    changed_.notify_all();
}

void TuneRenderer::setHeard(bool heard) {
    std::lock_guard lock(mutex_);
    heard_ = heard ? Heard::Yes : Heard::No;
    changed_.notify_all();
}

void TuneRenderer::hurry(const Rendition* rendition) {
    std::lock_guard lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.rendition.get() == rendition; });
    if (job != jobs_.end() && job != jobs_.begin()) std::rotate(jobs_.begin(), job, job + 1);
}

bool TuneRenderer::waitUntilDone() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return heard_ == Heard::No || (unfinished_ == 0 && !loaded_); });
    return !fontFailed_;
}

bool TuneRenderer::finishWithin(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    stop_ = true;
    changed_.notify_all();
    return changed_.wait_for(lock, limit, [this] { return ended_; });
}

void TuneRenderer::renderFor(const std::vector<Need>& needs, const std::function<bool(const Rendition*)>& playing) {
    {
        std::lock_guard lock(mutex_);
        if (playerRenders_ != !needs.empty()) {
            playerRenders_ = !needs.empty();
            changed_.notify_all();
        }
    }
    if (needs.empty()) return;
    std::unique_lock synth(synthMutex_, std::try_to_lock);
    if (!synth || !synth_) return;
    for (const Need& need : needs) {
        if (!takeUp(need.rendition, playing)) continue;
        for (int n = 0; n < kPacketsAtOnce && current_ && current_->rendition.get() == need.rendition &&
                        need.rendition->framesReady() <= need.frame;
             ++n)
            step();
    }
}

// The tune in progress becomes this one. One that nobody plays is put aside, to start over later: the
// synthesizer holds where it stood, and has only the one.
bool TuneRenderer::takeUp(const Rendition* rendition, const std::function<bool(const Rendition*)>& playing) {
    if (current_ && current_->rendition.get() == rendition) return true;
    if (current_ && playing(current_->rendition.get())) return false;
    std::lock_guard lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.rendition.get() == rendition; });
    if (job == jobs_.end()) return false;
    Job next = std::move(*job);
    jobs_.erase(job);
    if (current_) {
        delete_fluid_player(player_);
        player_ = nullptr;
        current_->rendition->startOver();
        jobs_.push_front(std::move(*current_));
    }
    current_ = std::move(next);
    return true;
}

fluid_synth_t* TuneRenderer::loadSynth() {
    fluid_synth_t* synth = new_fluid_synth(settings_);
    if (synth && fluid_synth_sfload(synth, soundFont_.c_str(), 1) == FLUID_FAILED) {
        delete_fluid_synth(synth);
        synth = nullptr;
    }
    return synth;
}

void TuneRenderer::run() {
    bool niced = false;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // The SoundFont is read here even while the player renders: it renders nothing without it.
            changed_.wait(lock, [this] {
                if (stop_) return true;
                if (unfinished_ == 0) return loaded_ && !playerRenders_;
                return heard_ == Heard::Yes && (!playerRenders_ || !loaded_);
            });
            if (stop_) break;
        }
        std::unique_lock synth(synthMutex_);
        if (step()) {
            // The SoundFont is read at the player's priority, as a tune may wait for it; rendering
            // ahead shares the machine with the game, and the game goes first.
            if (!niced) ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
            niced = true;
            continue;
        }
        // Nothing more to render: the SoundFont's many megabytes go, back to the system (the allocator
        // would keep most of them), and some of them are spent on decoded tunes.
        if (synth_) delete_fluid_synth(synth_);
        synth_ = nullptr;
        synth.unlock();
        ::malloc_trim(0);
        keepDecoded();
        std::lock_guard lock(mutex_);
        loaded_ = false;
        changed_.notify_all();
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

bool TuneRenderer::step() {
    if (!current_) {
        std::lock_guard lock(mutex_);
        if (jobs_.empty()) return false;
        current_ = std::move(jobs_.front());
        jobs_.pop_front();
    }
    if (!synth_ && !fontFailed_) {
        synth_ = loadSynth();
        std::lock_guard lock(mutex_);
        loaded_ = synth_ != nullptr;
        fontFailed_ = !synth_;
    }
    if (!player_ && !begin()) {
        end(false);
        return true;
    }
    fluid_synth_write_float(synth_, Rendition::kPacketFrames, packet_.data(), 0, 2, packet_.data(), 1, 2);
    current_->rendition->append(packet_.data());
    if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
        float peak = 0;
        for (float s : packet_) peak = std::max(peak, std::fabs(s));
        quiet_ = peak < kSilentPeak ? quiet_ + Rendition::kPacketFrames : 0;
        ringing_ += Rendition::kPacketFrames;
        if (quiet_ >= kSilenceThatEnds || ringing_ >= kLongestRing) end(true);
    }
    return true;
}

// Each tune from the synthesizer's first state, as if it were the only one.
bool TuneRenderer::begin() {
    if (!synth_) return false;
    fluid_synth_system_reset(synth_);
    fluid_synth_set_channel_type(synth_, kDrumChannel, CHANNEL_TYPE_DRUM);
    player_ = new_fluid_player(synth_);
    quiet_ = ringing_ = 0;
    return player_ && fluid_player_add_mem(player_, current_->midi.data(), current_->midi.size()) == FLUID_OK &&
           fluid_player_play(player_) == FLUID_OK;
}

void TuneRenderer::end(bool rendered) {
    if (player_) delete_fluid_player(player_);
    player_ = nullptr;
    current_->rendition->finish(rendered);
    current_.reset();
    std::lock_guard lock(mutex_);
    --unfinished_;
    changed_.notify_all();
}

void TuneRenderer::keepDecoded() {
    std::vector<std::shared_ptr<Rendition>> renditions;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(added_, [](const auto& r) { return r.expired(); });
        for (const auto& r : added_)
            if (auto rendition = r.lock()) renditions.push_back(std::move(rendition));
    }
    std::size_t spent = 0;
    for (const auto& rendition : renditions) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        const std::size_t bytes = rendition->decodedBytes();
        if (bytes == 0 || spent + bytes > kDecodedBudget) continue;
        rendition->keepDecoded();
        spent += bytes;
    }
}

}  // namespace velmora
