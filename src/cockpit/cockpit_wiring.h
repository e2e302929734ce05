#pragma once

namespace velmora {

class App;
class Form1;

// Connects the game clock and the instruments' timers to their handlers.
void wireCockpit(App& app, Form1& f);

}  // namespace velmora
