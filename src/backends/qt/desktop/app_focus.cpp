#include "backends/qt/desktop/app_focus.h"

#include <algorithm>

namespace velmora {

AppFocus::AppFocus(int settleMs, int handOverMs, int moveMs)
    : settleMs_(settleMs), handOverMs_(handOverMs), moveMs_(moveMs) {
    settle_.setSingleShot(true);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] { lose(); });
}

void AppFocus::lose() {
    if (told_ == Told::Lost) return;
    told_ = Told::Lost;
    if (onLost) onLost();
}

void AppFocus::gain() {
    if (told_ == Told::Gained) return;
    told_ = Told::Gained;
    if (onGained) onGained();
}

void AppFocus::mainMinimised(bool minimised) {
    if (minimised == minimised_) return;
    minimised_ = minimised;
    if (minimised) {
        settle_.stop();
        lose();
    } else if (active_ && !settle_.isActive()) {
        gain();
    }
}

void AppFocus::changed(bool active) {
    active_ = active;
    if (!active) {
        away_.start();
        if (!minimised_) settle_.start(lossWait());
        return;
    }
    if (settle_.isActive()) {
        settle_.stop();  // it only moved between our own windows
        // Back from the compositor's hold, not from a mere move between our windows (as a click on
        // another window's title bar makes first): the move is over.
        if (away_.elapsed() > settleMs_) framePressed_ = QDeadlineTimer();
        return;
    }
    if (!minimised_) gain();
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
