#include "cockpit/fuel_gauge.h"

#include "cockpit/fuel_text.h"
#include "cockpit/music_choice.h"
#include "context/app.h"
#include "windows/form1.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/fuel.h"
#include "windows/form1/sprites.h"
#include "windows/form1/status_lamps.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace velmora {

namespace {

enum class Lamp { Unlit, Lit, Unchanged };
enum class Music { ByScore, LowFuel };

struct FuelBandRow {
    double low, high;  // gauge values, inclusive
    double needleX, needleY;
    bool empty;
    Lamp lamp;
    Music music;
};

// The needle's tip runs on an arc left of the pivot, from F at the top to E at the bottom.
constexpr FuelBandRow kFuelBands[] = {
    {100, 100, 600, 100, false, Lamp::Unlit, Music::ByScore},
    {90, 99, 535, 175, false, Lamp::Unlit, Music::ByScore},
    {80, 89, 485, 270, false, Lamp::Unlit, Music::ByScore},
    {70, 79, 440, 375, false, Lamp::Unlit, Music::ByScore},
    {60, 69, 410, 490, false, Lamp::Unlit, Music::ByScore},
    {50, 59, 400, 600, false, Lamp::Unlit, Music::ByScore},
    {40, 49, 410, 700, false, Lamp::Unlit, Music::ByScore},
    {30, 39, 440, 810, false, Lamp::Unlit, Music::ByScore},
    {20, 29, 485, 925, false, Lamp::Unlit, Music::ByScore},
    {10, 19, 540, 1010, false, Lamp::Unchanged, Music::LowFuel},
    {1, 9, 600, 1100, true, Lamp::Lit, Music::LowFuel},
};

// Gauge values of the fill's first ticks; later ticks leave the gauge alone.
constexpr double kFillValues[] = {20, 40, 60, 80, 99, 99};

}  // namespace

void FuelGaugeValue(App& app) {
    Form1& f = app.form1();
    double fuel = fuelValue(f);
    if (fuel >= 101)
        f.fuel.ProgressBar1.setValue(100);
    else if (fuel > 0)
        f.fuel.ProgressBar1.setValue(fuel);
}

void FuelBand(App& app) {
    Form1& f = app.form1();
    double gauge = f.fuel.ProgressBar1.Value();
    for (const FuelBandRow& row : kFuelBands) {
        if (gauge < row.low || gauge > row.high) continue;
        f.fuel.Line4.setLine(row.needleX, row.needleY, 1100, 580);
        f.fuel.Label2.setVisible(row.empty);
        if (row.lamp != Lamp::Unchanged)
            f.statusLamps.Image23.showPictureOf(f.cockpit.Image33[row.lamp == Lamp::Lit ? 1 : 0]);
        if (row.music == Music::ByScore)
            MusicByScore(app);
        else
            MusicLowFuel(app);
        return;
    }
}

void Timer3_Timer(App& app) {
    Form1& f = app.form1();
    // A fill left running through a long pause stops counting at the top of its range instead of overflowing.
    if (f.fuelFillStep < std::numeric_limits<std::int16_t>::max()) ++f.fuelFillStep;
    if (f.fuelFillStep >= 1 && f.fuelFillStep <= static_cast<int>(std::size(kFillValues)))
        f.fuel.ProgressBar1.setValue(kFillValues[f.fuelFillStep - 1]);
    if (f.fuelFillStep == 5) f.sprites.Image21.setVisible(false);
    // A pause (the pause picture is up) holds the clock until the game is resumed: the fill, which
    // runs on through it, must not start the clock behind the player's back or behind the decoy.
    if (!f.title.Image58.Visible()) f.timers.Timer2.setEnabled(true);
    // While the fill runs, any change to the fuel text is undone here.
    setFuel(f, std::nearbyint(f.fuel.ProgressBar1.Value()));
}

}  // namespace velmora
