/*
 * Ties the board's timer, menu entries and back button to the functions that run it. The callbacks
 * hold the App by reference, so it must live as long as they can fire.
 */
#include "scoreboard/scoreboard_wiring.h"

#include "scoreboard/scoreboard.h"
#include "scoreboard/scoreboard_handlers.h"

#include "shell/app.h"
#include "shell/form1.h"
#include "shell/form1/menus.h"
#include "shell/form1/scoreboard.h"
#include "shell/form1/timers.h"

namespace velmora {

void wireScoreboard(App& app, Form1& f) {
    f.timers.Timer12.onTick = [&app] { Timer12_Timer(app); };
    f.menus.Gameh1.onClick = [&app] { OpenScoreBoard(app); };
    f.menus.Gameh10.onClick = [&app] { OpenScoreBoard(app); };
    f.menus.HS1.onClick = [&app] { HS1_Click(app); };
    f.scoreboard.Image67[0].onClick = [&app] { HighSE(app); };
}

}  // namespace velmora
