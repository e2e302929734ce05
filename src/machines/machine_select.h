#pragma once

namespace velmora {

class App;

// Opens the machine select screen in place of the title menu.
void Select1(App& app);
// A click on a machine button picks that machine and brings the title menu back.
void Option1_Click(App& app, int index);

}  // namespace velmora
