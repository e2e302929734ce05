#pragma once
// A program run written to a scenario file as it is played: the recorder,
// the file, flushed after every event so that a crash keeps what was played,
// and the game's services wrapped to tell the recorder what they did.
#include "record/recorder.h"
#include "record/recording_services.h"

#include <fstream>
#include <string>

namespace velmora {

class RecordedSession {
public:
    // Throws std::runtime_error when the file cannot be written.
    RecordedSession(const std::string& file, Services& real, std::function<std::int64_t()> gameNow);

    Services& services() { return services_; }
    Recorder& recorder() { return recorder_; }

private:
    std::ofstream out_;
    Recorder recorder_;
    RecordingRandom random_;
    RecordingBoxes boxes_;
    RecordingSystem system_;
    RecordingMusic music_;
    Services services_;
};

}  // namespace velmora
