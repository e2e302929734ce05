#include "backends/qt/sound/fluid_music.h"

#include "platform/midi_file.h"

#include <fluidsynth.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace velmora {

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
// A cut fades out over this many frames (5 ms): quick, and no click.
constexpr std::int64_t kFadeFrames = AudioSink::kSampleRate / 200;
// With nothing to play for this long (longer than the output holds) the output closes: nothing is
// streamed on the title.
constexpr auto kCloseIdleAfter = std::chrono::seconds(1);
// How often a sound device is looked for while the music goes on without one (none at the start, a
// server that stalled then or went away since). A look costs a test for the server's socket, or a
// connection that waits up to 300 ms for a server that does not answer.
constexpr auto kLookAgainEvery = std::chrono::milliseconds(500);
// Less than this still unheard, with nothing sounding: the output has run dry (a server keeps up to two
// periods of its graph, some 40 ms on PipeWire).
constexpr std::int64_t kRunDryBelow = AudioSink::kSampleRate / 20;
// While a tune waits for its first frames from the renderer, or for those it was heard without.
constexpr auto kRenditionPoll = std::chrono::milliseconds(5);
// How far the rendering of a playing tune is kept ahead of what was written of it: past what the output
// takes, and a second more.
constexpr std::int64_t kRenderAhead = AudioSink::kBufferFrames + AudioSink::kSampleRate;

std::int64_t framesOf(double ms) { return static_cast<std::int64_t>(ms * AudioSink::kSampleRate / 1000); }

// The General MIDI SoundFont the system registers.
std::string systemSoundFont() {
    std::string font;
    fluid_settings_t* settings = new_fluid_settings();
    char* path = nullptr;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &path) == FLUID_OK && path) {
        font = path;
        fluid_free(path);
    }
    delete_fluid_settings(settings);
    return font;
}
}  // namespace

struct FluidMusic::Run {
    std::shared_ptr<TrackState> track;
    std::uint64_t generation;
    RenditionReader reader;
    std::int64_t start = -1;      // the frame of the mix where it begins; -1 until it can (see ready())
    std::int64_t cutAt = kNever;  // fades out from here
    bool lagged = false;          // the last mix went past its rendition: what it lacked went out as silence

    Run(std::shared_ptr<TrackState> t, std::uint64_t g, std::shared_ptr<Rendition> r)
        : track(std::move(t)), generation(g), reader(std::move(r)) {}
    const Rendition& rendition() const { return reader.rendition(); }
    // Its rendition has what the output takes at once to begin with: no silence is written for frames to come.
    bool ready() const { return rendition().framesReady() >= AudioSink::kBufferFrames || rendition().finished(); }
    // The last frame of the mix it adds to, once that is known.
    std::int64_t last() const {
        if (cutAt != kNever) return cutAt + kFadeFrames;
        if (start < 0 || !rendition().finished()) return kNever;
        return start + rendition().framesReady();
    }
    // Adds frames [from, from + count) of the mix.
    void addTo(float* out, std::int64_t from, int count) {
        const std::int64_t end = from + count;
        if (const std::int64_t whole = std::min(end, cutAt); whole > from)
            reader.addTo(out, from - start, static_cast<int>(whole - from), 1.0f, 0.0f);
        const std::int64_t b = std::max(from, cutAt), e = std::min(end, cutAt == kNever ? kNever : cutAt + kFadeFrames);
        if (e > b) {
            const float gain = 1.0f - float(b - cutAt) / kFadeFrames;
            reader.addTo(out + 2 * (b - from), b - start, static_cast<int>(e - b), gain, -1.0f / kFadeFrames);
        }
    }
};

class FluidTrack : public MusicTrack {
public:
    explicit FluidTrack(FluidMusic& music) : music_(music), state_(std::make_shared<FluidMusic::TrackState>()) {}
    ~FluidTrack() override { close(); }

    bool link(const std::string& path) override {
        if (::access(music_.soundFont().c_str(), R_OK) != 0) return false;
        auto bytes = readFileBytes(path);
        auto info = bytes ? readMidi(*bytes) : std::nullopt;
        if (!info) return false;
        tune_ = music_.renderer().add(std::move(*bytes), framesOf(info->durationMs));
        return true;
    }

    void play() override {
        // Not linked, or the SoundFont failed: silence.
        auto rendition = tune_ ? music_.renderer().play(tune_) : nullptr;
        if (!rendition) return;
        std::uint64_t generation;
        {
            std::lock_guard lock(state_->mutex);
            generation = ++state_->generation;
            state_->running = true;
        }
        music_.send({state_, std::move(rendition), generation});
    }

    // The end is told by the music itself, its last event, as it is heard.
    bool isRunning() override {
        std::lock_guard lock(state_->mutex);
        if (state_->running && state_->endedGeneration == state_->generation && music_.heard() >= state_->endsAt)
            state_->running = false;
        return state_->running;
    }

