#include "game/shot.h"

#include "game/item_pickups.h"
#include "game/levels.h"
#include "game/number_text.h"
#include "shell/app.h"
#include "shell/form1.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double kRowStep = 200;
// Below this row nothing can be hit, so the tests wait until the shot gets there.
constexpr double kTargetRows = 3000;
constexpr double kParked = 10000;

void explode(Form1& f, Element& target) {
    target.showPictureOf(f.Image13[2]);
    f.Timer11.setEnabled(true);
}

void scoringHitEnds(App& app) {
    POINT1(app);
    hitLampLit(app.form1());
    Point2(app);
}

void testTypeA(App& app) {
    Form1& f = app.form1();
    for (auto& [i, enemy] : f.Image1.members()) {
        if (!inShotCell(f, *enemy)) continue;
        f.typeAHitIndex = static_cast<std::int16_t>(i);
        explode(f, *enemy);
        f.typeAHitPending = -1;
        addToNumberText(f.Label12, f.pointsTypeA);
        scoringHitEnds(app);
    }
}

void testTypeB(App& app) {
    Form1& f = app.form1();
    for (auto& [i, enemy] : f.Image7.members()) {
        if (!inShotCell(f, *enemy)) continue;
        f.typeBHitIndex = static_cast<std::int16_t>(i);
        explode(f, *enemy);
        f.typeBHitPending = -1;
        addToNumberText(f.Label12, f.pointsTypeB);
        addToNumberText(f.Label10, 2);
        scoringHitEnds(app);
    }
}

struct ScoreBand {
    double low, high, penalty;
};
constexpr ScoreBand kWingPenalties[] = {
    {-99999, 19999, 750}, {20000, 49999, 1500}, {50000, 94999, 3000}, {95000, 149999, 5000}, {150000, 999999, 10000},
};

double wingPenalty(double score) {
    for (const ScoreBand& band : kWingPenalties)
        if (inBand(score, band.low, band.high)) return band.penalty;
    return 0;
}

void masterLampMiss(Form1& f) {
    f.Image14.showPictureOf(f.Image15[3]);
    f.Line14.setLine(840, 480, 1080, 480);
    f.Label39.setForeColor(0x808080);
    f.Label44.setForeColor(0xFFFFFF);
    f.Label46.setForeColor(0x808080);
    f.Image22.showPictureOf(f.Image30[1]);
}

void commanderProtests(Form1& f) {
    f.Image75.showPictureOf(f.Image74[1]);
    f.Image75.move(f.Image9[1].Left() + 50, f.Image9[0].Top() - 450);
    f.Image75.setEnabled(true).setVisible(true);
}

void testWing(App& app) {
    Form1& f = app.form1();
    for (auto& [i, ship] : f.Image9.members()) {
        if (!inShotCell(f, *ship)) continue;
        explode(f, *ship);
        addToNumberText(f.Label12, -wingPenalty(leadingNumber(f.Label12.Caption())));
        POINT1(app);
        hitLampLit(f);
        masterLampMiss(f);
        if (strictNumber(f.Label12.Caption()) < 0) f.Label12.setCaption("0");
        commanderProtests(f);
    }
}

void testLeader(App& app) {
    Form1& f = app.form1();
    if (!inShotCell(f, f.Image6)) return;
    explode(f, f.Image6);
    addToNumberText(f.Label12, f.pointsLeader);
    addToNumberText(f.Label10, 5);
    scoringHitEnds(app);
}

void cancelThreat(Form1& f) {
    f.Image72.showPictureOf(f.Image70[8]);
    f.attackFlashStep = 0;
    f.Label35.setCaption("0");
    f.Picture13.setLeft(kParked).setVisible(false);
    f.Image18.setVisible(false);
    for (auto& [i, beam] : f.Line25.members()) beam->setVisible(false);
    for (Element* e : {&f.Image5, &f.Image8[1], &f.Image2, &f.Label59, &f.Label62, &f.Label63, &f.Line7, &f.Line4})
        e->setVisible(true);
    for (auto& [i, ray] : f.Line5.members()) ray->setBorderColor(0x80FF80);
    f.cornerHits = 0;
}

// Corner attackers are hit in their place whether they are shown or not, and the shot flies on.
void testCorners(Form1& f) {
    for (auto& [i, attacker] : f.Image71.members()) {
        if (!inShotCell(f, *attacker)) continue;
        ++f.cornerHits;
        if (f.cornerHits == 2) cancelThreat(f);
    }
}

}  // namespace

bool inShotCell(const Form1& f, const Element& e) { return e.Left() == f.Ball1.Left() && e.Top() == f.Ball1.Top(); }

void hitLampLit(Form1& f) {
    if (f.Image47[1].Top() == kParked) return;
    f.Image47[1].setTop(kParked);
    f.Image47[0].setTop(120);
}

void POINT1(App& app) {
    Form1& f = app.form1();
    f.Timer6.setEnabled(false);
    f.Ball1.showPictureOf(f.Image13[1]);
    f.Label27.setForeColor(0x505000);
    f.Label26.setForeColor(0xC0FFFF);
    f.Ball1.move(std::nearbyint(f.Image12.Left()), std::nearbyint(f.Image12.Top()));
}

void Timer6_Timer(App& app) {
    Form1& f = app.form1();
    f.Ball1.setTop(f.Ball1.Top() - kRowStep);
    f.typeAHitPending = 0;
    if (f.Ball1.Top() <= kTargetRows) {
        testTypeA(app);
        testTypeB(app);
        testWing(app);
        testLeader(app);
        testCorners(f);
        testFuelItem(app);
        testPowerItem(app);
    }
    Point2(app);
    if (f.Ball1.Top() <= 0) POINT1(app);
}

}  // namespace velmora
