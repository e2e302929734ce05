#include "backends/qt/app_focus.h"

namespace velmora {

AppFocus::AppFocus(int settleMs) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] {
        if (onLost) onLost();
    });
}

void AppFocus::changed(bool active) {
    if (!active) {
        settle_.start();
        return;
    }
    if (settle_.isActive()) {
        settle_.stop();  // it only moved between our own windows
        return;
    }
    if (onGained) onGained();
}

}  // namespace velmora
