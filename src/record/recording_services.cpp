/*
 * Passes each call on to the wrapped service and hands its result to the game unchanged, telling
 * the recorder of draws, box answers, facts and new tracks.
 */
#include "record/recording_services.h"

namespace velmora {

float RecordingRandom::next() {
    float v = inner_.next();
    recorder_.drawn(v);
    return v;
}

MsgAnswer RecordingBoxes::show(const MessageBoxRequest& box) {
    // Taken before the box shows, so a box opened while this one waits gets a later slot.
    std::size_t slot = recorder_.boxOpened();
    std::int64_t openedAt = gameNow_();
    MsgAnswer answer = inner_.show(box);
    recorder_.boxAnswered(slot, answer, gameNow_() - openedAt);
    return answer;
}

DriveFacts RecordingSystem::drive() const {
    DriveFacts d = inner_.drive();
    recorder_.fact("drive", Recorder::driveText(d));
    return d;
}

ScreenSize RecordingSystem::screen() const {
    ScreenSize s = inner_.screen();
    recorder_.fact("screen", Recorder::screenText(s));
    return s;
}

void RecordingTrack::play() {
    inner_->play();
    running_ = linked_;
}

void RecordingTrack::close() {
    inner_->close();
    running_ = false;
}

bool RecordingTrack::endedSinceLastLook() {
    // isRunning gives running_, so a tune that runs out still counts as running until this clears
    // it.
    if (!running_ || inner_->isRunning()) return false;
    running_ = false;
    return true;
}

std::unique_ptr<MusicTrack> RecordingMusic::createTrack() {
    auto track = std::make_unique<RecordingTrack>(inner_.createTrack());
    recorder_.addTrack(*track);
    return track;
}

}  // namespace velmora
