#pragma once
// Real music: one FluidSynth synthesizer for all the sound objects, each
// object on sixteen MIDI channels of its own, so two tunes can sound at once
// and closing one never touches another. The SoundFont loads on a thread of
// its own and only the instruments the tunes play are read from it. Nothing
// is rendered, and nothing sent to the output, while nothing sounds.
#include "backends/qt/inheriting_mutex.h"
#include "platform/services.h"

#include <condition_variable>
#include <memory>
#include <string>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace velmora {

class FluidTrack;

class FluidMusic : public MusicPlayer {
public:
    // Device: a sound server or card, else the silent sink. Silent: the silent
    // sink, which takes real time and plays nothing. Manual: nothing is
    // rendered unless the owner pulls it (tests that measure the mix).
    enum class Output { Device, Silent, Manual };
    // soundFont empty: the General MIDI SoundFont the system registers.
    explicit FluidMusic(std::string soundFont = {}, Output output = Output::Device);
    ~FluidMusic() override;

    std::unique_ptr<MusicTrack> createTrack() override;
    // Stops the output; false while it is still stuck writing to a stalled server.
    bool finishWithin(std::chrono::milliseconds limit) override;
    const std::string& soundFont() const { return soundFont_; }
    // Blocks until the SoundFont and the instruments of the linked tunes have
    // loaded; false when the SoundFont could not be.
    bool waitUntilLoaded();
    // Blocks until the output is open; its name ("pulseaudio", "alsa", "silent", "manual").
    std::string outputName();
    // Manual output: the next frames of the mix, interleaved stereo.
    void pull(float* frames, int count);

private:
    friend class FluidTrack;
    void load();
    // Reads and keeps the samples of these instruments (channel * 128 + program).
    void pin(const std::vector<int>& instruments);
    void mixLoop(Output output);
    void renderLocked(float* frames, int count);
    // After a close: the output drops what it holds when nothing else plays.
    void cutLocked();
    // Renders the effects' tail after a cut without letting it out; true while some is left.
    bool drainLocked(int blocks);
    int takeChannelsLocked();

    std::string soundFont_;
    fluid_settings_t* settings_ = nullptr;

    // Guards everything below against the loading and output threads; the
    // synthesizer's own lock covers the loading thread's reading of samples.
    InheritingMutex mutex_;
    std::condition_variable_any changed_;
    fluid_synth_t* synth_ = nullptr;
    bool loaded_ = false;
    std::vector<FluidTrack*> tracks_;
    std::vector<FluidTrack*> toPreload_;  // linked, their instruments not read yet
    FluidTrack* preloading_ = nullptr;
    std::vector<bool> channelsTaken_;
    bool sounding_ = false;  // rendering goes on: something plays or still rings
    int quietFrames_ = 0;
    bool drop_ = false;
    bool draining_ = false;
    int drainedBlocks_ = 0;
    bool stop_ = false;
    bool mixed_ = false;  // the output thread has ended, its output closed
    std::string outputName_;

    std::thread loader_;
    std::thread mixer_;
};

}  // namespace velmora
