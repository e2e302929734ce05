// The runtime folder Qt is shown while it starts: the session's when it is
// ours alone, else one of ours that Qt accepts as it is, and afterwards the
// environment as it was.
#include "backends/qt/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {
namespace {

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
    return ::stat(folder.c_str(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

TEST(RuntimeFolder, QtIsShownAFolderOfOursAloneAndTheEnvironmentComesBack) {
    const auto savedHome = env("HOME"), savedRuntime = env("XDG_RUNTIME_DIR");
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("velmora-rt-" + std::to_string(::getpid()));
    const std::string home = scratch / "home", shared = scratch / "shared", own = scratch / "own";
    for (const std::string& f : {home, shared, own}) std::filesystem::create_directories(f);
    ::chmod(home.c_str(), 0700);
    ::chmod(shared.c_str(), 0755);
    ::chmod(own.c_str(), 0700);
    ::setenv("HOME", home.c_str(), 1);

    struct Case {
        std::optional<std::string> session;
        bool lent;
    } const cases[] = {{std::nullopt, true}, {shared, true}, {own, false}};
    for (const Case& c : cases) {
        setEnv("XDG_RUNTIME_DIR", c.session);
        {
            RuntimeFolderForStart start;
            const auto shown = env("XDG_RUNTIME_DIR");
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

}  // namespace
}  // namespace velmora
