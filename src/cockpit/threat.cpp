#include "cockpit/threat.h"

#include "cockpit/fuel_text.h"
#include "context/app.h"
#include "platform/colors.h"
#include "windows/form1.h"
#include "windows/form1/bank.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/fuel.h"
#include "windows/form1/level.h"
#include "windows/form1/panels.h"
#include "windows/form1/radar.h"
#include "windows/form1/ship.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/status_lamps.h"
#include "windows/level_table.h"

#include <cmath>
#include <iterator>

namespace velmora {

namespace {

constexpr Color kPanelLampLit = 0x00C0C0;
constexpr Color kPanelLampDim = 0x008080;
constexpr Color kRaysInPlay = 0x80FF80;
constexpr Color kRaysLockOn = 0x00FFFF;

// The attack pressure by the level in play: the largest rise of the threat in one second.
// None before a game has set the level (0) and none in the first; the top level plays by
// the one below it and has no factor of its own.
constexpr double kIncrementFactors[] = {0, 0, 7.5, 7.5, 7.5, 10, 12.5, 12.5, 15};
static_assert(std::size(kIncrementFactors) == kLevelCount, "one factor for each level in play");

double threatValue(const Form1& f) { return strictNumber(f.radar.Label35.Caption()); }

// The threat keeps at most one decimal.
void setThreat(Form1& f, double value) { f.radar.Label35.setCaption(formatNumber(std::round(value * 10) / 10)); }

struct ThreatBand {
    double low, high;  // inclusive
    int picture;       // index in Image70
    int bars;
    bool caution;
};

// The gaps between rows, such as 9.9 to 10, are never hit by values that setThreat has rounded to
// one decimal.
constexpr ThreatBand kThreatBands[] = {
    {0, 0, 5, 0, false},        {0.1, 9.9, 0, 1, false},    {10, 19.9, 0, 2, false},
    {20, 29.9, 1, 3, false},    {30, 39.9, 1, 4, false},    {40, 49.9, 2, 5, false},
    {50, 59.9, 2, 6, false},    {60, 69.9, 3, 7, false},    {70, 79.9, 3, 8, false},
    {80, 89.9, 4, 9, true},     {90, 99.9, 4, 10, true},
};

// Beams, even ones from the left corner attacker, odd ones from the right.
struct Beam {
    double offset;  // of the end from the ship's Left
    Color lockOn, fire;
};
constexpr Beam kBeams[] = {
    {60, 0xC0FFFF, 0x0080FF}, {50, 0x00A0A0, 0x0000FF}, {70, 0x00A0A0, 0x0000FF},
    {40, 0x006060, 0x0000C0}, {80, 0x006060, 0x0000C0},
};

struct FuelLoss {
    double low, high;  // inclusive
    double loss;
};
constexpr FuelLoss kHitLosses[] = {{11, 30, 5}, {31, 60, 20}, {61, 100, 35}, {101, 150, 70}, {151, 9999, 100}};

// Clears all bars before showing the first count of them, so that a falling threat leaves no old
// bar or colour behind.
void showThreatBars(Form1& f, int count, Color color) {
    for (auto& [i, bar] : f.radar.Line6.members()) bar->setVisible(false).setBorderColor(kWhite);
    for (int i = 0; i < count; ++i) f.radar.Line6[i].setVisible(true).setBorderColor(color);
}

void hideDamageOverlay(Form1& f) { f.panels.Picture13.setLeft(kParked).setVisible(false); }

// What a hit blacks out of the cockpit: the level legend, the horizon and the fuel needle.
void showHitSensitive(Form1& f, bool visible) {
    // hitShip hides this set, and both lockOn and endOfCycle bring it back, so an element added
    // here is restored as well.
    for (Element* e : {&f.playfieldSlots.Image5, &f.playfieldSlots.Image8[1], &f.playfieldSlots.Image2,
                       &f.level.Label59, &f.level.Label62, &f.level.Label63, &f.bank.Line7, &f.fuel.Line4})
        e->setVisible(visible);
}

void colourRays(Form1& f, Color color) {
    for (auto& [i, ray] : f.radar.Line5.members()) ray->setBorderColor(color).setVisible(true);
}

void lockOn(Form1& f) {
    for (int i = 0; i < 10; ++i)
        f.cockpit.Line25[i]
            .setBorderColor(kBeams[i / 2].lockOn)
            .setX2(f.ship.Image12.Left() + kBeams[i / 2].offset)
            .setY2(f.ship.Image12.Top() + 120)
            .setVisible(true);
    // fire compares the ship with this rounded position one tick later; that tick is the player's
    // time to move away.
    f.lockTop = static_cast<std::int16_t>(std::lround(f.ship.Image12.Top()));
    f.lockLeft = static_cast<std::int16_t>(std::lround(f.ship.Image12.Left()));
    f.cockpit.Image18.move(f.lockLeft - 540, f.lockTop - 460).showPictureOf(f.cockpit.Image73[0]).setVisible(true);
    hideDamageOverlay(f);
    showHitSensitive(f, true);
    f.cockpit.Label45[0].setBackColor(kPanelLampLit);
    f.cockpit.Label45[1].setBackColor(kPanelLampLit);
    colourRays(f, kRaysLockOn);
}

void hitShip(Form1& f) {
    f.panels.Picture13.move(0, 0).setVisible(true);
    showHitSensitive(f, false);
    f.cockpit.Label45[0].setBackColor(kPanelLampDim);
    f.cockpit.Label45[1].setBackColor(kPanelLampDim);
    f.statusLamps.Image25.showPictureOf(f.cockpit.Image32[1]);
    // The fuel is read once, so at most one loss applies: 62 falls to 27 and is not then charged
    // again by the 11 to 30 row. From 5 to 10 it drops to 5, and below 5 a hit costs nothing.
    double fuel = fuelValue(f);
    if (fuel >= 5 && fuel <= 10) setFuel(f, 5);
    for (const FuelLoss& band : kHitLosses)
        if (fuel >= band.low && fuel <= band.high) setFuel(f, fuel - band.loss);
}

// A ship still on the locked cell is hit; moving away in time escapes.
void fire(Form1& f) {
    // The test has to come before the lock is cleared below. The beams keep the ends lockOn gave
    // them, so they strike the old place even when the ship has left it.
    if (f.ship.Image12.Top() == f.lockTop && f.ship.Image12.Left() == f.lockLeft) hitShip(f);
    for (int i = 0; i < 10; ++i) f.cockpit.Line25[i].setBorderColor(kBeams[i / 2].fire);
    f.cockpit.Image18.showPictureOf(f.cockpit.Image73[1]);
    colourRays(f, kRed);
    f.lockTop = 0;
    f.lockLeft = 0;
}

void endOfCycle(Form1& f) {
    f.attackFlashStep = 0;
    // With the threat at 0 the next tick takes ThreatDisplay's lower branch, which hides Label34.
    f.radar.Label35.setCaption("0");
    hideDamageOverlay(f);
    f.cockpit.Image18.setVisible(false);
    for (auto& [i, beam] : f.cockpit.Line25.members()) beam->setVisible(false);
    showHitSensitive(f, true);
    colourRays(f, kRaysInPlay);
}

void threatPictureAndBars(Form1& f, double v) {
    for (const ThreatBand& band : kThreatBands) {
        if (v < band.low || v > band.high) continue;
        f.radar.Image72.showPictureOf(f.cockpit.Image70[band.picture]);
        // ThreatIncrement has already put this lamp out earlier in the same tick, so it stays lit
        // only while a caution row or full threat relights it.
        if (band.caution) f.statusLamps.Image24.showPictureOf(f.cockpit.Image31[1]);
        showThreatBars(f, band.bars, kWhite);
        return;
    }
    // Full threat: all bars red. Above exactly 100 the picture and lamp stay as they were.
    if (v >= 100 && v <= 101) {
        if (v == 100) {
            f.radar.Image72.showPictureOf(f.cockpit.Image70[4]);
            f.statusLamps.Image24.showPictureOf(f.cockpit.Image31[1]);
        }
        showThreatBars(f, 10, kRed);
        return;
    }
    showThreatBars(f, 0, kWhite);
}

}  // namespace

void ThreatIncrement(App& app) {
    Form1& f = app.form1();
    const int level = levelEndingAt(f.nextLevelScore);
    app.random().reseed();
    if (threatValue(f) <= 100) {
        double factor = kIncrementFactors[level];
        if (factor > 0) {
            f.threatIncrement = app.random().next() * static_cast<float>(factor);
            setThreat(f, threatValue(f) + std::round(f.threatIncrement * 10.0) / 10);
        }
        if (factor > 0 || level == 1) f.statusLamps.Image24.showPictureOf(f.cockpit.Image31[0]);
    }
    // Before the first level is set the corner attackers stand ready all the same.
    if (level != 1) {
        f.sprites.Image71[0].setVisible(true);
        f.sprites.Image71[1].setVisible(true);
    }
}

void ThreatDisplay(App& app) {
    Form1& f = app.form1();
    // The value is taken before the cap, so a rise from 96 to 101.2 still starts the attack in
    // this tick.
    double v = threatValue(f);
    threatPictureAndBars(f, v);
    if (v >= 100) {
        // The cap must be exactly 100: DamageOverlayTimeout compares with that number and would
        // otherwise remove the overlay in the very tick of the hit.
        f.radar.Label35.setCaption("100");
        ++f.attackFlashStep;
        int step = f.attackFlashStep;
        if (step >= 1 && step <= 6) f.radar.Label34.setVisible(true);
        if (step == 1 || step == 3 || step == 5) lockOn(f);
        if (step == 2 || step == 4 || step == 6) fire(f);
    } else {
        f.radar.Label34.setVisible(false);
    }
    // Step 7 neither locks nor fires; it gives the last shot one tick on screen before the reset.
    if (f.attackFlashStep == 7) endOfCycle(f);
}

void DamageOverlayTimeout(App& app) {
    Form1& f = app.form1();
    if (threatValue(f) != 100) hideDamageOverlay(f);
}

// Picture 5 without bars is also what the zero row of kThreatBands shows, so a tick at threat 0
// leaves the gauge looking the same.
void threatAtRest(Form1& f) {
    f.threatIncrement = 0;
    f.attackFlashStep = 0;
    f.radar.Label35.setCaption("0");
    f.radar.Image72.showPictureOf(f.cockpit.Image70[5]);
    for (Element* e :
         {&f.sprites.Image71[0], &f.sprites.Image71[1], &f.cockpit.Line25[0], &f.cockpit.Line25[1], &f.cockpit.Image18})
        e->setVisible(false);
    for (auto& [i, bar] : f.radar.Line6.members()) bar->setVisible(false);
}

}  // namespace velmora
