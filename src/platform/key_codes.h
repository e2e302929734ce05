#pragma once
// The virtual-key codes the game and its windows speak, whatever delivers the
// keys: the real window translates to them, the scenario files write them.
// The keys the game acts on, with their names and what they do: game_keys.h.

namespace velmora::keys {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int k0 = '0';  // the digits and letters are their own upper-case characters
inline constexpr int kA = 'A';
inline constexpr int kM = 'M';
inline constexpr int kN = 'N';
inline constexpr int kF1 = 112;  // F2 to F12 follow in order
inline constexpr int kF8 = 119;
inline constexpr int kF10 = 121;

// Esc and Delete reach the main window in every state, with or without key preview.
constexpr bool actsInEveryState(int code) { return code == kEscape || code == kDelete; }

}  // namespace velmora::keys
