#include "backends/qt/desktop/app_focus.h"

#include <algorithm>

namespace velmora {

AppFocus::AppFocus(int settleMs, int handOverMs, int moveMs)
    : settleMs_(settleMs), handOverMs_(handOverMs), moveMs_(moveMs) {
    settle_.setSingleShot(true);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] {
        if (onLost) onLost();
    });
}

void AppFocus::changed(bool active) {
    if (!active) {
        away_.start();
        settle_.start(lossWait());
        return;
    }
    if (settle_.isActive()) {
        settle_.stop();  // it only moved between our own windows
        // Back from the compositor's hold, not from a mere move between our windows (as a click on
        // another window's title bar makes first): the move is over.
        if (away_.elapsed() > settleMs_) framePressed_ = QDeadlineTimer();
        return;
    }
    if (onGained) onGained();
}

int AppFocus::lossWait() const {
    if (!framePressed_.hasExpired()) return std::max(settleMs_, moveMs_);
    if (handingOver()) return std::max(settleMs_, handOverMs_);
    return settleMs_;
}

void AppFocus::handOver() {
    handingOver_.setRemainingTime(handOverMs_);
    // The loss may have been heard before the window that it makes way for came or went.
    if (settle_.isActive()) settle_.start(lossWait());
}

void AppFocus::windowActivated() { handingOver_ = QDeadlineTimer(); }

void AppFocus::framePressed() {
    // The compositor takes the keyboard as it starts the move, which a loaded machine can delay as
    // long as a hand-over; a loss heard later, the button still held, is another application's.
    framePressed_.setRemainingTime(handOverMs_);
}

}  // namespace velmora
