#pragma once
// Game controllers through SDL: each button and direction stands for the key
// it presses. With none attached nothing runs: SDL is only asked again when
// a device appears under /dev/input (or a controller of SDL's own, a virtual
// one, is attached); while one is attached its state is read once a frame.
// SDL starts on a thread of its own: its start may wait on the desktop's
// session bus, which need not answer, and the game does not wait for it.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace velmora {

class GameController : public QObject {
public:
    GameController();
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // False until SDL has started its game controller support, and for good when it could not
    // or did not within kStartLimitMs: the keyboard alone plays.
    bool available() const { return available_; }
    static constexpr int kStartLimitMs = 10000;
    int attached() const { return static_cast<int>(open_.size()); }

    // The key a control stands for went down or up.
    std::function<void(int code)> onPress;
    std::function<void(int code)> onRelease;

    // Reads what SDL has to tell: controllers coming and going, buttons and directions.
    void update();

    struct Start;  // what the thread that starts SDL shares with the controller

private:
    static int startSdl(void* job);
    void started();
    void giveUp();
    void deviceAppeared();
    void press(int control, bool down);
    void stick(int axis, int value);
    void pace();

    std::shared_ptr<Start> start_;
    bool available_ = false;
    std::map<int, void*> open_;         // SDL's instance id → its SDL_GameController
    std::map<int, bool> down_;          // a control (button, or stick direction) → held
    QFileSystemWatcher devices_;
    QTimer frame_;                      // while a controller is attached
    QTimer settle_;                     // a device node came: SDL learns of it a little later
    int settleLooks_ = 0;
};

}  // namespace velmora
