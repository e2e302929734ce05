#pragma once
// The one-second game clock and the title fade's stop.

namespace velmora {

class App;

void Timer2_Timer(App& app);
// The once-per-run reset of the fuel text at the first clock tick.
void LBL10(App& app);
void Timer5_Timer(App& app);

}  // namespace velmora
