// Another copy is a process of the same user: a name squatted by another
// local user neither stops the game nor hides a real second copy.
#include "backends/qt/desktop/single_instance.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace velmora {
namespace {

// A process of the user `nobody` that holds the first `names` candidate
// names, listening on them or merely bound to them.
class Squatter {
public:
    Squatter(const std::string& name, int names, bool listens) {
        const passwd* nobody = getpwnam("nobody");
        // Becoming another user takes root. Without it, or without that user, holding() stays
        // false and the tests skip.
        if (getuid() != 0 || !nobody) return;
        std::vector<std::string> keys;
        for (int n = 0; n < names; ++n) keys.push_back(SingleInstance::candidate(name, n));
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // Groups go first and the user last: once the user ID is dropped, the process may no
            // longer change the others.
            char ok = setgroups(0, nullptr) == 0 && setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) == 0 &&
                      setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) == 0;
            for (const std::string& key : keys) {
                sockaddr_un addr{};
                addr.sun_family = AF_UNIX;
                // The leading zero byte puts the name in Linux's abstract namespace, with no file
                // on disk. The length passed to bind() covers just that byte and the key, as
                // trailing zeros would make a different name.
                std::memcpy(addr.sun_path + 1, key.data(), key.size());
                int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                ok = ok && fd >= 0 &&
                     bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(sa_family_t) + 1 + key.size()) == 0 &&
                     (!listens || listen(fd, 1) == 0);
            }
            if (write(ready[1], &ok, 1) != 1) _exit(1);
            // The sockets, and with them the names, last as long as this process, so it sleeps
            // until the destructor kills it.
            pause();
            _exit(0);
        }
        // With the parent's write end closed, read() returns 0 if the child dies early instead of
        // blocking forever.
        close(ready[1]);
        char ok = 0;
        holding_ = pid_ > 0 && read(ready[0], &ok, 1) == 1 && ok;
        close(ready[0]);
    }
    ~Squatter() {
        // kill() with -1 would signal every process it may reach, so a failed fork must stop here.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Waiting also makes sure the names are released before the next case takes them.
        waitpid(pid_, nullptr, 0);
    }
    bool holding() const { return holding_; }

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

TEST(SingleInstance, ANameHeldByAnotherUserIsPassedOverAndASecondCopyStillSeesTheFirst) {
    struct Case {
        const char* what;
        int names;
        bool listens;
    } const cases[] = {
        {"listening on the first name", 1, true},
        {"bound to the first name without listening", 1, false},
        {"listening on all names but the last", SingleInstance::kCandidates - 1, true},
    };
    for (const Case& c : cases) {
        Squatter squatter("velmora-squat", c.names, c.listens);
        if (!squatter.holding()) GTEST_SKIP() << "needs root and a user `nobody` to run a second user";
        SingleInstance first("velmora-squat");
        SingleInstance second("velmora-squat");
        EXPECT_FALSE(first.anotherCopyRunning()) << c.what;
        EXPECT_TRUE(second.anotherCopyRunning()) << c.what;
    }
}

TEST(SingleInstance, StartingWinsWhenAnotherUserHoldsEveryName) {
    Squatter squatter("velmora-squat", SingleInstance::kCandidates, true);
    if (!squatter.holding()) GTEST_SKIP() << "needs root and a user `nobody` to run a second user";
    SingleInstance first("velmora-squat");
    EXPECT_FALSE(first.anotherCopyRunning());
}

TEST(SingleInstance, RefusedStartsDoNotFillTheHoldersQueue) {
    SingleInstance first("velmora-queue");
    // More starts than a listen queue of SOMAXCONN can hold, so connections left waiting would
    // show.
    for (int i = 0; i < 3 * SOMAXCONN; ++i) {
        // Lets the holder's pending events run at starts 0, 64, 128 and so on.
        if (i % 64 == 0) QCoreApplication::processEvents();
        SingleInstance later("velmora-queue");
        ASSERT_TRUE(later.anotherCopyRunning()) << "start " << i;
    }
}

}  // namespace
}  // namespace velmora
