#pragma once

namespace velmora {

class App;

// The settings dialog's load, on its first use, not only its opening: its icon; Label2 and Label3 dimmed.
void Form2_Load(App& app);
// The settings dialog's close box: a line in the log; the dialog is made anew on its next use.
void Form2_Unload(App& app);
// A click on title entry 4 "・ゲーム動作設定画面" and menu Set1 "ゲーム動作設定画面": the cursor goes there,
// then OpenSettings.
void SettingsEntry(App& app);
// Called by SettingsEntry and by Enter on title entry 4: writes the opening line and shows the dialog.
void OpenSettings(App& app);
// Button Command1 "表示/更新" of the "移動" frame: shows the deal period in seconds.
void Command1_Click(App& app);
// Button Command2 "デフォルト値", enabled once another control was used: every setting back to its default.
void Command2_Click(App& app);
// Button Command3 "バージョン情報": opens the version window.
void Command3_Click(App& app);
// Button Command5 "戻る (OK)": hides the dialog; it stays loaded, so no unload line is written.
void Command5_Click(App& app);
// Button Command6 "表示/更新" of the "モード" frame: shows the level the game is at.
void Command6_Click(App& app);
// Button Command7 "ゲーム画面サイズ修正": the size correction of the main window.
void Command7_Click(App& app);
// Button Command8 "リセット" of the "スコア・ボード" frame: forgets the best score.
void Command8_Click(App& app);
// Option4 "ステータスバー表示" (0) or "ステータスバー非表示" (1): the main window's status bar on or off.
void Option4_Click(App& app);

}  // namespace velmora
