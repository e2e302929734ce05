#pragma once
// The master lamp's steady state by the fuel, and the clearing of the Miss and Damage lamps.

namespace velmora {

class App;

// Called by Timer2_Timer at the end of each tick.
void MasterLamp(App& app);

}  // namespace velmora
