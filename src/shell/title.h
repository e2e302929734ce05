#pragma once

namespace velmora {

class App;

// The title's colour fade and the underline sweep, every 60 ms.
void Timer4_Timer(App& app);
// The colour pulse of the menu caption, every 400 ms.
void Timer8_Timer(App& app);
// Leave a running game for the score board and then the title menu.
void ForB1_Click(App& app);

}  // namespace velmora
