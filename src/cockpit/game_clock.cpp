#include "cockpit/game_clock.h"

#include "cockpit/fuel_gauge.h"
#include "cockpit/fuel_text.h"
#include "cockpit/master_lamp.h"
#include "cockpit/radar.h"
#include "cockpit/threat.h"
#include "game/game.h"
#include "shell/app.h"
#include "shell/form1.h"

#include <string>

namespace velmora {

namespace {

// Every sprite set gets one of its two frames; a new frame also replaces an explosion.
void FrameSwap(Form1& f) {
    f.blinkPhase = f.blinkPhase ? 0 : -1;
    bool frameA = f.blinkPhase == -1;
    // Destroyed type-A enemies return only in the frame they were destroyed in.
    bool typeAReturns = f.respawnPhase == f.blinkPhase;
    for (auto& [i, e] : f.Image1.members()) {
        if (typeAReturns) e->setEnabled(true).setVisible(true);
        e->showPictureOf(frameA ? f.Image2 : f.Image3);
    }
    f.Image6.setEnabled(true).setVisible(true).showPictureOf(frameA ? f.Image4 : f.Image5);
    for (auto& [i, e] : f.Image7.members())
        e->setEnabled(true).setVisible(true).showPictureOf(f.Image8[frameA ? 0 : 1]);
    for (auto& [i, e] : f.Image9.members())
        e->setEnabled(true).setVisible(true).showPictureOf(frameA ? f.Image10 : f.Image11);
}

// The leader's opening balloon follows him while the pilot's is still up.
void SpeechBalloons(Form1& f) {
    if (f.Image76[1].Visible())
        f.Image76[0].move(f.Image6.Left() + 100, f.Image6.Top());
    else
        f.Image76[0].setTop(7000).setVisible(false);
}

void ElapsedTime(Form1& f) {
    f.Label19.setCaption(std::to_string(f.elapsedMinutes) + ":" + std::to_string(f.elapsedSeconds));
    if (++f.elapsedSeconds == 60) {
        f.elapsedSeconds = 0;
        ++f.elapsedMinutes;
    }
    // The first seconds of a game are protected while the fill and the first deal settle.
    if (f.elapsedMinutes != 0 || f.elapsedSeconds < 1 || f.elapsedSeconds > 6) return;
    if (fuelValue(f) < 90) setFuel(f, 98);
    if (f.elapsedSeconds <= 3 && f.Image21.Visible()) f.Image21.setVisible(false);
}

// A hit lights the HIT lamp for the rest of the second.
void HitLamp(Form1& f) {
    if (f.Image47[0].Top() != 10000) {
        f.Image47[0].setTop(10000);
        f.Image47[1].setTop(120);
    }
}

}  // namespace

void LBL10(App& app) {
    Form1& f = app.form1();
    if (f.fuelResetPending == -1) f.Label10.setCaption("100");
}

// The steps read what earlier steps of the same tick wrote, so their order is fixed.
void Timer2_Timer(App& app) {
    Form1& f = app.form1();
    FrameSwap(f);
    LBL10(app);
    f.fuelResetPending = 0;
    setFuel(f, fuelValue(f) - 1);
    FuelGaugeValue(app);
    if (fuelValue(f) <= 0 && !f.Timer3.Enabled()) {
        Stop1(app);
        f.ProgressBar1.setEnabled(false);
    }
    SpeechBalloons(f);
    FuelBand(app);
    ThreatIncrement(app);
    f.takeFocus();
    RadarPosition(app);
    ThreatDisplay(app);
    RadarNoise(app);
    if (f.elapsedClockOn == 255) ElapsedTime(f);
    HitLamp(f);
    MasterLamp(app);
    DamageOverlayTimeout(app);
}

void Timer5_Timer(App& app) {
    Form1& f = app.form1();
    if (f.titleFadeStep == 51) f.Timer4.setEnabled(false);
}

}  // namespace velmora
