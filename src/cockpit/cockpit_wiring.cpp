#include "cockpit/cockpit_wiring.h"

#include "cockpit/bank_lamps.h"
#include "cockpit/cockpit_variables.h"
#include "cockpit/fuel_gauge.h"
#include "cockpit/game_clock.h"
#include "shell/app.h"
#include "shell/form1.h"

#include <memory>

namespace velmora {

void wireCockpit(App& app, Form1& f) {
    // The handlers own the cockpit's variables, so they live exactly as long as the window's timers.
    auto vars = std::make_shared<CockpitVariables>();
    vars->publish(f);
    f.Timer2.onTick = [&app, vars] { Timer2_Timer(app, *vars); };
    f.Timer3.onTick = [&app] { Timer3_Timer(app); };
    f.Timer5.onTick = [&app] { Timer5_Timer(app); };
    f.Timer7.onTick = [&app, vars] { Timer7_Timer(app, *vars); };
}

}  // namespace velmora
