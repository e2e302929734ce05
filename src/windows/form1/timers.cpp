/*
 * Gathers the main window's timers by name into one struct of references; Timer10 is the only one
 * given an interval here, 100 ms.
 */
#include "windows/form1/timers.h"

namespace velmora {

Form1Timers Form1Timers::build(Form& f) {
    return Form1Timers{
        .Timer1 = f.timer("Timer1"),
        .Timer2 = f.timer("Timer2"),
        .Timer3 = f.timer("Timer3"),
        .Timer4 = f.timer("Timer4"),
        .Timer5 = f.timer("Timer5"),
        .Timer6 = f.timer("Timer6"),
        .Timer7 = f.timer("Timer7"),
        .Timer8 = f.timer("Timer8"),
        .Timer10 = f.timer("Timer10", 100),
        .Timer11 = f.timer("Timer11"),
        .Timer12 = f.timer("Timer12"),
    };
}

}  // namespace velmora
