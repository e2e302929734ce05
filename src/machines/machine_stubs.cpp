// Temporary: replaced by the machine select.
#include "machines/machine_select.h"

namespace velmora {

void Select1(App&) {}
void Option1_Click(App&, int) {}

}  // namespace velmora
