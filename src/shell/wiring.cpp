/*
 * Connects the events of the main window, its timers, menus and elements to the functions that
 * handle them. The handlers are small lambdas that pass the application on, so the state stays
 * there and not in the connections. The game, cockpit and score board attach their own events
 * through the three calls at the end.
 */
#include "shell/wiring.h"

#include "cockpit/cockpit_wiring.h"
#include "dialogs/hide.h"
#include "dialogs/settings.h"
#include "dialogs/version.h"
#include "game/game.h"
#include "game/game_wiring.h"
#include "machines/machine_select.h"
#include "scoreboard/scoreboard.h"
#include "scoreboard/scoreboard_wiring.h"

#include "shell/app.h"
#include "shell/event_log.h"
#include "shell/exit.h"
#include "shell/form1.h"
#include "shell/form1/intro.h"
#include "shell/form1/machines.h"
#include "shell/form1/menus.h"
#include "shell/form1/others.h"
#include "shell/form1/panels.h"
#include "shell/form1/timers.h"
#include "shell/form1/title.h"
#include "shell/intro.h"
#include "shell/pause.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "shell/window_size.h"
#include "sound/sound_switch.h"

namespace velmora {

// Each lambda keeps a reference to the application, not a copy, so it must outlive the form's
// handlers. The load handler has to be in place before the form is loaded, or Form_Load won't run.
void wire(App& app, Form1& f) {
    f.onLoad = [&app] { Form_Load(app); };
    f.onUnload = [&app] { Form_Unload(app); };
    f.onResize = [&app] { Form_Resize(app); };

    f.timers.Timer10.onTick = [&app] { Timer10_Timer(app); };
    f.panels.Picture10.onDblClick = [&app] { SKIP(app); };
    for (Element* e : {&f.intro.Picture11, &f.intro.Label52, &f.intro.Label55}) e->onClick = [&app] { SKIP(app); };

    f.onLostFocus = [&app] { Form_LostFocus(app); };
    f.onGotFocus = [&app] { Form_GotFocus(app); };
    f.menus.St1.onClick = [&app] { St2(app); };
    f.menus.Set4.onClick = [&app] { Set4_Click(app); };
    f.menus.Set41.onClick = [&app] { SET41S(app); };
    f.menus.Set7.onClick = [&app] { Set7_Click(app); };

    // The title menu.
    f.timers.Timer4.onTick = [&app] { Timer4_Timer(app); };
    f.timers.Timer8.onTick = [&app] { Timer8_Timer(app); };
    // The six entries in screen order from top to bottom. Four of their actions can also be
    // reached by other routes, so a change in a shared handler shows in both places.
    f.title.Label4.onClick = [&app] { RUN(app); };
    f.title.Label5.onClick = [&app] { OpenScoreBoard(app); };
    f.title.Label30.onClick = [&app] { Select1(app); };
    f.title.Label6.onClick = [&app] { SettingsEntry(app); };
    f.title.Label29.onClick = [&app] { VersionEntry(app); };
    f.title.Label7.onClick = [&app] { Label7_Click(app); };
    f.menus.Vers1.onClick = [&app] { VersionEntry(app); };
    f.menus.Set1.onClick = [&app] { SettingsEntry(app); };
    f.menus.ForB1.onClick = [&app] { ForB1_Click(app); };
    f.menus.End1.onClick = [&app] { EndSB(app); };

    f.menus.SelectM1.onClick = [&app] { Select1(app); };
    // The index is copied into each lambda, so every button reports its own number after the loop
    // has ended. The explicit i = i is there because C++17 doesn't allow a structured binding to
    // be captured by its bare name.
    for (auto& [i, button] : f.machines.Option1.members()) button->onClick = [&app, i = i] { Option1_Click(app, i); };

    // The Others buttons and the emergency hide.
    for (int i : {2, 6, 7}) f.others.Image41[i].onClick = [&app, i] { image41_Click(app, i); };
    f.menus.Hide1.onClick = [&app] { Hide2(app); };

    wireGame(app, f);
    wireCockpit(app, f);
    wireScoreboard(app, f);
}

}  // namespace velmora