    void close() override {
        {
            std::lock_guard lock(state_->mutex);
            state_->running = false;
        }
        music_.send({state_, nullptr, 0});
    }

private:
    FluidMusic& music_;
    std::shared_ptr<FluidMusic::TrackState> state_;
    std::shared_ptr<Tune> tune_;
};

FluidMusic::FluidMusic(std::string soundFont, Output output)
    : soundFont_(soundFont.empty() ? systemSoundFont() : std::move(soundFont)), renderer_(soundFont_) {
    if (output == Output::Manual) {
        outputName_ = "manual";
        renderer_.setHeard(true);
    } else {
        mixer_ = std::thread([this, output] { mixLoop(output); });
    }
}

FluidMusic::~FluidMusic() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (mixer_.joinable()) mixer_.join();
}

bool FluidMusic::finishWithin(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    {
        std::unique_lock lock(mutex_);
        stop_ = true;
        changed_.notify_all();
        if (mixer_.joinable() && !changed_.wait_until(lock, until, [this] { return mixed_; })) return false;
    }
    return renderer_.finishWithin(
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
}

std::unique_ptr<MusicTrack> FluidMusic::createTrack() { return std::make_unique<FluidTrack>(*this); }

bool FluidMusic::waitUntilLoaded() { return renderer_.waitUntilDone(); }

std::string FluidMusic::outputName() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !outputName_.empty(); });
    return outputName_;
}

void FluidMusic::send(Command command) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(std::move(command));
    }
    changed_.notify_all();
}

bool FluidMusic::apply(std::vector<Command>& commands, std::int64_t from) {
    bool changed = false;
    for (Command& c : commands) {
        // A close cuts every run of the object; a play cuts the one still playing and lets an ended one ring out.
        for (auto& run : runs_) {
            if (run->track != c.track || run->cutAt != kNever) continue;
            const bool ringing = run->start >= 0 && from >= run->start + run->rendition().durationFrames();
            if (c.rendition && ringing) continue;
            run->cutAt = std::max(from, run->start);
            changed = true;
        }
        std::erase_if(runs_, [](const auto& run) { return run->start < 0 && run->cutAt != kNever; });
        if (c.rendition) {
            runs_.push_back(std::make_unique<Run>(c.track, c.generation, c.rendition));
            changed = true;
        }
    }
    commands.clear();
    return changed;
}

void FluidMusic::mix(float* frames, int count, bool waitForRenditions, bool heard) {
    std::fill(frames, frames + 2 * count, 0.0f);
    for (auto& run : runs_) {
        if (run->start < 0) {
            if (waitForRenditions) run->rendition().waitForFrame(AudioSink::kBufferFrames - 1);
            // Nobody hears the output: the tune goes its way without its rendition.
            if (heard && !run->ready()) continue;
            run->start = written_;
            // Now its end is known, in frames of the mix, for isRunning.
            std::lock_guard lock(run->track->mutex);
            run->track->endedGeneration = run->generation;
            // A tune whose rendering failed (the SoundFont could not be read) ends at once.
            run->track->endsAt = run->start + (run->rendition().failed() ? 0 : run->rendition().durationFrames());
        }
        if (!heard) continue;
        if (waitForRenditions) run->rendition().waitForFrame(written_ + count - run->start);
        run->addTo(frames, written_, count);
        run->lagged = run->cutAt == kNever && !run->rendition().finished() &&
                      run->start + run->rendition().framesReady() < written_ + count;
    }
}

// Nothing is rendered while nobody hears it: a tune that played unheard, and whose rendering has not
// reached its place, starts over when a device comes, as if played then. Its beginning is rendered at
// once, where its place would first have to be caught up with.
void FluidMusic::startOverUnrendered() {
    for (auto& run : runs_)
        if (run->start >= 0 && run->cutAt == kNever && !run->rendition().finished() &&
            run->start + run->rendition().framesReady() < written_) {
            run->start = -1;
            run->lagged = false;
        }
}

bool FluidMusic::renderAhead(bool heard) {
    std::vector<TuneRenderer::Need> needs;
    for (const auto& run : runs_)
        if (heard && run->cutAt == kNever && !run->rendition().finished())
            needs.push_back({&run->rendition(), (run->start < 0 ? 0 : written_ - run->start) + kRenderAhead});
    return renderer_.renderFor(needs);
}

void FluidMusic::endRuns(std::int64_t heard) {
    heard_ = heard;
    std::erase_if(runs_, [heard](const auto& run) { return run->last() <= heard; });
    for (auto& run : runs_)
        if (run->start >= 0) run->reader.forgetBefore(heard - run->start);
}

void FluidMusic::pull(float* frames, int count) {
    std::vector<Command> commands;
    {
        std::lock_guard lock(mutex_);
        commands.swap(commands_);
    }
    apply(commands, written_);
    // Nothing renders ahead of the puller but itself; it waits while a synthesizer is made.
    while (renderAhead(true)) std::this_thread::sleep_for(kRenditionPoll);
    mix(frames, count, true, true);
    written_ += count;
    endRuns(written_);
}

