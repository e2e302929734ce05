#include "backends/qt/sound/tune_renderer.h"

#include "backends/qt/sound/audio_sink.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {
constexpr int kDrumChannel = 9;
// With the tunes' own levels the loudest peaks about 1.3 dB under full scale.
constexpr double kGain = 0.27;
// After the last event the effects ring on; below this (-100 dBFS) for this
// long the ring has ended, and a rendition ends at the latest this long after
// the last event, whatever still sounds (a note never let go, say).
constexpr float kSilentPeak = 1e-5f;
constexpr std::int64_t kSilenceThatEnds = AudioSink::kSampleRate / 5;
constexpr std::int64_t kLongestRing = 5LL * AudioSink::kSampleRate;
// The start of each tune rendered ahead: what the output takes at once, and time enough for a busy
// machine to make the tune's synthesizer (reading the SoundFont) and catch up with it.
constexpr std::int64_t kStartFrames = 3LL * AudioSink::kSampleRate;
// What the player's thread renders of a tune at one go (300 ms of music, some 10 ms of work): more than
// the output takes at a time, so a turn it missed is made up, and little enough for the thread to come
// back to the output soon on a busy machine.
constexpr int kPacketsAtOnce = 3 * AudioSink::kSampleRate / 10 / Rendition::kPacketFrames;
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();
}  // namespace

std::shared_ptr<Rendition> Tune::kept() const {
    std::lock_guard lock(mutex_);
    return kept_;
}

void Tune::keep(std::shared_ptr<Rendition> whole) {
    std::lock_guard lock(mutex_);
    if (!kept_->whole()) kept_ = std::move(whole);
}

TuneRenderer::TuneRenderer(std::string soundFont) : soundFont_(std::move(soundFont)) {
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
    for (auto* playings : {&playing_, &newPlaying_})
        for (Rendering& r : *playings) {
            if (auto rendition = r.rendition.lock(); rendition && !r.ended) rendition->finish(false);
            if (r.player) delete_fluid_player(r.player);
            if (r.synth) delete_fluid_synth(r.synth);
        }
    for (const auto& tune : starts_) tune->kept()->finish(false);
    for (auto* synths : {&made_, &spent_})
        for (fluid_synth_t* synth : *synths) delete_fluid_synth(synth);
    delete_fluid_settings(settings_);
}

std::shared_ptr<Tune> TuneRenderer::add(std::vector<std::uint8_t> midi, std::int64_t durationFrames) {
    auto tune = std::make_shared<Tune>(std::move(midi), durationFrames);
    std::lock_guard lock(mutex_);
    starts_.push_back(tune);
    ++unfinished_;
    changed_.notify_all();
    return tune;
}

std::shared_ptr<Rendition> TuneRenderer::play(const std::shared_ptr<Tune>& tune) {
    const auto kept = tune->kept();
    if (kept->failed()) return nullptr;
    if (kept->whole()) return kept;
    auto rendition = std::make_shared<Rendition>(kept->durationFrames(), kept.get());
    std::lock_guard lock(mutex_);
    newPlaying_.emplace_back(tune, rendition, kNoLimit);
    return rendition;
}

void TuneRenderer::setHeard(bool heard) {
    std::lock_guard lock(mutex_);
    heard_ = heard ? Heard::Yes : Heard::No;
    changed_.notify_all();
}

bool TuneRenderer::waitUntilDone() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return heard_ == Heard::No || unfinished_ == 0; });
    return !fontFailed_;
}

bool TuneRenderer::finishWithin(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    stop_ = true;
    changed_.notify_all();
    return changed_.wait_for(lock, limit, [this] { return ended_; });
}

bool TuneRenderer::renderFor(const std::vector<Need>& needs) {
    {
        std::lock_guard lock(mutex_);
        std::move(newPlaying_.begin(), newPlaying_.end(), std::back_inserter(playing_));
        newPlaying_.clear();
    }
    bool behind = false;
    std::size_t waiting = 0;
    for (const Need& need : needs) {
        auto r = std::find_if(playing_.begin(), playing_.end(),
                              [&](const Rendering& p) { return p.rendition.lock().get() == need.rendition; });
        if (r == playing_.end() || r->ended || need.rendition->framesRendered() > need.frame) continue;
        if (!r->synth && !take(*r)) {
            if (!r->ended) ++waiting;
            behind = true;
            continue;
        }
        for (int n = 0; n < kPacketsAtOnce && need.rendition->framesRendered() <= need.frame && step(*r); ++n) {
        }
        behind = behind || (!r->ended && need.rendition->framesRendered() <= need.frame);
    }
    // Playings ended, or that nobody plays any more, let their synthesizers go.
    for (Rendering& r : playing_)
        if (r.ended || r.rendition.expired()) letGo(r);
    std::erase_if(playing_, [](const Rendering& r) { return r.ended || r.rendition.expired(); });
    std::lock_guard lock(mutex_);
    for (; made_.size() > waiting; made_.pop_back()) spent_.push_back(made_.back());
    if (wanted_ != waiting || !spent_.empty()) changed_.notify_all();
    wanted_ = waiting;
    return behind;
}

