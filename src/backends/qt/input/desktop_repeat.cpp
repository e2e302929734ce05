#include "backends/qt/input/desktop_repeat.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <X11/XKBlib.h>

#include <algorithm>

namespace velmora {

RepeatTiming desktopRepeat() {
    RepeatTiming timing;
    timing.intervalMs = 1000 / std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    unsigned delay = 0;
    unsigned interval = 0;
    if (x11 && x11->display() && XkbGetAutoRepeatRate(x11->display(), XkbUseCoreKbd, &delay, &interval) &&
        delay > 0 && interval > 0) {
        timing.delayMs = static_cast<int>(delay);
        timing.intervalMs = static_cast<int>(interval);
    }
    return timing;
}

}  // namespace velmora
