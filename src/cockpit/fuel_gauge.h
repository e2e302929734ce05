#pragma once
// The fuel panel: gauge value, needle, "Empty" warning and lamp, and the fill
// at the start of a game.

namespace velmora {

class App;

// Called by Timer2_Timer after the burn: the bar follows the fuel, at most 100.
void FuelGaugeValue(App& app);
// Called by Timer2_Timer each second: needle, warning, lamp and music by the band of the gauge value.
void FuelBand(App& app);
// Timer3, every 150 ms from a game's start until its first deal: the fill; every tick switches Timer2 on.
void Timer3_Timer(App& app);

}  // namespace velmora
