/*
 * Watches the raw X11 events that Qt passes through its native filters and calls onDestroyed when
 * a window is destroyed in its own right; it stays registered for the object's whole life.
 */
#include "backends/qt/desktop/destroyed_windows.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

namespace velmora {

DestroyedWindows::DestroyedWindows() { QCoreApplication::instance()->installNativeEventFilter(this); }

DestroyedWindows::~DestroyedWindows() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool DestroyedWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !onDestroyed) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by a client with SendEvent, so it is masked off before
    // comparing.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    // Told of the window itself, not of a child of one of ours.
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroyed->window == destroyed->event) onDestroyed(WId(destroyed->window));
    return false;
}

}  // namespace velmora
