#include "game/game.h"

#include "shell/app.h"
#include "shell/event_log.h"
#include "shell/form1.h"

namespace velmora {

namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kGrey = 0x808080;
constexpr Color kDimLaunchLabel = 0x505000;
constexpr Color kLitStandby = 0xC0FFFF;

void hideTitleScreen(Form1& f) {
    for (Element* e :
         {&f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7, &f.Label8, &f.Label9, &f.Label29, &f.Label30})
        e->setVisible(false).setEnabled(false);
    f.Line1.setVisible(false);
    f.Timer8.setEnabled(false);
    for (Element* e : {&f.Label49, &f.Label51[0], &f.Label51[1]}) e->setVisible(false).setEnabled(false);
    f.Line3.setVisible(false);
    f.Image19.setVisible(false);
}

void showLevelPanel(Form1& f) {
    for (Element* e : {&f.Label59, &f.Label62, &f.Label63, &f.Image5, &f.Image8[1], &f.Image2}) e->setVisible(true);
    f.Image27.showPictureOf(f.Image26[1]);
    f.LINE15[1].setBorderColor(0x00C0C0);
}

void armCockpit(Form1& f) {
    f.Picture2.setBackColor(0x202020);
    f.Picture8.showPictureOf(f.Image29);
    f.Label60.setVisible(true);
    f.Line16.setBorderColor(0xFF8080);
    for (Element* e : {&f.Line29, &f.Line30, &f.Line31}) e->setVisible(true);
}

void menusForPlay(Form1& f) {
    f.Gameh10.setEnabled(false);
    f.Timer1.setEnabled(true);
    f.Timer4.setEnabled(false);
    f.St1.setEnabled(true);
    f.ForB1.setEnabled(true);
    f.Gameh1.setEnabled(false);
    f.SelectM1.setEnabled(false);
}

void placeOpeningBalloons(Form1& f) {
    f.Image76[1].move(3850, 4050);
    f.Image76[0].move(f.Image6.Left() + 100, f.Image6.Top());
    f.Image76[0].setVisible(true);
    f.Image76[1].setVisible(true);
}

void holdLogForPlay(Form1& f) {
    f.Text1.setEnabled(false);
    f.Set7.setChecked(false).setEnabled(false);
    f.logHeld = -1;
}

void lampsForPlay(Form1& f) {
    f.Image14.showPictureOf(f.Image15[2]);
    f.Line14.setLine(840, 480, 1080, 240);
    f.Label39.setForeColor(kWhite);
    f.Label44.setForeColor(kGrey);
    f.Label46.setForeColor(kGrey);
    f.Image22.showPictureOf(f.Image30[0]);
    f.Image25.showPictureOf(f.Image32[0]);
}

void instrumentsForPlay(Form1& f) {
    f.bankLampColorText = "&H00FF8080";
    f.Timer7.setInterval(500);
    f.Timer7.setEnabled(true);
    for (auto& [i, mark] : f.Label45.members()) mark->setBackColor(0x00C0C0);
    f.Line7.setBorderColor(0xC0C0C0);
    f.Line4.setBorderColor(0xE0E0E0);
    f.Label32.setVisible(true);
    for (auto& [i, ray] : f.Line5.members()) ray->setVisible(true).setBorderColor(0x80FF80);
}

void parkItems(Form1& f) {
    f.Image50.setTop(10000);
    f.Image52.setTop(10000);
}

void hideOpeningBalloons(Form1& f) {
    for (auto& [i, balloon] : f.Image76.members())
        if (balloon->Visible()) balloon->setVisible(false).setTop(7000);
}

void clearEnemies(Form1& f) {
    for (ElementArray* group : {&f.Image1, &f.Image7, &f.Image9})
        for (auto& [i, e] : group->members()) e->setPicture(nullptr);
    f.Image6.setPicture(nullptr);
}

void lampsAtRest(Form1& f) {
    f.Image14.showPictureOf(f.Image15[0]);
    f.Image47[0].setTop(10000);
    f.Image47[1].setTop(120);
    f.Label26.setForeColor(kDimLaunchLabel);
    f.Label27.setForeColor(kDimLaunchLabel);
}

void gaugesAtRest(Form1& f) {
    f.Label19.setCaption("---");
    f.ProgressBar1.setValue(0);
    f.Label10.setCaption("0");
    f.StatusBar1.setText("");
    f.Set7.setEnabled(true);
    f.Line4.setLine(600, 1100, 1100, 580);
}

void threatAtRest(Form1& f) {
    f.threatIncrement = 0;
    f.attackFlashStep = 0;
    f.Label35.setCaption("0");
    f.Image72.showPictureOf(f.Image70[5]);
    for (Element* e : {&f.Image71[0], &f.Image71[1], &f.Line25[0], &f.Line25[1], &f.Image18}) e->setVisible(false);
    for (auto& [i, bar] : f.Line6.members()) bar->setVisible(false);
}

}  // namespace

