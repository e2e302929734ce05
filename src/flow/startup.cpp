/*
 * Brings the main window to its state before the intro: key preview off, Image12 and Ball1 hidden,
 * the play menus disabled, timer periods set and the instrument lines drawn dark. All of this
 * depends on being the first copy; a second one is told so and unloaded. Timer10 is the one timer
 * enabled here.
 */
#include "flow/startup.h"

#include "context/app.h"
#include "flow/exit.h"
#include "log/event_log.h"
#include "windows/form1.h"
#include "windows/form1/bank.h"
#include "windows/form1/fuel.h"
#include "windows/form1/menus.h"
#include "windows/form1/others.h"
#include "windows/form1/panels.h"
#include "windows/form1/radar.h"
#include "windows/form1/ship.h"
#include "windows/form1/slots.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"

namespace velmora {

void Form_Load(App& app) {
    Form1& f = app.form1();
    // A refused second copy reports its running time too: from here.
    f.startTime = app.clock().now();
    if (app.system().anotherCopyRunning()) {
        app.msgBox("二重起動が発生しました。\r\nこのアプリケーションの二重起動は禁止です。", MsgIcon::Error);
        // Unload and return come before any timer is touched, so a refused copy does not start the
        // intro.
        Form_Unload(app);
        return;
    }
    app.msgBox("日本語入力をオフ または、半角にしてからご使用下さい。", MsgIcon::Information, MsgButtons::Ok, "お願い");

    f.setKeyPreview(false);
    f.fuelResetPending = -1;
    f.ship.Image12.setLeft(3800);
    f.ship.Ball1.showPictureOf(f.playfieldSlots.Image13[1]);
    for (Element* e : {&f.ship.Image12, &f.ship.Ball1}) e->setVisible(false).setEnabled(false);

    // Overwrites the earlier value: the running time of an accepted copy counts from here, after
    // the message box.
    f.startTime = app.clock().now();
    f.logHeld = -1;
    f.elapsedClockOn = 0;
    f.paused = 0;
    f.menus.Set7.setChecked(false);
    f.menus.St1.setEnabled(false);
    f.menus.ForB1.setEnabled(false);

    f.others.Image41[2].showPictureOf(f.others.Image41[1]);
    f.menuMode = 0;
    f.soundSwitch = -1;
    f.strip.Image47[1].setTop(120);

    f.timers.Timer1.setInterval(3500);
    f.timers.Timer2.setInterval(1000);
    f.timers.Timer3.setInterval(150);
    f.timers.Timer4.setInterval(60);
    f.timers.Timer5.setInterval(500);
    f.timers.Timer6.setInterval(10);
    f.timers.Timer7.setInterval(500);
    f.timers.Timer8.setInterval(400);
    f.timers.Timer11.setInterval(400);
    f.timers.Timer12.setInterval(200);

    f.setSize(9960, 9330);
    f.panels.Picture10.move(0, 0);
    f.timers.Timer10.setEnabled(true);

    LogBanner(app);

    // The radar's spokes run from the rim to the centre of its 2000 x 2000 units.
    const double rim[8][2] = {{1000, 0}, {0, 2000}, {2000, 0}, {2000, 2000}, {0, 1000}, {0, 0}, {1000, 2000}, {2000, 1000}};
    // Spoke 0, for example, goes from (1000, 0), the middle of the top edge, to (1000, 1000). RUN
    // gives the spokes their play colour.
    for (int i = 0; i < 8; ++i) f.radar.Line5[i].setLine(rim[i][0], rim[i][1], 1000, 1000).setBorderColor(0x000000);
    f.bank.Line7.setBorderColor(0x404040);
    f.fuel.Line4.setBorderColor(0x404040);
    f.fuel.Label32.setVisible(false);
    for (auto& [i, tick] : f.radar.Line6.members()) tick->setVisible(false);

    f.title.Image19.setWidth(300).setHeight(210);
    // Makes Timer4 sweep the underline; Timer4 sets it back to 0 after the last step.
    f.underlineRunning = -1;
    for (MenuEntry* m : {&f.menus.Vers1, &f.menus.Games1, &f.menus.Gameh1, &f.menus.SelectM1, &f.menus.Hs2})
        m->setEnabled(false);
}

}  // namespace velmora
