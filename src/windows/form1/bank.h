#pragma once
// The bank panel of the right-hand column: an artificial horizon with its L/0/R scale
// and a row of seven lamps that sweep inwards while a game runs.
#include "platform/form.h"

namespace velmora {

struct Form1Bank {
    static Form1Bank build(Form& f, Element& Picture4);

    Element& Shape3;        // cross-hatched frame of the horizon
    Element& Line7;         // horizon; tilts when the ship moves sideways, hidden by an Attack hit
    Element& Label40;       // aircraft symbol at the middle of the horizon
    Element& Label36;       // "Bank", title of the panel
    Element& Label43;       // scale mark "L"
    Element& Label41;       // scale mark "0"
    Element& Label42;       // scale mark "R"
    Element& Line11;        // leader to "L", straight part
    Element& Line12;        // leader to "L", slanted end
    Element& Line8;         // leader to "0"
    Element& Line9;         // leader to "R", straight part
    Element& Line10;        // leader to "R", slanted end
    ElementArray& Label37;  // bank lamps 0 to 6, left to right; light blue, red during an Attack warning
    Element& Label45_1;     // panel lamp Label45(1) of this panel; dimmed by an Attack hit
};

}  // namespace velmora
