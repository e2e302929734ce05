#pragma once
// The key-repeat delay and rate the player set for the desktop.
#include "backends/qt/input/held_keys.h"

#include <functional>

struct wl_keyboard;
struct wl_registry;
struct wl_seat;

namespace velmora {

// On X11 the X server's own settings. On Wayland the compositor's, which it
// tells each keyboard of the program (repeat_info) as it makes it and again
// whenever the player changes them: heard on Qt's own connection, as Qt
// dispatches its events, and told by onChanged. Until then, and elsewhere,
// Qt's repeat rate after the delay most desktops start with.
class DesktopRepeat {
public:
    DesktopRepeat();
    ~DesktopRepeat();
    DesktopRepeat(const DesktopRepeat&) = delete;
    DesktopRepeat& operator=(const DesktopRepeat&) = delete;

    RepeatTiming timing() const { return timing_; }
    std::function<void(RepeatTiming)> onChanged;

private:
    struct Listener;
    RepeatTiming timing_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
};

}  // namespace velmora
