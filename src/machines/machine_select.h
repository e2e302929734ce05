#pragma once

namespace velmora {

class App;

// Title entry 3 "・マシーン 選択" (its click or Enter) and menu SelectM1 "マシーン　選択":
// opens the machine select screen in place of the title menu.
void Select1(App& app);
// A click on machine button Option1(index): picks that machine and brings the title menu back.
void Option1_Click(App& app, int index);

}  // namespace velmora
