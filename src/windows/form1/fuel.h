#pragma once
// The fuel panel of the right-hand column: the fuel as a needle dial, a number and
// a bar, the "Empty" warning, and the elapsed time of the game.
#include "platform/form.h"

namespace velmora {

struct Form1Fuel {
    static Form1Fuel build(Form& f, Element& Picture3);

    Element& Shape1;        // round face of the dial
    Element& Line4;         // fuel needle, pivoting at (1100, 580); hidden by an Attack hit
    Element& Label33;       // "o", the needle's hub
    Element& Label53;       // "F", full mark of the dial
    Element& Label20;       // "E", empty mark of the dial
    Element& Label32;       // "Fuel", title of the dial; hidden in the idle look
    Element& Label2;        // "Empty" warning of the lowest band; the score board reads it as out of fuel
    Element& Label10;       // the fuel itself, as a number
    Element& Label19;       // elapsed time of the game; "---" outside a game
    Element& Line2;         // green rule under the elapsed time
    Element& ProgressBar1;  // fuel bar, 0 to 100
    Element& Label11;       // "P o w e r ", title of the fuel bar
    Element& Label45_0;     // panel lamp Label45(0) of this panel; dimmed by an Attack hit
};

}  // namespace velmora
