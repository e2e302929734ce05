/*
 * Opens the machine choice over the title screen and closes it again. Select1 hides the title
 * texts, disables four menu entries, stops Timer8 and Timer4 and lays out the option buttons.
 * Option1_Click gives the ship the chosen button's picture, parks the buttons and turns back on
 * what Select1 turned off, so a change to one needs its counterpart in the other. menuMode is 0
 * during the choice and -1 after it.
 */
#include "machines/machine_select.h"

#include "context/app.h"
#include "flow/title.h"
#include "log/event_log.h"
#include "windows/form1.h"
#include "windows/form1/frame.h"
#include "windows/form1/machine_readout.h"
#include "windows/form1/machines.h"
#include "windows/form1/menus.h"
#include "windows/form1/ship.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"
#include "windows/machine_table.h"

#include <string>

namespace velmora {

namespace {

void restartTitleFade(Form1& f) {
    f.titleRed = f.titleGreen = f.titleBlue = 0;
    f.titleFadeStep = 0;
}

}  // namespace

void Select1(App& app) {
    Form1& f = app.form1();
    f.menuMode = 0;
    f.title.Label49.setVisible(false);
    f.timers.Timer8.setEnabled(false);
    for (MenuEntry* m : {&f.menus.Games1, &f.menus.Gameh1, &f.menus.SelectM1, &f.menus.Gameh10}) m->setEnabled(false);
    for (Element* e : f.title.texts()) e->setVisible(false).setEnabled(false);
    f.title.Line1.setVisible(false);
    f.title.Line3.setVisible(false);
    // Option1_Click puts the buttons away by moving them to kParked, not by hiding them, so each
    // opening has to place them again.
    for (auto& [i, button] : f.machines.Option1.members())
        button->setVisible(true).setEnabled(true).move(machineButtonLeft(i), machineButtonTop(i));
    f.machines.Label31.setVisible(true);
    f.title.Label51[0].setVisible(false);
    f.title.Label51[1].setVisible(false);
    pointAtEntry(f, 3);
    restartTitleFade(f);
    f.timers.Timer4.setEnabled(false);
    f.frame.StatusBar1.setText("");
    LogLine(app, ">マシーン選択画面");
}

void Option1_Click(App& app, int index) {
    Form1& f = app.form1();
    f.ship.Image12.showPictureOf(f.machines.Option1[index]);
    f.machineReadout.Image66.showPictureOf(f.ship.Image12);
    for (auto& [i, button] : f.machines.Option1.members()) button->setTop(kParked);
    // Clears the selection, so that no button is still chosen at the next opening.
    for (auto& [i, button] : f.machines.Option1.members()) button->setValue(0);
    f.machines.Label31.setVisible(false);
    for (Element* e : f.title.texts()) e->setVisible(true).setEnabled(true);
    f.title.Line1.setVisible(true);
    f.title.Line3.setVisible(true);
    // The name is found by comparing the ship's picture with each button's. The first match wins,
    // so buttons sharing a picture would all be reported under the first one's caption.
    for (auto& [i, button] : f.machines.Option1.members())
        if (f.ship.Image12.shows(*button)) {
            f.machineReadout.Label15.setCaption(button->Caption());
            LogLine(app, ">マシーン、[ " + button->Caption() + " ]を選択");
            break;
        }
    f.takeFocus();
    f.menuMode = -1;
    f.timers.Timer8.setEnabled(true);
    f.title.Label49.setVisible(true);
    for (MenuEntry* m : {&f.menus.Games1, &f.menus.Gameh1, &f.menus.SelectM1, &f.menus.Gameh10}) m->setEnabled(true);
    restartTitleFade(f);
    f.timers.Timer4.setEnabled(true);
    LogLine(app, ">マシーン選択画面 アンロード");
}

}  // namespace velmora
