#pragma once

namespace velmora {

class App;

// Every resize of the main window, the first showing included.
void Form_Resize(App& app);
// The size correction: back to the standard size, with a box that says whether it was needed.
void SET41S(App& app);
// Back to the standard size where the size is off, with a box saying which it was.
void CorrectSize(App& app);
// The standard size, with or without the status bar.
void COM7(App& app);
// The status bar switch of the menu.
void Set4_Click(App& app);
// The status bar shown or hidden, with the window's height and the menu's check following it.
void showStatusBar(App& app);
void hideStatusBar(App& app);

}  // namespace velmora
