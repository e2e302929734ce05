#pragma once
// The timers of the main window; their intervals are set by the load.
#include "platform/form.h"

namespace velmora {

struct Form1Timers {
    explicit Form1Timers(Form& f) : f_(f) {}

    Form& f_;
    Timer& Timer1 = f_.timer("Timer1");
    Timer& Timer2 = f_.timer("Timer2");
    Timer& Timer3 = f_.timer("Timer3");
    Timer& Timer4 = f_.timer("Timer4");
    Timer& Timer5 = f_.timer("Timer5");
    Timer& Timer6 = f_.timer("Timer6");
    Timer& Timer7 = f_.timer("Timer7");
    Timer& Timer8 = f_.timer("Timer8");
    Timer& Timer10 = f_.timer("Timer10", 100);
    Timer& Timer11 = f_.timer("Timer11");
    Timer& Timer12 = f_.timer("Timer12");
};

}  // namespace velmora
