#pragma once
// The radar: rays and blip follow the ship from the second level on; a noise band jumps over it.

namespace velmora {

class App;

// Called by Timer2_Timer each second: star or ship tracking, by the level.
void RadarPosition(App& app);
// Called by Timer2_Timer each second: the noise band's picture and place, drawn at random.
void RadarNoise(App& app);

}  // namespace velmora
