/*
 * Switches the main window between title and play. RUN clears leftover counters, hides the title,
 * lights the cockpit and starts the deal timer and the fuel fill. Stop1 ends the running parts: it
 * stops the game's timers, blanks the enemies, puts lamps and gauges at rest and hands over to
 * Timer12. ForB1_Click is Stop1 plus the hiding of cockpit and radar pieces. The helpers keep no
 * state of their own; they write to Form1, and some rely on what RUN or Stop1 did before them.
 */
#include "game/game.h"

#include "cockpit/threat.h"
#include "context/app.h"
#include "log/event_log.h"
#include "platform/colors.h"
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

namespace velmora {

namespace {

constexpr Color kDimLaunchLabel = 0x505000;
constexpr Color kLitStandby = 0xC0FFFF;

void hideTitleScreen(Form1& f) {
    // The game's name goes later, with the game-start command.
    for (Element* e : f.title.texts())
        if (e != &f.title.Label1) e->setVisible(false).setEnabled(false);
    f.title.Line1.setVisible(false);
    f.timers.Timer8.setEnabled(false);
    for (Element* e : {&f.title.Label49, &f.title.Label51[0], &f.title.Label51[1]})
        e->setVisible(false).setEnabled(false);
    f.title.Line3.setVisible(false);
    f.title.Image19.setVisible(false);
}

void showLevelPanel(Form1& f) {
    for (Element* e : {&f.level.Label59, &f.level.Label62, &f.level.Label63, &f.playfieldSlots.Image5,
                       &f.playfieldSlots.Image8[1], &f.playfieldSlots.Image2})
        e->setVisible(true);
    f.level.Image27.showPictureOf(f.playfieldSlots.Image26[1]);
    f.level.LINE15[1].setBorderColor(0x00C0C0);
}

void armCockpit(Form1& f) {
    f.panels.Picture2.setBackColor(0x202020);
    f.panels.Picture8.showPictureOf(f.cockpit.Image29);
    f.level.Label60.setVisible(true);
    f.level.Line16.setBorderColor(0xFF8080);
    for (Element* e : {&f.strip.Line29, &f.strip.Line30, &f.strip.Line31}) e->setVisible(true);
}

void menusForPlay(Form1& f) {
    f.menus.Gameh10.setEnabled(false);
    // Only the deals start here; Timer2 follows from the fuel fill. Timer1 being on is also what
    // Form_LostFocus takes as a running game.
    f.timers.Timer1.setEnabled(true);
    f.timers.Timer4.setEnabled(false);
    f.menus.St1.setEnabled(true);
    f.menus.ForB1.setEnabled(true);
    f.menus.Gameh1.setEnabled(false);
    f.menus.SelectM1.setEnabled(false);
}

void placeOpeningBalloons(Form1& f) {
    f.sprites.Image76[1].move(3850, 4050);
    // The leader's balloon starts 100 to the right of his picture's left edge; speechBalloons
    // keeps that offset on each clock tick while Image76[1] is visible.
    f.sprites.Image76[0].move(f.sprites.Image6.Left() + 100, f.sprites.Image6.Top());
    f.sprites.Image76[0].setVisible(true);
    f.sprites.Image76[1].setVisible(true);
}

void holdLogForPlay(Form1& f) {
    f.panels.Text1.setEnabled(false);
    f.menus.Set7.setChecked(false).setEnabled(false);
    // An unchecked Set7 goes with logHeld at -1, the pair Form_Load also starts from. gaugesAtRest
    // enables the entry again after the game.
    f.logHeld = -1;
}

void lampsForPlay(Form1& f) {
    f.masterLamp.Image14.showPictureOf(f.cockpit.Image15[2]);
    // Sets the position only; RUN gives the line its green afterwards and Stop1 turns it black.
    f.masterLamp.Line14.setLine(840, 480, 1080, 240);
    f.masterLamp.Label39.setForeColor(kWhite);
    f.masterLamp.Label44.setForeColor(kGrey);
    f.masterLamp.Label46.setForeColor(kGrey);
    f.statusLamps.Image22.showPictureOf(f.cockpit.Image30[0]);
    f.statusLamps.Image25.showPictureOf(f.cockpit.Image32[0]);
}

void instrumentsForPlay(Form1& f) {
    f.bankLampColorText = "&H00FF8080";
    f.timers.Timer7.setInterval(500);
    f.timers.Timer7.setEnabled(true);
    for (auto& [i, mark] : f.cockpit.Label45.members()) mark->setBackColor(0x00C0C0);
    f.bank.Line7.setBorderColor(0xC0C0C0);
    f.fuel.Line4.setBorderColor(0xE0E0E0);
    f.fuel.Label32.setVisible(true);
    // Form_Load drew the spokes black and ForB1_Click hides them, so both colour and visibility
    // are set for each game.
    for (auto& [i, ray] : f.radar.Line5.members()) ray->setVisible(true).setBorderColor(0x80FF80);
}

void parkItems(Form1& f) {
    f.sprites.Image50.setTop(kParked);
    f.sprites.Image52.setTop(kParked);
}

void hideOpeningBalloons(Form1& f) {
    // 7000 is the spot speechBalloons also uses for a balloon put away; one already hidden is left
    // where it is.
    for (auto& [i, balloon] : f.sprites.Image76.members())
        if (balloon->Visible()) balloon->setVisible(false).setTop(7000);
}

void clearEnemies(Form1& f) {
    // Only the pictures go. frameSwap would hand out new ones on the next clock tick, so Timer2
    // must be off by now, as it is in Stop1.
    for (ElementArray* group : {&f.sprites.Image1, &f.sprites.Image7, &f.sprites.Image9})
        for (auto& [i, e] : group->members()) e->setPicture(nullptr);
    f.sprites.Image6.setPicture(nullptr);
}

void lampsAtRest(Form1& f) {
    f.masterLamp.Image14.showPictureOf(f.cockpit.Image15[0]);
    f.strip.Image47[0].setTop(kParked);
    f.strip.Image47[1].setTop(120);
    f.strip.Label26.setForeColor(kDimLaunchLabel);
    f.strip.Label27.setForeColor(kDimLaunchLabel);
}

void gaugesAtRest(Form1& f) {
    f.fuel.Label19.setCaption("---");
    f.fuel.ProgressBar1.setValue(0);
    f.fuel.Label10.setCaption("0");
    f.frame.StatusBar1.setText("");
    f.menus.Set7.setEnabled(true);
    f.fuel.Line4.setLine(600, 1100, 1100, 580);
}

}  // namespace

void RUN(App& app) {
    Form1& f = app.form1();
    // A pause left over from the last game (F8, then a focus loss and return)
    // would turn this game's first F8 into a resume and let an Esc hide it running.
    f.paused = 0;
    f.setKeyPreview(true);
    f.introTick = 0;
    f.loadTick = 0;
    f.sprites.Image21.setVisible(true);
    // The fill has until the first deal at the latest, when Timer1_Timer switches Timer3 off.
    f.timers.Timer3.setEnabled(true);
    // Started during the game-over sequence, the game ends it: no board set-up
    // may come over it, and the next game over runs its sequence from the start.
    f.timers.Timer12.setEnabled(false);
    f.scoreboard.scoreBoardTick = 0;
    hideTitleScreen(f);
    for (Element* e : {&f.fuel.Label10, &f.strip.Label12, &f.ship.Ball1}) e->setVisible(true).setEnabled(true);
    showLevelPanel(f);
    armCockpit(f);
    for (auto& [i, ship] : f.sprites.Image9.members()) ship->setVisible(true).setEnabled(true);
    menusForPlay(f);
    f.sprites.Image6.showPictureOf(f.playfieldSlots.Image4).setVisible(true);
    placeOpeningBalloons(f);
    // hideTitleScreen leaves this one text out, so it has to be hidden here.
    f.title.Label1.setVisible(false).setEnabled(false);
    f.menus.Games1.setEnabled(false);
    f.panels.Picture1.setEnabled(false);
    holdLogForPlay(f);
    f.ship.Image12.setEnabled(true).setVisible(true);
    f.strip.Label26.setForeColor(kLitStandby);
    lampsForPlay(f);
    // Timer2_Timer advances the elapsed time only while this is exactly 255; Form_Load sets it to
    // 0.
    f.elapsedClockOn = 255;
    // RUN does not move Image12, so Ball1 goes to wherever it stands; Stop1 puts it at (3600,
    // 5000).
    f.ship.Ball1.move(f.ship.Image12.Left(), f.ship.Image12.Top());
    instrumentsForPlay(f);
    f.cornerHits = 0;
    f.masterLamp.Line14.setBorderColor(0x00FF00);
    f.menuMode = 0;
    f.timers.Timer5.setInterval(500);
    f.fuelItemArmed = 0;
    f.powerItemArmed = 0;
    parkItems(f);
    for (int i = 0; i <= 4; ++i) f.strip.Image39[i].showPictureOf(f.playfieldSlots.Image37[11 + i]);
    f.radar.Image77.setVisible(true);
    f.OLE1.play();
    f.takeFocus();
    f.OLE5.close();
    f.OLE6.close();
    f.frame.StatusBar1.setText("簡易ゲーム操作説明：←、→キーで移動　スペースキーで攻撃！");
    LogPlain(app, ">ゲーム開始（ゲーム実行中・・・）" + app.clock().now().atTime() + "\r\n>通常動作開始...\r\n");
}

// Timer2_Timer calls this in the middle of its tick, so the remaining steps of that tick still run
// on what is set here.
void Stop1(App& app) {
    Form1& f = app.form1();
    // A count left at 51 would make Timer5 switch Timer4 off at its next tick; from 1 the fade can
    // run through again.
    f.titleFadeStep = 1;
    f.timers.Timer1.setEnabled(false);
    f.timers.Timer2.setEnabled(false);
    // A game left while its fuel still fills would have the fill switch the clock on again.
    f.timers.Timer3.setEnabled(false);
    // A pause now would hold a game that no longer exists and leave the title without its keys.
    f.menus.St1.setEnabled(false);
    // A pause turns key preview off through halt, so it is switched on here whatever state the
    // game was left in.
    f.setKeyPreview(true);
    clearEnemies(f);
    f.panels.Picture1.showPictureOf(f.playfieldSlots.Image44).setEnabled(true);
    f.fuelFillStep = 0;
    f.ship.Image12.move(3600, 5000);
    // A shot in flight stays where it is until the score board hides it.
    f.timers.Timer6.setEnabled(false);
    lampsAtRest(f);
    gaugesAtRest(f);
    parkItems(f);
    // The game-over strip comes at once: no pause before the sequence.
    f.panels.Picture12.showPictureOf(f.playfieldSlots.Image59);
    f.timers.Timer12.setEnabled(true);
    threatAtRest(f);
    hideOpeningBalloons(f);
    f.cornerHits = 0;
    f.menuMode = -1;
    f.timers.Timer5.setInterval(500);
    // RUN plays OLE1 and closes the other two; here all three are closed, whichever was in use.
    for (SoundObject* o : {&f.OLE1, &f.OLE5, &f.OLE6}) o->close();
    f.masterLamp.Line14.setBorderColor(0x000000);
    f.statusLamps.Image35.showPictureOf(f.cockpit.Image34[1]);
    LogLine(app, ">ゲーム終了");
}

void ForB1_Click(App& app) {
    Form1& f = app.form1();
    // Stop1 also starts Timer12, so leaving by the menu enters the same sequence as running out of
    // fuel.
    Stop1(app);
    f.panels.Picture13.setLeft(kParked).setVisible(false);
    for (Element* e : {&f.cockpit.Image18, &f.sprites.Image75, &f.sprites.Image76[0], &f.sprites.Image76[1],
                       &f.radar.Image77, &f.radar.Label34})
        e->setVisible(false);
    for (auto& [i, beam] : f.cockpit.Line25.members()) beam->setVisible(false);
    // Not lasting: when another game starts, instrumentsForPlay shows the spokes again and RUN
    // shows Image77.
    for (auto& [i, spoke] : f.radar.Line5.members()) spoke->setVisible(false);
}

}  // namespace velmora
