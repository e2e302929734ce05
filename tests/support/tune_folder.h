#pragma once
// A temporary program folder holding copies of the six composed tunes.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmora::test {

class TuneFolder {
public:
    // `name` is the last component of the folder, any bytes but '/' and NUL.
    explicit TuneFolder(const std::string& name) {
        char base[] = "/tmp/velmora-folder-XXXXXX";
        root_ = mkdtemp(base);
        path_ = root_ + "/" + name;
        std::filesystem::create_directory(path_);
        for (const char* n : {"01", "02", "03", "04", "05", "06"}) {
            const std::string file = std::string("MIDI") + n + ".MID";
            std::filesystem::copy_file(std::filesystem::path(VELMORA_MUSIC_DIR) / file, path_ + "/" + file);
        }
    }
    ~TuneFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TuneFolder(const TuneFolder&) = delete;
    TuneFolder& operator=(const TuneFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string root_;
    std::string path_;
};

}  // namespace velmora::test
