#pragma once

namespace velmora {

class App;

// The pause toggle: F8, the menu entry St1 and the emergency hide.
void St2(App& app);
// Another application took the focus: a running game pauses by itself.
void Form_LostFocus(App& app);
// The focus came back: either kind of pause ends.
void Form_GotFocus(App& app);

}  // namespace velmora
