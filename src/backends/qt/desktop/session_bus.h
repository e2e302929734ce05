#pragma once
// The desktop's session bus, asked once before anything else uses it. Qt
// (accessibility) and SDL (for the game controller) connect to it while the
// first box is being shown, and libdbus waits for good (its own timeouts do
// not count while it authenticates) on a bus that takes the connection and
// never answers; a bus that does not answer in time is no bus for the whole
// program.
#include <optional>
#include <string>

namespace velmora {

// The bus's address when one is set or found and it takes a connection and does not answer its
// first words within timeoutMs; nothing when it answers or when there is no bus there to ask.
std::optional<std::string> silentSessionBus(int timeoutMs);

}  // namespace velmora
