#pragma once

namespace velmora {

class App;

void Form2_Load(App& app);
void Form2_Unload(App& app);
// The settings entry of the title menu (its click, and the menu bar's Set1).
void SettingsEntry(App& app);
// Writes the opening line and shows the dialog.
void OpenSettings(App& app);
void Command1_Click(App& app);
void Command2_Click(App& app);
void Command3_Click(App& app);
void Command5_Click(App& app);
void Command6_Click(App& app);
void Command7_Click(App& app);
void Command8_Click(App& app);
void Option4_Click(App& app);

}  // namespace velmora
