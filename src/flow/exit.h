#pragma once

namespace velmora {

class App;

// Menu End1 "終了" and Enter on title entry 6: asks, shows the farewell panel with the running time and ends.
void EndSB(App& app);
// A click on title entry 6 "・終了": the cursor goes there, then as EndSB but without the farewell panel.
void Label7_Click(App& app);
// The main window's close box, and Form_Load refusing a second copy: farewell without asking, then the end.
void Form_Unload(App& app);

}  // namespace velmora
