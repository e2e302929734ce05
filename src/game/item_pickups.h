#pragma once

namespace velmora {

class App;

// Called by Timer6_Timer on each step in the target rows: the shot's tests against the items a deal placed.
void testFuelItem(App& app);
void testPowerItem(App& app);

}  // namespace velmora
