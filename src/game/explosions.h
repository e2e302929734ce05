#pragma once

namespace velmora {

class App;

// Timer11, every 400 ms once a shot explodes a target, takes an item or the focus button lights:
// parks what shows the explosion and restores the focus button.
void Timer11_Timer(App& app);
// Called by Timer11_Timer when the focus button, a type-A or type-B enemy or the last wing ship is done: stops it.
void TIMER11STOP1(App& app);

}  // namespace velmora
