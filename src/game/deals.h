#pragma once

namespace velmora {

class App;

// Timer1, while a game runs unpaused, every 3500 ms or the level's deal period: a deal — every enemy to a new
// random cell, the wing to its other layout, maybe items; the first deal of a game ends the fuel fill.
void Timer1_Timer(App& app);
// Called by a deal that drops a fuel item: puts the item Image50 on a random cell.
void RNDFUEL(App& app);
// Called by a deal that drops a power item: puts the item Image52 on a random cell.
void RNDFUEL2(App& app);

}  // namespace velmora
