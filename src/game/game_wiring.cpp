/*
 * Binds the main window's timers, key handler and one menu entry to the game's free functions. The
 * lambdas hold app by reference, so app must live as long as they can be called.
 */
#include "game/game_wiring.h"

#include "game/deals.h"
#include "game/explosions.h"
#include "game/game.h"
#include "game/keyboard.h"
#include "game/shot.h"
#include "shell/app.h"
#include "shell/form1.h"
#include "shell/form1/menus.h"
#include "shell/form1/timers.h"

namespace velmora {

void wireGame(App& app, Form1& f) {
    f.timers.Timer1.onTick = [&app] { Timer1_Timer(app); };
    f.timers.Timer6.onTick = [&app] { Timer6_Timer(app); };
    f.timers.Timer11.onTick = [&app] { Timer11_Timer(app); };
    f.onKeyDown = [&app](int code) { Form_KeyDown(app, code); };
    f.menus.Games1.onClick = [&app] { RUN(app); };
}

}  // namespace velmora
