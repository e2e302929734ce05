// The program's command line: read before any window exists, so that --help
// and --version work without a display.
#pragma once

#include <optional>
#include <string>

namespace velmora {

struct CommandLine {
    // Set when the program must end at once with this status: 0 after --help
    // or --version, 2 after an argument it does not know.
    std::optional<int> exitStatus;
    // --record FILE: the session is also written to FILE as a scenario the
    // headless runner replays. The name's bytes as given, whatever they are.
    std::optional<std::string> recordFile;
};

// Reads the arguments (the program's own name first); prints the help, the
// version or the error itself.
CommandLine readCommandLine(int argc, const char* const* argv);

}  // namespace velmora
