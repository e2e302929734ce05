#pragma once
// The file a recording goes to. It is always made anew: a recording never
// replaces a file that was there (a player's notes, another copy's
// recording), never writes into a pipe or a device, and never waits for one.
#include <memory>
#include <ostream>
#include <string>

namespace velmora {

class RecordingFile {
public:
    // The new file at path, or nullptr with `why` it could not be made, in a
    // few words for the player ("it already exists", "no such folder", ...).
    static std::unique_ptr<RecordingFile> create(const std::string& path, std::string& why);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    std::ostream& stream();

private:
    struct Stream;
    explicit RecordingFile(int fd);
    std::unique_ptr<Stream> stream_;
};

}  // namespace velmora
