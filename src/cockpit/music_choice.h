#pragma once
// The background music of a running game, chosen once a second.

namespace velmora {

class App;

// Normal or high-score track, by the score.
void MusicByScore(App& app);
void MusicLowFuel(App& app);

}  // namespace velmora
