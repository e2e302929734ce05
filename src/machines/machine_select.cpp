#include "machines/machine_select.h"

#include "shell/app.h"
#include "shell/event_log.h"
#include "shell/form1.h"
#include "shell/title.h"

#include <array>
#include <string>

namespace velmora {

namespace {

// The title texts that give way to the machine buttons.
std::array<Element*, 10> titleTexts(Form1& f) {
    return {&f.Label1, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7, &f.Label8, &f.Label9, &f.Label29, &f.Label30};
}

void restartTitleFade(Form1& f) {
    f.titleRed = f.titleGreen = f.titleBlue = 0;
    f.titleFadeStep = 0;
}

}  // namespace

void Select1(App& app) {
    Form1& f = app.form1();
    f.menuMode = 0;
    f.Label49.setVisible(false);
    f.Timer8.setEnabled(false);
    for (MenuEntry* m : {&f.Games1, &f.Gameh1, &f.SelectM1, &f.Gameh10}) m->setEnabled(false);
    for (Element* e : titleTexts(f)) e->setVisible(false).setEnabled(false);
    f.Line1.setVisible(false);
    f.Line3.setVisible(false);
    for (auto& [i, button] : f.Option1.members())
        button->setVisible(true).setEnabled(true).move(240 + 1440 * (i % 5), i < 5 ? 2280 : 3240);
    f.Label31.setVisible(true);
    f.Label51[0].setVisible(false);
    f.Label51[1].setVisible(false);
    pointAtEntry(f, 3);
    restartTitleFade(f);
    f.Timer4.setEnabled(false);
    f.StatusBar1.setText("");
    LogLine(app, ">マシーン選択画面");
}

void Option1_Click(App& app, int index) {
    Form1& f = app.form1();
    f.Image12.showPictureOf(f.Option1[index]);
    f.Image66.showPictureOf(f.Image12);
    for (auto& [i, button] : f.Option1.members()) button->setTop(10000);
    for (auto& [i, button] : f.Option1.members()) button->setValue(0);
    f.Label31.setVisible(false);
    for (Element* e : titleTexts(f)) e->setVisible(true).setEnabled(true);
    f.Line1.setVisible(true);
    f.Line3.setVisible(true);
    for (auto& [i, button] : f.Option1.members())
        if (f.Image12.shows(*button)) {
            f.Label15.setCaption(button->Caption());
            LogLine(app, ">マシーン、[ " + button->Caption() + " ]を選択");
            break;
        }
    f.takeFocus();
    f.menuMode = -1;
    f.Timer8.setEnabled(true);
    f.Label49.setVisible(true);
    for (MenuEntry* m : {&f.Games1, &f.Gameh1, &f.SelectM1, &f.Gameh10}) m->setEnabled(true);
    restartTitleFade(f);
    f.Timer4.setEnabled(true);
    LogLine(app, ">マシーン選択画面 アンロード");
}

}  // namespace velmora
