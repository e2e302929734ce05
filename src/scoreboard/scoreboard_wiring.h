#pragma once

namespace velmora {

class App;
class Form1;

// Connects the score board's timers, clicks and menu entries to their handlers.
void wireScoreboard(App& app, Form1& f);

}  // namespace velmora
