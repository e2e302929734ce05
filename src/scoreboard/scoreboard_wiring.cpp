#include "scoreboard/scoreboard_wiring.h"

#include "scoreboard/scoreboard.h"
#include "scoreboard/scoreboard_handlers.h"

#include "shell/app.h"
#include "shell/form1.h"

namespace velmora {

void wireScoreboard(App& app, Form1& f) {
    f.Timer12.onTick = [&app] { Timer12_Timer(app); };
    f.Gameh1.onClick = [&app] { OpenScoreBoard(app); };
    f.Gameh10.onClick = [&app] { OpenScoreBoard(app); };
    f.HS1.onClick = [&app] { HS1_Click(app); };
    f.Image67[0].onClick = [&app] { HighSE(app); };
}

}  // namespace velmora
