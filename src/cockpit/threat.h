#pragma once
// The threat gauge, the Attack cycle of the corner attackers and the damage overlay.

namespace velmora {

class App;

// Raises the threat by a random amount that grows with the level.
void ThreatIncrement(App& app);
// Threat picture and bars, and the lock-on and fire steps of an Attack cycle.
void ThreatDisplay(App& app);
void DamageOverlayTimeout(App& app);

}  // namespace velmora
