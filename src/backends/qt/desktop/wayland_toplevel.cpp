#include "backends/qt/desktop/wayland_toplevel.h"

#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

namespace velmora {

namespace {
// The requests' numbers in the xdg_toplevel interface (xdg-shell, stable since version 1).
constexpr uint32_t kSetAppId = 3;
constexpr uint32_t kUnsetMaximized = 10;

// A window not made, or hidden (Qt then destroys its role), has none.
wl_proxy* toplevel(QWindow* window) {
    if (!window || !window->handle() || !QGuiApplication::platformName().startsWith("wayland")) return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", window)) : nullptr;
}
}  // namespace

void unsetMaximized(QWindow* window) {
    if (wl_proxy* t = toplevel(window)) wl_proxy_marshal(t, kUnsetMaximized);
}

void setAppId(QWindow* window, const QString& appId) {
    if (wl_proxy* t = toplevel(window)) wl_proxy_marshal(t, kSetAppId, appId.toUtf8().constData());
}

}  // namespace velmora
