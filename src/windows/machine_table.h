#pragma once
// The ten machines a player can fly: what their buttons on the machine select
// screen say, in which face, and where they stand. The chosen machine is the
// button whose picture the ship shows.
#include <array>

namespace velmora {

struct Machine {
    const char* name;
    double fontPoints;  // "F88" and "Bold" need the smaller face
};

inline constexpr std::array<Machine, 10> kMachines{{
    {"Rainbow", 11.25},
    {"Black", 11.25},
    {"Hart", 11.25},
    {"Space", 11.25},
    {"F88", 9.75},
    {"Disk", 11.25},
    {"Computer", 11.25},
    {"Drink", 11.25},
    {"Tarn", 11.25},
    {"Bold", 9.75},
}};

// Machine i's button on the select screen: two rows of five.
constexpr double machineButtonLeft(int i) { return 240 + 1440 * (i % 5); }
constexpr double machineButtonTop(int i) { return i < 5 ? 2280 : 3240; }

}  // namespace velmora
