/*
 * Listens on Qt's own Wayland connection with a separate registry, seat and pointer, and tells a
 * press on a window's frame from one on its content. Control runs through a chain of callbacks:
 * the registry announces a seat, the seat announces a pointer, and the pointer's events keep the
 * current surface and position up to date. A press is then judged by onFrame() from that stored
 * state, since a button event itself carries neither.
 */
#include "backends/qt/desktop/frame_presses.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include <cstring>

namespace velmora {

struct FramePresses::Listener {
    static FramePresses& self(void* data) { return *static_cast<FramePresses*>(data); }

    static void global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version) {
        // The first seat is the one Qt takes its pointer from; version 5 releases its objects.
        if (self(data).seat_ || std::strcmp(interface, wl_seat_interface.name) != 0 || version < 5) return;
        self(data).seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, id, &wl_seat_interface, 5));
        wl_seat_add_listener(self(data).seat_, &seatCalls, data);
    }
    static void globalRemove(void*, wl_registry*, uint32_t) {}

    // Qt asks for its own pointer the same way, once the seat tells that it has one.
    static void capabilities(void* data, wl_seat* seat, uint32_t capabilities) {
        FramePresses& presses = self(data);
        const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
        if (pointer && !presses.pointer_) {
            presses.pointer_ = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(presses.pointer_, &pointerCalls, data);
        } else if (!pointer && presses.pointer_) {
            // Once the pointer is released no leave event can reach us through it, so the surface
            // is forgotten here too; if the seat gains a pointer again, a fresh one is made.
            wl_pointer_release(presses.pointer_);
            presses.pointer_ = nullptr;
            presses.surface_ = nullptr;
        }
    }
    static void name(void*, wl_seat*, const char*) {}

    static void enter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
        self(data).surface_ = surface;
        // Entering already gives a position; storing it at once lets a press that comes before any
        // motion be judged at the right spot.
        motion(data, nullptr, 0, x, y);
    }
    static void leave(void* data, wl_pointer*, uint32_t, wl_surface*) { self(data).surface_ = nullptr; }
    static void motion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
        self(data).x_ = wl_fixed_to_double(x);
        self(data).y_ = wl_fixed_to_double(y);
    }
    static void button(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t, uint32_t state) {
        FramePresses& presses = self(data);
        if (state == WL_POINTER_BUTTON_STATE_RELEASED) {
            // A release is passed on wherever the pointer is, since a press that began on the
            // frame may end over the content.
            if (presses.onReleased) presses.onReleased();
        } else if (presses.onFrame() && presses.onPressed) {
            presses.onPressed();
        }
    }
    static void axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
    static void frame(void*, wl_pointer*) {}
    static void axisSource(void*, wl_pointer*, uint32_t) {}
    static void axisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
    static void axisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
    static void axisValue120(void*, wl_pointer*, uint32_t, int32_t) {}

    // The entries stand in the order of the protocol's events. libwayland aborts on an event whose
    // entry is null, so the events of no interest here have empty functions.
    static constexpr wl_registry_listener registryCalls = {global, globalRemove};
    static constexpr wl_seat_listener seatCalls = {capabilities, name};
    static constexpr wl_pointer_listener pointerCalls = {enter, leave, motion, button, axis, frame,
                                                         axisSource, axisStop, axisDiscrete, axisValue120};
};

FramePresses::FramePresses() {
    if (!QGuiApplication::platformName().startsWith("wayland")) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return;
    // On Qt's own connection, where our surfaces are: its events come on the program's own thread,
    // as Qt dispatches them.
    registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(registry_, &Listener::registryCalls, this);
}

FramePresses::~FramePresses() {
    if (pointer_) wl_pointer_release(pointer_);
    if (seat_) wl_seat_release(seat_);
    if (registry_) wl_registry_destroy(registry_);
}

bool FramePresses::onFrame() const {
    if (!surface_) return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        QPlatformWindow* platform = window->handle();
        // A window without a platform handle has no surface to compare yet.
        if (!platform || native->nativeResourceForWindow("surface", window) != surface_) continue;
        // The surface holds the frame and, inside its margins, the window's own area: both in the
        // surface's coordinates, as the pointer's are, whatever Qt's scale factor.
        const QMargins margins = platform->frameMargins();
        const QRectF content(QPointF(margins.left(), margins.top()), platform->geometry().size());
        // With margins of 4 left and 30 top and an area of 800 by 600, the content spans x 4 to
        // 804 and y 30 to 630; a press at (100, 12) lies outside it, so it is on the frame.
        return !content.contains(QPointF(x_, y_));
    }
    return false;
}

}  // namespace velmora
