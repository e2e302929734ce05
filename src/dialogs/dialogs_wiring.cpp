/*
 * Binds the events of two windows to free handler functions through callbacks that hold the App by
 * reference. The binding must be done before App calls onLoad, which it does once for each window
 * it creates, straight after wiring.
 */
#include "dialogs/dialogs_wiring.h"

#include "dialogs/form2.h"
#include "dialogs/form7.h"
#include "dialogs/hide.h"
#include "dialogs/settings.h"
#include "shell/app.h"
#include "sound/sound_switch.h"

namespace velmora {

void wire(App& app, Form2& d) {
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
    // Each callback keeps its own copy of the index, since the loop's i is gone by the time of the
    // click.
    for (auto& [i, option] : d.Option1.members()) option->onClick = [&app, i = i] { Form2_Option1_Click(app, i); };
    for (auto& [i, option] : d.Option3.members()) option->onClick = [&app, i = i] { Form2_Option3_Click(app, i); };
}

void wire(App& app, Form7& d) {
    // App's close box does not destroy this window, so the load handler does not run again when it
    // is next shown.
    d.onLoad = [&app] { Form7_Load(app); };
    // The decoy's close box does what its return icon does: the game comes back.
    d.onUnload = [&app] { Form7_Picture1_Click(app); };
    d.Timer1.onTick = [&app] { Form7_Timer1_Timer(app); };
    d.Picture1.onClick = [&app] { Form7_Picture1_Click(app); };
    d.version.onClick = [&app] { Form7_version_Click(app); };
}

}  // namespace velmora
