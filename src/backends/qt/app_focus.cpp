#include "backends/qt/app_focus.h"

#include <algorithm>

namespace velmora {

AppFocus::AppFocus(int settleMs, int arrivalMs) : settleMs_(settleMs), arrivalMs_(arrivalMs) {
    settle_.setSingleShot(true);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] {
        if (onLost) onLost();
    });
}

void AppFocus::changed(bool active) {
    if (!active) {
        const auto waitingMs = arriving_.hasExpired() ? 0 : arriving_.remainingTime();
        settle_.start(std::max<qint64>(settleMs_, waitingMs));
        return;
    }
    if (settle_.isActive()) {
        settle_.stop();  // it only moved between our own windows
        return;
    }
    if (onGained) onGained();
}

void AppFocus::windowShown() {
    arriving_.setRemainingTime(arrivalMs_);
    // The loss may have been heard before the window that it makes way for was shown.
    if (settle_.isActive()) settle_.start(std::max(settleMs_, arrivalMs_));
}

void AppFocus::windowActivated() { arriving_ = QDeadlineTimer(); }

}  // namespace velmora
