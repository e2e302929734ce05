#include "backends/qt/desktop/session_bus.h"

#include <dbus/dbus.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {

// Where libdbus itself looks: the address set, or the runtime folder's bus.
std::string busAddress() {
    const char* set = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (set && *set) return set;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? std::string("unix:path=") + runtime + "/bus" : std::string();
}

// A socket connected to a Unix address of the bus (a file or an abstract name), or -1.
int connectTo(DBusAddressEntry* entry) {
    if (std::strcmp(dbus_address_entry_get_method(entry), "unix") != 0) return -1;
    const char* path = dbus_address_entry_get_value(entry, "path");
    const char* abstract = dbus_address_entry_get_value(entry, "abstract");
    const char* name = path ? path : abstract;
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    if (!name || std::strlen(name) + 1 >= sizeof to.sun_path) return -1;
    std::strcpy(to.sun_path + (path ? 0 : 1), name);
    const socklen_t length = offsetof(sockaddr_un, sun_path) + (path ? 0 : 1) + std::strlen(name) + (path ? 1 : 0);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&to), length) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// A bus answers the first words of its authentication at once: an AUTH without a mechanism is
// rejected with the list of those it knows.
bool answers(int fd, int timeoutMs) {
    static const char kAuth[] = "\0AUTH\r\n";
    if (::send(fd, kAuth, sizeof kAuth - 1, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof kAuth - 1)) return true;
    pollfd reply{fd, POLLIN, 0};
    return ::poll(&reply, 1, timeoutMs) != 0;
}

}  // namespace

std::optional<std::string> silentSessionBus(int timeoutMs) {
    const std::string address = busAddress();
    DBusAddressEntry** entries = nullptr;
    int count = 0;
    if (address.empty() || !dbus_parse_address(address.c_str(), &entries, &count, nullptr)) return std::nullopt;
    // libdbus takes the first address it can connect to.
    bool silent = false;
    for (int i = 0; i < count; ++i) {
        const int fd = connectTo(entries[i]);
        if (fd < 0) continue;
        silent = !answers(fd, timeoutMs);
        ::close(fd);
        break;
    }
    dbus_address_entries_free(entries);
    if (silent) return address;
    return std::nullopt;
}

}  // namespace velmora
