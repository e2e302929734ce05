#pragma once

namespace velmora {

class App;

// The 140-step script of the intro and the loading of the music, one step a tick.
void Timer10_Timer(App& app);
// A double click on the intro panel or a click on its emblem or captions.
void SKIP(App& app);
// The end of loading: the title menu takes the keyboard.
void AfterLOAD(App& app);

}  // namespace velmora
