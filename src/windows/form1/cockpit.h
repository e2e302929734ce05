#pragma once
// The cockpit instruments' shared parts: the panel lamps, the two attack elements drawn
// on the playfield, and the hidden slots the instruments copy their pictures from.
#include "platform/form.h"

namespace velmora {

struct Form1Bank;
struct Form1Level;
struct Form1MasterLamp;
struct Form1Radar;
struct Form1StatusLamps;

struct Form1Cockpit {
    static Form1Cockpit build(Form& f, Element& Picture1, Form1Radar& radar, Form1Bank& bank,
                              Form1MasterLamp& masterLamp, Form1Level& level, Form1StatusLamps& statusLamps);

    ElementArray& Label45;  // panel lamps, lit in a game: 0 fuel, 1 bank, 2 radar, 3 master lamp, 4 level
    ElementArray& Image15;  // master lamp pictures: 0 off, 1 yellow (low power), 2 blue (normal), 3 red (miss)
    ElementArray& Image30;  // Miss lamp pictures: 0 unlit, 1 lit
    ElementArray& Image31;  // Caution lamp pictures: 0 unlit, 1 lit
    ElementArray& Image32;  // Damage lamp pictures: 0 unlit, 1 lit
    ElementArray& Image33;  // Fuel Empty lamp pictures: 0 unlit, 1 lit
    ElementArray& Image34;  // Computer Down lamp pictures: 0 unlit, 1 lit
    ElementArray& Image70;  // threat pictures: 0-4 the five threat bands, 5 no threat, 8 dish destroyed
    ElementArray& Image73;  // Attack reticle pictures: 0 lock-on, 1 fire
    ElementArray& Image78;  // radar noise pictures: 0 short band, 1 tall band
    ElementArray& Line25;   // Attack beams to the ship: even from the left corner attacker, odd from the right
    // Main power lamp, the status panel's background picture.
    Element& Image28;       // unlit picture, shown at load and when the score board is left
    Element& Image29;       // lit picture, shown from the start of a game
    // Placed at load where a lock-on on the ship's design cell would put it.
    Element& Image18;       // Attack reticle on the playfield; pictures from Image73
};

}  // namespace velmora
