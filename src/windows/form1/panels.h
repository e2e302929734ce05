#pragma once
// The panels of the main window and the event log. Declared bottom-most first:
// where panels overlap, the later one lies above.
#include "platform/form.h"

namespace velmora {

// The event log keeps its newest lines; older ones go first.
inline constexpr int kLogLinesKept = 5000;

struct Form1Panels {
    static Form1Panels build(Form& f);

    Element& Picture2;   // threat gauge and radar (its scale is the radar's 2000 x 2000 units)
    Element& Picture3;   // fuel gauge and elapsed time
    Element& Picture4;   // bank lamps
    Element& Picture5;   // master lamp and status words
    Element& Picture6;   // "Machine:" panel with the chosen machine's picture and name
    Element& Picture7;   // level panel
    Element& Picture8;   // main power and warning lamps
    Element& Picture9;   // "Others" buttons; never holds a picture, so copying it means "no picture"
    Element& Picture12;  // lower strip: credit, status words, score digits, messages, reserve fuel marks
    Element& Picture1;   // title screen and playfield; also hosts the score board and the machine select
    Element& Text1;      // event log ("処理確認画面"), newest line on top
    Element& Picture13;  // damage overlay, put over the playfield after a collision or an Attack hit
    Element& Picture10;  // intro, loading and farewell panel; parked outside the window otherwise
};

}  // namespace velmora
