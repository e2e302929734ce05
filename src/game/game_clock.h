#pragma once
// The one-second game clock.

namespace velmora {

class App;

// Timer2, every 1000 ms while a game runs unpaused (the fuel fill switches it on): fuel burn, sprite frames,
// every instrument; ends the game when the fuel is out once the fill is over.
void Timer2_Timer(App& app);
// Called by Timer2_Timer on every tick: only the first tick since the program started sets the fuel text to 100.
void LBL10(App& app);

}  // namespace velmora
