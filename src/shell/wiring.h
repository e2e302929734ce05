#pragma once

namespace velmora {

class App;
class Form1;

// Connects the main window's events, timers and menu entries to their handlers.
void wire(App& app, Form1& f);

}  // namespace velmora
