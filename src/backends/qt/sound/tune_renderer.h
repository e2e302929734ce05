#pragma once
// Renders the linked tunes ahead, one at a time and each alone, on a
// low-priority thread of its own: FluidSynth with a General MIDI SoundFont.
// A tune that plays before its rendering is done is rendered by the player's
// own thread instead, as it plays, so a busy machine that starves the thread
// ahead does not leave the music waiting. Nothing is rendered while nobody
// can hear it (no sound device). The SoundFont is read only while there is
// something to render and let go after, so what stays in memory is the small
// renditions; then, in the memory the SoundFont left, the first tunes added
// are decoded for good.
#include "backends/qt/sound/rendition.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace velmora {

class TuneRenderer {
public:
    explicit TuneRenderer(std::string soundFont);
    ~TuneRenderer();
    TuneRenderer(const TuneRenderer&) = delete;
    TuneRenderer& operator=(const TuneRenderer&) = delete;

    void add(std::shared_ptr<Rendition> rendition, std::vector<std::uint8_t> midi);
    // Whether what is rendered can be heard (a sound device is there); until then nothing is rendered.
    void setHeard(bool heard);
    // The rendition is wanted now: it goes before the others that wait.
    void hurry(const Rendition* rendition);

    // For the player, on its own thread: renders what the tunes it plays need, a little at a time, before
    // anything else; meanwhile rendering ahead stands aside. Never waits: while the synthesizer is busy
    // (its SoundFont loading, a packet ahead being made) it renders nothing, and is asked again. The tune
    // in progress gives way to a need unless `playing` says its rendition is played too. No needs: the
    // rendering ahead goes on.
    struct Need {
        const Rendition* rendition;
        std::int64_t frame;  // to be ready
    };
    void renderFor(const std::vector<Need>& needs, const std::function<bool(const Rendition*)>& playing);

    // Blocks until every tune added has been rendered and kept, or it is known that nobody hears them;
    // false when the SoundFont could not be read.
    bool waitUntilDone();
    // Stops rendering; false when it did not stop within the time (reading the SoundFont, which
    // takes a second or two, is not broken off).
    bool finishWithin(std::chrono::milliseconds limit);

private:
    struct Job {
        std::shared_ptr<Rendition> rendition;
        std::vector<std::uint8_t> midi;
    };
    enum class Heard { Unknown, No, Yes };
    void run();
    // The synthesizer's holder only.
    bool step();
    bool takeUp(const Rendition* rendition, const std::function<bool(const Rendition*)>& playing);
    bool begin();
    void end(bool rendered);
    fluid_synth_t* loadSynth();
    void keepDecoded();

    const std::string soundFont_;
    fluid_settings_t* settings_ = nullptr;

    // Held by whoever renders: the synthesizer and the tune in progress.
    std::mutex synthMutex_;
    fluid_synth_t* synth_ = nullptr;
    std::optional<Job> current_;
    fluid_player_t* player_ = nullptr;
    std::int64_t quiet_ = 0, ringing_ = 0;
    std::vector<float> packet_;

    // The queue and the flags; held for a few instructions only.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::size_t unfinished_ = 0;                   // added and not rendered yet
    std::vector<std::weak_ptr<Rendition>> added_;  // in the order they were added
    Heard heard_ = Heard::Unknown;
    bool playerRenders_ = false;
    bool loaded_ = false;  // the synthesizer is there to be let go
    bool fontFailed_ = false;
    bool stop_ = false;
    bool ended_ = false;
    std::thread thread_;
};

}  // namespace velmora
