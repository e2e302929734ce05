#include "backends/qt/tune_renderer.h"

#include "backends/qt/audio_sink.h"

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
}  // namespace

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
    for (Job& job : jobs_) job.rendition->finish(false);
    delete_fluid_settings(settings_);
}

void TuneRenderer::add(std::shared_ptr<Rendition> rendition, std::vector<std::uint8_t> midi) {
    std::lock_guard lock(mutex_);
    added_.push_back(rendition);
    jobs_.push_back({std::move(rendition), std::move(midi)});
    changed_.notify_all();
}

void TuneRenderer::hurry(const Rendition* rendition) {
    std::lock_guard lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.rendition.get() == rendition; });
    if (job != jobs_.end() && job != jobs_.begin()) std::rotate(jobs_.begin(), job, job + 1);
}

bool TuneRenderer::waitUntilDone() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    return !fontFailed_;
}

bool TuneRenderer::finishWithin(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    stop_ = true;
    changed_.notify_all();
    return changed_.wait_for(lock, limit, [this] { return ended_; });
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
    // Rendering shares the machine with the game; the game goes first.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    fluid_synth_t* synth = nullptr;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (jobs_.empty() && synth) {
            // Nothing more to render: the SoundFont's many megabytes go, back to the system (the allocator
            // would keep most of them), and some of them are spent on decoded tunes.
            busy_ = true;
            lock.unlock();
            delete_fluid_synth(synth);
            synth = nullptr;
            ::malloc_trim(0);
            keepDecoded();
            lock.lock();
            busy_ = false;
            changed_.notify_all();
            continue;
        }
        changed_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        if (!synth && !fontFailed_) synth = loadSynth();
        const bool rendered = synth && render(synth, job);
        job.rendition->finish(rendered);
        lock.lock();
        if (!synth) fontFailed_ = true;
        busy_ = false;
        changed_.notify_all();
    }
    lock.unlock();
    if (synth) delete_fluid_synth(synth);
    lock.lock();
    ended_ = true;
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

bool TuneRenderer::render(fluid_synth_t* synth, Job& job) {
    // Each tune from the synthesizer's first state, as if it were the only one.
    fluid_synth_system_reset(synth);
    fluid_synth_set_channel_type(synth, kDrumChannel, CHANNEL_TYPE_DRUM);
    fluid_player_t* player = new_fluid_player(synth);
    if (!player) return false;
    bool ok = fluid_player_add_mem(player, job.midi.data(), job.midi.size()) == FLUID_OK &&
              fluid_player_play(player) == FLUID_OK;
    std::vector<float> frames(2 * Rendition::kPacketFrames);
    std::int64_t quiet = 0, ringing = 0;
    while (ok && quiet < kSilenceThatEnds && ringing < kLongestRing) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) ok = false;
        }
        fluid_synth_write_float(synth, Rendition::kPacketFrames, frames.data(), 0, 2, frames.data(), 1, 2);
        job.rendition->append(frames.data());
        if (fluid_player_get_status(player) != FLUID_PLAYER_DONE) continue;
        float peak = 0;
        for (float s : frames) peak = std::max(peak, std::fabs(s));
        quiet = peak < kSilentPeak ? quiet + Rendition::kPacketFrames : 0;
        ringing += Rendition::kPacketFrames;
    }
    delete_fluid_player(player);
    return ok;
}

}  // namespace velmora
