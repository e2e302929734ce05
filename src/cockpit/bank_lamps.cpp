#include "cockpit/bank_lamps.h"

#include "cockpit/cockpit_variables.h"
#include "shell/app.h"
#include "shell/form1.h"

#include <string>

namespace velmora {

namespace {

constexpr Color kDark = 0x404040;

// The colour text in the "&H" form the game keeps it in.
Color colourOf(const std::string& text) { return static_cast<Color>(std::stoul(text.substr(2), nullptr, 16)); }

// Lamps lit at the odd sweep steps 1, 3, 5 and 7: from the outside inwards.
bool litAt(int step, int lamp) {
    int fromOutside = (step - 1) / 2;
    return lamp == fromOutside || lamp == 6 - fromOutside;
}

}  // namespace

void Timer7_Timer(App& app, CockpitVariables& vars) {
    Form1& f = app.form1();
    f.bankLampColorText = f.Label34.Visible() ? "&H000000ff" : "&H00ff8080";
    if (vars.bankSweepStep == 8) vars.bankSweepStep = 0;
    ++vars.bankSweepStep;
    int step = vars.bankSweepStep;
    if (step != 1 && step != 3 && step != 5 && step != 7) return;
    Color lit = colourOf(f.bankLampColorText);
    for (int i = 0; i < 7; ++i) f.Label37[i].setBackColor(litAt(step, i) ? lit : kDark);
    f.Line7.setLine(240, 480, 1320, 480);
}

}  // namespace velmora
