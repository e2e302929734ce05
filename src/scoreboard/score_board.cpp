// Entering and leaving the score board. Leaving it is the one place where the
// whole game returns to its resting look, so every instrument a game may have
// touched is put back here.
#include "scoreboard/scoreboard.h"

#include "cockpit/threat.h"
#include "context/app.h"
#include "flow/title.h"
#include "log/event_log.h"
#include "windows/form1.h"
#include "windows/form1/bank.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/frame.h"
#include "windows/form1/fuel.h"
#include "windows/form1/level.h"
#include "windows/form1/master_lamp.h"
#include "windows/form1/menus.h"
#include "windows/form1/panels.h"
#include "windows/form1/radar.h"
#include "windows/form1/scoreboard.h"
#include "windows/form1/ship.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/status_lamps.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"
#include "windows/level_table.h"

namespace velmora {

namespace {

// Called with true by HighS and with false by restTitleScreen, so the four entries are locked for
// as long as the board is up.
void setMenusForBoard(Form1& f, bool boardUp) {
    for (MenuEntry* m : {&f.menus.Gameh1, &f.menus.SelectM1, &f.menus.Games1, &f.menus.Gameh10})
        m->setEnabled(!boardUp);
    // These two are switched off in both directions: neither entering nor leaving the board makes
    // them available.
    f.menus.St1.setEnabled(false);
    f.menus.ForB1.setEnabled(false);
}

void restTitleScreen(Form1& f) {
    // scoreBoardUp reads this element's enabled state, so from this line on the board counts as
    // left, although the rest of HighSE has yet to run.
    f.scoreboard.Image67[0].setEnabled(false).setVisible(false).setPicture(nullptr);
    for (Element* e : f.title.texts()) e->setEnabled(true).setVisible(true);
    f.title.Line1.setVisible(true);
    f.title.Line3.setVisible(true);
    f.ship.Image12.setVisible(false).setEnabled(false);
    f.ship.Ball1.setVisible(false).setEnabled(false);
    setMenusForBoard(f, false);
    for (Element* e : {&f.strip.Line29, &f.strip.Line30, &f.strip.Line31, &f.radar.Image77}) e->setVisible(false);
    f.titleRed = f.titleGreen = f.titleBlue = f.titleFadeStep = 0;
    f.timers.Timer4.setEnabled(true);
}

void clearBoard(Form1& f) {
    // The pictures must go, not just the visibility. putDigits writes only as many slots as the
    // score has digits, so "300" after "12000" fills slots 6 to 4 and would leave the old 2 and 1
    // in slots 3 and 2, reading 12300. revealDigit also takes a null picture as the sign to show
    // the banner.
    for (auto& [i, slot] : f.scoreboard.Image56.members()) slot->setVisible(false).setPicture(nullptr).move(8040, 240);
    for (auto& [i, cell] : f.strip.Image39.members()) cell->showPictureOf(f.playfieldSlots.Image37[15]);
    for (auto& [i, digit] : f.strip.Image38.members()) digit->showPictureOf(f.playfieldSlots.Image36[10]);
    f.scoreboard.Image60.setVisible(false);
    for (auto& [i, label] : f.scoreboard.Label22.members()) label->setVisible(false).setEnabled(false);
    f.title.Label1.setForeColor(0x000000);
    f.panels.Picture1.showPictureOf(f.scoreboard.Image55);
    f.panels.Picture12.showPictureOf(f.scoreboard.Image54);
}

void restLevelPanel(Form1& f) {
    f.level.Image27.showPictureOf(f.playfieldSlots.Image26[11]);
    // The bars have two resting colours, split by index: bar 6 still gets the first, bar 7 the
    // second.
    for (auto& [i, bar] : f.level.LINE15.members()) bar->setBorderColor(i <= 6 ? 0x004040 : 0x000040);
    f.level.Label60.setVisible(false);
    f.level.Line16.setBorderColor(0x800000);
    for (Element* e : {&f.playfieldSlots.Image5, &f.playfieldSlots.Image8[1], &f.playfieldSlots.Image2,
                       &f.level.Label59, &f.level.Label62, &f.level.Label63})
        e->setVisible(false);
    for (auto& [i, lamp] : f.cockpit.Label45.members()) lamp->setBackColor(0x008080);
    f.panels.Picture8.showPictureOf(f.cockpit.Image28);
}

void restTimers(Form1& f) {
    for (Timer* t : {&f.timers.Timer4, &f.timers.Timer5, &f.timers.Timer8}) t->setEnabled(true);
    // Timer12 has to be stopped along with the tick's return to 0 in HighSE. If it ran on, its
    // next tick would be step 1 again, and the one after that step 10, which brings the board back
    // through HighS.
    for (Timer* t : {&f.timers.Timer1, &f.timers.Timer2, &f.timers.Timer3, &f.timers.Timer6, &f.timers.Timer7,
                     &f.timers.Timer10, &f.timers.Timer11, &f.timers.Timer12})
        t->setEnabled(false);
}

void restCockpit(Form1& f) {
    for (auto& [i, lamp] : f.bank.Label37.members()) lamp->setBackColor(0x404040);
    f.fuel.Label19.setCaption("---");
    for (Element* e : {&f.masterLamp.Label39, &f.masterLamp.Label44, &f.masterLamp.Label46}) e->setForeColor(0x808080);
    f.statusLamps.Image22.showPictureOf(f.cockpit.Image30[0]);
    f.statusLamps.Image25.showPictureOf(f.cockpit.Image32[0]);
    f.bank.Line7.setBorderColor(0x404040);
    f.fuel.Line4.setBorderColor(0x404040);
    f.fuel.Label32.setVisible(false);
    for (auto& [i, spoke] : f.radar.Line5.members()) spoke->setBorderColor(0x000000);
    f.panels.Picture2.setBackColor(0x000000);
    // This clears the running score only. The best is held apart, in highScore and the captions of
    // Label21 and Label22[1].
    f.strip.Label12.setCaption("0");
    f.fuel.Label10.setCaption("0").setVisible(false);
    f.statusLamps.Image35.showPictureOf(f.cockpit.Image34[0]);
    f.statusLamps.Image23.showPictureOf(f.cockpit.Image33[0]);
}

// The cursor goes to "GAME START !!" after a game that ran dry, else back to the board's own entry.
void restTitleMenu(Form1& f) {
    f.title.Label49.setEnabled(true).setVisible(true).setCaption("∧ Menu Select ∨");
    f.menuMode = -1;
    f.title.Image19.setVisible(true);
    bool ranDry = f.fuel.Label2.Visible();
    pointAtEntry(f, ranDry ? 1 : 2);
    // Hidden only after ranDry has been read. Timer12_Timer picks its path by this label on every
    // step, so with it hidden the next opening from the menu shows the best score.
    f.fuel.Label2.setVisible(false);
}

// The threat at rest, and with it what the next game's first level starts from.
void restThreat(Form1& f) {
    threatAtRest(f);
    f.timers.Timer1.setInterval(level(1).dealInterval);
    f.statusLamps.Image24.showPictureOf(f.cockpit.Image31[0]);
    f.radar.Image17.setVisible(false).move(0, 0);
    f.level.Label60.setCaption(kRestingNextCaption);
    f.nextLevelScore = static_cast<std::int32_t>(levelTop(1));
    // A balloon that is already hidden keeps its position; only those still showing are moved.
    for (auto& [i, balloon] : f.sprites.Image76.members())
        if (balloon->Visible()) balloon->setVisible(false).setTop(7000);
}

}  // namespace

// An opening from the menu runs this twice, at once from OpenScoreBoard and again at step 10, so
// whatever is added here must bear repeating. After a game it first runs at step 10, once the
// game-over pictures have had their time.
void HighS(App& app) {
    Form1& f = app.form1();
    f.menuMode = 0;
    for (Element* e : f.title.texts()) e->setVisible(false).setEnabled(false);
    f.title.Line1.setVisible(false);
    f.title.Line3.setVisible(false);
    f.panels.Picture1.showPictureOf(f.scoreboard.Image57[0]);
    f.panels.Picture12.showPictureOf(f.scoreboard.Image57[1]);
    for (Element* e : {&f.strip.Line29, &f.strip.Line30, &f.strip.Line31}) e->setVisible(false);
    f.ship.Image12.setVisible(false).setEnabled(false);
    f.ship.Ball1.setVisible(false).setEnabled(false);
    setMenusForBoard(f, true);
    f.strip.Label26.setForeColor(0x505000);
    f.strip.Label27.setForeColor(0x505000);
    // The picture is fetched anew each time because restTitleScreen empties it on leaving.
    f.scoreboard.Image67[0].setEnabled(true).setVisible(true).showPictureOf(f.scoreboard.Image67[1]);
    if (f.fuel.Label2.Visible()) f.statusLamps.Image35.showPictureOf(f.cockpit.Image34[1]);
    LogLine(app, ">スコアボード　ロード");
    f.frame.StatusBar1.setText("注）スコアボードは保存されません。");
    f.title.Label49.setVisible(false);
    f.timers.Timer8.setEnabled(false);
    f.title.Label51[0].setVisible(false);
    f.title.Label51[1].setVisible(false);
    f.title.Image19.setVisible(false);
    // The counts and their marks are cleared together so that the strip agrees with the numbers.
    // HighSE does not reset them, so this is where the board drops them.
    f.reserve10Count = 0;
    f.reserve20Count = 0;
    for (auto& [i, mark] : f.strip.Image51.members()) mark->setPicture(nullptr);
    f.titleRed = f.titleGreen = f.titleBlue = f.titleFadeStep = 0;
    // Stopped while the board is up, like Timer8 above; restTimers starts both again.
    f.timers.Timer4.setEnabled(false);
}

// The set-up comes first so that the board stands there before the first tick. The ticks then run
// steps 1, 10, 11 and 12, so the units digit appears on the fourth.
void OpenScoreBoard(App& app) {
    HighS(app);
    app.form1().timers.Timer12.setEnabled(true);
}

// Only the set-up shows the back button, and leaving takes it away.
bool scoreBoardUp(App& app) { return app.form1().scoreboard.Image67[0].Enabled(); }

void HighSE(App& app) {
    Form1& f = app.form1();
    restTitleScreen(f);
    clearBoard(f);
    restLevelPanel(f);
    restTimers(f);
    restCockpit(f);
    restTitleMenu(f);
    // HighS does not reset the tick. Left at 30, it would make Timer12_Timer return at once, and
    // the next board would stay without its digits.
    f.scoreboard.scoreBoardTick = 0;
    f.elapsedSeconds = 0;
    f.elapsedMinutes = 0;
    restThreat(f);
    LogLine(app, ">スコアボード　アンロード");
    f.frame.StatusBar1.setText("");
}

}  // namespace velmora
