#pragma once
// The bank lamps' sweep from the outside inwards, red while "Attack" shows.

namespace velmora {

class App;

// Timer7, every 500 ms from a game's start until the score board is left, pauses included: one sweep step.
void Timer7_Timer(App& app);

}  // namespace velmora
