#pragma once
// The master lamp panel of the right-hand column: one lamp for the ship's overall state
// and a three-way switch that points at the state word in force.
#include "platform/form.h"

namespace velmora {

struct Form1MasterLamp {
    static Form1MasterLamp build(Form& f, Element& Picture5);

    Element& Label38;    // "Master", title of the panel
    Element& Image14;    // the master lamp; pictures from Image15
    Element& Line13;     // lead from the lamp to the switch pivot
    Element& Line14;     // switch arm from the pivot (840, 480) to the state in force; green in a game
    Element& Label39;    // state word " Nomal"; white while in force, grey otherwise
    Element& Label44;    // state word " Miss"
    Element& Label46;    // state word " Low Power"
    Element& Label45_3;  // panel lamp Label45(3) of this panel
};

}  // namespace velmora
