#pragma once

namespace velmora {

class App;

// The shot's tests against the items a deal placed.
void testFuelItem(App& app);
void testPowerItem(App& app);

}  // namespace velmora
