#pragma once
// The level panel at the left of the strip below the playfield: level number and bars,
// the score at which the next level begins, and what each enemy kind is worth. The
// legend icons beside the points rows are frame slots of the playfield.
#include "platform/form.h"

namespace velmora {

// Label60's text outside a game, when the panel counts toward no level.
inline constexpr const char* kRestingNextCaption = "Next: 000000";

struct Form1Level {
    static Form1Level build(Form& f, Element& Picture7);

    Element& Label58;      // "Level", title of the panel
    Element& Image27;      // level number; shows Image26(level)
    ElementArray& LINE15;  // level bars 1 to 9 of rising height; bars up to the level are lit
    Element& Line16;       // rule under the level number; light blue in a game
    Element& Label60;      // "Next: " and the score where the next level begins; hidden until a game
    Element& Shape4;       // legend box behind the icons and points rows
    Element& Label59;      // points row of the leader, beside the icon Image5
    Element& Label62;      // points row of the type-B enemies, beside the icon Image8(1)
    Element& Label63;      // points row of the type-A enemies, beside the icon Image2
    Element& Label45_4;    // panel lamp Label45(4) of this panel
};

}  // namespace velmora
