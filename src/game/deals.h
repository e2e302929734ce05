#pragma once

namespace velmora {

class App;

// A deal: every enemy to a new random cell, the wing to its other layout, maybe items.
void Timer1_Timer(App& app);
// Puts the fuel item on a random cell.
void RNDFUEL(App& app);
// Puts the power item on a random cell.
void RNDFUEL2(App& app);

}  // namespace velmora
