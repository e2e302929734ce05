// Entering and leaving the score board. Leaving it is the one place where the
// whole game returns to its resting look, so every instrument a game may have
// touched is put back here.
#include "scoreboard/scoreboard.h"

#include "shell/app.h"
#include "shell/event_log.h"
#include "shell/form1.h"
#include "shell/title.h"

#include <array>

namespace velmora {

namespace {

// The title elements the board covers; leaving brings them back.
std::array<Element*, 10> titleElements(Form1& f) {
    return {&f.Label1, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7, &f.Label8, &f.Label9, &f.Label29,
            &f.Label30};
}

void setMenusForBoard(Form1& f, bool boardUp) {
    for (MenuEntry* m : {&f.Gameh1, &f.SelectM1, &f.Games1, &f.Gameh10}) m->setEnabled(!boardUp);
    f.St1.setEnabled(false);
    f.ForB1.setEnabled(false);
}

void restTitleScreen(Form1& f) {
    f.Image67[0].setEnabled(false).setVisible(false).setPicture(nullptr);
    for (Element* e : titleElements(f)) e->setEnabled(true).setVisible(true);
    f.Line1.setVisible(true);
    f.Line3.setVisible(true);
    f.Image12.setVisible(false).setEnabled(false);
    f.Ball1.setVisible(false).setEnabled(false);
    setMenusForBoard(f, false);
    for (Element* e : {&f.Line29, &f.Line30, &f.Line31, &f.Image77}) e->setVisible(false);
    f.titleRed = f.titleGreen = f.titleBlue = f.titleFadeStep = 0;
    f.Timer4.setEnabled(true);
}

void clearBoard(Form1& f) {
    for (auto& [i, slot] : f.Image56.members()) slot->setVisible(false).setPicture(nullptr).move(8040, 240);
    for (auto& [i, cell] : f.Image39.members()) cell->showPictureOf(f.Image37[15]);
    for (auto& [i, digit] : f.Image38.members()) digit->showPictureOf(f.Image36[10]);
    f.Image60.setVisible(false);
    for (auto& [i, label] : f.Label22.members()) label->setVisible(false).setEnabled(false);
    f.Label1.setForeColor(0x000000);
    f.Picture1.showPictureOf(f.Image55);
    f.Picture12.showPictureOf(f.Image54);
}

void restLevelPanel(Form1& f) {
    f.Image27.showPictureOf(f.Image26[11]);
    for (auto& [i, bar] : f.LINE15.members()) bar->setBorderColor(i <= 6 ? 0x004040 : 0x000040);
    f.Label60.setVisible(false);
    f.Line16.setBorderColor(0x800000);
    for (Element* e : {&f.Image5, &f.Image8[1], &f.Image2, &f.Label59, &f.Label62, &f.Label63}) e->setVisible(false);
    for (auto& [i, lamp] : f.Label45.members()) lamp->setBackColor(0x008080);
    f.Picture8.showPictureOf(f.Image28);
}

void restTimers(Form1& f) {
    for (Timer* t : {&f.Timer4, &f.Timer5, &f.Timer8}) t->setEnabled(true);
    for (Timer* t : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer6, &f.Timer7, &f.Timer10, &f.Timer11, &f.Timer12})
        t->setEnabled(false);
}

void restCockpit(Form1& f) {
    for (auto& [i, lamp] : f.Label37.members()) lamp->setBackColor(0x404040);
    f.Label19.setCaption("---");
    for (Element* e : {&f.Label39, &f.Label44, &f.Label46}) e->setForeColor(0x808080);
    f.Image22.showPictureOf(f.Image30[0]);
    f.Image25.showPictureOf(f.Image32[0]);
    f.Line7.setBorderColor(0x404040);
    f.Line4.setBorderColor(0x404040);
    f.Label32.setVisible(false);
    for (auto& [i, spoke] : f.Line5.members()) spoke->setBorderColor(0x000000);
    f.Picture2.setBackColor(0x000000);
    f.Label12.setCaption("0");
    f.Label10.setCaption("0").setVisible(false);
    f.Image35.showPictureOf(f.Image34[0]);
    f.Image23.showPictureOf(f.Image33[0]);
}

// The cursor goes to "GAME START !!" after a game that ran dry, else back to the board's own entry.
void restTitleMenu(Form1& f) {
    f.Label49.setEnabled(true).setVisible(true).setCaption("∧ Menu Select ∨");
    f.menuMode = -1;
    f.Image19.setVisible(true);
    bool ranDry = f.Label2.Visible();
    pointAtEntry(f, ranDry ? 1 : 2);
    f.Label2.setVisible(false);
}

void restThreat(Form1& f) {
    f.threatIncrement = 0;
    f.attackFlashStep = 0;
    f.Label35.setCaption("0");
    f.Image72.showPictureOf(f.Image70[5]);
    for (Element* e : {&f.Image71[0], &f.Image71[1], &f.Line25[0], &f.Line25[1], &f.Image18}) e->setVisible(false);
    for (auto& [i, tick] : f.Line6.members()) tick->setVisible(false);
    f.Timer1.setInterval(3500);
    f.Image24.showPictureOf(f.Image31[0]);
    f.Image17.setVisible(false).move(0, 0);
    f.Label60.setCaption("Next: 000000");
    f.nextLevelScore = 10000;
    for (auto& [i, balloon] : f.Image76.members())
        if (balloon->Visible()) balloon->setVisible(false).setTop(7000);
}

}  // namespace

void HighS(App& app) {
    Form1& f = app.form1();
    f.menuMode = 0;
    for (Element* e : titleElements(f)) e->setVisible(false).setEnabled(false);
    f.Line1.setVisible(false);
    f.Line3.setVisible(false);
    f.Picture1.showPictureOf(f.Image57[0]);
    f.Picture12.showPictureOf(f.Image57[1]);
    for (Element* e : {&f.Line29, &f.Line30, &f.Line31}) e->setVisible(false);
    f.Image12.setVisible(false).setEnabled(false);
    f.Ball1.setVisible(false).setEnabled(false);
    setMenusForBoard(f, true);
    f.Label26.setForeColor(0x505000);
    f.Label27.setForeColor(0x505000);
    f.Image67[0].setEnabled(true).setVisible(true).showPictureOf(f.Image67[1]);
    if (f.Label2.Visible()) f.Image35.showPictureOf(f.Image34[1]);
    LogLine(app, ">スコアボード　ロード");
    f.StatusBar1.setText("注）スコアボードは保存されません。");
    f.Label49.setVisible(false);
    f.Timer8.setEnabled(false);
    f.Label51[0].setVisible(false);
    f.Label51[1].setVisible(false);
    f.Image19.setVisible(false);
    f.reserve10Count = 0;
    f.reserve20Count = 0;
    for (auto& [i, mark] : f.Image51.members()) mark->setPicture(nullptr);
    f.titleRed = f.titleGreen = f.titleBlue = f.titleFadeStep = 0;
    f.Timer4.setEnabled(false);
}

void OpenScoreBoard(App& app) {
    HighS(app);
    app.form1().Timer12.setEnabled(true);
}

void HighSE(App& app) {
    Form1& f = app.form1();
    restTitleScreen(f);
    clearBoard(f);
    restLevelPanel(f);
    restTimers(f);
    restCockpit(f);
    restTitleMenu(f);
    f.scoreBoardTick = 0;
    f.elapsedSeconds = 0;
    f.elapsedMinutes = 0;
    restThreat(f);
    LogLine(app, ">スコアボード　アンロード");
    f.StatusBar1.setText("");
}

}  // namespace velmora
