/*
 * Flies the shot up the playfield and settles what it hits. Each timer step moves it one row and,
 * high enough up, compares its position with every target in a fixed order. An enemy hit starts
 * the explosion, adds to the score text in Label12, sends the shot back to the ship and refreshes
 * the level values, while a wing hit subtracts instead. Since the shot's position is shared by all
 * the tests, a hit changes what the later tests of the same step compare against.
 */
#include "game/shot.h"

#include "context/app.h"
#include "game/item_pickups.h"
#include "game/levels.h"
#include "game/number_text.h"
#include "windows/form1.h"
#include "windows/form1/bank.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/fuel.h"
#include "windows/form1/level.h"
#include "windows/form1/master_lamp.h"
#include "windows/form1/panels.h"
#include "windows/form1/radar.h"
#include "windows/form1/ship.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/status_lamps.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"
#include "windows/level_table.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double kRowStep = 200;
// Below this row nothing can be hit, so the tests wait until the shot gets there.
constexpr double kTargetRows = 3000;

void explode(Form1& f, Element& target) {
    target.showPictureOf(f.playfieldSlots.Image13[2]);
    f.timers.Timer11.setEnabled(true);
}

// The points must already be in Label12: Point2 derives the digits, the level and the enemies'
// worth from that text.
void scoringHitEnds(App& app) {
    POINT1(app);
    hitLampLit(app.form1());
    Point2(app);
}

// Of two enemies on one cell only the lower index scores, because POINT1 has taken the shot back
// to the ship before the loop goes on.
void testTypeA(App& app) {
    Form1& f = app.form1();
    for (auto& [i, enemy] : f.sprites.Image1.members()) {
        if (!inShotCell(f, *enemy)) continue;
        f.typeAHitIndex = static_cast<std::int16_t>(i);
        explode(f, *enemy);
        f.typeAHitPending = -1;
        addToNumberText(f.strip.Label12, f.pointsTypeA);
        scoringHitEnds(app);
    }
}

void testTypeB(App& app) {
    Form1& f = app.form1();
    for (auto& [i, enemy] : f.sprites.Image7.members()) {
        if (!inShotCell(f, *enemy)) continue;
        f.typeBHitIndex = static_cast<std::int16_t>(i);
        explode(f, *enemy);
        f.typeBHitPending = -1;
        addToNumberText(f.strip.Label12, f.pointsTypeB);
        addToNumberText(f.fuel.Label10, 2);
        scoringHitEnds(app);
    }
}

struct ScoreBand {
    double low, high, penalty;  // inclusive
};
// The wing costs more every second level: its bands turn at the tops of levels 2, 4, 6 and 8.
constexpr ScoreBand kWingPenalties[] = {
    {-99999, levelTop(2) - 1, 750},
    {levelTop(2), levelTop(4) - 1, 1500},
    {levelTop(4), levelTop(6) - 1, 3000},
    {levelTop(6), levelTop(8) - 1, 5000},
    {levelTop(8), 999999, 10000},
};

// Bands start on the threshold itself: a score of exactly levelTop(2) costs 1500, although
// showLevel still counts it as level 2.
double wingPenalty(double score) {
    for (const ScoreBand& band : kWingPenalties)
        if (inBand(score, band.low, band.high)) return band.penalty;
    return 0;
}

void masterLampMiss(Form1& f) {
    f.masterLamp.Image14.showPictureOf(f.cockpit.Image15[3]);
    f.masterLamp.Line14.setLine(840, 480, 1080, 480);
    f.masterLamp.Label39.setForeColor(0x808080);
    f.masterLamp.Label44.setForeColor(0xFFFFFF);
    f.masterLamp.Label46.setForeColor(0x808080);
    f.statusLamps.Image22.showPictureOf(f.cockpit.Image30[1]);
}

void commanderProtests(Form1& f) {
    f.sprites.Image75.showPictureOf(f.playfieldSlots.Image74[1]);
    f.sprites.Image75.move(f.sprites.Image9[1].Left() + 50, f.sprites.Image9[0].Top() - 450);
    f.sprites.Image75.setEnabled(true).setVisible(true);
}

