#include "backends/qt/desktop/single_instance.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

socklen_t abstractAddress(const std::string& key, sockaddr_un& addr) {
    addr = {};
    addr.sun_family = AF_UNIX;
    // A leading NUL puts the name in the abstract namespace: no file is made.
    std::size_t len = std::min(key.size(), sizeof(addr.sun_path) - 1);
    std::memcpy(addr.sun_path + 1, key.data(), len);
    return static_cast<socklen_t>(sizeof(sa_family_t) + 1 + len);
}

int newSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// Whether the holder of the name is a process of this user. Never waits: a
// holder that does not listen or whose queue is full cannot vouch for itself.
bool heldBySameUser(const sockaddr_un& addr, socklen_t len) {
    int fd = newSocket();
    if (fd < 0) return false;
    ucred peer{};
    socklen_t peerLen = sizeof peer;
    bool same = connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0 &&
                getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerLen) == 0 && peer.uid == getuid();
    close(fd);
    return same;
}

}  // namespace

std::string SingleInstance::candidate(const std::string& name, int n) {
    std::string key = name + "-" + std::to_string(getuid());
    return n == 0 ? key : key + "-" + std::to_string(n);
}

SingleInstance::SingleInstance(const std::string& name) {
    for (int n = 0; n < kCandidates; ++n) {
        sockaddr_un addr;
        socklen_t len = abstractAddress(candidate(name, n), addr);
        int fd = newSocket();
        if (fd < 0) return;
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 && listen(fd, SOMAXCONN) == 0) {
            listenOn(fd);
            return;
        }
        int error = errno;
        close(fd);
        if (error != EADDRINUSE) return;
        if (heldBySameUser(addr, len)) {
            anotherCopy_ = true;
            return;
        }
    }
}

// Later starts only look at the holder and hang up; taking their connections
// off the queue keeps it from filling up, however often they try.
void SingleInstance::listenOn(int fd) {
    fd_ = fd;
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [fd] {
        for (int c; (c = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) close(c);
    });
}

SingleInstance::~SingleInstance() {
    notifier_.reset();
    if (fd_ >= 0) close(fd_);
}

}  // namespace velmora
