#pragma once
// The timers of the main window; all stopped at start, their intervals set by the load.
#include "platform/form.h"

namespace velmora {

struct Form1Timers {
    static Form1Timers build(Form& f);

    Timer& Timer1;   // 3500 ms: enemy deals and item drops; on only while a game runs unpaused
    Timer& Timer2;   // 1000 ms: game clock (fuel burn, instruments)
    Timer& Timer3;   // 150 ms: fuel fill at game start; its first tick starts the game clock
    Timer& Timer4;   // 60 ms: title colour fade and the menu underline
    Timer& Timer5;   // 500 ms: stops the title fade once it has ended
    Timer& Timer6;   // 10 ms: the flying shot
    Timer& Timer7;   // 500 ms: bank lamps
    Timer& Timer8;   // 400 ms: colour pulse of the menu caption Label49
    Timer& Timer10;  // 100 ms: the intro and loading script
    Timer& Timer11;  // 400 ms: explosions
    Timer& Timer12;  // 200 ms: game-over sequence and score board
};

}  // namespace velmora
