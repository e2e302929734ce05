/*
 * Holds the key table and answers lookups by code or shortcut text with pointers into it, which
 * stay valid for the whole run. keyLines() folds the same table into help lines by comparing each
 * entry with the one before it.
 */
#include "platform/game_keys.h"

#include "platform/key_codes.h"

#include <cstring>

namespace velmora::keys {

namespace {

const char* const kMove = "move the ship; Up and Down choose an entry of the title menu";
const char* const kSpend = "spend a reserve mark: N gives 10 fuel, M 20";

// Keys that do the same must stand next to each other, or their description gets a second line.
constexpr GameKey kGameKeys[] = {
    {kLeft, "Arrows", kMove, nullptr, true},
    {kUp, "Arrows", kMove, nullptr, true},
    {kRight, "Arrows", kMove, nullptr, true},
    {kDown, "Arrows", kMove, nullptr, true},
    {kEnter, "Enter", "runs the chosen entry of the title menu", nullptr, false},
    {kSpace, "Space", "fires", nullptr, true},
    {kN, "N", kSpend, nullptr, false},
    {kM, "M", kSpend, nullptr, false},
    {kF8, "F8", "pauses the game and goes on again", "St1", false},
    {kF1, "F1", "opens the version window", "Vers1", false},
    {kEscape, "Esc", "emergency hide", nullptr, false},
    {kDelete, "Delete", "restores the window's size", nullptr, false},
};

}  // namespace

std::span<const GameKey> gameKeys() { return kGameKeys; }

const GameKey* gameKey(int code) {
    for (const GameKey& k : kGameKeys)
        if (k.code == code) return &k;
    return nullptr;
}

const GameKey* menuShortcut(int code) {
    // Esc is in the table but has no menu entry, so kEscape gives null here, while kF8 gives its
    // row.
    const GameKey* key = gameKey(code);
    return key && key->menuEntry ? key : nullptr;
}

const GameKey* menuShortcut(const std::string& text) {
    for (const GameKey& k : kGameKeys)
        if (k.menuEntry && text == k.name) return &k;
    return nullptr;
}

std::vector<KeyLine> keyLines() {
    std::vector<KeyLine> lines;
    const GameKey* previous = nullptr;
    for (const GameKey& k : kGameKeys) {
        // The four arrows share name and description and leave one "Arrows"; N opens a line and M,
        // differing only in name, makes it "N, M".
        if (!previous || std::strcmp(previous->does, k.does) != 0) lines.push_back({k.name, k.does});
        else if (std::strcmp(previous->name, k.name) != 0) lines.back().keys += std::string(", ") + k.name;
        previous = &k;
    }
    return lines;
}

}  // namespace velmora::keys
