#pragma once
// Real music: one FluidSynth synthesizer per track, all sharing one loaded
// SoundFont, mixed into one output. Without a sound device the mix goes to a
// silent sink that still renders in real time, so tracks end as they would
// on a machine with speakers.
#include "platform/services.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace velmora {

class FluidTrack;

class FluidMusic : public MusicPlayer {
public:
    enum class Output { Device, Silent };
    // soundFont empty: the General MIDI SoundFont the system registers.
    explicit FluidMusic(std::string soundFont = {}, Output output = Output::Device);
    ~FluidMusic() override;

    std::unique_ptr<MusicTrack> createTrack() override;
    const std::string& soundFont() const { return soundFont_; }
    bool usesDevice() const { return driver_ != nullptr; }

private:
    friend class FluidTrack;
    static int mix(void* self, int len, int nfx, float* fx[], int nout, float* out[]);
    void render(int frames, float* left, float* right);
    void silentSink();
    // A synthesizer with the SoundFont loaded; nullptr when the SoundFont cannot be loaded.
    fluid_synth_t* newSynth();
    fluid_synth_t* loadSynth();
    void attach(FluidTrack* t);
    void detach(FluidTrack* t);

    std::string soundFont_;
    fluid_settings_t* settings_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;

    // Holds the SoundFont's samples from start-up on, so every track's synth
    // shares them and the first link does not wait for the load.
    std::thread preload_;
    fluid_synth_t* keeper_ = nullptr;

    std::mutex mutex_;  // guards the tracks' synths and players against the render thread
    std::vector<FluidTrack*> tracks_;
    std::vector<float> scratchL_, scratchR_;

    std::thread sink_;
    std::atomic<bool> stopSink_{false};
};

}  // namespace velmora
