#pragma once

namespace velmora {

class App;

// The exit command: asks, says farewell with the running time and ends the program.
void EndSB(App& app);
// The exit entry of the title menu.
void Label7_Click(App& app);
// The window system closed the main window: farewell without asking.
void Form_Unload(App& app);

}  // namespace velmora
