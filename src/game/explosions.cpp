/*
 * Clears away explosions on each Timer11 tick. It finds them by picture, comparing sprites with
 * Image13[2], and moves them off the field; type-A and type-B enemies also get a normal frame
 * back, and for them a pending flag and an index name the one concerned.
 */
#include "game/explosions.h"

#include "context/app.h"
#include "windows/form1.h"
#include "windows/form1/others.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/timers.h"

namespace velmora {

void TIMER11STOP1(App& app) { app.form1().timers.Timer11.setEnabled(false); }

// Only the type-A, type-B and last wing removals stop the timer; the others
// leave it ticking, and later ticks just park again what still explodes.
void Timer11_Timer(App& app) {
    Form1& f = app.form1();
    const Element& explosion = f.playfieldSlots.Image13[2];
    if (f.focusButtonLit == 1) {
        f.focusButtonLit = 0;
        f.others.Image41[6].showPictureOf(f.others.Image41[3]);
        TIMER11STOP1(app);
    }
    if (f.typeAHitPending == -1 && f.sprites.Image1[f.typeAHitIndex].shows(explosion)) {
        f.sprites.Image1[f.typeAHitIndex].move(0, -1000).showPictureOf(f.playfieldSlots.Image3);
        f.typeAHitPending = 0;
        // frameSwap flips blinkPhase before comparing it with this, so typeAReturns is false on
        // the next game-clock tick and true on the one after.
        f.respawnPhase = f.blinkPhase;
        TIMER11STOP1(app);
    }
    if (f.typeBHitPending == -1 && f.sprites.Image7[f.typeBHitIndex].shows(explosion)) {
        f.sprites.Image7[f.typeBHitIndex].move(0, -1000).showPictureOf(f.playfieldSlots.Image8[0]);
        f.typeBHitPending = 0;
        TIMER11STOP1(app);
    }
    for (auto& [i, ship] : f.sprites.Image9.members()) {
        if (!ship->shows(explosion)) continue;
        ship->move(-1000, 0);
        if (i == 3) TIMER11STOP1(app);
        // One wing ship is parked per tick; another that is exploding waits for a later tick.
        break;
    }
    if (f.sprites.Image6.shows(explosion)) f.sprites.Image6.setTop(-1000);
}

}  // namespace velmora
