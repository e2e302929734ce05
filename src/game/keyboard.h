#pragma once

namespace velmora {

class App;

// Every key of the main window: the ship in play, the cursor on the title menu.
void Form_KeyDown(App& app, int keyCode);
// A collision of the ship with an enemy: warning lamps and lost fuel.
void KEYMISS(App& app);
// The title-menu keys (Up, Down, Enter).
void titleMenuKey(App& app, int keyCode);

}  // namespace velmora
