#pragma once
// The drive types the version window reports, from what Linux tells of the
// filesystem that holds the program.
#include <string>

namespace velmora {

// 0 unknown, 1 removable, 2 fixed, 3 remote, 4 CD-ROM, 5 RAM disk.
int driveTypeFor(const std::string& filesystemType, bool removableDevice);

}  // namespace velmora
