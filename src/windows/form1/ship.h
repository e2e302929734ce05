#pragma once
// The player's ship and its shot, the bottom-most sprites of the playfield:
// the enemies, items, balloons and start banner are built after them and lie above.
#include "platform/form.h"

namespace velmora {

struct Form1Ship {
    static Form1Ship build(Form& f, Element& Picture1);

    Element& Image12;  // the player's ship; shows the picture of the chosen machine
    Element& Ball1;    // the shot: rides with the ship at rest, flies up the ship's column when fired
};

}  // namespace velmora
