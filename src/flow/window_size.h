#pragma once

namespace velmora {

class App;

// Every size change of the main window, its first showing included: says where the size can be corrected.
void Form_Resize(App& app);
// Menu Set41 "ゲーム画面サイズ修正" and the Delete key: the size correction, then the caption and icon
// the emergency hide took away.
void SET41S(App& app);
// Called by SET41S and the settings' Command7: back to the standard size, with a box saying whether it was
// needed; a height that is neither standard one is put right only together with a wrong width.
void CorrectSize(App& app);
// Called by CorrectSize: the standard size, with or without the status bar.
void COM7(App& app);
// Menu Set4 "ステータス・バーを表示": shows or hides the status bar.
void Set4_Click(App& app);
// The status bar shown or hidden, with the window's height and the menu's check following it;
// for Set4_Click and the settings' Option4 and Command2.
void showStatusBar(App& app);
void hideStatusBar(App& app);

}  // namespace velmora
