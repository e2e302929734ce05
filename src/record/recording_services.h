#pragma once
// The game's services as seen by a recorded run: each passes the call to the
// real service and tells the recorder what the replay must be given.
#include "platform/services.h"
#include "record/recorder.h"

namespace velmora {

class RecordingRandom : public Random {
public:
    RecordingRandom(Random& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}
    float next() override;
    void reseed() override { inner_.reseed(); }

private:
    Random& inner_;
    Recorder& recorder_;
};

class RecordingBoxes : public MessageBoxes {
public:
    RecordingBoxes(MessageBoxes& inner, Recorder& recorder, std::function<std::int64_t()> gameNow)
        : inner_(inner), recorder_(recorder), gameNow_(std::move(gameNow)) {}
    MsgAnswer show(const MessageBoxRequest& box) override;

private:
    MessageBoxes& inner_;
    Recorder& recorder_;
    std::function<std::int64_t()> gameNow_;
};

class RecordingSystem : public System {
public:
    RecordingSystem(System& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}
    std::string programFolder() const override { return inner_.programFolder(); }
    bool anotherCopyRunning() const override { return inner_.anotherCopyRunning(); }
    DriveFacts drive() const override;
    ScreenSize screen() const override;
    void beep() override { inner_.beep(); }
    void endProgram() override { inner_.endProgram(); }

private:
    System& inner_;
    Recorder& recorder_;
};

// A track whose state changes only between the game's events, as in virtual
// time: an end the real player reaches is noticed before the next event and
// recorded there.
class RecordingTrack : public MusicTrack {
public:
    explicit RecordingTrack(std::unique_ptr<MusicTrack> inner) : inner_(std::move(inner)) {}
    bool link(const std::string& path) override { return linked_ = inner_->link(path); }
    void play() override;
    bool isRunning() override { return running_; }
    void close() override;
    // True once when the real track has ended since the last look.
    bool endedSinceLastLook();
    MusicTrack& inner() { return *inner_; }

private:
    std::unique_ptr<MusicTrack> inner_;
    bool linked_ = false;
    bool running_ = false;
};

class RecordingMusic : public MusicPlayer {
public:
    RecordingMusic(MusicPlayer& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}
    std::unique_ptr<MusicTrack> createTrack() override;

private:
    MusicPlayer& inner_;
    Recorder& recorder_;
};

}  // namespace velmora
