#pragma once
// One of the six music objects of the main window. Repetition, muting and the
// sound switch belong to the callers; the object only links, plays and stops.
#include "platform/services.h"

#include <memory>
#include <string>

namespace velmora {

class SoundObject {
public:
    SoundObject(MusicPlayer& player, std::string name) : track_(player.createTrack()), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // A file that cannot be linked leaves the object unlinked.
    void linkFile(const std::string& path) {
        sourcePath_ = track_->link(path) ? path : std::string();
    }
    const std::string& sourcePath() const { return sourcePath_; }
    void play() {
        if (!sourcePath_.empty()) track_->play();
    }
    bool isRunning() { return !sourcePath_.empty() && track_->isRunning(); }
    void close() { track_->close(); }

    MusicTrack& track() { return *track_; }

private:
    std::unique_ptr<MusicTrack> track_;
    std::string name_;
    std::string sourcePath_;
};

// The path of a file in the program's folder.
inline std::string pathInFolder(const std::string& folder, const std::string& file) {
    if (folder.empty() || folder.back() == '/') return folder + file;
    return folder + "/" + file;
}

}  // namespace velmora
