#pragma once

namespace velmora {

class App;

// Every resize of the main window, the first showing included.
void Form_Resize(App& app);

}  // namespace velmora
