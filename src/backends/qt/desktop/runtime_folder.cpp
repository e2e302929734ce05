#include "backends/qt/desktop/runtime_folder.h"

#include <QString>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace velmora {

namespace {
// What Qt takes without a change: our own folder, open to us alone.
bool acceptable(const std::string& folder) {
    struct stat st {};
    return !folder.empty() && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

std::string tempFolder() {
    const char* set = std::getenv("TMPDIR");
    return set && *set ? set : "/tmp";
}

// Qt's own fallback, which it would make: TMPDIR/runtime-USER.
std::string qtsFallback() {
    const passwd* user = ::getpwuid(::geteuid());
    return tempFolder() + "/runtime-" + (user ? user->pw_name : std::to_string(::geteuid()));
}

// A folder of files under which nothing can be made: Qt's attempt to make its
// runtime folder there fails, and it goes on without one.
constexpr const char* kNowhere = "/dev/null";

QtMessageHandler previousHandler = nullptr;
// Qt's complaints about the folder it was deliberately not given.
void quietAboutPaths(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths:"))) return;
    if (previousHandler) previousHandler(type, context, message);
}
}  // namespace

RuntimeFolderForStart::RuntimeFolderForStart() {
    // A folder named by the session but not ours (another user's, or open to others) is no better than none.
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set && acceptable(set)) return;
    // A Wayland display named relative to the session's folder stays where it is.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (set && *set && wayland && *wayland && *wayland != '/')
        lend("WAYLAND_DISPLAY", (std::string(set) + "/" + wayland).c_str());
    const char* home = std::getenv("HOME");
    for (const std::string& folder :
         {"/run/user/" + std::to_string(::geteuid()), std::string(home ? home : ""), qtsFallback()}) {
        if (acceptable(folder)) {
            lend("XDG_RUNTIME_DIR", folder.c_str());
            return;
        }
    }
    lend("XDG_RUNTIME_DIR", nullptr);
    lend("TMPDIR", kNowhere);
    previousHandler = qInstallMessageHandler(quietAboutPaths);
    quietPaths_ = true;
}

void RuntimeFolderForStart::lend(const char* name, const char* value) {
    const char* was = std::getenv(name);
    saved_.push_back({name, was ? std::optional<std::string>(was) : std::nullopt});
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

RuntimeFolderForStart::~RuntimeFolderForStart() {
    if (quietPaths_) qInstallMessageHandler(previousHandler);
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->value)
            ::setenv(it->name.c_str(), it->value->c_str(), 1);
        else
            ::unsetenv(it->name.c_str());
    }
}

}  // namespace velmora