bool TuneRenderer::take(Rendering& r) {
    std::lock_guard lock(mutex_);
    if (fontFailed_) {
        end(r, false);
        return false;
    }
    if (made_.empty()) return false;
    r.synth = made_.back();
    made_.pop_back();
    if (wanted_ > 0) --wanted_;
    return true;
}

void TuneRenderer::letGo(Rendering& r) {
    if (r.player) delete_fluid_player(r.player);
    r.player = nullptr;
    if (!r.synth) return;
    std::lock_guard lock(mutex_);
    spent_.push_back(r.synth);
    r.synth = nullptr;
    changed_.notify_all();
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
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] {
            return stop_ || !spent_.empty() ||
                   (heard_ == Heard::Yes && (!starts_.empty() || (made_.size() < wanted_ && !fontFailed_)));
        });
        if (stop_) break;
        if (!spent_.empty()) {
            // The SoundFont's many megabytes go with them, back to the system (the allocator would keep
            // most of them).
            auto spent = std::move(spent_);
            spent_.clear();
            lock.unlock();
            for (fluid_synth_t* synth : spent) delete_fluid_synth(synth);
            ::malloc_trim(0);
            lock.lock();
        } else if (made_.size() < wanted_ && !fontFailed_) {
            // A tune plays and waits for this: it goes before the starts.
            lock.unlock();
            fluid_synth_t* synth = loadSynth();
            lock.lock();
            if (synth) made_.push_back(synth);
            fontFailed_ = !synth;
        } else if (!starts_.empty()) {
            auto tune = std::move(starts_.front());
            starts_.pop_front();
            lock.unlock();
            renderStart(std::move(tune));
            lock.lock();
            --unfinished_;
            changed_.notify_all();
        }
    }
    ended_ = true;
    changed_.notify_all();
}

void TuneRenderer::renderStart(std::shared_ptr<Tune> tune) {
    const auto rendition = tune->kept();
    Rendering r(tune, rendition, kStartFrames);
    {
        std::lock_guard lock(mutex_);
        if (fontFailed_) {
            end(r, false);
            return;
        }
    }
    r.synth = loadSynth();
    if (!r.synth) {
        std::lock_guard lock(mutex_);
        fontFailed_ = true;
        end(r, false);
        return;
    }
    while (rendition->framesRendered() < r.until && step(r)) {
        std::lock_guard lock(mutex_);
        if (stop_) break;
    }
    letGo(r);
}

bool TuneRenderer::step(Rendering& r) {
    auto rendition = r.rendition.lock();
    if (!rendition || r.ended) return false;
    if (!r.player && !begin(r)) {
        end(r, false);
        return false;
    }
    fluid_synth_write_float(r.synth, Rendition::kPacketFrames, r.packet.data(), 0, 2, r.packet.data(), 1, 2);
    rendition->append(r.packet.data());
    if (fluid_player_get_status(r.player) == FLUID_PLAYER_DONE ||
        rendition->framesRendered() >= rendition->durationFrames()) {
        float peak = 0;
        for (float s : r.packet) peak = std::max(peak, std::fabs(s));
        r.quiet = peak < kSilentPeak ? r.quiet + Rendition::kPacketFrames : 0;
        r.ringing += Rendition::kPacketFrames;
        if (r.quiet >= kSilenceThatEnds || r.ringing >= kLongestRing) {
            end(r, true);
            return false;
        }
    }
    return true;
}

// A new synthesizer for each rendering: the tune from its first state, as if it were the only one.
bool TuneRenderer::begin(Rendering& r) {
    fluid_synth_set_channel_type(r.synth, kDrumChannel, CHANNEL_TYPE_DRUM);
    r.player = new_fluid_player(r.synth);
    r.quiet = r.ringing = 0;
    const auto& midi = r.tune->midi();
    return r.player && fluid_player_add_mem(r.player, midi.data(), midi.size()) == FLUID_OK &&
           fluid_player_play(r.player) == FLUID_OK;
}

void TuneRenderer::end(Rendering& r, bool rendered) {
    if (r.player) delete_fluid_player(r.player);
    r.player = nullptr;
    r.ended = true;
    auto rendition = r.rendition.lock();
    if (!rendition) return;
    rendition->finish(rendered);
    if (rendered && r.until == kNoLimit && rendition->whole()) r.tune->keep(rendition);
}

}  // namespace velmora
