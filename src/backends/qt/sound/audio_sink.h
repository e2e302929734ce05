#pragma once
// Where the music's samples go: the desktop's sound server, the sound card,
// or nowhere in real time when the machine has neither. An output never makes
// its writer wait: it tells how much it takes now, and the writer comes back
// when it takes more (the server or card pulls; the writer is woken).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmora {

class AudioSink {
public:
    static constexpr int kSampleRate = 48000;
    // The most an output holds ahead of what is heard: room for a busy desktop
    // to keep the writer from running for a while without a dropout. A cut
    // or a tune that starts drops what is held (flush), so this is not how
    // late anything is heard.
    static constexpr int kBufferMs = 800;
    static constexpr int kBufferFrames = kSampleRate * kBufferMs / 1000;

    virtual ~AudioSink() = default;
    virtual const char* name() const = 0;
    // False when nobody can hear what is written.
    virtual bool heard() const { return true; }
    // False once the output has gone (the server ended, the card was unplugged).
    virtual bool alive() = 0;
    // Frames it holds when full, at most kBufferFrames; it is written a quarter of that at a time.
    virtual int capacity() const { return kBufferFrames; }
    // Frames it takes now without waiting.
    virtual int room() = 0;
    virtual void write(const float* frames, int count) = 0;
    // Frames written and not heard yet, and how many of those a flush drops.
    struct Queue {
        std::int64_t unheard = 0;
        std::int64_t droppable = 0;
    };
    virtual Queue queued() = 0;
    // Drops what is queued and can still be dropped, for a cut at once: the next
    // write, at least as long, takes its place. How many frames it dropped.
    virtual int flush() = 0;
    // At most how long the writer may sleep before it looks at room() again
    // when the output does not wake it itself.
    virtual std::chrono::milliseconds lookAgainWithin() const { return std::chrono::milliseconds(kBufferMs / 4); }
};

// Called by an output's own thread when it has room for more.
using RoomCallback = std::function<void()>;

// A PulseAudio server when one is running (never started for us), then ALSA's
// default device (where there is a card, or a configuration that may make it
// something else), then the silent sink, which is told once on the standard
// error.
std::unique_ptr<AudioSink> openDeviceSink(const RoomCallback& onRoom);
// Takes the time the frames would take to play, and plays nothing.
std::unique_ptr<AudioSink> openSilentSink();

// The outputs openDeviceSink() chooses from; null when they cannot be opened.
std::unique_ptr<AudioSink> openPulseSink(const std::string& server, const RoomCallback& onRoom);
std::unique_ptr<AudioSink> openAlsaSink(const char* device);

// The socket of a running PulseAudio server of this user, as a server
// address; empty when there is none. Looking starts nothing and writes nothing.
std::string runningPulseServer();

}  // namespace velmora
