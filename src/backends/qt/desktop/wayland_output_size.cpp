/*
 * Opens a short-lived Wayland connection and reads the current mode of the output that matches a
 * screen name. The registry callback binds each wl_output as it is announced, and the output
 * callbacks fill in its record; both run only inside the two roundtrips, on the calling thread.
 * The call blocks until the compositor has answered both.
 */
#include "backends/qt/desktop/wayland_output_size.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

namespace {

struct Output {
    wl_output* output = nullptr;
    std::string name;
    // Stays invalid, as a default QSize is, until a current mode arrives; the search skips such an
    // output.
    QSize mode;
};

void geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if (flags & WL_OUTPUT_MODE_CURRENT) static_cast<Output*>(data)->mode = QSize(width, height);
}
void done(void*, wl_output*) {}
void scale(void*, wl_output*, int32_t) {}
void name(void* data, wl_output*, const char* n) { static_cast<Output*>(data)->name = n; }
void description(void*, wl_output*, const char*) {}
const wl_output_listener outputListener = {geometry, mode, done, scale, name, description};

void global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version) {
    if (std::string(interface) != wl_output_interface.name) return;
    auto& outputs = *static_cast<std::vector<std::unique_ptr<Output>>*>(data);
    // Version 4 names the output as Qt names its screen.
    const uint32_t bound = std::min<uint32_t>(version, 4);
    // The listener keeps this record's address, so each has its own allocation: growing the vector
    // moves the pointers, not the records.
    auto& o = *outputs.emplace_back(std::make_unique<Output>());
    o.output = static_cast<wl_output*>(wl_registry_bind(registry, id, &wl_output_interface, bound));
    wl_output_add_listener(o.output, &outputListener, &o);
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener = {global, globalRemove};

}  // namespace

std::optional<QSize> waylandOutputPixels(const QString& screenName) {
    if (!QGuiApplication::platformName().startsWith("wayland")) return std::nullopt;
    // A connection of its own, for a moment: Qt's own is not public.
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return std::nullopt;
    std::vector<std::unique_ptr<Output>> outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &outputs);
    wl_display_roundtrip(display);  // the outputs
    // The binds are sent while the first roundtrip dispatches the registry's events, so their
    // answers need a second one.
    wl_display_roundtrip(display);  // their modes and names
    std::optional<QSize> found;
    for (const auto& o : outputs)
        if (o->mode.isValid() && (outputs.size() == 1 || QString::fromStdString(o->name) == screenName)) found = o->mode;
    // The proxies belong to this connection and must go before it is disconnected.
    for (const auto& o : outputs) wl_output_destroy(o->output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return found;
}

}  // namespace velmora
