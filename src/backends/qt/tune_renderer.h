#pragma once
// Renders the linked tunes ahead, one at a time and each alone, on a
// low-priority thread of its own: FluidSynth with a General MIDI SoundFont.
// The SoundFont is read only while there is something to render and let go
// after, so what stays in memory is the small renditions; then, in the memory
// the SoundFont left, the first tunes added are decoded for good.
#include "backends/qt/rendition.h"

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

namespace velmora {

class TuneRenderer {
public:
    explicit TuneRenderer(std::string soundFont);
    ~TuneRenderer();
    TuneRenderer(const TuneRenderer&) = delete;
    TuneRenderer& operator=(const TuneRenderer&) = delete;

    void add(std::shared_ptr<Rendition> rendition, std::vector<std::uint8_t> midi);
    // The rendition is wanted now: it goes before the others that wait.
    void hurry(const Rendition* rendition);
    // Blocks until every tune added has been rendered and kept; false when the SoundFont could not be read.
    bool waitUntilDone();
    // Stops rendering; false when it did not stop within the time (reading the SoundFont, which
    // takes a second or two, is not broken off).
    bool finishWithin(std::chrono::milliseconds limit);

private:
    struct Job {
        std::shared_ptr<Rendition> rendition;
        std::vector<std::uint8_t> midi;
    };
    void run();
    bool render(fluid_synth_t* synth, Job& job);
    fluid_synth_t* loadSynth();
    void keepDecoded();

    const std::string soundFont_;
    fluid_settings_t* settings_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::vector<std::weak_ptr<Rendition>> added_;  // in the order they were added
    bool busy_ = false;
    bool fontFailed_ = false;
    bool stop_ = false;
    bool ended_ = false;
    std::thread thread_;
};

}  // namespace velmora
