#include "backends/qt/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace velmora {

namespace {
// What Qt takes without a change: our own folder, open to us alone.
bool acceptable(const std::string& folder) {
    struct stat st{};
    return !folder.empty() && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}
}  // namespace

RuntimeFolderForStart::RuntimeFolderForStart() {
    // A folder named by the session but not ours (another user's, or open to others) is no better than none.
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set && acceptable(set)) return;
    const char* home = std::getenv("HOME");
    for (std::string folder : {"/run/user/" + std::to_string(::geteuid()), std::string(home ? home : "")}) {
        if (acceptable(folder)) {
            if (set && *set) previous_ = set;
            lent_ = ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1) == 0;
            return;
        }
    }
}

RuntimeFolderForStart::~RuntimeFolderForStart() {
    if (!lent_) return;
    if (previous_)
        ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace velmora
