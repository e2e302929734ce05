#include "backends/qt/app_focus.h"

#include <algorithm>

namespace velmora {

AppFocus::AppFocus(int settleMs, int handOverMs) : settleMs_(settleMs), handOverMs_(handOverMs) {
    settle_.setSingleShot(true);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] {
        if (onLost) onLost();
    });
}

void AppFocus::changed(bool active) {
    if (!active) {
        settle_.start(handingOver() ? std::max(settleMs_, handOverMs_) : settleMs_);
        return;
    }
    if (settle_.isActive()) {
        settle_.stop();  // it only moved between our own windows
        return;
    }
    if (onGained) onGained();
}

void AppFocus::handOver() {
    handingOver_.setRemainingTime(handOverMs_);
    // The loss may have been heard before the window that it makes way for came or went.
    if (settle_.isActive()) settle_.start(std::max(settleMs_, handOverMs_));
}

void AppFocus::windowActivated() { handingOver_ = QDeadlineTimer(); }

}  // namespace velmora
