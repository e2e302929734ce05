#pragma once
// The key-repeat delay and rate the player set for the desktop.
#include "backends/qt/input/held_keys.h"

namespace velmora {

// The X server's own settings where the window is on X11. Elsewhere Qt's
// repeat rate, after the delay most desktops start with: Qt does not tell a
// Wayland compositor's delay.
RepeatTiming desktopRepeat();

}  // namespace velmora
