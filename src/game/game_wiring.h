#pragma once

namespace velmora {

class App;
class Form1;

// Connects the game's timers, keys and clicks to their handlers.
void wireGame(App& app, Form1& f);

}  // namespace velmora
