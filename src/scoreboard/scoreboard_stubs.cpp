// Temporary: replaced by the score board's own units.
#include "scoreboard/scoreboard.h"

namespace velmora {

void HighS(App&) {}
void HighSE(App&) {}

}  // namespace velmora
