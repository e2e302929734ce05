#include "cockpit/radar.h"

#include "context/app.h"
#include "windows/form1.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/level.h"
#include "windows/form1/radar.h"
#include "windows/form1/ship.h"
#include "windows/level_table.h"

namespace velmora {

namespace {

// The ship's range, Left 0 to 7400 and Top 2000 to 5000, maps onto the radar's 2000 x 2000 units.
void trackShip(Form1& f) {
    double bx = f.ship.Image12.Left() / 3.7;
    double by = (f.ship.Image12.Top() - 2000) / 1.5;
    f.radar.Image17.move(bx, by).setVisible(true);
    for (auto& [i, ray] : f.radar.Line5.members()) ray->setX2(bx).setY2(by);
}

// In the first level the rays stand as a star around the centre.
void showStar(Form1& f) {
    f.radar.Image17.setVisible(false);
    const double rim[8][2] = {{1000, 0}, {0, 2000}, {2000, 0}, {2000, 2000}, {0, 1000}, {0, 0}, {1000, 2000}, {2000, 1000}};
    for (int i = 0; i < 8; ++i) f.radar.Line5[i].setLine(rim[i][0], rim[i][1], 1000, 1000);
}

}  // namespace

void RadarPosition(App& app) {
    Form1& f = app.form1();
    // Before a game has set the level the radar keeps what it shows.
    const int level = levelEndingAt(f.nextLevelScore);
    if (level == 1)
        showStar(f);
    else if (level > 1)
        trackShip(f);
    // Past the last threshold the radar keeps tracking, whatever the level value says.
    if (f.level.Label60.Caption() == nextCaption(kLevelCount)) trackShip(f);
}

void RadarNoise(App& app) {
    Form1& f = app.form1();
    app.random().reseed();
    f.radar.Image77.showPictureOf(f.cockpit.Image78[app.random().next() > 0.5f ? 0 : 1]);
    app.random().reseed();
    f.radar.Image77.setTop(app.random().next() * 3000.0f - 800.0f);
}

}  // namespace velmora
