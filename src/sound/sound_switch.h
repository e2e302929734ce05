#pragma once

namespace velmora {

class App;

// The Others buttons of the main window: 2 sound, 6 focus, 7 hide.
void image41_Click(App& app, int index);
// The sound boxes and the information button of the settings dialog.
void Check1_Click(App& app);
void Check2_Click(App& app);
void Command4_Click(App& app);

}  // namespace velmora
