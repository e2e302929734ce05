#pragma once
// Qt looks into the per-user runtime folder while it starts, and creates one
// of its own under the temporary folder when the session names none that it
// accepts (and mends the rights of one that is ours but open to others).
// The program writes no files, so while Qt starts it is shown a folder that
// already exists and that Qt accepts as it is; when there is none, it is
// shown none and a temporary folder where nothing can be made.
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class RuntimeFolderForStart {
public:
    RuntimeFolderForStart();
    ~RuntimeFolderForStart();  // the environment as it was
    RuntimeFolderForStart(const RuntimeFolderForStart&) = delete;
    RuntimeFolderForStart& operator=(const RuntimeFolderForStart&) = delete;

private:
    void lend(const char* name, const char* value);

    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved_;
    bool quietPaths_ = false;
};

}  // namespace velmora
