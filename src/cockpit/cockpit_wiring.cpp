/*
 * Hands the ticks of four of the main window's timers to their handlers; the callbacks hold the
 * App by reference, so it must outlive them.
 */
#include "cockpit/cockpit_wiring.h"

#include "cockpit/bank_lamps.h"
#include "cockpit/fuel_gauge.h"
#include "cockpit/game_clock.h"
#include "shell/app.h"
#include "shell/form1.h"
#include "shell/form1/timers.h"

namespace velmora {

void wireCockpit(App& app, Form1& f) {
    f.timers.Timer2.onTick = [&app] { Timer2_Timer(app); };
    f.timers.Timer3.onTick = [&app] { Timer3_Timer(app); };
    f.timers.Timer5.onTick = [&app] { Timer5_Timer(app); };
    f.timers.Timer7.onTick = [&app] { Timer7_Timer(app); };
}

}  // namespace velmora
