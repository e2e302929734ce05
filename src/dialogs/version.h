#pragma once

namespace velmora {

class App;
class Form5;

// The title menu's version entry (its click, and the menu bar's Vers1).
void VersionEntry(App& app);
// Shows the version window without blocking; the caller writes the log line where it has one.
void OpenVersion(App& app);
// Connects the version window's events to their handlers.
void wire(App& app, Form5& d);

// The version window's handlers, prefixed with the window as the main window owns the plain names.
void Form5_Load(App& app);
void Form5_Unload(App& app);
void Form5_Timer1_Timer(App& app);
void Form5_Timer2_Timer(App& app);
void Form5_Timer4_Timer(App& app);
void Form5_Label9_Click(App& app);

}  // namespace velmora
