#pragma once

namespace velmora {

class App;

void Form2_Load(App& app);
void Form2_Unload(App& app);
// Opens the dialog from the title menu or the menu bar.
void ShowSettings(App& app);
void Command1_Click(App& app);
void Command2_Click(App& app);
void Command5_Click(App& app);
void Command6_Click(App& app);
void Command7_Click(App& app);
void Option4_Click(App& app);

}  // namespace velmora
