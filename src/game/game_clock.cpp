#include "game/game_clock.h"

#include "cockpit/fuel_gauge.h"
#include "cockpit/fuel_text.h"
#include "cockpit/master_lamp.h"
#include "cockpit/radar.h"
#include "cockpit/threat.h"
#include "context/app.h"
#include "game/game.h"
#include "windows/form1.h"
#include "windows/form1/fuel.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"

#include <string>

namespace velmora {

namespace {

// Every sprite set gets one of its two frames; a new frame also replaces an explosion.
void frameSwap(Form1& f) {
    f.blinkPhase = f.blinkPhase ? 0 : -1;
    bool frameA = f.blinkPhase == -1;
    // Destroyed type-A enemies return only in the frame they were destroyed in.
    bool typeAReturns = f.respawnPhase == f.blinkPhase;
    for (auto& [i, e] : f.sprites.Image1.members()) {
        if (typeAReturns) e->setEnabled(true).setVisible(true);
        e->showPictureOf(frameA ? f.playfieldSlots.Image2 : f.playfieldSlots.Image3);
    }
    f.sprites.Image6.setEnabled(true).setVisible(true).showPictureOf(frameA ? f.playfieldSlots.Image4
                                                                            : f.playfieldSlots.Image5);
    for (auto& [i, e] : f.sprites.Image7.members())
        e->setEnabled(true).setVisible(true).showPictureOf(f.playfieldSlots.Image8[frameA ? 0 : 1]);
    for (auto& [i, e] : f.sprites.Image9.members())
        e->setEnabled(true).setVisible(true).showPictureOf(frameA ? f.playfieldSlots.Image10
                                                                  : f.playfieldSlots.Image11);
}

// The leader's opening balloon follows him while the pilot's is still up.
void speechBalloons(Form1& f) {
    if (f.sprites.Image76[1].Visible())
        f.sprites.Image76[0].move(f.sprites.Image6.Left() + 100, f.sprites.Image6.Top());
    else
        f.sprites.Image76[0].setTop(7000).setVisible(false);
}

void elapsedTime(Form1& f) {
    f.fuel.Label19.setCaption(std::to_string(f.elapsedMinutes) + ":" + std::to_string(f.elapsedSeconds));
    if (++f.elapsedSeconds == 60) {
        f.elapsedSeconds = 0;
        ++f.elapsedMinutes;
    }
    // The first seconds of a game are protected while the fill and the first deal settle.
    if (f.elapsedMinutes != 0 || f.elapsedSeconds < 1 || f.elapsedSeconds > 6) return;
    if (fuelValue(f) < 90) setFuel(f, 98);
    if (f.elapsedSeconds <= 3 && f.sprites.Image21.Visible()) f.sprites.Image21.setVisible(false);
}

// A hit lights the HIT lamp for the rest of the second.
void dimHitLamp(Form1& f) {
    if (f.strip.Image47[0].Top() != kParked) {
        f.strip.Image47[0].setTop(kParked);
        f.strip.Image47[1].setTop(120);
    }
}

}  // namespace

void LBL10(App& app) {
    Form1& f = app.form1();
    if (f.fuelResetPending == -1) f.fuel.Label10.setCaption("100");
}

// The steps read what earlier steps of the same tick wrote, so their order is fixed.
void Timer2_Timer(App& app) {
    Form1& f = app.form1();
    frameSwap(f);
    LBL10(app);
    f.fuelResetPending = 0;
    setFuel(f, fuelValue(f) - 1);
    FuelGaugeValue(app);
    if (fuelValue(f) <= 0 && !f.timers.Timer3.Enabled()) {
        Stop1(app);
        f.fuel.ProgressBar1.setEnabled(false);
    }
    speechBalloons(f);
    FuelBand(app);
    ThreatIncrement(app);
    f.takeFocus();
    RadarPosition(app);
    ThreatDisplay(app);
    RadarNoise(app);
    if (f.elapsedClockOn == 255) elapsedTime(f);
    dimHitLamp(f);
    MasterLamp(app);
    DamageOverlayTimeout(app);
}

}  // namespace velmora
