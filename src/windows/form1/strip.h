#pragma once
// The lower strip's game read-outs: score digits, remaining-points counter, HIT
// lamp, launch words and reserve fuel marks; and the hidden label holding the score.
#include "platform/form.h"

namespace velmora {

struct Form1Strip {
    static Form1Strip build(Form& f, Element& Picture12);

    // Lower strip, bottom-most first: the reserve grid lies over the reserve marks.
    ElementArray& Image38;  // score digits, 0 the most significant
    ElementArray& Image39;  // points counter: 0-4 "LAST ", 6-10 the points left to the next level
    ElementArray& Image47;  // HIT lamp: 0 lit, 1 dim; the one not shown is parked
    Element& Label26;       // "-STANDBY-", lit while the shot rests
    Element& Label27;       // "-LUNCH-", lit while the shot flies
    ElementArray& Image51;  // reserve fuel marks: 0-2 for N (+10, lower row), 3-5 for M (+20, upper row)
    Element& Line29;        // reserve grid, the horizontal rule; the grid is shown during play
    Element& Line30;        // reserve grid, the left vertical rule
    Element& Line31;        // reserve grid, the right vertical rule
    Element& Label12;       // the score as text; hidden, outside the window
};

}  // namespace velmora
