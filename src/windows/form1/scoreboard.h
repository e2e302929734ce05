#pragma once
// The score board screen on the playfield and its picture slots. The board reuses
// eleven display slots for everything it shows, so leaving it only has to clear
// those; their pictures are copied from the slots below.
#include "platform/form.h"

#include <cstdint>

namespace velmora {

struct Form1Scoreboard {
    static Form1Scoreboard build(Form& f, Element& Picture1, Element& Picture12);

    ElementArray& Image56;  // display slots: 0 title, 1-6 digits (6 the units), 7 banner, 8 rank, 9 badge
    Element& Image60;       // mark in front of "High Score:"
    ElementArray& Label22;  // the best score line: 0 its caption, 1 the number
    Element& Label22_0;     // "High Score:"
    Element& Label22_1;     // the best score of the run
    ElementArray& Image67;  // back button: 0 the button on the strip, 1 its picture slot
    Element& Image67_0;     // the back button, shown only while the board is up
    Element& Label21;       // the best score as text; hidden, outside the window
    // Picture slots.
    ElementArray& Image57;  // board backgrounds: 0 for the playfield, 1 for the strip
    Element& Image55;       // title background, put back on the playfield when the board is left
    Element& Image54;       // title strip background, put back when the board is left
    ElementArray& Image53;  // digits 0 to 9 and 11 the title after a game; 12 the banner
    ElementArray& Image68;  // digits 0 to 9 and 10 the title of the best score
    ElementArray& Image69;  // ranks: 0 legend (200000 up), 1 pilot (10000 up), 2 rookie (below 10000)
    ElementArray& Image61;  // only 1: the ace rank (100000 to 199999)
    Element& Image62;       // top-level badge, shown while the level number reads 9
    // Window-level variables.
    std::int32_t& highScore;       // best score of this run; never saved
    std::int16_t& scoreBoardTick;  // step of the game-over sequence; back to 0 when the board is left
};

}  // namespace velmora
