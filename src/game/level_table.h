#pragma once
// The nine levels: what each enemy is worth, how often the enemies are dealt,
// and the level panel's captions. The score's level is the first whose upTo
// holds it.
#include <array>
#include <cstdint>
#include <limits>

namespace velmora {

struct Level {
    double upTo;  // the level holds scores up to and including this one
    std::int16_t leader, typeB, typeA;
    int dealInterval;
    const char* next;
    const char* leaderRow;
    const char* typeBRow;
    const char* typeARow;
};

inline constexpr double kBeyond = std::numeric_limits<double>::infinity();

// The deal period does not fall steadily: levels 5 and 8 give the player a breather.
inline constexpr std::array<Level, 9> kLevels{{
    {10000, 900, 450, 100, 3500, "Next: 010000", "0900Point + 05Point", "0450Point + 03Point", "0100Point + 00Power"},
    {20000, 1500, 700, 250, 3000, "Next: 020000", "1500Point + 05Point", "0700Point + 03Point", "0250Point + 00Power"},
    {35000, 2600, 1100, 450, 2500, "Next: 035000", "2600Point + 06Point", "1100Point + 03Point", "0450Point + 00Power"},
    {50000, 3400, 1450, 600, 2000, "Next: 050000", "3400Point + 08Point", "1450Point + 05Point", "0600Point + 01Power"},
    {70000, 3900, 2200, 650, 3500, "Next: 070000", "3900Point + 12Point", "2200Point + 07Point", "0650Point + 02Power"},
    {95000, 4600, 2200, 750, 3000, "Next: 095000", "4600Point + 10Point", "2200Point + 05Point", "0750Point + 02Power"},
    {120000, 4900, 2350, 900, 2000, "Next: 120000", "4900Point + 12Point", "2350Point + 07Point",
     "0900Point + 02Power"},
    {150000, 5400, 2500, 1100, 2500, "Next: 150000", "5400Point + 13Point", "2500Point + 09Point",
     "1100Point + 03Power"},
    {kBeyond, 6200, 2700, 1350, 2500, "Next: -None-", "6200Point + 15Point", "2700Point + 10Point",
     "1350Point + 03Power"},
}};

}  // namespace velmora
