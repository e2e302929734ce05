#pragma once
// What the game needs from the machine it runs on. The real program and the
// headless runner each provide all of these.
#include "platform/datetime.h"
#include "platform/timer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    // The system's general date-and-time format.
    virtual std::string general(DateTime t) const = 0;
};

// Uniform single-precision draws on [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual float next() = 0;
    // Mixes the clock into the generator's state.
    virtual void reseed() = 0;
};

enum class MsgIcon { None, Information, Question, Error };
enum class MsgButtons { Ok, OkCancel };  // with OK and Cancel, Cancel is the default
enum class MsgAnswer { Ok, Cancel };

struct MessageBoxRequest {
    std::string text;  // line breaks as "\r\n" or "\n"
    std::optional<std::string> title;  // none: the application title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal; timer ticks may go on while the box is open.
    virtual MsgAnswer show(const MessageBoxRequest& box) = 0;
};

struct DriveFacts {
    int type = 0;  // 0 unknown, 1 removable, 2 fixed, 3 remote, 4 CD-ROM, 5 RAM disk
    std::uint64_t total = 0;
    std::uint64_t free = 0;
    std::uint64_t available = 0;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class System {
public:
    virtual ~System() = default;
    virtual std::string programFolder() const = 0;
    virtual bool anotherCopyRunning() const = 0;
    virtual DriveFacts drive() const = 0;
    virtual ScreenSize screen() const = 0;
    virtual void beep() = 0;
    // Ends the program at once: no unload handling runs after it.
    virtual void endProgram() = 0;
};

// One playable track behind a sound object.
class MusicTrack {
public:
    virtual ~MusicTrack() = default;
    // True when the file exists and is a readable Standard MIDI File.
    virtual bool link(const std::string& path) = 0;
    virtual void play() = 0;  // from the beginning
    virtual bool isRunning() = 0;
    virtual void close() = 0;  // stops at once
};

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual std::unique_ptr<MusicTrack> createTrack() = 0;
    // Asked at the program's end, before the player goes: false when its work cannot end
    // within the time (a SoundFont still being read, say), and it must then be left as it is.
    virtual bool finishWithin(std::chrono::milliseconds) { return true; }
};

struct Services {
    Scheduler& scheduler;
    Clock& clock;
    Random& random;
    MessageBoxes& boxes;
    System& system;
    MusicPlayer& music;
};

}  // namespace velmora
