#pragma once
// Game start and stop, as the rest of the program calls them.

namespace velmora {

class App;

// Title entry 1 "・ゲーム スタート" (its click or Enter) and menu Games1 "ゲーム開始": starts a game.
void RUN(App& app);
// Called by the game clock when the fuel is out and by ForB1_Click: stops the game; Timer12's game-over
// sequence follows.
void Stop1(App& app);
// Menu ForB1 "初期画面（メニュー）に戻る": abandons the running game; the sequence leads to the score board.
void ForB1_Click(App& app);

}  // namespace velmora
