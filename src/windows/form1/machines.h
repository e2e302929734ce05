#pragma once
// The machine select screen on the playfield: the ten machine buttons and the
// screen's heading. The choice only changes the ship's and the cockpit's look.
#include "platform/form.h"

namespace velmora {

struct Form1Machines {
    static Form1Machines build(Form& f, Element& Picture1);

    ElementArray& Option1;  // machines 0-9: Rainbow Black Hart Space F88 / Disk Computer Drink Tarn Bold
    Element& Label31;       // heading "Machine Select", shown only on this screen
};

}  // namespace velmora
