#pragma once

namespace velmora {

class App;

// The emergency hide, as the setting in Label24 says.
void Hide2(App& app);
// The hide options of the settings dialog.
void Form2_Option1_Click(App& app, int index);
void Form2_Option3_Click(App& app, int index);
// The decoy window.
void Form7_Load(App& app);
void Form7_Timer1_Timer(App& app);
// The return icon: back to the game.
void Form7_Picture1_Click(App& app);
void Form7_version_Click(App& app);

}  // namespace velmora
