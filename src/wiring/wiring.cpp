#include "wiring/wiring.h"

#include "cockpit/bank_lamps.h"
#include "cockpit/fuel_gauge.h"
#include "dialogs/hide.h"
#include "dialogs/settings.h"
#include "dialogs/version.h"
#include "flow/exit.h"
#include "flow/intro.h"
#include "flow/pause.h"
#include "flow/startup.h"
#include "flow/title.h"
#include "flow/window_size.h"
#include "game/deals.h"
#include "game/explosions.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/keyboard.h"
#include "game/shot.h"
#include "log/event_log.h"
#include "machines/machine_select.h"
#include "platform/key_codes.h"
#include "scoreboard/scoreboard.h"
#include "scoreboard/scoreboard_handlers.h"
#include "sound/sound_switch.h"
#include "windows/form1.h"
#include "windows/form1/intro.h"
#include "windows/form1/machines.h"
#include "windows/form1/menus.h"
#include "windows/form1/others.h"
#include "windows/form1/panels.h"
#include "windows/form1/scoreboard.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"
#include "windows/form2.h"
#include "windows/form5.h"
#include "windows/form7.h"

namespace velmora {

namespace {

// Enter on the title menu: the entry under the cursor, 1 "GAME START !!" to 6 "END".
// Unlike a click on an entry's caption, it writes no opening line of its own.
void runTitleEntry(App& app) {
    switch (app.form1().menuCursor) {
        case 1: RUN(app); break;
        case 2: OpenScoreBoard(app); break;
        case 3: Select1(app); break;
        case 4: OpenSettings(app); break;
        case 5: OpenVersion(app); break;
        case 6: EndSB(app); break;
    }
}

// Every key that reaches the main window (App::keyDown decides which do): Esc
// hides, Delete corrects the size, the rest fly the ship in play or move
// through the title menu. The board also leaves the title menu without the
// keys; the ship and shot it hides must not fly, score or light lamps behind it.
void Form_KeyDown(App& app, int keyCode) {
    Form1& f = app.form1();
    if (keyCode == keys::kEscape) Hide2(app);
    if (keyCode == keys::kDelete) SET41S(app);
    if (f.menuMode == 0 && !scoreBoardUp(app)) gameKey(app, keyCode);
    if (f.menuMode == -1) {
        if (keyCode == keys::kEnter) runTitleEntry(app);
        else moveMenuCursor(f, keyCode);
    }
}

void wireMainWindow(App& app, Form1& f) {
    // The program's flow: start-up, intro, exit, the window's size, focus and pause.
    f.onLoad = [&app] { Form_Load(app); };
    f.onUnload = [&app] { Form_Unload(app); };
    f.onResize = [&app] { Form_Resize(app); };
    f.onKeyDown = [&app](int code) { Form_KeyDown(app, code); };
    f.onLostFocus = [&app] { Form_LostFocus(app); };
    f.onGotFocus = [&app] { Form_GotFocus(app); };
    f.timers.Timer10.onTick = [&app] { Timer10_Timer(app); };
    f.panels.Picture10.onDblClick = [&app] { SKIP(app); };
    for (Element* e : {&f.intro.Picture11, &f.intro.Label52, &f.intro.Label55}) e->onClick = [&app] { SKIP(app); };
    f.menus.St1.onClick = [&app] { St2(app); };
    f.menus.Set4.onClick = [&app] { Set4_Click(app); };
    f.menus.Set41.onClick = [&app] { SET41S(app); };
    f.menus.Set7.onClick = [&app] { Set7_Click(app); };
    f.menus.End1.onClick = [&app] { EndSB(app); };

    // The title menu: its animation, its entries' captions and their menu bar twins.
    f.timers.Timer4.onTick = [&app] { Timer4_Timer(app); };
    f.timers.Timer5.onTick = [&app] { Timer5_Timer(app); };
    f.timers.Timer8.onTick = [&app] { Timer8_Timer(app); };
    f.title.Label4.onClick = [&app] { RUN(app); };
    f.title.Label5.onClick = [&app] { OpenScoreBoard(app); };
    f.title.Label30.onClick = [&app] { Select1(app); };
    f.title.Label6.onClick = [&app] { SettingsEntry(app); };
    f.title.Label29.onClick = [&app] { VersionEntry(app); };
    f.title.Label7.onClick = [&app] { Label7_Click(app); };
    f.menus.Games1.onClick = [&app] { RUN(app); };
    f.menus.Gameh1.onClick = [&app] { OpenScoreBoard(app); };
    f.menus.Gameh10.onClick = [&app] { OpenScoreBoard(app); };
    f.menus.SelectM1.onClick = [&app] { Select1(app); };
    f.menus.Set1.onClick = [&app] { SettingsEntry(app); };
    f.menus.Vers1.onClick = [&app] { VersionEntry(app); };

    // Play: the deals, the game clock, the shot, the explosions, the fuel fill and the bank lamps.
    f.timers.Timer1.onTick = [&app] { Timer1_Timer(app); };
    f.timers.Timer2.onTick = [&app] { Timer2_Timer(app); };
    f.timers.Timer3.onTick = [&app] { Timer3_Timer(app); };
    f.timers.Timer6.onTick = [&app] { Timer6_Timer(app); };
    f.timers.Timer7.onTick = [&app] { Timer7_Timer(app); };
    f.timers.Timer11.onTick = [&app] { Timer11_Timer(app); };
    f.menus.ForB1.onClick = [&app] { ForB1_Click(app); };

    // The game-over sequence and the score board.
    f.timers.Timer12.onTick = [&app] { Timer12_Timer(app); };
    f.menus.HS1.onClick = [&app] { HS1_Click(app); };
    f.scoreboard.Image67[0].onClick = [&app] { HighSE(app); };

    // The machine select screen.
    for (auto& [i, button] : f.machines.Option1.members()) button->onClick = [&app, i = i] { Option1_Click(app, i); };

    // The Others buttons (2 sound, 6 focus, 7 hide) and the emergency hide.
    for (int i : {2, 6, 7}) f.others.Image41[i].onClick = [&app, i] { image41_Click(app, i); };
    f.menus.Hide1.onClick = [&app] { Hide2(app); };
}

void wireSettings(App& app, Form2& d) {
    d.onLoad = [&app] { Form2_Load(app); };
    d.onUnload = [&app] { Form2_Unload(app); };
    d.Command1.onClick = [&app] { Command1_Click(app); };
    d.Command2.onClick = [&app] { Command2_Click(app); };
    d.Command3.onClick = [&app] { Command3_Click(app); };
    d.Command4.onClick = [&app] { Command4_Click(app); };
    d.Command5.onClick = [&app] { Command5_Click(app); };
    d.Command6.onClick = [&app] { Command6_Click(app); };
    d.Command7.onClick = [&app] { Command7_Click(app); };
    d.Command8.onClick = [&app] { Command8_Click(app); };
    d.Check1.onClick = [&app] { Check1_Click(app); };
    d.Check2.onClick = [&app] { Check2_Click(app); };
    for (auto& [i, option] : d.Option4.members()) option->onClick = [&app] { Option4_Click(app); };
    for (auto& [i, option] : d.Option1.members()) option->onClick = [&app, i = i] { Form2_Option1_Click(app, i); };
    for (auto& [i, option] : d.Option3.members()) option->onClick = [&app, i = i] { Form2_Option3_Click(app, i); };
}

void wireVersion(App& app, Form5& d) {
    d.onLoad = [&app] { Form5_Load(app); };
    d.onUnload = [&app] { Form5_Unload(app); };
    d.Timer1.onTick = [&app] { Form5_Timer1_Timer(app); };
    d.Timer2.onTick = [&app] { Form5_Timer2_Timer(app); };
    d.Timer4.onTick = [&app] { Form5_Timer4_Timer(app); };
    d.Label9.onClick = [&app] { Form5_Label9_Click(app); };
}

void wireDecoy(App& app, Form7& d) {
    d.onLoad = [&app] { Form7_Load(app); };
    // The decoy's close box does what its return icon does: the game comes back.
    d.onUnload = [&app] { Form7_Picture1_Click(app); };
    d.Timer1.onTick = [&app] { Form7_Timer1_Timer(app); };
    d.Picture1.onClick = [&app] { Form7_Picture1_Click(app); };
    d.version.onClick = [&app] { Form7_version_Click(app); };
}

class GameWiring final : public Wiring {
public:
    void wire(App& app, Form1& f) const override { wireMainWindow(app, f); }
    void wire(App& app, Form2& d) const override { wireSettings(app, d); }
    void wire(App& app, Form5& d) const override { wireVersion(app, d); }
    void wire(App& app, Form7& d) const override { wireDecoy(app, d); }
};

}  // namespace

const Wiring& eventHandlers() {
    static const GameWiring wiring;
    return wiring;
}

}  // namespace velmora
