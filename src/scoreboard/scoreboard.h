#pragma once
// The score board, as the rest of the program calls it.

namespace velmora {

class App;

// Called by OpenScoreBoard and by Timer12_Timer at step 10: sets the board up in place of the title screen.
void HighS(App& app);
// Title entry 2 "・スコア・ボード" (its click or Enter) and menus Gameh1 "スコア" and Gameh10 "表示する":
// the set-up, then the reveal on Timer12.
void OpenScoreBoard(App& app);
// A click on the board's back button Image67(0): leaves the board for the title menu and puts the game to rest.
void HighSE(App& app);
// Called by HS1_Click and the settings' Command8: forgets the best score of the run.
void Reset(App& app);
// From the board's set-up until it is left.
bool scoreBoardUp(App& app);

}  // namespace velmora
