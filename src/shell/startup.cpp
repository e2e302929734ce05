/*
 * Brings the main window to its starting state, then hands over to the intro by starting Timer10.
 * A second running copy is turned away before any of this is set up.
 */
#include "shell/startup.h"

#include "shell/app.h"
#include "shell/event_log.h"
#include "shell/exit.h"
#include "shell/form1.h"

namespace velmora {

void Form_Load(App& app) {
    Form1& f = app.form1();
    // A refused second copy reports its running time too: from here.
    f.startTime = app.clock().now();
    if (app.system().anotherCopyRunning()) {
        app.msgBox("二重起動が発生しました。\r\nこのアプリケーションの二重起動は禁止です。", MsgIcon::Error);
        // Unloading alone doesn't leave this function; the return keeps the rest of the load from
        // running.
        Form_Unload(app);
        return;
    }
    app.msgBox("日本語入力をオフ または、半角にしてからご使用下さい。", MsgIcon::Information, MsgButtons::Ok, "お願い");

    f.setKeyPreview(false);
    f.fuelResetPending = -1;
    f.Image12.setLeft(3800);
    f.Ball1.showPictureOf(f.Image13[1]);
    for (Element* e : {&f.Image12, &f.Ball1}) e->setVisible(false).setEnabled(false);

    // Taken again after the notice above, so the running time counts from here in a normal start.
    f.startTime = app.clock().now();
    f.logHeld = -1;
    f.elapsedClockOn = 0;
    f.paused = 0;
    f.Set7.setChecked(false);
    f.St1.setEnabled(false);
    f.ForB1.setEnabled(false);

    f.Image41[2].showPictureOf(f.Image41[1]);
    f.menuMode = 0;
    f.soundSwitch = -1;
    f.Image47[1].setTop(120);

    // Timer10 is missing from this list because it got its interval of 100 when it was created.
    f.Timer1.setInterval(3500);
    f.Timer2.setInterval(1000);
    f.Timer3.setInterval(150);
    f.Timer4.setInterval(60);
    f.Timer5.setInterval(500);
    f.Timer6.setInterval(10);
    f.Timer7.setInterval(500);
    f.Timer8.setInterval(400);
    f.Timer11.setInterval(400);
    f.Timer12.setInterval(200);

    f.setSize(9960, 9330);
    // The intro panel is created at top 9600, below the window's height of 9330. At the origin it
    // covers the game panels, being declared after them.
    f.Picture10.move(0, 0);
    f.Timer10.setEnabled(true);

    LogBanner(app);

    // The radar's spokes run from the rim to the centre of its 2000 x 2000 units.
    const double rim[8][2] = {{1000, 0}, {0, 2000}, {2000, 0}, {2000, 2000}, {0, 1000}, {0, 0}, {1000, 2000}, {2000, 1000}};
    for (int i = 0; i < 8; ++i) f.Line5[i].setLine(rim[i][0], rim[i][1], 1000, 1000).setBorderColor(0x000000);
    f.Line7.setBorderColor(0x404040);
    f.Line4.setBorderColor(0x404040);
    f.Label32.setVisible(false);
    for (auto& [i, tick] : f.Line6.members()) tick->setVisible(false);

    f.Image19.setWidth(300).setHeight(210);
    f.underlineRunning = -1;
    for (MenuEntry* m : {&f.Vers1, &f.Games1, &f.Gameh1, &f.SelectM1, &f.Hs2}) m->setEnabled(false);
}

}  // namespace velmora
