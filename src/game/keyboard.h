#pragma once

namespace velmora {

class App;

// A key of a running game (arrows, Space, N, M): the ship moves, the shot
// flies, a reserve mark turns into fuel. The main window's key handler calls it
// in play, unless the score board hides the playfield.
void gameKey(App& app, int keyCode);
// Called after each ship move for every type-A or type-B enemy on the ship's cell: warning lamps and lost fuel.
void KEYMISS(App& app);

}  // namespace velmora
