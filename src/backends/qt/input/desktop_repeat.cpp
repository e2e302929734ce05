/*
 * Finds the desktop's key-repeat delay and rate and follows their changes. The constructor takes a
 * first answer from X11 or Qt; on Wayland it also listens on Qt's connection, and the rest follows
 * in callbacks: registry to seat, seat to keyboard, keyboard to repeat_info, which replaces the
 * timing and calls onChanged. The callbacks get the object as their data pointer, so it must stay
 * at its address until the destructor has released the proxies.
 */
#include "backends/qt/input/desktop_repeat.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <qpa/qplatformnativeinterface.h>

#include <X11/XKBlib.h>
#include <wayland-client.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {
RepeatTiming x11OrQtRepeat() {
    RepeatTiming timing;
    // Qt gives repeats per second, the timing wants milliseconds between them: 30 a second become
    // 33 ms. The max keeps a rate of 0 from dividing by zero.
    timing.intervalMs = 1000 / std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    unsigned delay = 0;
    unsigned interval = 0;
    // The native interface is null when Qt does not run on X11; Qt's rate and the default delay
    // then stand.
    if (x11 && x11->display() && XkbGetAutoRepeatRate(x11->display(), XkbUseCoreKbd, &delay, &interval) &&
        delay > 0 && interval > 0) {
        timing.delayMs = static_cast<int>(delay);
        timing.intervalMs = static_cast<int>(interval);
    }
    return timing;
}
}  // namespace

struct DesktopRepeat::Listener {
    static DesktopRepeat& self(void* data) { return *static_cast<DesktopRepeat*>(data); }

    static void global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version) {
        // The first seat is Qt's keyboard's; version 4 tells the repeat, version 5 releases its objects.
        if (self(data).seat_ || std::strcmp(interface, wl_seat_interface.name) != 0 || version < 5) return;
        self(data).seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, id, &wl_seat_interface, 5));
        wl_seat_add_listener(self(data).seat_, &seatCalls, data);
    }
    static void globalRemove(void*, wl_registry*, uint32_t) {}

    static void capabilities(void* data, wl_seat* seat, uint32_t capabilities) {
        DesktopRepeat& repeat = self(data);
        const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
        // A seat reports its capabilities again when they change, so the keyboard is taken once,
        // let go when it vanishes and taken anew when it returns.
        if (keyboard && !repeat.keyboard_) {
            repeat.keyboard_ = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(repeat.keyboard_, &keyboardCalls, data);
        } else if (!keyboard && repeat.keyboard_) {
            wl_keyboard_release(repeat.keyboard_);
            repeat.keyboard_ = nullptr;
        }
    }
    static void name(void*, wl_seat*, const char*) {}

    // The keys themselves are Qt's to hear; its keymap is Qt's to read.
    static void keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
    static void enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
    static void leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
    static void key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    // A rate of 0 turns the desktop's repeat off: the window still repeats the game's held keys,
    // at the timing it had.
    static void repeatInfo(void* data, wl_keyboard*, int32_t rate, int32_t delay) {
        DesktopRepeat& repeat = self(data);
        if (rate <= 0 || delay <= 0) return;
        // The rate is in repeats per second: 25 make 40 ms. Above 1000 the division gives 0, which
        // the max lifts to 1.
        repeat.timing_ = RepeatTiming{delay, std::max(1, 1000 / rate)};
        if (repeat.onChanged) repeat.onChanged(repeat.timing_);
    }

    // libwayland keeps a pointer to each table, not a copy, and aborts on an event whose entry is
    // null: hence static tables, and empty functions for events of no interest.
    static constexpr wl_registry_listener registryCalls = {global, globalRemove};
    static constexpr wl_seat_listener seatCalls = {capabilities, name};
    static constexpr wl_keyboard_listener keyboardCalls = {keymap, enter, leave, key, modifiers, repeatInfo};
};

DesktopRepeat::DesktopRepeat() : timing_(x11OrQtRepeat()) {
    if (!QGuiApplication::platformName().startsWith("wayland")) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return;
    registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(registry_, &Listener::registryCalls, this);
}

DesktopRepeat::~DesktopRepeat() {
    // What was made last goes first. The display is Qt's and stays open.
    if (keyboard_) wl_keyboard_release(keyboard_);
    if (seat_) wl_seat_release(seat_);
    if (registry_) wl_registry_destroy(registry_);
}

}  // namespace velmora
