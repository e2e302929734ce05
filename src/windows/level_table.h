#pragma once
// The nine levels: what each enemy is worth, how often the enemies are dealt,
// and the level panel's rows. The score's level is the first whose upTo holds it.
// Each threshold is written here once: whatever else changes with the level (the
// panel's "Next:" text, the settings dialog's level, the item drops, the threat's
// rise, the radar, the wing penalty, the music) reads it through the functions
// below, so that an edit here reaches all of them.
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace velmora {

struct Level {
    double upTo;  // the level holds scores up to and including this one
    std::int16_t leader, typeB, typeA;
    int dealInterval;
    const char* leaderRow;
    const char* typeBRow;
    const char* typeARow;
};

inline constexpr double kBeyond = std::numeric_limits<double>::infinity();

// The deal period does not fall steadily: levels 5 and 8 give the player a breather.
inline constexpr std::array<Level, 9> kLevels{{
    {10000, 900, 450, 100, 3500, "0900Point + 05Point", "0450Point + 03Point", "0100Point + 00Power"},
    {20000, 1500, 700, 250, 3000, "1500Point + 05Point", "0700Point + 03Point", "0250Point + 00Power"},
    {35000, 2600, 1100, 450, 2500, "2600Point + 06Point", "1100Point + 03Point", "0450Point + 00Power"},
    {50000, 3400, 1450, 600, 2000, "3400Point + 08Point", "1450Point + 05Point", "0600Point + 01Power"},
    {70000, 3900, 2200, 650, 3500, "3900Point + 12Point", "2200Point + 07Point", "0650Point + 02Power"},
    {95000, 4600, 2200, 750, 3000, "4600Point + 10Point", "2200Point + 05Point", "0750Point + 02Power"},
    {120000, 4900, 2350, 900, 2000, "4900Point + 12Point", "2350Point + 07Point", "0900Point + 02Power"},
    {150000, 5400, 2500, 1100, 2500, "5400Point + 13Point", "2500Point + 09Point", "1100Point + 03Power"},
    {kBeyond, 6200, 2700, 1350, 2500, "6200Point + 15Point", "2700Point + 10Point", "1350Point + 03Power"},
}};

inline constexpr int kLevelCount = static_cast<int>(kLevels.size());

// Level n, counted from 1.
constexpr const Level& level(int n) { return kLevels[static_cast<std::size_t>(n - 1)]; }

// The highest score of level n; the next level begins above it.
constexpr double levelTop(int n) { return level(n).upTo; }

// Each level needs a higher score than the one below it, and its top is a whole number
// that `nextLevelScore` can hold.
static_assert([] {
    for (int n = 1; n < kLevelCount; ++n)
        if (levelTop(n) != static_cast<std::int32_t>(levelTop(n)) || levelTop(n + 1) <= levelTop(n)) return false;
    return true;
}());

// The level whose top `nextLevelScore` is: the level in play, which the instruments and the
// drops go by. It differs from the level the panel shows in two cases: a score exactly on a
// threshold already counts toward the next top, so it plays by the next level while the panel
// still shows the lower one; and past the last threshold `nextLevelScore` keeps that last top,
// so the top level plays by the one below it. 0 while `nextLevelScore` is no level's top
// (before the first game has set it).
constexpr int levelEndingAt(std::int32_t nextLevelScore) {
    for (int n = 1; n <= kLevelCount; ++n)
        if (levelTop(n) == nextLevelScore) return n;
    return 0;
}

// The level panel's "Next:" text of level n: the score its level ends at, in six digits,
// or "-None-" for the top level.
inline std::string nextCaption(int n) {
    if (n == kLevelCount) return "Next: -None-";
    std::string digits = std::to_string(static_cast<std::int64_t>(levelTop(n)));
    return "Next: " + std::string(digits.size() < 6 ? 6 - digits.size() : 0, '0') + digits;
}

}  // namespace velmora
