#pragma once
// The machine panel at the foot of the right-hand column: which machine the player flies,
// as set by the machine select screen.
#include "platform/form.h"

namespace velmora {

struct Form1MachineReadout {
    static Form1MachineReadout build(Form& f, Element& Picture6);

    Element& Label13;  // "Machine:", title of the panel
    Element& Image66;  // icon of the chosen machine, the ship's picture
    Element& Label15;  // name of the chosen machine
};

}  // namespace velmora
