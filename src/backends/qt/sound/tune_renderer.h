#pragma once
// Renders the linked tunes with FluidSynth and a General MIDI SoundFont, no
// more than is about to be heard: ahead, on a thread of its own, only the
// start of each tune (so a tune starts at once); the rest as it plays, by the
// player's own thread, a little ahead of what it wrote, and a tune rendered to
// its end within two minutes is kept whole for its next plays. Each rendering
// has a new synthesizer of its own: one that rendered before would sound a
// little differently (its effects go on in their own time), and a playing
// that begins with the start rendered ahead must go on from it sample for
// sample. Synthesizers are made and let go, with what they read of the
// SoundFont, on the thread ahead: the player does not wait on that. Nothing
// is rendered while nobody can hear it (no sound device).
#include "backends/qt/sound/rendition.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace velmora {

// A linked tune: its file, and what is kept of its rendering.
class Tune {
public:
    Tune(std::vector<std::uint8_t> midi, std::int64_t durationFrames)
        : midi_(std::move(midi)), kept_(std::make_shared<Rendition>(durationFrames)) {}
    const std::vector<std::uint8_t>& midi() const { return midi_; }
    // Its start, rendered ahead; or all of it, once a playing was rendered whole.
    std::shared_ptr<Rendition> kept() const;
    void keep(std::shared_ptr<Rendition> whole);

private:
    const std::vector<std::uint8_t> midi_;
    mutable std::mutex mutex_;
    std::shared_ptr<Rendition> kept_;
};

class TuneRenderer {
public:
    explicit TuneRenderer(std::string soundFont);
    ~TuneRenderer();
    TuneRenderer(const TuneRenderer&) = delete;
    TuneRenderer& operator=(const TuneRenderer&) = delete;

    // Its start is rendered ahead.
    std::shared_ptr<Tune> add(std::vector<std::uint8_t> midi, std::int64_t durationFrames);
    // A playing of the tune from its beginning: the whole tune where it is kept, else a rendition that
    // begins with its start and is rendered by renderFor as it plays. Null when the tune cannot be rendered
    // (the SoundFont could not be read).
    std::shared_ptr<Rendition> play(const std::shared_ptr<Tune>& tune);
    // Whether what is rendered can be heard (a sound device is there); until then nothing is rendered.
    void setHeard(bool heard);

    // For the player, on its own thread: renders each playing toward the frame it needs, a little at a time.
    // Never waits: a playing whose synthesizer is still being made renders nothing yet. True while some
    // need is not met.
    struct Need {
        const Rendition* rendition;
        std::int64_t frame;  // to be rendered
    };
    bool renderFor(const std::vector<Need>& needs);

    // Blocks until the start of every tune added has been rendered, or it is known that nobody hears them;
    // false when the SoundFont could not be read.
    bool waitUntilDone();
    // Stops rendering; false when it did not stop within the time (reading the SoundFont is not broken off).
    bool finishWithin(std::chrono::milliseconds limit);

private:
    // One tune being rendered, on a synthesizer while it has one.
    struct Rendering {
        Rendering(std::shared_ptr<Tune> t, const std::shared_ptr<Rendition>& r, std::int64_t limit)
            : tune(std::move(t)), rendition(r), until(limit), packet(2 * Rendition::kPacketFrames) {}
        std::shared_ptr<Tune> tune;
        std::weak_ptr<Rendition> rendition;
        std::int64_t until;  // frames to render, at most
        fluid_synth_t* synth = nullptr;
        fluid_player_t* player = nullptr;
        std::int64_t quiet = 0, ringing = 0;
        bool ended = false;
        std::vector<float> packet;
    };
    enum class Heard { Unknown, No, Yes };
    void run();
    void renderStart(std::shared_ptr<Tune> tune);
    // One packet more; false once it has ended.
    bool step(Rendering& r);
    bool begin(Rendering& r);
    void end(Rendering& r, bool rendered);
    // A synthesizer made for the rendering, if there is one yet.
    bool take(Rendering& r);
    // Its synthesizer goes, on the thread ahead.
    void letGo(Rendering& r);
    fluid_synth_t* loadSynth();

    const std::string soundFont_;
    fluid_settings_t* settings_ = nullptr;

    // The playings, the player thread's own.
    std::vector<Rendering> playing_;

    // Held for a few instructions only.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Tune>> starts_;  // to render ahead
    std::size_t unfinished_ = 0;                // starts not rendered yet
    std::vector<Rendering> newPlaying_;         // not yet taken up by the player thread
    std::vector<fluid_synth_t*> made_;          // for the playings that wait for one
    std::size_t wanted_ = 0;                    // playings that wait for one
    std::vector<fluid_synth_t*> spent_;         // to be let go
    Heard heard_ = Heard::Unknown;
    bool fontFailed_ = false;
    bool stop_ = false;
    bool ended_ = false;
    std::thread thread_;
};

}  // namespace velmora
