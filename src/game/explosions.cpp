#include "game/explosions.h"

#include "shell/app.h"
#include "shell/form1.h"

namespace velmora {

void TIMER11STOP1(App& app) { app.form1().Timer11.setEnabled(false); }

// Only the type-A, type-B and last wing removals stop the timer; the others
// leave it ticking, and later ticks just park again what still explodes.
void Timer11_Timer(App& app) {
    Form1& f = app.form1();
    const Element& explosion = f.Image13[2];
    if (f.focusButtonLit == 1) {
        f.focusButtonLit = 0;
        f.Image41[6].showPictureOf(f.Image41[3]);
        TIMER11STOP1(app);
    }
    if (f.typeAHitPending == -1 && f.Image1[f.typeAHitIndex].shows(explosion)) {
        f.Image1[f.typeAHitIndex].move(0, -1000).showPictureOf(f.Image3);
        f.typeAHitPending = 0;
        f.respawnPhase = f.blinkPhase;
        TIMER11STOP1(app);
    }
    if (f.typeBHitPending == -1 && f.Image7[f.typeBHitIndex].shows(explosion)) {
        f.Image7[f.typeBHitIndex].move(0, -1000).showPictureOf(f.Image8[0]);
        f.typeBHitPending = 0;
        TIMER11STOP1(app);
    }
    for (auto& [i, ship] : f.Image9.members()) {
        if (!ship->shows(explosion)) continue;
        ship->move(-1000, 0);
        if (i == 3) TIMER11STOP1(app);
        break;
    }
    if (f.Image6.shows(explosion)) f.Image6.setTop(-1000);
}

}  // namespace velmora
