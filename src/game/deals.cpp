#include "game/deals.h"

#include "context/app.h"
#include "game/item_slots.h"
#include "windows/form1.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/timers.h"
#include "windows/level_table.h"

#include <array>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

constexpr double kCell = 200;

// A random cell coordinate: 200 times a whole number in [0, cells).
// Computed in double so that a draw just below 1 never reaches `cells`.
double randomCell(App& app, int cells) { return kCell * std::floor(cells * static_cast<double>(app.random().next())); }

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

// One draw of a deal's item drop: the item comes when the draw is above, or below, the chance.
enum Side { kAbove, kBelow };
struct Drop {
    Side side;
    float chance;
    int item;
};

// Either power item, each on a fresh draw of its own after a reseed.
constexpr int kEitherPowerItem = -1;

// What a deal may drop, by the level in play: nothing in the first, and chances that grow
// with the level; the top level plays by the one below it. The draws of a row are made in its
// order, after the item placed by the one before.
struct DropsAt {
    int level;
    std::vector<Drop> fuel, power;
};
const std::vector<DropsAt>& dropTable() {
    static const std::vector<DropsAt> table{
        {2, {{kAbove, 0.85f, kTenMarkItem}}, {}},
        {3, {{kAbove, 0.85f, kTenMarkItem}}, {}},
        {4, {{kAbove, 0.75f, kTenMarkItem}}, {}},
        {5,
         {{kAbove, 0.75f, kTenMarkItem}, {kBelow, 0.1f, kTwentyMarkItem}},
         {{kAbove, 0.95f, kSecondPowerItem}, {kBelow, 0.1f, kHarmfulPowerItem}}},
        {6,
         {{kAbove, 0.9f, kTenMarkItem}, {kBelow, 0.15f, kTwentyMarkItem}},
         {{kAbove, 0.9f, kSecondPowerItem}, {kBelow, 0.15f, kHarmfulPowerItem}}},
        {7,
         {{kAbove, 0.9f, kTenMarkItem}, {kBelow, 0.15f, kTwentyMarkItem}},
         {{kAbove, 0.9f, kSecondPowerItem}, {kBelow, 0.15f, kHarmfulPowerItem}}},
        {8,
         {{kBelow, 0.1f, kTwentyMarkItem}, {kAbove, 0.95f, kTenMarkItem}},
         {{kAbove, 0.9f, kEitherPowerItem}, {kBelow, 0.15f, kHarmfulPowerItem}}},
    };
    return table;
}

bool drawn(App& app, const Drop& drop) {
    const float draw = app.random().next();
    return drop.side == kAbove ? draw > drop.chance : draw < drop.chance;
}

void placeEitherPowerItem(App& app) {
    app.random().reseed();
    if (app.random().next() > 0.5f) placePowerItem(app, kFirstPowerItem);
    if (!(app.random().next() > 0.5f)) placePowerItem(app, kSecondPowerItem);
}

void dropItems(App& app) {
    const int level = levelEndingAt(app.form1().nextLevelScore);
    const DropsAt* row = nullptr;
    for (const DropsAt& r : dropTable())
        if (r.level == level) row = &r;
    app.random().reseed();
    if (row)
        for (const Drop& drop : row->fuel)
            if (drawn(app, drop)) placeFuelItem(app, drop.item);
    app.random().reseed();
    if (row)
        for (const Drop& drop : row->power) {
            if (!drawn(app, drop)) continue;
            if (drop.item == kEitherPowerItem)
                placeEitherPowerItem(app);
            else
                placePowerItem(app, drop.item);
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
    dropItems(app);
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
