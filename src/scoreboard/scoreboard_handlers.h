#pragma once
// The score board's own event handlers, for its wiring.

namespace velmora {

class App;

// One step of the game-over sequence or of the board's reveal.
void Timer12_Timer(App& app);
// The menu command that resets the best score.
void HS1_Click(App& app);

}  // namespace velmora
