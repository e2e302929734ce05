#pragma once
// The score board, as the rest of the program calls it.

namespace velmora {

class App;

// Sets the score board up in place of the title screen.
void HighS(App& app);
// What every score board entry of the title menu does: the set-up, then the reveal on Timer12.
void OpenScoreBoard(App& app);
// Leaves the score board for the title menu and puts the game to rest.
void HighSE(App& app);
// Forgets the best score of the run.
void Reset(App& app);
// From the board's set-up until it is left.
bool scoreBoardUp(App& app);

}  // namespace velmora
