#pragma once
// The fuel panel: gauge value, needle, "Empty" warning and lamp, and the fill
// at the start of a game.

namespace velmora {

class App;

// After the clock's burn: the bar follows the fuel, at most 100.
void FuelGaugeValue(App& app);
// Needle, warning, lamp and music by the band of the gauge value.
void FuelBand(App& app);
void Timer3_Timer(App& app);

}  // namespace velmora
