#pragma once
// The file a recording goes to. It is always made anew: a recording never
// replaces a file that was there (a player's notes, another copy's
// recording), never writes into a pipe or a device, and never waits for one.
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace velmora {

class RecordingFile {
public:
    // The new file at path, or nullptr with `why` it could not be made, in a
    // few words for the player ("it already exists", "no such folder", ...).
    static std::unique_ptr<RecordingFile> create(const std::string& path, std::string& why);
    // Why create would refuse path for its folder (missing, not a folder, closed to us), told
    // without making anything; nothing when the folder may well take it. A file already there is
    // left to create: a second copy of the program says that it is one instead.
    static std::optional<std::string> refusal(const std::string& path);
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