void RUN(App& app) {
    Form1& f = app.form1();
    f.setKeyPreview(true);
    f.introTick = 0;
    f.loadTick = 0;
    f.Image21.setVisible(true);
    f.Timer3.setEnabled(true);
    // Started during the game-over sequence, the game ends it: no board set-up
    // may come over it, and the next game over runs its sequence from the start.
    f.Timer12.setEnabled(false);
    f.scoreBoardTick = 0;
    hideTitleScreen(f);
    for (Element* e : {&f.Label10, &f.Label12, &f.Ball1}) e->setVisible(true).setEnabled(true);
    showLevelPanel(f);
    armCockpit(f);
    for (auto& [i, ship] : f.Image9.members()) ship->setVisible(true).setEnabled(true);
    menusForPlay(f);
    f.Image6.showPictureOf(f.Image4).setVisible(true);
    placeOpeningBalloons(f);
    f.Label1.setVisible(false).setEnabled(false);
    f.Games1.setEnabled(false);
    f.Picture1.setEnabled(false);
    holdLogForPlay(f);
    f.Image12.setEnabled(true).setVisible(true);
    f.Label26.setForeColor(kLitStandby);
    lampsForPlay(f);
    f.elapsedClockOn = 255;
    f.Ball1.move(f.Image12.Left(), f.Image12.Top());
    instrumentsForPlay(f);
    f.cornerHits = 0;
    f.Line14.setBorderColor(0x00FF00);
    f.menuMode = 0;
    f.Timer5.setInterval(500);
    f.fuelItemArmed = 0;
    f.powerItemArmed = 0;
    parkItems(f);
    for (int i = 0; i <= 4; ++i) f.Image39[i].showPictureOf(f.Image37[11 + i]);
    f.Image77.setVisible(true);
    f.OLE1.play();
    f.takeFocus();
    f.OLE5.close();
    f.OLE6.close();
    f.StatusBar1.setText("簡易ゲーム操作説明：←、→キーで移動　スペースキーで攻撃！");
    LogPlain(app, ">ゲーム開始（ゲーム実行中・・・）" + app.clock().now().atTime() + "\r\n>通常動作開始...\r\n");
}

void Stop1(App& app) {
    Form1& f = app.form1();
    f.titleFadeStep = 1;
    f.Timer1.setEnabled(false);
    f.Timer2.setEnabled(false);
    // A game left while its fuel still fills would have the fill switch the clock on again.
    f.Timer3.setEnabled(false);
    // A pause now would hold a game that no longer exists and leave the title without its keys.
    f.St1.setEnabled(false);
    f.setKeyPreview(true);
    clearEnemies(f);
    f.Picture1.showPictureOf(f.Image44).setEnabled(true);
    f.fuelFillStep = 0;
    f.Image12.move(3600, 5000);
    // A shot in flight stays where it is until the score board hides it.
    f.Timer6.setEnabled(false);
    lampsAtRest(f);
    gaugesAtRest(f);
    parkItems(f);
    // The game-over strip comes at once: no pause before the sequence.
    f.Picture12.showPictureOf(f.Image59);
    f.Timer12.setEnabled(true);
    threatAtRest(f);
    hideOpeningBalloons(f);
    f.cornerHits = 0;
    f.menuMode = -1;
    f.Timer5.setInterval(500);
    for (SoundObject* o : {&f.OLE1, &f.OLE5, &f.OLE6}) o->close();
    f.Line14.setBorderColor(0x000000);
    f.Image35.showPictureOf(f.Image34[1]);
    LogLine(app, ">ゲーム終了");
}

}  // namespace velmora
