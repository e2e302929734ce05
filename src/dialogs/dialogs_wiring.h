#pragma once

namespace velmora {

class App;
class Form2;
class Form7;

// Connects the settings dialog's and the decoy's events to their handlers.
void wire(App& app, Form2& d);
void wire(App& app, Form7& d);

}  // namespace velmora
