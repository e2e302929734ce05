/*
 * Checks how a Linux filesystem name and a removable flag together map to a drive type number.
 */
#include "platform/drive_type.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DriveType, LinuxFilesystemsMapToTheDriveTypes) {
    struct Case {
        const char* fs;
        bool removable;
        int type;
    };
    // The flag splits ext4 into 1 when removable and 2 when fixed; an empty name gives 0.
    const Case cases[] = {
        {"tmpfs", false, 5}, {"ramfs", false, 5},  {"iso9660", true, 4}, {"udf", false, 4},
        {"nfs4", false, 3},  {"cifs", false, 3},   {"fuse.sshfs", false, 3}, {"vfat", true, 1},
        {"ext4", true, 1},   {"ext4", false, 2},   {"btrfs", false, 2},  {"overlay", false, 2},
        {"", false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(driveTypeFor(c.fs, c.removable), c.type) << c.fs;
}

}  // namespace
}  // namespace velmora
