#pragma once
// The window's frame: the status line, the two size hints seen only when the
// window is enlarged, and hidden stores kept just outside the standard area.
#include "platform/form.h"

namespace velmora {

struct Form1Frame {
    static Form1Frame build(Form& f);

    Element& StatusBar1;    // status line at the bottom edge, one simple text
    Element& Label54;       // red hint "通常のサイズに戻して下さい。" (restore normal size), off the right edge
    Element& Label24;       // hidden: emergency-hide behaviour, "0" decoy, "1" shrink window, "2" quit
    // The window's own icon, kept in a slot so that the size correction can restore it.
    ElementArray& Image16;  // only index 2 exists
    Element& Image16_2;     // the program's icon; the dialogs and the decoy window reuse it
    Element& Label56;       // the same hint "通常のサイズに戻しして下さい。", below the bottom edge
};

}  // namespace velmora
