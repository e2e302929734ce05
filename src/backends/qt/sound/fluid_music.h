#pragma once
// Real music: FluidSynth with a General MIDI SoundFont renders the start of
// each linked tune ahead, and the rest as it plays (TuneRenderer), kept small
// (Rendition); playing a tune mixes its rendition into the output on a thread
// of its own, which also renders what the tune needs next, a little ahead. The
// output holds plenty ahead, so a busy machine does not break the music, and
// what it holds is dropped and mixed anew whenever a tune starts or stops, so
// that is heard at once. Whether a tune still plays is told by what has been
// heard of it. The window thread only hands its requests over: it never waits
// on the renderer, the mix or the sound server. Without a sound device the
// music goes on in silence, nothing is rendered, and a device is looked for
// while a tune plays.
#include "backends/qt/sound/audio_sink.h"
#include "backends/qt/sound/rendition.h"
#include "backends/qt/sound/tune_renderer.h"
#include "platform/services.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

class FluidMusic : public MusicPlayer {
public:
    // Device: a sound server or card, else the silent sink. Silent: the silent
    // sink, which takes real time and plays nothing. Manual: nothing is
    // mixed unless the owner pulls it (tests that measure the mix).
    enum class Output { Device, Silent, Manual };
    // soundFont empty: the General MIDI SoundFont the system registers.
    explicit FluidMusic(std::string soundFont = {}, Output output = Output::Device);
    ~FluidMusic() override;

    std::unique_ptr<MusicTrack> createTrack() override;
    // Stops the output and the rendering; false when they did not end within the time.
    bool finishWithin(std::chrono::milliseconds limit) override;
    const std::string& soundFont() const { return soundFont_; }
    // Blocks until the start of every linked tune has been rendered, or until it is known that there is no sound device
    // to render for; false when the SoundFont could not be read.
    bool waitUntilLoaded();
    // Blocks until the output is open; its name ("pulseaudio", "alsa", "silent", "manual").
    std::string outputName();
    // Manual output: the next frames of the mix, interleaved stereo.
    void pull(float* frames, int count);

    // What the window thread and the mixer share of one sound object.
    struct TrackState {
        std::mutex mutex;              // held for a few instructions only
        std::uint64_t generation = 0;  // plays asked for
        bool running = false;
        std::uint64_t endedGeneration = 0;                               // the play whose end below is known
        std::int64_t endsAt = std::numeric_limits<std::int64_t>::max();  // in frames heard
    };
    struct Command {
        std::shared_ptr<TrackState> track;
        std::shared_ptr<Rendition> rendition;  // null: close
        std::uint64_t generation = 0;
    };
    void send(Command command);
    // Frames heard since the output began.
    std::int64_t heard() const { return heard_.load(); }
    TuneRenderer& renderer() { return renderer_; }

private:
    struct Run;
    void mixLoop(Output output);
    // Applies the requests; true when the mix from `from` on has changed.
    bool apply(std::vector<Command>& commands, std::int64_t from);
    void mix(float* frames, int count, bool waitForRenditions, bool heard);
    // The renderings of the tunes that play, kept ahead of the mix by this thread; true while one is behind.
    bool renderAhead(bool heard);
    void startOverUnrendered();
    void endRuns(std::int64_t heard);
    std::unique_ptr<AudioSink> openOutput(Output output);
    void use(std::unique_ptr<AudioSink>& sink, std::unique_ptr<AudioSink> next);

    std::string soundFont_;
    TuneRenderer renderer_;

    // Guards the requests and the output's wake-ups; never held while anything waits.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Command> commands_;
    bool roomy_ = false;
    bool stop_ = false;
    bool mixed_ = false;  // the output thread has ended, its output closed
    std::string outputName_;
    std::atomic<std::int64_t> heard_{0};

    // The mix, owned by the output thread (or by pull()).
    std::vector<std::unique_ptr<Run>> runs_;
    std::int64_t written_ = 0;

    std::thread mixer_;
};

}  // namespace velmora
