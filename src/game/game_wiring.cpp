#include "game/game_wiring.h"

#include "shell/app.h"
#include "shell/form1.h"

namespace velmora {

void wireGame(App&, Form1&) {}

}  // namespace velmora
