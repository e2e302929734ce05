#pragma once
// What an item is, is the picture it shows: the indexes of its slots in Image49.

namespace velmora {

constexpr int kTenMarkItem = 0;
constexpr int kTwentyMarkItem = 1;
constexpr int kTakenItem = 2;
constexpr int kFirstPowerItem = 3;
constexpr int kSecondPowerItem = 4;
constexpr int kHarmfulPowerItem = 5;

}  // namespace velmora
