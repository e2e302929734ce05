#pragma once

namespace velmora {

// The title's underline is drawn in this many steps.
inline constexpr int kUnderlineStepCount = 11;

class App;
class Form1;

// Timer4, every 60 ms on the title screen until Timer5 stops it: the name's colour fade and the underline sweep.
void Timer4_Timer(App& app);
// Timer8, every 400 ms while the title menu shows: the colour pulse of the menu caption Label49.
void Timer8_Timer(App& app);
// Puts the title menu's cursor on entry 1 to 6: the cursor picture moves there
// (without being shown) and the menu caption names the entry.
void pointAtEntry(Form1& f, int entry);
// Timer5, every 500 ms from the end of loading on: stops Timer4 once the colour fade has run its course.
void Timer5_Timer(App& app);
// Up and Down on the title menu, from the main window's key handler: the cursor moves round the entries and shows.
void moveMenuCursor(Form1& f, int keyCode);

}  // namespace velmora
