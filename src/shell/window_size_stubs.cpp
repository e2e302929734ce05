// Temporary.
#include "shell/window_size.h"

namespace velmora {

void SET41S(App&) {}
void COM7(App&) {}
void Set4_Click(App&) {}

}  // namespace velmora
