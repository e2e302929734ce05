#include "game/deals.h"

#include "game/item_slots.h"
#include "shell/app.h"
#include "shell/form1.h"
#include "shell/form1/slots.h"
#include "shell/form1/sprites.h"
#include "shell/form1/timers.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

constexpr double kCell = 200;

// A random cell coordinate: 200 times a whole number in [0, cells).
// Computed in double so that a draw just below 1 never reaches `cells`.
double randomCell(App& app, int cells) { return kCell * std::floor(cells * static_cast<double>(app.random().next())); }

bool drawAbove(App& app, float chance) { return app.random().next() > chance; }
bool drawBelow(App& app, float chance) { return app.random().next() < chance; }

void dealTypeA(App& app) {
    Form1& f = app.form1();
    app.random().reseed();
    for (auto& [i, enemy] : f.sprites.Image1.members())
        enemy->setVisible(true).setEnabled(true).setLeft(randomCell(app, 37));
    app.random().reseed();
    for (auto& [i, enemy] : f.sprites.Image1.members()) enemy->setTop(randomCell(app, 16));
}

struct Cell {
    double left, top;
};
constexpr std::array<std::array<Cell, 4>, 2> kWingLayouts{{
    {{{1000, 1400}, {2000, 1000}, {5400, 1000}, {6400, 1400}}},
    {{{1600, 600}, {2200, 400}, {5200, 400}, {5800, 600}}},
}};

void switchWingLayout(Form1& f) {
    f.formationPhase = f.formationPhase == 0 ? -1 : 0;
    const auto& layout = kWingLayouts[f.formationPhase == -1 ? 0 : 1];
    for (int i = 0; i < 4; ++i)
        f.sprites.Image9[i].move(layout[static_cast<std::size_t>(i)].left, layout[static_cast<std::size_t>(i)].top);
}

void dealLeader(App& app) {
    Form1& f = app.form1();
    app.random().reseed();
    f.sprites.Image6.setLeft(randomCell(app, 35));
    app.random().reseed();
    f.sprites.Image6.setTop(randomCell(app, 4));
    f.sprites.Image6.setVisible(true).setEnabled(true);
}

void dealTypeB(App& app) {
    Form1& f = app.form1();
    for (auto& [i, enemy] : f.sprites.Image7.members()) {
        enemy->setTop(randomCell(app, 12));
        enemy->setLeft(randomCell(app, 37));
        enemy->setVisible(true).setEnabled(true);
    }
}

void placeFuelItem(App& app, int kind) {
    Form1& f = app.form1();
    f.sprites.Image50.showPictureOf(f.playfieldSlots.Image49[kind]);
    f.fuelItemArmed = -1;
    RNDFUEL(app);
}

void placePowerItem(App& app, int kind) {
    Form1& f = app.form1();
    f.sprites.Image52.showPictureOf(f.playfieldSlots.Image49[kind]);
    f.powerItemArmed = -1;
    RNDFUEL2(app);
}

// Item chances grow with the level, which the next threshold stands for.
void dropFuelItem(App& app) {
    app.random().reseed();
    switch (app.form1().nextLevelScore) {
        case 20000:
        case 35000:
            if (drawAbove(app, 0.85f)) placeFuelItem(app, kTenMarkItem);
            break;
        case 50000:
            if (drawAbove(app, 0.75f)) placeFuelItem(app, kTenMarkItem);
            break;
        case 70000:
            if (drawAbove(app, 0.75f)) placeFuelItem(app, kTenMarkItem);
            if (drawBelow(app, 0.1f)) placeFuelItem(app, kTwentyMarkItem);
            break;
        case 95000:
        case 120000:
            if (drawAbove(app, 0.9f)) placeFuelItem(app, kTenMarkItem);
            if (drawBelow(app, 0.15f)) placeFuelItem(app, kTwentyMarkItem);
            break;
        case 150000:
            if (drawBelow(app, 0.1f)) placeFuelItem(app, kTwentyMarkItem);
            if (drawAbove(app, 0.95f)) placeFuelItem(app, kTenMarkItem);
            break;
    }
}

void dropPowerItem(App& app) {
    app.random().reseed();
    switch (app.form1().nextLevelScore) {
        case 70000:
            if (drawAbove(app, 0.95f)) placePowerItem(app, kSecondPowerItem);
            if (drawBelow(app, 0.1f)) placePowerItem(app, kHarmfulPowerItem);
            break;
        case 95000:
        case 120000:
            if (drawAbove(app, 0.9f)) placePowerItem(app, kSecondPowerItem);
            if (drawBelow(app, 0.15f)) placePowerItem(app, kHarmfulPowerItem);
            break;
        case 150000:
            if (drawAbove(app, 0.9f)) {
                app.random().reseed();
                if (drawAbove(app, 0.5f)) placePowerItem(app, kFirstPowerItem);
                if (!drawAbove(app, 0.5f)) placePowerItem(app, kSecondPowerItem);
            }
            if (drawBelow(app, 0.15f)) placePowerItem(app, kHarmfulPowerItem);
            break;
    }
}

}  // namespace

void Timer1_Timer(App& app) {
    Form1& f = app.form1();
    dealTypeA(app);
    switchWingLayout(f);
    dealLeader(app);
    dealTypeB(app);
    f.fuelItemArmed = 0;
    f.powerItemArmed = 0;
    f.sprites.Image50.setTop(kParked);
    f.sprites.Image52.setTop(kParked);
    dropFuelItem(app);
    dropPowerItem(app);
    // The first deal of a game ends the start-up fuel fill.
    f.timers.Timer3.setEnabled(false);
    f.sprites.Image75.setPicture(nullptr).setEnabled(false).setVisible(false).setTop(6000);
    if (f.sprites.Image21.Visible()) f.sprites.Image21.setVisible(false);
}

void RNDFUEL(App& app) {
    Element& item = app.form1().sprites.Image50;
    app.random().reseed();
    item.setLeft(randomCell(app, 30));
    app.random().reseed();
    item.setTop(randomCell(app, 10));
}

void RNDFUEL2(App& app) {
    Element& item = app.form1().sprites.Image52;
    app.random().reseed();
    item.setLeft(randomCell(app, 28));
    app.random().reseed();
    item.setTop(randomCell(app, 9));
}

}  // namespace velmora
