#pragma once

namespace velmora {

class App;

// The intro's emblem turns through this many frames, introTick counting the one to come.
inline constexpr int kEmblemFrameCount = 23;

// Timer10, every 100 ms from the load: one step of the 140-step intro and music loading script.
void Timer10_Timer(App& app);
// A double click on the intro panel Picture10 or a click on its emblem or captions: skips the caption
// that is showing, while the script allows it.
void SKIP(App& app);
// Called by Timer10_Timer at step 140, the end of loading: Timer10 stops and the title menu takes the keyboard.
void AfterLOAD(App& app);

}  // namespace velmora
