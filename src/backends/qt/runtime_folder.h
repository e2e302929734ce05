#pragma once
// Qt looks into the per-user runtime folder while it starts, and creates a
// folder of its own under the temporary folder when the session names none.
// The program writes no files, so while Qt starts it is shown a folder that
// already exists and that Qt accepts as it is, when there is one.
#include <optional>
#include <string>

namespace velmora {

class RuntimeFolderForStart {
public:
    RuntimeFolderForStart();
    ~RuntimeFolderForStart();  // the environment as it was
    RuntimeFolderForStart(const RuntimeFolderForStart&) = delete;
    RuntimeFolderForStart& operator=(const RuntimeFolderForStart&) = delete;

private:
    bool lent_ = false;
    std::optional<std::string> previous_;
};

}  // namespace velmora
