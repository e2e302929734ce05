#pragma once
// The background music of a running game, chosen once a second.

namespace velmora {

class App;

// Called by FuelBand each second at gauge values 20 to 100: normal or high-score track, by the score.
void MusicByScore(App& app);
// Called by FuelBand each second at gauge values 1 to 19: the low-fuel track.
void MusicLowFuel(App& app);

}  // namespace velmora
