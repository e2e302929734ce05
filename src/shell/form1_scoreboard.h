#pragma once
// The score board screen on the playfield and its picture slots.
#include "shell/form1_panels.h"

namespace velmora {

struct Form1Scoreboard {
    Form1Scoreboard(Form& f, Form1Panels& p) : f_(f), p_(p) {}

    Form& f_;
    Form1Panels& p_;
};

}  // namespace velmora
