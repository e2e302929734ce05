#include "cockpit/cockpit_wiring.h"

#include "shell/app.h"
#include "shell/form1.h"

namespace velmora {

void wireCockpit(App&, Form1&) {}

}  // namespace velmora
