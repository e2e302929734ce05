#pragma once
// The radar: rays and blip follow the ship from the second level on; a noise band jumps over it.

namespace velmora {

class App;

void RadarPosition(App& app);
void RadarNoise(App& app);

}  // namespace velmora
