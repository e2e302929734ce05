#include "platform/qt/single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace velmora {

SingleInstance::SingleInstance(const std::string& name) {
    std::string key = name + "-" + std::to_string(getuid());
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // A leading NUL puts the name in the abstract namespace: no file is made.
    std::size_t len = std::min(key.size(), sizeof(addr.sun_path) - 1);
    std::memcpy(addr.sun_path + 1, key.data(), len);
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), static_cast<socklen_t>(sizeof(sa_family_t) + 1 + len)) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace velmora
