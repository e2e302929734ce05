#pragma once

namespace velmora {

class App;

// Esc, menu Hide1 "雲隠れの術～！ 実行" and the Others hide button: the emergency hide, as Label24 says —
// the sound shown off, then the decoy, a window shrunk to nothing, or the end of the program.
void Hide2(App& app);
// Settings option Option1 (0 "起動続行", 1 "ソフト同時終了"): whether the hide keeps the program or ends it.
void Form2_Option1_Click(App& app, int index);
// Settings option Option3 (1 "ダミー表示をする", 0 "しない"): whether the kept program shows the decoy.
void Form2_Option3_Click(App& app, int index);
// The decoy window's load, on its first use by the emergency hide: the program folder in its lists, Timer1 on.
void Form7_Load(App& app);
// The decoy's Timer1, every 1000 ms from its load: the progress creeps on, then a false error at tick 34.
void Form7_Timer1_Timer(App& app);
// A click on the decoy's return icon Picture1, and the decoy's close box: the decoy goes, the game comes back.
void Form7_Picture1_Click(App& app);
// The decoy's help menu entry "バージョン情報": a box tells how to get back.
void Form7_version_Click(App& app);

}  // namespace velmora
