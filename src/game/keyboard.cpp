/*
 * Turns a key press in play into a ship move, a shot, or fuel from a reserve mark. An arrow key
 * moves the ship, takes the resting shot along, leans the bank panel and then tests the ship's new
 * cell against the enemies, calling KEYMISS for each one found there. Space only prepares the shot
 * and starts Timer6, whose handler does the flying. The fuel is the text of Label10, so every
 * change here reads that caption and writes it back.
 */
#include "game/keyboard.h"

#include "context/app.h"
#include "game/number_text.h"
#include "platform/key_codes.h"
#include "windows/form1.h"
#include "windows/form1/bank.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/fuel.h"
#include "windows/form1/panels.h"
#include "windows/form1/ship.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/status_lamps.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"

namespace velmora {

namespace {

using namespace keys;

// Collisions and hits compare positions for equality, so a change to this step or the limits must
// keep the ship on coordinates that the targets use too.
constexpr double kStep = 200;
constexpr double kRightmostColumn = 7400;
constexpr double kTopRow = 2000;
constexpr double kBottomRow = 5000;

void commanderSpeaks(Form1& f) {
    f.sprites.Image75.showPictureOf(f.playfieldSlots.Image74[0]);
    f.sprites.Image75.move(f.sprites.Image9[1].Left() + 50, f.sprites.Image9[0].Top() - 450);
    f.sprites.Image75.setEnabled(true).setVisible(true);
}

void moveShip(Form1& f, int keyCode) {
    Element& ship = f.ship.Image12;
    switch (keyCode) {
        case kLeft:
            ship.setLeft(ship.Left() - kStep);
            // The sides wrap round: Left from 0 gives -200 and lands on 7400, and Right from 7400
            // gives 7600 and lands on 0.
            if (ship.Left() <= -kStep) ship.setLeft(kRightmostColumn);
            break;
        case kRight:
            ship.setLeft(ship.Left() + kStep);
            if (ship.Left() > kRightmostColumn) ship.setLeft(0);
            break;
        case kUp:
            // The test includes the top row itself, so Up pressed at 2000 goes to 1800, is set
            // back to 2000 and makes the commander speak again.
            if (ship.Top() >= kTopRow) {
                ship.setTop(ship.Top() - kStep);
                if (ship.Top() <= kTopRow) {
                    ship.setTop(kTopRow);
                    commanderSpeaks(f);
                }
            }
            break;
        case kDown:
            if (ship.Top() <= kBottomRow) {
                ship.setTop(ship.Top() + kStep);
                if (ship.Top() >= kBottomRow) ship.setTop(kBottomRow);
            }
            break;
    }
}

// The bank panel leans to the side of the turn; the bank lamp sweep sets it back.
void lean(Form1& f, int keyCode) {
    // Left colours the labels 0, 1, 2 from the outside in, right 6, 5, 4; label 3 is the middle of
    // both. Any key but kLeft counts as right.
    const bool left = keyCode == kLeft;
    const int outer = left ? 0 : 6;
    const int step = left ? 1 : -1;
    f.bank.Label37[outer].setBackColor(0xC0FFFF);
    f.bank.Label37[outer + step].setBackColor(0x80FFFF);
    f.bank.Label37[outer + 2 * step].setBackColor(0x00FFFF);
    f.bank.Label37[3].setBackColor(0x00C0C0);
    if (left)
        f.bank.Line7.setLine(240, 600, 1320, 360);
    else
        f.bank.Line7.setLine(240, 360, 1320, 600);
}

bool inShipCell(const Form1& f, const Element& e) {
    return e.Left() == f.ship.Image12.Left() && e.Top() == f.ship.Image12.Top();
}

void testCollisions(App& app) {
    Form1& f = app.form1();
    for (ElementArray* enemies : {&f.sprites.Image1, &f.sprites.Image7})
        for (auto& [i, enemy] : enemies->members())
            if (inShipCell(f, *enemy)) {
                // There is no stop at the first enemy: two on the ship's cell cost fuel twice, the
                // second time from the reduced value, so 100 falls to 75 and then to 50.
                f.panels.Picture13.move(0, 0).setVisible(true);
                KEYMISS(app);
            }
}

void shipKey(App& app, int keyCode) {
    Form1& f = app.form1();
    moveShip(f, keyCode);
    // While Timer6 runs the shot is in flight and must keep its own column, so it follows the ship
    // only at rest.
    if (!f.timers.Timer6.Enabled()) f.ship.Ball1.move(f.ship.Image12.Left(), f.ship.Image12.Top());
    if ((keyCode == kLeft || keyCode == kRight) && f.timers.Timer2.Enabled()) lean(f, keyCode);
    testCollisions(app);
    for (auto& [i, balloon] : f.sprites.Image76.members())
        if (balloon->Visible()) balloon->setVisible(false).setTop(7000);
}

void fire(Form1& f) {
    f.timers.Timer6.setEnabled(true);
    f.ship.Ball1.showPictureOf(f.playfieldSlots.Image13[0]);
    f.strip.Label26.setForeColor(0x505000);
    f.strip.Label27.setForeColor(0xC0C0FF);
}

// Marks are spent from the last one gained; firstMark is the index of the key's first mark.
void spendReserve(Form1& f, std::int16_t& count, int firstMark, double fuel) {
    // Without this check an empty reserve would still give fuel and index the mark before
    // firstMark. With firstMark 3 and count 2, mark 4 is cleared and the count becomes 1.
    if (count <= 0) return;
    addToNumberText(f.fuel.Label10, fuel);
    f.strip.Image51[firstMark + count - 1].setPicture(nullptr);
    --count;
}

struct FuelBand {
    double low, high, penalty;
};
// Fuel below 15 matches no band, so a collision then lights the lamps but costs nothing; 15 falls
// to 10.
constexpr FuelBand kCollisionPenalties[] = {
    {15, 40, 5}, {41, 70, 15}, {71, 100, 25}, {101, 120, 30}, {121, 9999, 40},
};

}  // namespace

void gameKey(App& app, int keyCode) {
    Form1& f = app.form1();
    switch (keyCode) {
        case kLeft:
        case kRight:
        case kUp:
        case kDown:
            shipKey(app, keyCode);
            break;
        case kSpace:
            fire(f);
            break;
        case kN:
            spendReserve(f, f.reserve10Count, 0, 10);
            break;
        case kM:
            spendReserve(f, f.reserve20Count, 3, 20);
            break;
    }
}

void KEYMISS(App& app) {
    Form1& f = app.form1();
    f.statusLamps.Image25.showPictureOf(f.cockpit.Image32[1]);
    f.statusLamps.Image22.showPictureOf(f.cockpit.Image30[1]);
    const double fuel = leadingNumber(f.fuel.Label10.Caption());
    for (const FuelBand& band : kCollisionPenalties)
        if (inBand(fuel, band.low, band.high)) {
            f.fuel.Label10.setCaption(formatNumber(fuel - band.penalty));
            return;
        }
}

}  // namespace velmora
