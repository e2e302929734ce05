#include "cockpit/bank_lamps.h"

#include "context/app.h"
#include "platform/colors.h"
#include "windows/form1.h"
#include "windows/form1/bank.h"
#include "windows/form1/radar.h"

#include <string>

namespace velmora {

namespace {

// The colour text in the "&H" form the game keeps it in.
Color colourOf(const std::string& text) { return static_cast<Color>(std::stoul(text.substr(2), nullptr, 16)); }

// Lamps lit at the odd sweep steps 1, 3, 5 and 7: from the outside inwards.
bool litAt(int step, int lamp) {
    int fromOutside = (step - 1) / 2;
    return lamp == fromOutside || lamp == 6 - fromOutside;
}

}  // namespace

void Timer7_Timer(App& app) {
    Form1& f = app.form1();
    f.bankLampColorText = f.radar.Label34.Visible() ? "&H000000ff" : "&H00ff8080";
    if (f.bankSweepStep == 8) f.bankSweepStep = 0;
    ++f.bankSweepStep;
    int step = f.bankSweepStep;
    if (step != 1 && step != 3 && step != 5 && step != 7) return;
    Color lit = colourOf(f.bankLampColorText);
    for (int i = 0; i < 7; ++i) f.bank.Label37[i].setBackColor(litAt(step, i) ? lit : kDarkGrey);
    f.bank.Line7.setLine(240, 480, 1320, 480);
}

}  // namespace velmora
