#pragma once
// The damage and status lamps in the middle of the strip below the playfield: five
// warning lamps, each with its caption and connecting line, and the main power lamp,
// which is the panel's background picture.
#include "platform/form.h"

namespace velmora {

struct Form1StatusLamps {
    static Form1StatusLamps build(Form& f, Element& Picture8);

    Element& Image22;  // Miss lamp; pictures from Image30
    Element& Image24;  // Caution lamp, lit with the threat at 80 or more; pictures from Image31
    Element& Image25;  // Damage lamp; pictures from Image32
    Element& Image23;  // Fuel Empty lamp, lit at a gauge of 1 to 9; pictures from Image33
    Element& Image35;  // Computer Down lamp, lit when a game ends; pictures from Image34
    Element& Label64;  // caption "-Miss"
    Element& Line18;   // line from the Miss lamp to its caption
    Element& Label65;  // caption "-Caution"
    Element& Line19;   // line from the Caution lamp to its caption
    Element& Label66;  // caption "-Damage"
    Element& Line20;   // line from the Damage lamp to its caption
    Element& Label67;  // caption "-Fuel Empty"
    Element& Line21;   // line from the Fuel Empty lamp to its caption
    Element& Label68;  // caption "Computer Down -", above the lamp row
    Element& Line22;   // line up from the Computer Down lamp to its caption
    Element& Label61;  // caption "---Main Power" beside the main power lamp at the top-left corner
    Element& Line17;   // grey rule along the top of the panel, as far as the Computer Down lamp
};

}  // namespace velmora
