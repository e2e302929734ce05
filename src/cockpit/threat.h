#pragma once
// The threat gauge, the Attack cycle of the corner attackers and the damage overlay.

namespace velmora {

class App;
class Form1;

// Raises the threat by a random amount that grows with the level.
void ThreatIncrement(App& app);
// Threat picture and bars, and the lock-on and fire steps of an Attack cycle.
void ThreatDisplay(App& app);
void DamageOverlayTimeout(App& app);
// The threat gauge at rest, as a game's end and the score board's exit leave it:
// no threat, no Attack cycle under way, no bars, rays or attackers shown.
void threatAtRest(Form1& f);

}  // namespace velmora
