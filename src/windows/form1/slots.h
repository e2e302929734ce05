#pragma once
// The picture slots of the playfield and the lower strip: hidden images that only
// hold a picture for others to copy. The game compares pictures by identity, so
// a sprite's picture tells what it currently is.
#include "platform/form.h"

namespace velmora {

struct Form1Ship;
struct Form1Sprites;
struct Form1Strip;

struct Form1Slots {
    static Form1Slots build(Form& f, Element& Picture7, Form1Ship& ship, Form1Sprites& sprites, Form1Strip& strip);

    // Picture slots. Image2, Image5 and Image8(1) double as the legend icons of the level panel.
    Element& Image2;        // type-A enemy, frame 1
    Element& Image3;        // type-A enemy, frame 2
    Element& Image4;        // leader, frame 1
    Element& Image5;        // leader, frame 2
    ElementArray& Image8;   // type-B enemy: 0 frame 1, 1 frame 2
    Element& Image10;       // friendly wing, frame 1
    Element& Image11;       // friendly wing, frame 2
    ElementArray& Image13;  // shot: 0 in flight, 1 at rest, 2 the explosion of any hit
    ElementArray& Image49;  // items: 0/1 the 10/20-mark fuel cans, 2 taken, 3/4 power characters, 5 harmful
    ElementArray& Image36;  // score digits 0 to 9, 10 unlit
    ElementArray& Image37;  // points counter characters: 0-9 digits, 10 underscore, 11-14 L A S T, 15 blank
    ElementArray& Image26;  // level numbers 1 to 9, 11 blank
    ElementArray& Image74;  // wing commander's balloons: 0 top row limit reached, 1 shot at
    Element& Image44;       // game-over picture of the playfield
    Element& Image59;       // game-over picture of the lower strip
};

}  // namespace velmora
