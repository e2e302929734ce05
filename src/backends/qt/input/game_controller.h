#pragma once
// Game controllers through SDL: each button and direction stands for the key
// it presses. With none attached nothing runs: SDL is only asked again when
// a device appears under /dev/input (or a controller of SDL's own, a virtual
// one, is attached); while one is attached its state is read once a frame.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>

namespace velmora {

class GameController : public QObject {
public:
    GameController();
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // False when SDL could not start its game controller support: the keyboard alone plays.
    bool available() const { return available_; }
    int attached() const { return static_cast<int>(open_.size()); }

    // The key a control stands for went down or up.
    std::function<void(int code)> onPress;
    std::function<void(int code)> onRelease;

    // Reads what SDL has to tell: controllers coming and going, buttons and directions.
    void update();

private:
    void deviceAppeared();
    void press(int control, bool down);
    void stick(int axis, int value);
    void pace();

    bool available_ = false;
    std::map<int, void*> open_;         // SDL's instance id → its SDL_GameController
    std::map<int, bool> down_;          // a control (button, or stick direction) → held
    QFileSystemWatcher devices_;
    QTimer frame_;                      // while a controller is attached
    QTimer settle_;                     // a device node came: SDL learns of it a little later
    int settleLooks_ = 0;
};

}  // namespace velmora
