#pragma once
// The "Others" panel at the right of the strip below the playfield: the sound switch,
// a button that gives the keyboard focus back to the game, and the emergency hide button.
// The tree lies under the opaque title, which masks the top of its trunk, and under the buttons.
#include "platform/form.h"

namespace velmora {

struct Form1Others {
    static Form1Others build(Form& f, Element& Picture9);

    Element& Line23;        // trunk of the tree
    Element& Line24;        // branch to the sound button
    Element& Line26;        // branch to the focus button
    Element& Line27;        // branch to the hide button
    Element& Line28;        // right edge of the tree
    Element& Label70;       // "Others", title of the panel
    ElementArray& Image41;  // 0/1 sound off/on pictures, 2 sound button, 3/4 focus normal/lit, 6 focus, 7 hide
    Element& Image41_2;     // sound switch: sound is on while it shows Image41(1)
    Element& Image41_6;     // focus button: gives the keyboard focus to the game, lit for a moment
    Element& Image41_7;     // emergency hide button
};

}  // namespace velmora
