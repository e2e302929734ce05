/*
 * Tests the shot against the two item sprites and applies what a hit item gives or takes. The
 * picture an item shows decides its effect: reserve marks, fuel by band, or the loss of both. Each
 * test wants its item armed (-1) and on the shot's exact cell, and ends in itemTaken, which swaps
 * the picture and brings the shot back through POINT1. The reserve counts and the marks in Image51
 * have to change together, because spending a mark finds its picture from the count.
 */
#include "game/item_pickups.h"

#include "context/app.h"
#include "game/item_slots.h"
#include "game/number_text.h"
#include "game/shot.h"
#include "windows/form1.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/frame.h"
#include "windows/form1/fuel.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/status_lamps.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"

#include <span>

namespace velmora {

namespace {

constexpr int kMaxMarks = 3;

// A mark beyond the third is not kept.
void gainMark(Form1& f, std::int16_t& count, int firstMark, int markPicture) {
    ++count;
    if (count > kMaxMarks) {
        count = kMaxMarks;
        return;
    }
    // The count is already raised here: with firstMark 3 and a count that has just become 2, the
    // picture goes to index 4.
    f.strip.Image51[firstMark + count - 1].showPictureOf(f.playfieldSlots.Image49[markPicture]);
}

void fillTenMarks(Form1& f) {
    f.reserve10Count = kMaxMarks;
    for (int i = 0; i < kMaxMarks; ++i) f.strip.Image51[i].showPictureOf(f.playfieldSlots.Image49[kTenMarkItem]);
}

struct FuelChange {
    double low, high, amount;
};

// The first band that holds the fuel applies; fuel outside the table keeps its caption. With
// kFirstPowerFuel, 20 becomes 55, while 0 or 120 stays as it is.
void changeFuelByBand(Form1& f, std::span<const FuelChange> bands) {
    const double fuel = leadingNumber(f.fuel.Label10.Caption());
    for (const FuelChange& band : bands)
        if (inBand(fuel, band.low, band.high)) {
            f.fuel.Label10.setCaption(formatNumber(fuel + band.amount));
            return;
        }
}

constexpr FuelChange kFirstPowerFuel[] = {{1, 20, 35}, {21, 60, 15}, {61, 100, 10}};
constexpr FuelChange kSecondPowerFuel[] = {{1, 20, 30}, {21, 60, 10}};
// Each loss is smaller than the low end of its band, so this table cannot bring the fuel to zero:
// 11 becomes 6 and 31 becomes 11. Fuel of 10 or less loses nothing.
constexpr FuelChange kHarmfulPowerFuel[] = {
    {11, 30, -5}, {31, 60, -20}, {61, 100, -30}, {101, 150, -50}, {151, 9999, -75}};

void harm(Form1& f) {
    f.reserve10Count = 0;
    f.reserve20Count = 0;
    for (auto& [i, mark] : f.strip.Image51.members()) mark->setPicture(nullptr);
    changeFuelByBand(f, kHarmfulPowerFuel);
    f.statusLamps.Image25.showPictureOf(f.cockpit.Image32[1]);
    f.statusLamps.Image22.showPictureOf(f.cockpit.Image30[1]);
}

// A taken item stays armed until the next deal, so it can be "taken" again for nothing.
void itemTaken(App& app, Element& item) {
    Form1& f = app.form1();
    item.showPictureOf(f.playfieldSlots.Image49[kTakenItem]);
    f.frame.StatusBar1.setText(
        "燃料補給：予備燃料ゲージのＦの書いたマーク分だけ燃料補給できます。10パワー：Ｎキー、20パワー：Ｍキー");
    f.timers.Timer11.setEnabled(true);
    POINT1(app);
    hitLampLit(f);
}

}  // namespace

void testFuelItem(App& app) {
    Form1& f = app.form1();
    if (f.fuelItemArmed != -1 || !inShotCell(f, f.sprites.Image50)) return;
    if (f.sprites.Image50.shows(f.playfieldSlots.Image49[kTenMarkItem]))
        gainMark(f, f.reserve10Count, 0, kTenMarkItem);
    else if (f.sprites.Image50.shows(f.playfieldSlots.Image49[kTwentyMarkItem]))
        gainMark(f, f.reserve20Count, 3, kTwentyMarkItem);
    itemTaken(app, f.sprites.Image50);
}

void testPowerItem(App& app) {
    Form1& f = app.form1();
    if (f.powerItemArmed != -1 || !inShotCell(f, f.sprites.Image52)) return;
    if (f.sprites.Image52.shows(f.playfieldSlots.Image49[kFirstPowerItem])) {
        fillTenMarks(f);
        changeFuelByBand(f, kFirstPowerFuel);
    } else if (f.sprites.Image52.shows(f.playfieldSlots.Image49[kSecondPowerItem])) {
        fillTenMarks(f);
        changeFuelByBand(f, kSecondPowerFuel);
    } else if (f.sprites.Image52.shows(f.playfieldSlots.Image49[kHarmfulPowerItem])) {
        harm(f);
    }
    itemTaken(app, f.sprites.Image52);
}

}  // namespace velmora
