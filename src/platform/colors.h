#pragma once
// The colours that many parts of the game write, named once. A colour is
// &H00BBGGRR: red in the low byte, as the windows store it.
#include "platform/value.h"

namespace velmora {

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kGrey = 0x808080;
inline constexpr Color kDarkGrey = 0x404040;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kGreen = 0x00FF00;

// A colour from its red, green and blue parts, each 0 to 255.
constexpr Color rgb(int r, int g, int b) { return static_cast<Color>(r + 256 * g + 65536 * b); }
// The grey whose three parts are all `level`.
constexpr Color gray(int level) { return rgb(level, level, level); }

}  // namespace velmora
