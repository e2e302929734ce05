#include "shell/wiring.h"

#include "cockpit/cockpit_wiring.h"
#include "game/game_wiring.h"
#include "scoreboard/scoreboard_wiring.h"

#include "shell/app.h"
#include "shell/event_log.h"
#include "shell/exit.h"
#include "shell/form1.h"
#include "shell/intro.h"
#include "shell/startup.h"
#include "shell/window_size.h"

namespace velmora {

void wire(App& app, Form1& f) {
    f.onLoad = [&app] { Form_Load(app); };
    f.onUnload = [&app] { Form_Unload(app); };
    f.onResize = [&app] { Form_Resize(app); };

    f.Timer10.onTick = [&app] { Timer10_Timer(app); };
    f.Picture10.onDblClick = [&app] { SKIP(app); };
    for (Element* e : {&f.Picture11, &f.Label52, &f.Label55}) e->onClick = [&app] { SKIP(app); };

    f.Set7.onClick = [&app] { Set7_Click(app); };
    f.End1.onClick = [&app] { EndSB(app); };
    f.Label7.onClick = [&app] { Label7_Click(app); };

    wireGame(app, f);
    wireCockpit(app, f);
    wireScoreboard(app, f);
}

}  // namespace velmora
