#pragma once

namespace velmora {

class App;

// Menu St1 "一時停止" or its F8, and the emergency hide in play: pauses or resumes the game.
void St2(App& app);
// The main window lost the focus: a running game (deals on) halts by itself under the pause banner.
void Form_LostFocus(App& app);
// The main window got the focus back: while the pause banner is up, either kind of pause ends.
void Form_GotFocus(App& app);

}  // namespace velmora
