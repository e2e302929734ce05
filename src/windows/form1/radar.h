#pragma once
// The radar and threat panel at the top of the right-hand column. Its children are
// placed in radar units: 2000 across and 2000 down over the panel's inner area.
#include "platform/form.h"

namespace velmora {

struct Form1Radar {
    static Form1Radar build(Form& f, Element& Picture2);

    ElementArray& Line5;  // eight radar rays: a star at load and in level 1, aimed at the blip from level 2
    Element& Image17;     // ship blip; follows the ship from level 2
    ElementArray& Line6;  // threat bars 0 to 9, one more per 10 % of threat; all ten red at 100
    Element& Label35;     // threat percentage, 0 to 100 with at most one decimal
    Element& Label47;     // "%" after the threat percentage
    Element& Image72;     // threat picture, the attackers' dish charging up; copied from Image70
    Element& Label34;     // "Attack" warning, shown through an Attack cycle
    Element& Image77;     // radar noise band, jumping up and down each second; pictures from Image78
    Element& Label45_2;   // panel lamp Label45(2) of this panel
};

}  // namespace velmora
