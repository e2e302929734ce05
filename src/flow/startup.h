#pragma once

namespace velmora {

class App;

// The main window's load, once at program start: refuses a second copy, sets the timers' intervals
// and starts the intro on Timer10.
void Form_Load(App& app);

}  // namespace velmora
