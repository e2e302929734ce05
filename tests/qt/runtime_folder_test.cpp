// The runtime folder Qt is shown while it starts: the session's when it is
// ours alone, else one of ours that Qt accepts as it is, and afterwards the
// environment as it was.
#include "backends/qt/desktop/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {
namespace {

// Runs RuntimeFolderForStart under different environments and compares what is visible during its
// life with what is left after it. Each test saves the variables it changes, builds a scratch tree
// with chosen permissions, holds the object in an inner block so that its destructor runs before
// the last checks, then restores the variables and removes the tree. Variables travel as
// optionals, so unset and empty stay distinct.
std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

void setEnv(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

bool oursAlone(const std::string& folder) {
    struct stat st {};
    // The mask keeps the setuid, setgid and sticky bits, so the mode must be exactly 0700. A
    // folder that does not exist fails at stat() and counts as not ours.
    return ::stat(folder.c_str(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

TEST(RuntimeFolder, QtIsShownAFolderOfOursAloneAndTheEnvironmentComesBack) {
    const auto savedHome = env("HOME"), savedRuntime = env("XDG_RUNTIME_DIR");
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("velmora-rt-" + std::to_string(::getpid()));
    const std::string home = scratch / "home", shared = scratch / "shared", own = scratch / "own";
    // The umask shapes the modes of new folders, so chmod() sets the exact ones afterwards.
    for (const std::string& f : {home, shared, own}) std::filesystem::create_directories(f);
    ::chmod(home.c_str(), 0700);
    ::chmod(shared.c_str(), 0755);
    ::chmod(own.c_str(), 0700);
    ::setenv("HOME", home.c_str(), 1);

    struct Case {
        std::optional<std::string> session;
        // True when the session's folder is missing or open to others (0755), so another one must
        // be shown; false when the session's own 0700 folder has to be shown unchanged.
        bool lent;
    } const cases[] = {{std::nullopt, true}, {shared, true}, {own, false}};
    for (const Case& c : cases) {
        setEnv("XDG_RUNTIME_DIR", c.session);
        {
            RuntimeFolderForStart start;
            const auto shown = env("XDG_RUNTIME_DIR");
            // Stops here when nothing is shown, since the next checks dereference the value.
            ASSERT_TRUE(shown) << c.session.value_or("(none)");
            EXPECT_TRUE(oursAlone(*shown)) << *shown;
            if (!c.lent) {
                EXPECT_EQ(shown, c.session);
            }
        }
        EXPECT_EQ(env("XDG_RUNTIME_DIR"), c.session);
    }

    setEnv("HOME", savedHome);
    setEnv("XDG_RUNTIME_DIR", savedRuntime);
    std::filesystem::remove_all(scratch);
}

// With no folder Qt would accept as it is, Qt is shown none and a temporary
// folder where it can make none; its own start then leaves the disk alone.
TEST(RuntimeFolder, WithNoFolderToShowQtMakesNone) {
    const auto savedHome = env("HOME"), savedRuntime = env("XDG_RUNTIME_DIR"), savedTemp = env("TMPDIR"),
               savedWayland = env("WAYLAND_DISPLAY");
    // Worked out before TMPDIR is pointed into the tree, because temp_directory_path() reads that
    // variable.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("velmora-rt-none-" + std::to_string(::getpid()));
    const std::string home = scratch / "home", temp = scratch / "temp", shared = scratch / "shared";
    for (const std::string& f : {home, temp, shared}) std::filesystem::create_directories(f);
    for (const std::string& f : {home, temp, shared}) ::chmod(f.c_str(), 0755);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("TMPDIR", temp.c_str(), 1);
    ::setenv("WAYLAND_DISPLAY", "wayland-7", 1);
    // A runtime folder of this user's own would be one that can be shown, and the test is about
    // having none.
    if (oursAlone("/run/user/" + std::to_string(::geteuid()))) GTEST_SKIP() << "this user has a runtime folder";

    for (const std::optional<std::string>& session : {std::optional<std::string>(), std::optional(shared)}) {
        setEnv("XDG_RUNTIME_DIR", session);
        {
            RuntimeFolderForStart start;
            EXPECT_FALSE(env("XDG_RUNTIME_DIR"));
            // What Qt does with it while it starts.
            EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());
            if (session) {
                // A relative display name is looked up in XDG_RUNTIME_DIR, which is now unset, so
                // it must have become a full path into the session's folder.
                EXPECT_EQ(env("WAYLAND_DISPLAY"), *session + "/wayland-7");
            }
        }
        EXPECT_EQ(env("XDG_RUNTIME_DIR"), session);
        EXPECT_EQ(env("TMPDIR"), temp);
        EXPECT_EQ(env("WAYLAND_DISPLAY"), "wayland-7");
    }
    // Without XDG_RUNTIME_DIR, Qt falls back to making a runtime folder under the temporary one;
    // an empty folder shows that it did not.
    EXPECT_TRUE(std::filesystem::is_empty(temp));
    struct stat st {};
    ASSERT_EQ(::stat(shared.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u) << "the session's folder was changed";

    setEnv("HOME", savedHome);
    setEnv("XDG_RUNTIME_DIR", savedRuntime);
    setEnv("TMPDIR", savedTemp);
    setEnv("WAYLAND_DISPLAY", savedWayland);
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace velmora
