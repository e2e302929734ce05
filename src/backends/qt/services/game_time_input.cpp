/*
 * Hooks the app's input and the scheduler's ticks and reports both to the listener. Load, ticks
 * and input each raise depth_ while they run; an input arriving meanwhile is queued, and the event
 * that brings depth_ back to zero delivers the queue in arrival order.
 */
#include "backends/qt/services/game_time_input.h"

#include "backends/qt/services/qt_services.h"
#include "context/app.h"

namespace velmora {

GameTimeInput::GameTimeInput(App& app, QtScheduler& scheduler, SessionEvents* listener)
    : app_(app), scheduler_(scheduler), listener_(listener) {
    app_.onInput = [this](const std::string& command, const std::function<void()>& handle) { input(command, handle); };
    scheduler_.beforeTicks = [this](std::int64_t instant) {
        // A count, not a flag: a message box closing inside an input runs ticks there, taking
        // depth_ 1, 2, 1, so the queue still waits.
        ++depth_;
        if (listener_) listener_->ticksBegin(instant);
    };
    scheduler_.afterTicks = [this](std::int64_t) {
        if (listener_) listener_->ticksEnd();
        --depth_;
        deliverDeferred();
    };
    scheduler_.onStall = [this](std::int64_t ms) {
        if (listener_) listener_->stalled(ms);
    };
}

GameTimeInput::~GameTimeInput() {
    // The callbacks capture this, so none may outlive it.
    app_.onInput = nullptr;
    scheduler_.beforeTicks = nullptr;
    scheduler_.afterTicks = nullptr;
    scheduler_.onStall = nullptr;
}

void GameTimeInput::load() {
    ++depth_;
    if (listener_) listener_->loadBegins();
    app_.start();
    if (listener_) listener_->loadEnds();
    --depth_;
    deliverDeferred();
}

void GameTimeInput::input(const std::string& command, const std::function<void()>& handle) {
    if (depth_ > 0) {
        deferred_.emplace_back(command, handle);
        return;
    }
    scheduler_.catchUp();
    // The ticks just delivered may have ended the program.
    if (app_.ended()) return;
    ++depth_;
    if (listener_) listener_->inputBegins(command);
    handle();
    if (listener_) listener_->inputEnds();
    --depth_;
    deliverDeferred();
}

void GameTimeInput::deliverDeferred() {
    while (depth_ == 0 && !deferred_.empty() && !app_.ended()) {
        auto [command, handle] = std::move(deferred_.front());
        // Removed before input() runs, which calls deliverDeferred() again.
        deferred_.pop_front();
        input(command, handle);
    }
}

}  // namespace velmora
