#pragma once
// The keys the game knows, in one table: what the real window repeats and
// hands to the menu bar, the menu shortcuts, what the headless runner accepts
// and the soak presses, and the key lists of velmora --help (which the README
// and the AppStream text follow, a test holds them to it). A key added here
// reaches all of them.

#include <span>
#include <string>
#include <vector>

namespace velmora::keys {

struct GameKey {
    int code;               // its virtual-key code
    const char* name;       // as the key lists name it; a menu shortcut's text too ("F8")
    const char* does;       // keys that do the same share one line of the lists ("N, M")
    const char* menuEntry;  // the entry of the main window's menu bar it is the shortcut of, or none
    bool repeatsHeld;       // held, it acts again at the desktop's repeat delay and rate
};

// In the order of the key lists.
std::span<const GameKey> gameKeys();

// The key of that code; none for a key the game does not know.
const GameKey* gameKey(int code);
// The menu shortcut of that code or text ("F1"); none for any other key.
const GameKey* menuShortcut(int code);
const GameKey* menuShortcut(const std::string& text);

// A line of the key lists: the keys that do the same thing, named together.
struct KeyLine {
    std::string keys;  // "Arrows", "N, M"
    std::string does;
};
std::vector<KeyLine> keyLines();

}  // namespace velmora::keys
