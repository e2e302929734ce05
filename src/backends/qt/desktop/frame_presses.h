#pragma once
// Hears the player press a mouse button on the frame that Qt draws around our
// windows on Wayland (the title bar and the edges, Qt's own decoration): Qt
// handles such a press inside its plugin, asking the compositor for a move or
// a resize, and gives the program no event of it. A pointer of the program's
// own, on Qt's connection, hears every press and release on our windows as
// Qt's pointer does. Nothing is heard elsewhere (X11: the window manager
// draws the frame).
#include <functional>

struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_surface;

namespace velmora {

class FramePresses {
public:
    FramePresses();
    ~FramePresses();
    FramePresses(const FramePresses&) = delete;
    FramePresses& operator=(const FramePresses&) = delete;

    std::function<void()> onPressed;   // a button went down on the frame of one of our windows
    std::function<void()> onReleased;  // a button came up on one of our windows

private:
    struct Listener;  // Wayland's calls: the seat, its pointer and the pointer's every move on our surfaces
    bool onFrame() const;

    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    wl_surface* surface_ = nullptr;  // the surface the pointer is on, in its coordinates x_, y_
    double x_ = 0;
    double y_ = 0;
};

}  // namespace velmora