void testWing(App& app) {
    Form1& f = app.form1();
    for (auto& [i, ship] : f.sprites.Image9.members()) {
        if (!inShotCell(f, *ship)) continue;
        explode(f, *ship);
        addToNumberText(f.strip.Label12, -wingPenalty(leadingNumber(f.strip.Label12.Caption())));
        POINT1(app);
        hitLampLit(f);
        masterLampMiss(f);
        // A score of 500 less 750 gives -250 and becomes 0 here, before Timer6_Timer's closing
        // Point2 reads it.
        if (strictNumber(f.strip.Label12.Caption()) < 0) f.strip.Label12.setCaption("0");
        commanderProtests(f);
    }
}

void testLeader(App& app) {
    Form1& f = app.form1();
    if (!inShotCell(f, f.sprites.Image6)) return;
    explode(f, f.sprites.Image6);
    addToNumberText(f.strip.Label12, f.pointsLeader);
    addToNumberText(f.fuel.Label10, 5);
    scoringHitEnds(app);
}

// Runs on the second corner hit. Clearing cornerHits at the end makes the next cancellation take
// two new hits.
void cancelThreat(Form1& f) {
    f.radar.Image72.showPictureOf(f.cockpit.Image70[8]);
    f.attackFlashStep = 0;
    f.radar.Label35.setCaption("0");
    f.panels.Picture13.setLeft(kParked).setVisible(false);
    f.cockpit.Image18.setVisible(false);
    for (auto& [i, beam] : f.cockpit.Line25.members()) beam->setVisible(false);
    for (Element* e : {&f.playfieldSlots.Image5, &f.playfieldSlots.Image8[1], &f.playfieldSlots.Image2,
                       &f.level.Label59, &f.level.Label62, &f.level.Label63, &f.bank.Line7, &f.fuel.Line4})
        e->setVisible(true);
    for (auto& [i, ray] : f.radar.Line5.members()) ray->setBorderColor(0x80FF80);
    f.cornerHits = 0;
}

// Corner attackers are hit in their place whether they are shown or not, and the shot flies on.
void testCorners(Form1& f) {
    // No POINT1 here, so one flight can count several attackers, and hits also add up over
    // separate shots.
    for (auto& [i, attacker] : f.sprites.Image71.members()) {
        if (!inShotCell(f, *attacker)) continue;
        ++f.cornerHits;
        if (f.cornerHits == 2) cancelThreat(f);
    }
}

}  // namespace

// Exact equality of doubles works only while shot and targets hold whole positions on the same
// grid, so a target between two rows would be passed over.
bool inShotCell(const Form1& f, const Element& e) {
    return e.Left() == f.ship.Ball1.Left() && e.Top() == f.ship.Ball1.Top();
}

// The two lamp pictures swap places with the parking position; a lamp already lit is left as it
// is.
void hitLampLit(Form1& f) {
    if (f.strip.Image47[1].Top() == kParked) return;
    f.strip.Image47[1].setTop(kParked);
    f.strip.Image47[0].setTop(120);
}

void POINT1(App& app) {
    Form1& f = app.form1();
    f.timers.Timer6.setEnabled(false);
    f.ship.Ball1.showPictureOf(f.playfieldSlots.Image13[1]);
    f.strip.Label27.setForeColor(0x505000);
    f.strip.Label26.setForeColor(0xC0FFFF);
    // Rounding gives the next flight a whole starting position: from 5000.4 it starts at 5000 and
    // steps to 4800, 4600 and so on, which inShotCell relies on.
    f.ship.Ball1.move(std::nearbyint(f.ship.Image12.Left()), std::nearbyint(f.ship.Image12.Top()));
}

void Timer6_Timer(App& app) {
    Form1& f = app.form1();
    f.ship.Ball1.setTop(f.ship.Ball1.Top() - kRowStep);
    f.typeAHitPending = 0;
    if (f.ship.Ball1.Top() <= kTargetRows) {
        testTypeA(app);
        testTypeB(app);
        testWing(app);
        testLeader(app);
        testCorners(f);
        testFuelItem(app);
        testPowerItem(app);
    }
    // Also covers a wing hit, which changes the score without calling Point2 itself.
    Point2(app);
    // After a hit Top is the ship's row again, so this ends the flights that met nothing.
    if (f.ship.Ball1.Top() <= 0) POINT1(app);
}

}  // namespace velmora
