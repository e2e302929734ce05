#include "scoreboard/scoreboard_wiring.h"

#include "shell/app.h"
#include "shell/form1.h"

namespace velmora {

void wireScoreboard(App&, Form1&) {}

}  // namespace velmora
