#pragma once

namespace velmora {

class App;
class Form1;

// The title's colour fade and the underline sweep, every 60 ms.
void Timer4_Timer(App& app);
// The colour pulse of the menu caption, every 400 ms.
void Timer8_Timer(App& app);
// Puts the title menu's cursor on entry 1 to 6: the cursor picture moves there
// (without being shown) and the menu caption names the entry.
void pointAtEntry(Form1& f, int entry);
// Leave a running game for the score board and then the title menu.
void ForB1_Click(App& app);

}  // namespace velmora
