#pragma once
// The score board's own event handlers, for its wiring.

namespace velmora {

class App;

// Timer12, every 200 ms from Stop1 or a score board entry until the board is left or a game starts:
// one step of the game-over sequence or of the board's reveal.
void Timer12_Timer(App& app);
// Menu HS1 "記録のリセット": forgets the best score, with a line in the log.
void HS1_Click(App& app);

}  // namespace velmora
