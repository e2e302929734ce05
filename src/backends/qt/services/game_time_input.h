#pragma once
// Puts the real program's events in one line, the way the game and the
// headless runner see them: each input at its moment of game time, after
// every tick due before it, and never inside another event. An input that
// the window system delivers while a message box of another event is open
// (the application losing the focus, say) waits until that event has ended.
#include "platform/session_events.h"

#include <deque>
#include <functional>
#include <string>

namespace velmora {

class App;
class QtScheduler;

class GameTimeInput {
public:
    // listener: told of every event (the recorder), or nullptr.
    GameTimeInput(App& app, QtScheduler& scheduler, SessionEvents* listener);
    ~GameTimeInput();
    GameTimeInput(const GameTimeInput&) = delete;
    GameTimeInput& operator=(const GameTimeInput&) = delete;

    // The load of the main window, the first event of the run.
    void load();

private:
    void input(const std::string& command, const std::function<void()>& handle);
    void deliverDeferred();

    App& app_;
    QtScheduler& scheduler_;
    SessionEvents* listener_;
    int depth_ = 0;
    std::deque<std::pair<std::string, std::function<void()>>> deferred_;
};

}  // namespace velmora
