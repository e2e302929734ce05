#pragma once

namespace velmora {

class App;

// Parks what shows the explosion and restores the focus button.
void Timer11_Timer(App& app);
void TIMER11STOP1(App& app);

}  // namespace velmora
