#pragma once

namespace velmora {

class App;

// A click on title entry 5 "・バージョン情報" and menu Vers1 "バージョン情報" (F1): the cursor goes there,
// then OpenVersion and a line in the log.
void VersionEntry(App& app);
// Called by VersionEntry, Enter on title entry 5 and the settings' Command3: shows the version window
// without blocking; the caller writes the log line where it has one.
void OpenVersion(App& app);

// The version window's handlers, prefixed with the window as the main window owns the plain names.
// Its load, on its first use (an opening, or the emergency hide): icon and emblem, then Timer1.
void Form5_Load(App& app);
// Its close box: tunes and timers stop; the window is made anew on its next use.
void Form5_Unload(App& app);
// Timer1, every 100 ms from the load: the opening (rise, sweep, tunes); ">>MORE>>" comes alive at tick 100.
void Form5_Timer1_Timer(App& app);
// Timer2, every 100 ms from the opening's tick 46 on: the credits scroll.
void Form5_Timer2_Timer(App& app);
// Timer4, every 100 ms after the click on ">>MORE>>": the window widens and the system facts appear.
void Form5_Timer4_Timer(App& app);
// A click on ">>MORE>>" (Label9), once the opening has armed it: reads the system facts, starts Timer4.
void Form5_Label9_Click(App& app);

}  // namespace velmora
