#pragma once
// The playfield's sprites above the ship, bottom-most first: enemies, friendly
// wing, items, speech balloons, corner attackers and the start banner on top.
#include "platform/form.h"

namespace velmora {

struct Form1Sprites {
    static Form1Sprites build(Form& f, Element& Picture1);

    ElementArray& Image1;   // type-A enemies, 0 to 9; the fewest points
    ElementArray& Image7;   // type-B enemies, 0 to 5; hits also give fuel
    Element& Image6;        // the leader, the single enemy worth the most points
    ElementArray& Image9;   // the friendly wing, 0 to 3; shooting one costs points
    Element& Image50;       // the fuel item: a 10-mark or 20-mark fuel can
    Element& Image52;       // the power item: a good power character or the harmful one
    Element& Image75;       // speech balloon of the friendly wing's commander
    ElementArray& Image76;  // opening speech balloons: 0 the leader's, 1 the pilot's
    ElementArray& Image71;  // corner attackers: 0 at the top-left corner, 1 at the top-right
    Element& Image21;       // start banner reading Now Loading, shown from game start until the first deal
};

}  // namespace velmora
