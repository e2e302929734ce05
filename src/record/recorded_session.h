#pragma once
// A program run written as it is played: the recorder and the game's
// services wrapped to tell it what they did. The output is flushed after
// every event, so that a crash keeps what was played.
#include "record/recorder.h"
#include "record/recording_services.h"

#include <ostream>

namespace velmora {

class RecordedSession {
public:
    RecordedSession(std::ostream& out, Services& real, std::function<std::int64_t()> gameNow);

    Services& services() { return services_; }
    Recorder& recorder() { return recorder_; }

private:
    Recorder recorder_;
    RecordingRandom random_;
    RecordingBoxes boxes_;
    RecordingSystem system_;
    RecordingMusic music_;
    Services services_;
};

}  // namespace velmora
