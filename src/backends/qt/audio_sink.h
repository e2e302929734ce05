#pragma once
// Where the music's samples go: the desktop's sound server, the sound card,
// or nowhere in real time when the machine has neither.
#include <memory>
#include <string>

namespace velmora {

class AudioSink {
public:
    static constexpr int kSampleRate = 44100;

    virtual ~AudioSink() = default;
    virtual const char* name() const = 0;
    // How many frames to write at a time: few enough for a quick start.
    virtual int blockFrames() const { return kSampleRate / 100; }
    // Queues interleaved stereo frames; blocks while the queue is full, so it
    // also paces the caller in real time. False when the output has gone
    // (the server ended, the card was unplugged).
    virtual bool write(const float* frames, int count) = 0;
    // Drops what is queued but not yet heard, for a cut at once.
    virtual void drop() {}
    // Nothing more to play for a while: let the output idle.
    virtual void pause() {}
    // False when nobody can hear what is written, so it may be rendered cheaply.
    virtual bool heard() const { return true; }
};

// A PulseAudio server when one is running (never started for us), then the
// first ALSA card, then the silent sink.
std::unique_ptr<AudioSink> openDeviceSink();
// Takes the time the frames would take to play, and plays nothing.
std::unique_ptr<AudioSink> openSilentSink();
// An output thread that waits behind other programs' busy threads lets the
// output run dry, so the thread that writes asks for real-time scheduling,
// as audio programs do, before it opens its output (the threads a sound
// server's client starts for it inherit the choice); where the user may not
// have it, it keeps the ordinary one. False turns back to the ordinary one.
void scheduleForOutput(bool realTime);

// The outputs openDeviceSink() chooses from; null when they cannot be opened.
std::unique_ptr<AudioSink> openPulseSink(const std::string& server);
std::unique_ptr<AudioSink> openAlsaSink(const char* device);

// The socket of a running PulseAudio server of this user, as a server
// address; empty when there is none. Looking starts nothing and writes nothing.
std::string runningPulseServer();

}  // namespace velmora
