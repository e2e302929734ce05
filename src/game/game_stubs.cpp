// Temporary: replaced by the game's own units.
#include "game/game.h"

namespace velmora {

void RUN(App&) {}
void Stop1(App&) {}

}  // namespace velmora
