#pragma once
// The intro, loading and farewell panel Picture10, the elements on it, and the
// hidden picture slots its script copies pictures from.
#include "platform/form.h"

namespace velmora {

struct Form1Intro {
    static Form1Intro build(Form& f, Element& Picture10);

    ElementArray& Image20;  // emblem frame slots (0-2, 4-23, 98, 99), cycled in Picture11
    ElementArray& Image46;  // twinkle slots 1-3, growing sizes
    ElementArray& Image65;  // music lamp looks: 0 unlit, 1 linking flash, 2 lit, 3 tune failed to link
    ElementArray& Image45;  // picture show fade steps: 0 half, 1 darkest
    Element& Image43;       // picture show, full picture
    Element& Picture11;     // box of the animated emblem
    Element& Label52;       // first caption "Quorvel Prezents"
    Element& Label55;       // second caption "Quorvel Original Software", fades in after the first
    ElementArray& Image48;  // twinkle spots of the picture show: 0 upper right, 1 lower left
    Element& Image63;       // loading title picture
    ElementArray& Image64;  // lamps 0-5, one per music file, lit as each is linked
    ElementArray& Label71;  // loading bar: 0 the bar, 1 its percentage
    Element& Label71_0;     // loading bar; its width grows, its colour brightens
    Element& Label71_1;     // percentage text, "0%" to "100%"
    Element& Image42;       // farewell picture shown on exit
};

}  // namespace velmora
