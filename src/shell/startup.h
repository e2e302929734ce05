#pragma once

namespace velmora {

class App;

// The load of the main window: where the program begins.
void Form_Load(App& app);

}  // namespace velmora