std::unique_ptr<AudioSink> FluidMusic::openOutput(Output output) {
    auto roomy = [this] {
        {
            std::lock_guard lock(mutex_);
            roomy_ = true;
        }
        changed_.notify_all();
    };
    return output == Output::Device ? openDeviceSink(roomy) : openSilentSink();
}

void FluidMusic::use(std::unique_ptr<AudioSink>& sink, std::unique_ptr<AudioSink> next) {
    sink = std::move(next);
    renderer_.setHeard(sink->heard());
    {
        std::lock_guard lock(mutex_);
        outputName_ = sink->name();
    }
    changed_.notify_all();
}

void FluidMusic::mixLoop(Output output) {
    std::unique_ptr<AudioSink> sink;
    use(sink, openOutput(output));
    // Without a device the music goes on in silence, and a device is looked for now and then while it
    // does: a server that was not there at the start, that stalled then, or that went away since.
    auto lookAgainAt = SteadyClock::now() + kLookAgainEvery;
    auto idleSince = SteadyClock::now();
    std::vector<float> block(2 * AudioSink::kBufferFrames);
    std::vector<Command> commands;
    bool behind = false;  // a tune's rendering has not reached what it needs
    for (;;) {
        const bool heardBefore = sink && sink->heard();
        const bool waiting = heardBefore && (behind || std::any_of(runs_.begin(), runs_.end(), [](const auto& r) {
                                                 return r->start < 0 || r->lagged;
                                             }));
        {
            std::unique_lock lock(mutex_);
            const auto within = [&]() -> std::chrono::milliseconds {
                if (waiting) return kRenditionPoll;
                if (!sink) return kCloseIdleAfter;
                // Nobody hears a silent output with nothing to play: it waits for a command.
                if (!heardBefore && runs_.empty()) return std::chrono::hours(1);
                return sink->lookAgainWithin();
            }();
            changed_.wait_for(lock, within, [this] { return stop_ || roomy_ || !commands_.empty(); });
            if (stop_) break;
            roomy_ = false;
            commands.swap(commands_);
        }
        if (!sink && !commands.empty()) {
            use(sink, openOutput(output));
            lookAgainAt = SteadyClock::now() + kLookAgainEvery;
        }
        if (sink && !sink->alive()) {
            use(sink, openSilentSink());
            lookAgainAt = SteadyClock::now() + kLookAgainEvery;
        } else if (output == Output::Device && sink && !sink->heard() && (!runs_.empty() || !commands.empty()) &&
                   SteadyClock::now() >= lookAgainAt) {
            lookAgainAt = SteadyClock::now() + kLookAgainEvery;
            if (auto device = openOutput(output); device->heard()) {
                use(sink, std::move(device));
                startOverUnrendered();
            }
        }
        if (!sink) continue;

        AudioSink::Queue queue = sink->queued();
        // What the output still holds is dropped and mixed anew, with the change, from where it is heard next.
        // A tune whose first frames have just been rendered is such a change too. An output that has run dry
        // holds at most a server's leftover, which the change simply follows: going back over it would write
        // behind what the server has already taken.
        if (runs_.empty() && queue.unheard < kRunDryBelow) queue.droppable = 0;
        const std::int64_t from = written_ - queue.droppable;
        bool changed = apply(commands, from);
        const bool heard = sink->heard();
        behind = renderAhead(heard);
        // A tune heard without some of its frames (they were not rendered in time) is mixed anew once they are.
        changed = std::any_of(runs_.begin(), runs_.end(),
                              [from](const auto& r) {
                                  return (r->start < 0 && r->ready()) ||
                                         (r->lagged && r->start + r->rendition().framesReady() > from);
                              }) ||
                  changed;
        int dropped = 0;
        if (changed && queue.droppable > 0) {
            dropped = sink->flush();
            written_ -= dropped;
            queue.unheard -= dropped;
            queue.droppable -= dropped;
        }
        const int capacity = sink->capacity();
        const int room = std::min(sink->room() + dropped, capacity);
        const bool sounding = std::any_of(runs_.begin(), runs_.end(),
                                          [heard](const auto& r) { return r->start >= 0 || !heard || r->ready(); });
        // A quarter of what the output holds at a time, as a server asks for more, or at once after a change:
        // a look in between that wrote a little would cost the server and its client a wake-up each.
        if (sounding && (room >= capacity / 4 || (changed && room > 0))) {
            mix(block.data(), room, false, heard);
            sink->write(block.data(), room);
            written_ += room;
            queue.unheard += room;
            queue.droppable += room;
        }
        endRuns(written_ - queue.unheard);

        // Nothing written for longer than the output holds: it has drained (a stream that ran dry
        // may still report some as unheard).
        if (!runs_.empty())
            idleSince = SteadyClock::now();
        else if (SteadyClock::now() - idleSince >= kCloseIdleAfter && heard)
            sink.reset();
    }
    sink.reset();
    std::lock_guard lock(mutex_);
    mixed_ = true;
    changed_.notify_all();
}

}  // namespace velmora
