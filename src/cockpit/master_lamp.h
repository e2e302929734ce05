#pragma once
// The master lamp's steady state by the fuel, and the clearing of the Miss and Damage lamps.

namespace velmora {

class App;

void MasterLamp(App& app);

}  // namespace velmora
