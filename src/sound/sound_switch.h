#pragma once

namespace velmora {

class App;

// A click on an Others button of the main window: 2 sound on or off (the settings' boxes follow),
// 6 the keyboard focus back to the game, 7 the emergency hide.
void image41_Click(App& app, int index);
// Settings box Check1 "サウンドを鳴らす": sound on or off; Check2 follows.
void Check1_Click(App& app);
// Settings box Check2 "BGM (MIDI)": sound on or off; Check1 follows.
void Check2_Click(App& app);
// Settings button Command4 "情報表示/更新": program folder, linked music files and the time, in Frame5.
void Command4_Click(App& app);

}  // namespace velmora
