#include "cockpit/master_lamp.h"

#include "cockpit/fuel_text.h"
#include "context/app.h"
#include "platform/colors.h"
#include "windows/form1.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/master_lamp.h"
#include "windows/form1/status_lamps.h"

namespace velmora {

namespace {

constexpr Color kLit = kWhite;

void pointSwitch(Form1& f, double tipY) { f.masterLamp.Line14.setLine(840, 480, 1080, tipY); }

}  // namespace

// A miss shows until the next second; with the fuel out of the 1 to 100 range the lamps keep what they show.
void MasterLamp(App& app) {
    Form1& f = app.form1();
    double fuel = fuelValue(f);
    if (fuel >= 10 && fuel <= 100) {
        f.masterLamp.Image14.showPictureOf(f.cockpit.Image15[2]);
        pointSwitch(f, 240);
        f.masterLamp.Label39.setForeColor(kLit);
        f.masterLamp.Label44.setForeColor(kGrey);
        f.masterLamp.Label46.setForeColor(kGrey);
    } else if (fuel >= 1 && fuel <= 9) {
        f.masterLamp.Image14.showPictureOf(f.cockpit.Image15[1]);
        pointSwitch(f, 720);
        f.masterLamp.Label46.setForeColor(kLit);
        f.masterLamp.Label39.setForeColor(kGrey);
    } else {
        return;
    }
    f.statusLamps.Image22.showPictureOf(f.cockpit.Image30[0]);
    f.statusLamps.Image25.showPictureOf(f.cockpit.Image32[0]);
}

}  // namespace velmora
