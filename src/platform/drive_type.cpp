/*
 * Turns a filesystem name and a removable flag into a drive type number, the first matching test
 * deciding.
 */
#include "platform/drive_type.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

int driveTypeFor(const std::string& fs, bool removableDevice) {
    static constexpr std::array<std::string_view, 13> remote{
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "sshfs", "9p", "afs", "ceph", "glusterfs", "fuse.glusterfs",
        "davfs"};
    if (fs.empty()) return 0;
    if (fs == "tmpfs" || fs == "ramfs") return 5;
    if (fs == "iso9660" || fs == "udf") return 4;
    if (std::find(remote.begin(), remote.end(), fs) != remote.end()) return 3;
    // The flag counts just for names not matched above: iso9660 on a removable device stays 4.
    if (removableDevice) return 1;
    return 2;
}

}  // namespace velmora
