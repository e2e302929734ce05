#pragma once
// Paths are bytes on Linux and need not be UTF-8; the display elements hold
// UTF-8 text. A path is kept as bytes for every use but showing it.
#include <string>
#include <string_view>

namespace velmora {

// The bytes as UTF-8 text: valid sequences as they are, every byte that
// starts no valid sequence as U+FFFD, the replacement character.
std::string displayText(std::string_view bytes);

}  // namespace velmora
