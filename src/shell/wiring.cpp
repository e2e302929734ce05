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
#include "shell/intro.h"
#include "shell/pause.h"
#include "shell/startup.h"
#include "shell/title.h"
#include "shell/window_size.h"
#include "sound/sound_switch.h"

namespace velmora {

void wire(App& app, Form1& f) {
    f.onLoad = [&app] { Form_Load(app); };
    f.onUnload = [&app] { Form_Unload(app); };
    f.onResize = [&app] { Form_Resize(app); };

    f.Timer10.onTick = [&app] { Timer10_Timer(app); };
    f.Picture10.onDblClick = [&app] { SKIP(app); };
    for (Element* e : {&f.Picture11, &f.Label52, &f.Label55}) e->onClick = [&app] { SKIP(app); };

    f.onLostFocus = [&app] { Form_LostFocus(app); };
    f.onGotFocus = [&app] { Form_GotFocus(app); };
    f.St1.onClick = [&app] { St2(app); };
    f.Set4.onClick = [&app] { Set4_Click(app); };
    f.Set41.onClick = [&app] { SET41S(app); };
    f.Set7.onClick = [&app] { Set7_Click(app); };

    // The title menu.
    f.Timer4.onTick = [&app] { Timer4_Timer(app); };
    f.Timer8.onTick = [&app] { Timer8_Timer(app); };
    f.Label4.onClick = [&app] { RUN(app); };
    f.Label5.onClick = [&app] { OpenScoreBoard(app); };
    f.Label30.onClick = [&app] { Select1(app); };
    f.Label6.onClick = [&app] { SettingsEntry(app); };
    f.Label29.onClick = [&app] { VersionEntry(app); };
    f.Label7.onClick = [&app] { Label7_Click(app); };
    f.Vers1.onClick = [&app] { VersionEntry(app); };
    f.Set1.onClick = [&app] { SettingsEntry(app); };
    f.ForB1.onClick = [&app] { ForB1_Click(app); };
    f.End1.onClick = [&app] { EndSB(app); };

    f.SelectM1.onClick = [&app] { Select1(app); };
    for (auto& [i, button] : f.Option1.members()) button->onClick = [&app, i = i] { Option1_Click(app, i); };

    // The Others buttons and the emergency hide.
    for (int i : {2, 6, 7}) f.Image41[i].onClick = [&app, i] { image41_Click(app, i); };
    f.Hide1.onClick = [&app] { Hide2(app); };

    wireGame(app, f);
    wireCockpit(app, f);
    wireScoreboard(app, f);
}

}  // namespace velmora
